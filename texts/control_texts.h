// The Windows program's window titles, tab texts, control captions and
// hints, UTF-8. The layout table names them; the controls' font check and
// the end-to-end driver read them here too.
#pragma once

#include <string_view>

#include "texts/program_texts.h"

namespace dx::control_texts {

// Window titles: the main window bears the program's name.
inline constexpr std::string_view kMainWindowCaption = kApplicationTitle;
inline constexpr char kPickerCaption[] = "Select window";

// The tab texts, in order.
inline constexpr const char* kPageCaptions[] = {"main", "locations", "keys", "code", "help"};

// The frame: the go button's hint (its captions are the program's texts).
inline constexpr char kGoHint[] = "starts/stops script-processing";

// Page "main".
inline constexpr char kScriptCaption[] = "Script:";
inline constexpr char kScriptPathHint[] = "Path to script";
inline constexpr char kSaveScriptHint[] = "Save script";
inline constexpr char kLoadScriptHint[] = "Load script";
inline constexpr char kWindowCaption[] = "Window:";
inline constexpr char kSelectedWindowHint[] = "Actually selected window";
inline constexpr char kSelectWindowHint[] = "Select window";
inline constexpr char kStopKeyCaption[] = "Stop key:";
inline constexpr char kStopKeyHint[] = "define stop key for immediate stop of running script";
inline constexpr char kAltCaption[] = "alt";
inline constexpr char kAltHint[] = "combined with alt";
inline constexpr char kCtrlCaption[] = "ctrl";
inline constexpr char kCtrlHint[] = "combined with control";
inline constexpr char kShiftCaption[] = "shift";
inline constexpr char kShiftHint[] = "combined with shift";
inline constexpr char kButton2Caption[] = "Button2";
inline constexpr char kNotesCaption[] = "Notes:";
inline constexpr char kNotesHint[] = "Here you can enter your notes";

// Pages "locations" and "keys": a slot's label is this mark and its number.
inline constexpr char kSlotMark[] = "#";
inline constexpr char kSelectLocationHint[] = "select location";
inline constexpr char kKeySlotHint[] = "Press some key to put in slot";

// Page "code": the memo's first text is a script that ends at once.
inline constexpr char kCodeStartText[] = "endscript";
inline constexpr char kCodeHint[] = "source code";

// Page "help".
inline constexpr char kHelpButtonCaption[] = "Help is here...";
inline constexpr char kHelpButtonHint[] = "click for help";
inline constexpr char kHelpLine1[] = "Dorvaxil plays mouse and key scripts.";
inline constexpr char kHelpLine2[] = "Read dorvaxil.txt for the commands.";
inline constexpr char kLocalisationNote[] = "\xC4\x8C" "esk\xC3\xA1 lokalizace bude hotov\xC3\xA1 cca za 5 let...";

// The window picker.
inline constexpr char kOkCaption[] = "&ok";
inline constexpr char kRefreshCaption[] = "&refresh";

// The open and save dialogs' file types: pairs of a name and its pattern,
// each ended by a NUL. The load also offers the plain scripts written in an
// editor; the save always writes the .dxs form.
inline constexpr char kScriptFilter[] = "Dorvaxil scripts (*.dxs)\0*.DXS\0";
inline constexpr char kLoadFilter[] = "Dorvaxil scripts (*.dxs)\0*.DXS\0Plain scripts (*.txt)\0*.TXT\0";

}  // namespace dx::control_texts
