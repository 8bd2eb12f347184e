// Every text the checker shows is worded in texts/checker_texts.h: a
// string literal with a word in lower case in checker/*.cpp is a finding
// or hint typed in past that header. Keywords of the script language
// (upper case), blanks, signs and single letters may stand in the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The JSON report's field names: a format that programs read, not words
// shown to a person.
const std::set<std::string> kNotShown = {"file", "line", "column", "severity", "rule", "message", "suggestion", "null"};

struct Literal {
  int line;
  std::string text;
};

// The string literals of C++ source, outside comments and character
// literals, without those on #include and static_assert lines.
std::vector<Literal> StringLiterals(const std::string& source) {
  std::vector<Literal> found;
  std::vector<std::string> lines(1);
  for (const char c : source) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  auto skipped = [&](int line) {
    const std::string& text = lines[static_cast<std::size_t>(line - 1)];
    return text.find_first_not_of(" \t") == text.find("#include") || text.find("static_assert") != std::string::npos;
  };
  int line = 1;
  std::size_t i = 0;
  // Past the closing `quote` of a literal that opens at i.
  auto close = [&](char quote) {
    std::size_t j = i + 1;
    while (j < source.size() && source[j] != quote) j += source[j] == '\\' ? 2 : 1;
    return std::min(j, source.size());
  };
  while (i < source.size()) {
    if (source.compare(i, 2, "//") == 0) {
      i = std::min(source.find('\n', i), source.size());
    } else if (source.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(source.find("*/", i + 2), source.size());
      for (; i < end; ++i) line += source[i] == '\n';
      i += 2;
    } else if (source[i] == '\'') {
      i = close('\'') + 1;
    } else if (source[i] == '"') {
      const std::size_t end = close('"');
      if (!skipped(line)) found.push_back({line, source.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else {
      line += source[i] == '\n';
      ++i;
    }
  }
  return found;
}

// The first word of two or more lower-case letters not in kNotShown, or "".
std::string ShownWord(const std::string& literal) {
  std::string word;
  for (std::size_t i = 0; i <= literal.size(); ++i) {
    if (i < literal.size() && literal[i] >= 'a' && literal[i] <= 'z') {
      word.push_back(literal[i]);
      continue;
    }
    if (word.size() >= 2 && kNotShown.count(word) == 0) return word;
    word.clear();
  }
  return {};
}

std::string Shown(const std::string& source) {
  std::string out;
  for (const Literal& l : StringLiterals(source)) {
    if (!ShownWord(l.text).empty()) out += std::to_string(l.line) + ":\"" + l.text + "\" ";
  }
  return out;
}

TEST(CheckerTexts, TheScanFindsWordsOnlyInStringLiterals) {
  const struct {
    const char* source;
    const char* shown;
  } cases[] = {
      {"f(\"did you mean\");", "1:\"did you mean\" "},
      {"// \"a comment\"\nf('\"', \"LOOP\", \" \\t\", \"$41\");", ""},
      {"/* \"two\nlines\" */ f(\"a b\");\ng(\"Hello\");", "3:\"Hello\" "},
      {"#include \"checker/rules.h\"\nstatic_assert(x, \"rows follow\");", ""},
      {"out << \", \\\"line\\\": \" << \"null\";", ""},
      {"f(\"escaped \\\" quote\");", "1:\"escaped \\\" quote\" "},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.source), c.shown) << c.source;
}

TEST(CheckerTexts, TheCheckerSourcesShowNoTextOfTheirOwn) {
  const std::filesystem::path folder = std::filesystem::path(DX_SOURCE_DIR) / "checker";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    EXPECT_EQ(Shown(source.str()), "") << entry.path().filename().string()
                                       << ": word the text in texts/checker_texts.h and use its name here";
  }
  EXPECT_GT(files, 5);
}

}  // namespace
