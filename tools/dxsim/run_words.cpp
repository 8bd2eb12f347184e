/*
 * Renders a kept SimLog as the manual's one-line account of a run, joined by "; ". RunInWords ends
 * the account at the last SetStatusText and writes the SendInputs just before that after the
 * ending word, as releases. Each stretch of TickCount reads becomes one "wait N".
 */
#include "tools/dxsim/run_words.h"

#include "engine/record_label.h"

namespace dx {

std::string RunInWords(const std::vector<SimEvent>& events, const std::string& ending, int screen_width,
                       int screen_height) {
  using K = SimEvent::Kind;
  std::size_t end = events.size();
  // Searches backwards for the last SetStatusText; with none, the whole log counts.
  for (std::size_t i = events.size(); i-- > 0;) {
    if (events[i].kind == K::SetStatusText) {
      end = i;
      break;
    }
  }
  std::size_t releases = end;
  while (releases > 0 && events[releases - 1].kind == K::SendInput) --releases;

  std::vector<std::string> words;
  std::vector<uint64_t> ticks;  // the clock reads of one DELAY
  auto close_wait = [&] {
    // The clock reads 100 through 105 at step 1 give 105 - 100 - 1 = 4; a single read gives no
    // wait.
    if (ticks.size() > 1) words.push_back("wait " + std::to_string(ticks.back() - ticks.front() - 1));
    ticks.clear();
  };
  for (std::size_t i = 0; i < releases; ++i) {
    const SimEvent& e = events[i];
    if (e.kind == K::TickCount) {
      ticks.push_back(static_cast<uint64_t>(e.a));
      continue;
    }
    // A DeliverMessages event does not close a wait, so a DELAY's clock reads stay one wait.
    if (e.kind == K::DeliverMessages) continue;
    close_wait();
    if (e.kind == K::SendInput) words.push_back(RecordLabel(e.record, screen_width, screen_height, KeyDetail::Plain));
    if (e.kind == K::ReadScreenPixel) words.push_back("read " + std::to_string(e.a) + "," + std::to_string(e.b));
    if (e.kind == K::Beep) words.push_back("beep");
  }
  close_wait();
  words.push_back(ending);
  for (std::size_t i = releases; i < end; ++i) {
    words.push_back("release " + RecordLabel(events[i].record, screen_width, screen_height, KeyDetail::Plain));
  }

  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : "; ") + w;
  return text;
}

}  // namespace dx
