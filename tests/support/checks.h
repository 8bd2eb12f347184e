// The check runner of the Windows-side suites (the window's unit tests and
// the end-to-end driver), which run under Wine where no test framework is
// installed. A failed expectation is printed at once, with what was seen,
// and the test goes on where that still makes sense; the summary line
// ends the run.
//
//   dx::test::Checks checks;
//   checks.Expect(saved, "the file is saved", error_text);
//   checks.Equal(count, 3, "lines in the memo");  // "lines in the memo is 3 (seen: 2)"
//   return checks.Summary();                      // 0: all passed
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace dx::test {

// Printable form of bytes, CR and LF shown as \r and \n.
inline std::string Show(std::string_view bytes) {
  std::string shown = "\"";
  for (char c : bytes) {
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else shown += c;
  }
  return shown + "\"";
}

// The table row a check belongs to, in front of what it checks.
inline std::string At(std::string_view where, std::string_view what) {
  return "[" + std::string(where) + "] " + std::string(what);
}

class Checks {
 public:
  // Records one expectation; returns `ok` so a caller can stop early.
  bool Expect(bool ok, std::string_view what, std::string_view seen = {}) {
    ++count_;
    if (ok) return true;
    ++failures_;
    std::printf("FAIL: %.*s", static_cast<int>(what.size()), what.data());
    if (!seen.empty()) std::printf(" (seen: %.*s)", static_cast<int>(seen.size()), seen.data());
    std::printf("\n");
    std::fflush(stdout);
    return false;
  }

  // Equality; numbers and narrow texts are printed with a failure.
  template <class A, class B>
  bool Equal(const A& seen, const B& want, std::string_view what) {
    if (Same(seen, want)) return Expect(true, what);
    return Expect(false, std::string(what) + Wanted(want), Printed(seen));
  }

  void Note(std::string_view text) {
    std::printf("  %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
  }

  int Failures() const { return failures_; }
  int Count() const { return count_; }

  // "PASSED: N checks, M failed"; the process's exit status.
  int Summary() const {
    std::printf("%s: %d checks, %d failed\n", failures_ == 0 ? "PASSED" : "FAILED", count_, failures_);
    std::fflush(stdout);
    return failures_ == 0 ? 0 : 1;
  }

 private:
  template <class T>
  static constexpr bool kPlainInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                        !std::is_same_v<T, wchar_t>;
  // Integers of any signedness compare by value, as numbers.
  template <class A, class B>
  static bool Same(const A& a, const B& b) {
    if constexpr (kPlainInteger<A> && kPlainInteger<B>) {
      return std::cmp_equal(a, b);
    } else {
      return a == b;
    }
  }
  template <class T>
  static std::string Printed(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return Show(std::string_view(value));
    } else {
      return {};
    }
  }
  template <class T>
  static std::string Wanted(const T& value) {
    const std::string printed = Printed(value);
    return printed.empty() ? std::string() : " is " + printed;
  }

  int count_ = 0;
  int failures_ = 0;
};

}  // namespace dx::test
