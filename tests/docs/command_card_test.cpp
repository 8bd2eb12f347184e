// Every keyword of the command table stands in the manual's command card
// and in dxplay's summary of the commands: a new command fails here until
// both documents name it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/command_table.h"

namespace dx {
namespace {

std::string FileText(const std::string& relative_path) {
  std::ifstream in(std::string(DX_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text from `begin` up to the next `end` behind it; empty when either
// is missing.
std::string Between(const std::string& text, const std::string& begin, const std::string& end) {
  const std::size_t from = text.find(begin);
  if (from == std::string::npos) return {};
  const std::size_t to = text.find(end, from + begin.size());
  return to == std::string::npos ? std::string() : text.substr(from, to - from);
}

struct Document {
  const char* path;
  const char* begin;
  const char* end;
  const char* keyword_pattern;  // where a keyword counts, with NAME for it
};

TEST(CommandCard, NamesEveryKeywordOfTheCommandTable) {
  const Document documents[] = {
      // Each command opens a line of the card.
      {"docs/dorvaxil.txt", "Command card\r\n------------\r\n\r\n", "\r\n\r\n", "\r\n  NAME[ \r]"},
      {"docs/dxplay.1", "A script has one command a line", "\n.PP", R"(\bNAME\b)"},
  };
  for (const Document& document : documents) {
    const std::string section = Between(FileText(document.path), document.begin, document.end);
    ASSERT_FALSE(section.empty()) << "the command list of " << document.path << " is no longer found";
    for (const CommandEntry& entry : kCommandTable) {
      const std::string name(CommandName(entry.command));
      const std::regex pattern(std::regex_replace(document.keyword_pattern, std::regex("NAME"), name));
      EXPECT_TRUE(std::regex_search("\r\n" + section, pattern)) << name << " in " << document.path;
    }
  }
}

}  // namespace
}  // namespace dx
