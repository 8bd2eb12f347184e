/*
 * Builds, on the first call to Controls(), one static table of every control of the main window,
 * its notebook pages and the window picker. Each control is a ControlRow with id, name, kind,
 * parent, place and flags. Builder collects the rows in the order the Add functions run, and its
 * Label and PictureButton fill in standard sizes. FindControl walks that table. MemoNotesHeightFor
 * and GoButtonLeftFor give the two places that follow the window size, scaled through Scaled, and
 * the table uses them at the start size so it matches what FormResize produces.
 */
#include "ui/layout.h"

#include <algorithm>
#include <string>

#include "base/format_hex.h"
#include "texts/control_texts.h"
#include "texts/key_combination.h"
#include "texts/program_texts.h"

namespace dx::layout {
namespace {

using namespace control_texts;

// Sizes at the start size 300 x 330 with the classic frame (4-pixel sizing
// border, 19-pixel caption): client 292 x 303, notebook 292 x 284 above the
// status bar, page display area 284 x 256 at 4, 24 inside the notebook.
constexpr int kClientWidth = 292;
constexpr int kNotebookHeight = 284;
// The display area of every page, inside the notebook; the page-filling controls below take this
// size.
constexpr int kPageLeft = 4, kPageTop = 24, kPageWidth = 284, kPageHeight = 256;
// The places FormResize works from.
constexpr int kLabelNotesTop = 104;
// The Go button is 33 wide and kept 8 from the right edge, so its left is the outer width minus 41
// at 96 dpi.
constexpr int kGoWidth = 33, kGoRightGap = 8;

// Rows keep the order they are added in, and FindControl returns the first row with a given name
// or id.
struct Builder {
  std::vector<ControlRow> rows;

  void Add(ControlRow row) { rows.push_back(std::move(row)); }
  // A label: its size follows its caption.
  void Label(ControlRow row) {
    // Sets the kind, a guessed width, kAutoWidth and the label height, so callers give only place
    // and caption.
    row.kind = Kind::Label;
    // Width: a rough figure for the 11-pixel font; the real one follows the text.
    row.width = static_cast<int>(row.caption.size()) * 6;
    row.height = kLabelHeight;
    row.flags |= kAutoWidth;
    Add(std::move(row));
  }
  // A flat 23 x 22 button showing `picture`.
  void PictureButton(ControlRow row) {
    row.kind = Kind::PictureButton;
    row.width = 23;
    row.height = 22;
    Add(std::move(row));
  }
};

void AddFrame(Builder& b) {
  // The notebook and status bar share the client width, with the status bar starting right at the
  // notebook's bottom, 284.
  b.Add({.id = IdTabMain, .name = "TabMain", .kind = Kind::TabControl, .parent = Parent::MainWindow, .left = 0,
         .top = 0, .width = kClientWidth, .height = kNotebookHeight, .flags = kFillParent});
  b.Add({.id = IdSBar, .name = "SBar", .kind = Kind::StatusBar, .parent = Parent::MainWindow, .left = 0,
         .top = kNotebookHeight, .width = kClientWidth, .height = kStatusBarHeight, .flags = kAlignBottom});
  // The left comes from the same function the resize uses, so the start table and a later resize
  // agree.
  b.Add({.id = IdBGO, .name = "BGO", .kind = Kind::PushButton, .parent = Parent::MainWindow,
         .left = GoButtonLeftFor(kMainStartWidth), .top = 2, .width = kGoWidth, .height = 17,
         .caption = std::string(kCaptionGo), .hint = kGoHint, .flags = kRightAnchored});
}

void AddPages(Builder& b) {
  const struct {
    int id;
    const char* name;
    Page page;
  } pages[] = {{IdPageMain, "PageMain", Page::Main},
               {IdPageLocations, "PageLocations", Page::Locations},
               {IdPageKeys, "PageKeys", Page::Keys},
               {IdPageCode, "PageCode", Page::Code},
               {IdPageHelp, "PageHelp", Page::Help}};
  // index walks kPageCaptions in step with `pages`, so both must list the pages in the same order.
  int index = 0;
  for (const auto& p : pages) {
    b.Add({.id = p.id, .name = p.name, .kind = Kind::Page, .page = p.page, .parent = Parent::TabMain, .left = kPageLeft,
           .top = kPageTop, .width = kPageWidth, .height = kPageHeight, .caption = kPageCaptions[index++],
           .flags = kFillParent});
  }
}

void AddMainPage(Builder& b) {
  const Page pg = Page::Main;
  const Parent gb = Parent::GroupBox1;
  b.Add({.id = IdGroupBox1, .name = "GroupBox1", .kind = Kind::GroupBox, .page = pg, .parent = Parent::Page, .left = 0,
         .top = 0, .width = kPageWidth, .height = kPageHeight, .flags = kFillParent});
  b.Label({.id = IdLabelScript, .name = "LabelScript", .page = pg, .parent = gb, .left = 8, .top = 16,
           .caption = kScriptCaption});
  b.Add({.id = IdEditScript, .name = "EditScript", .kind = Kind::Edit, .page = pg, .parent = gb, .left = 56, .top = 16,
         .width = 151, .height = 21, .hint = kScriptPathHint, .flags = kReadOnly});
  b.PictureButton({.id = IdSBScriptSave, .name = "SBScriptSave", .page = pg, .parent = gb, .left = 214, .top = 16,
                   .hint = kSaveScriptHint, .picture = Picture::Save});
  b.PictureButton({.id = IdSBScriptLoad, .name = "SBScriptLoad", .page = pg, .parent = gb, .left = 240, .top = 16,
                   .hint = kLoadScriptHint, .picture = Picture::Load});
  b.Label({.id = IdLabelWin, .name = "LabelWin", .page = pg, .parent = gb, .left = 8, .top = 40, .caption = kWindowCaption});
  b.Add({.id = IdEditWin, .name = "EditWin", .kind = Kind::Edit, .page = pg, .parent = gb, .left = 56, .top = 40,
         .width = 177, .height = 21, .hint = kSelectedWindowHint, .flags = kReadOnly});
  b.PictureButton({.id = IdSBWin, .name = "SBWin", .page = pg, .parent = gb, .left = 240, .top = 40,
                   .hint = kSelectWindowHint, .picture = Picture::WindowFlag});
  b.Label({.id = IdLabelStop, .name = "LabelStop", .page = pg, .parent = gb, .left = 8, .top = 72,
           .caption = kStopKeyCaption});
  b.Add({.id = IdEditStopKey, .name = "EditStopKey", .kind = Kind::Edit, .page = pg, .parent = gb, .left = 56,
         .top = 72, .width = 41, .height = 21, .caption = FormatHex(kDefaultStopKey, 2),
         .hint = kStopKeyHint, .flags = kReadOnly});
  b.Add({.id = IdCheckAlt, .name = "CheckAlt", .kind = Kind::CheckBox, .page = pg, .parent = gb, .left = 104, .top = 72,
         .width = 33, .height = 17, .caption = kAltCaption, .hint = kAltHint, .flags = kChecked});
  b.Add({.id = IdCheckCtrl, .name = "CheckCtrl", .kind = Kind::CheckBox, .page = pg, .parent = gb, .left = 144,
         .top = 72, .width = 41, .height = 17, .caption = kCtrlCaption, .hint = kCtrlHint, .flags = kChecked});
  b.Add({.id = IdCheckShift, .name = "CheckShift", .kind = Kind::CheckBox, .page = pg, .parent = gb, .left = 184,
         .top = 72, .width = 41, .height = 17, .caption = kShiftCaption, .hint = kShiftHint, .flags = kChecked});
  b.Add({.id = IdButton2, .name = "Button2", .kind = Kind::PushButton, .page = pg, .parent = gb, .left = 152, .top = 96,
         .width = 75, .height = 25, .caption = kButton2Caption, .flags = kTabStop});
  b.Label({.id = IdLabelNotes, .name = "LabelNotes", .page = pg, .parent = gb, .left = 8, .top = kLabelNotesTop,
           .caption = kNotesCaption});
  // At the start size FormResize makes it 136 high, its bottom 2 above the
  // group box's bottom edge.
  const int notesHeight = MemoNotesHeightFor(kMainStartHeight);
  // Placed so its bottom is 2 above the page's bottom: with 136 high, top = 256 - 2 - 136 = 118.
  b.Add({.id = IdMemoNotes, .name = "MemoNotes", .kind = Kind::Memo, .page = pg, .parent = gb, .left = 2,
         .top = kPageHeight - 2 - notesHeight, .width = 280, .height = notesHeight,
         .hint = kNotesHint, .flags = kWantTab | kAlignBottom | kStretchHeight | kWordWrap,
         .bottomInset = 2});
}

void AddLocationsPage(Builder& b) {
  const Page pg = Page::Locations;
  // Two columns of ten rows: slots 1 to 10 at x 0, later ones at x 144. Slot 13 goes to x 144, y 8
  // + 24 * 2 = 56, with its edits at x + 24 and x + 64 and its button at x + 112.
  for (int n = 1; n <= kLocationSlotCount; ++n) {
    const int x = n <= 10 ? 0 : 144;
    const int y = 8 + 24 * ((n - 1) % 10);
    const std::string num = std::to_string(n);
    b.Label({.id = LocationLabelId(n), .name = "LabelLocation" + num, .page = pg, .parent = Parent::Page, .left = x,
             .top = y, .caption = kSlotMark + num});
    b.Add({.id = PxId(n), .name = "px" + num, .kind = Kind::Edit, .page = pg, .parent = Parent::Page, .left = x + 24,
           .top = y, .width = 40, .height = 21});
    b.Add({.id = PyId(n), .name = "py" + num, .kind = Kind::Edit, .page = pg, .parent = Parent::Page, .left = x + 64,
           .top = y, .width = 40, .height = 21});
    b.PictureButton({.id = SBId(n), .name = "SB" + num, .page = pg, .parent = Parent::Page, .left = x + 112, .top = y,
                     .hint = kSelectLocationHint, .picture = Picture::WindowFlag});
  }
}

void AddKeysPage(Builder& b) {
  const Page pg = Page::Keys;
  for (int n = 1; n <= kKeySlotCount; ++n) {
    // A new 72-pixel column every ten slots: slot 23 goes to x 144, y 56.
    const int x = 72 * ((n - 1) / 10);
    const int y = 8 + 24 * ((n - 1) % 10);
    const std::string num = std::to_string(n);
    b.Label({.id = KeyLabelId(n), .name = "LabelKey" + num, .page = pg, .parent = Parent::Page, .left = x, .top = y,
             .caption = kSlotMark + num});
    b.Add({.id = KeyId(n), .name = "key" + num, .kind = Kind::Edit, .page = pg, .parent = Parent::Page, .left = x + 24,
           .top = y, .width = 40, .height = 21, .hint = kKeySlotHint, .flags = kReadOnly});
  }
}

void AddCodeAndHelpPages(Builder& b) {
  // The Code page is this one memo, filling the page.
  b.Add({.id = IdMemo, .name = "Memo", .kind = Kind::Memo, .page = Page::Code, .parent = Parent::Page, .left = 0,
         .top = 0, .width = kPageWidth, .height = kPageHeight, .caption = kCodeStartText, .hint = kCodeHint,
         .flags = kWantTab | kScrollBars | kNoHideSel | kFillParent});
  const Page pg = Page::Help;
  b.Add({.id = IdButton1, .name = "Button1", .kind = Kind::PushButton, .page = pg, .parent = Parent::Page, .left = 0,
         .top = 56, .width = 121, .height = 25, .caption = kHelpButtonCaption, .hint = kHelpButtonHint,
         .flags = kTabStop});
  b.Label({.id = IdLabelHelp1, .name = "LabelHelp1", .page = pg, .parent = Parent::Page, .left = 0, .top = 8,
           .caption = kHelpLine1});
  b.Label({.id = IdLabelHelp2, .name = "LabelHelp2", .page = pg, .parent = Parent::Page, .left = 24, .top = 32,
           .caption = kHelpLine2});
  // Sits on the bottom of the Help page, one label height above its lower edge.
  b.Add({.id = IdLabelLocalisation, .name = "LabelLocalisation", .kind = Kind::Label, .page = pg,
         .parent = Parent::Page, .left = 0, .top = kPageHeight - kLabelHeight, .width = kPageWidth,
         .height = kLabelHeight,
         .caption = kLocalisationNote, .flags = kAlignBottom});
}

void AddPicker(Builder& b) {
  // The window picker's list and its two buttons; BOK is the default button.
  b.Add({.id = IdListWin, .name = "ListWin", .kind = Kind::ListBox, .parent = Parent::Picker, .left = 8, .top = 8,
         .width = 233, .height = 241, .flags = kTabStop});
  b.Add({.id = IdBOK, .name = "BOK", .kind = Kind::PushButton, .parent = Parent::Picker, .left = 168, .top = 256,
         .width = 75, .height = 25, .caption = kOkCaption, .flags = kTabStop | kDefaultButton});
  b.Add({.id = IdObnovit, .name = "obnovit", .kind = Kind::PushButton, .parent = Parent::Picker, .left = 8, .top = 256,
         .width = 75, .height = 25, .caption = kRefreshCaption, .flags = kTabStop});
}

std::vector<ControlRow> BuildTable() {
  Builder b;
  AddFrame(b);
  AddPages(b);
  AddMainPage(b);
  AddLocationsPage(b);
  AddKeysPage(b);
  AddCodeAndHelpPages(b);
  AddPicker(b);
  return std::move(b.rows);
}

}  // namespace

const std::vector<ControlRow>& Controls() {
  // A function-local static, built once on first use; the rows live for the whole program, so
  // pointers from FindControl stay valid.
  static const std::vector<ControlRow> table = BuildTable();
  return table;
}

// Linear search by name; nullptr when no row has it.
const ControlRow* FindControl(std::string_view name) {
  for (const ControlRow& c : Controls()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Linear search by id; nullptr when no row has it.
const ControlRow* FindControl(int id) {
  for (const ControlRow& c : Controls()) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

// LabelNotes stands at top 104 and is 13 high: height - (104 + 2 * 13) - 64.
// Never negative: the window may be made smaller than its minimum.
int MemoNotesHeightFor(int outerHeight, int dpi) {
  // At 96 dpi the sum is 104 + 26 + 64 = 194, so the start height 330 gives 330 - 194 = 136.
  return std::max(0, outerHeight - Scaled(kLabelNotesTop + 2 * kLabelHeight + 64, dpi));
}

// An outer width of 300 at 96 dpi gives 300 - 41 = 259.
int GoButtonLeftFor(int outerWidth, int dpi) { return outerWidth - Scaled(kGoWidth + kGoRightGap, dpi); }

int Scaled(int value, int dpi) {
  // Rounded like MulDiv, also for negative values.
  const long long product = static_cast<long long>(value) * dpi;
  // The product is 64-bit so large values cannot overflow int. Halves round away from zero: 41 at
  // 144 dpi is 5904 / 96 = 61.5, giving 62, and -41 gives -62.
  return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

}  // namespace dx::layout
