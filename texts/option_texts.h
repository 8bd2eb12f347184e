// The command-line messages every program words alike.
#pragma once

#include <string>
#include <string_view>

namespace dx::option_texts {

inline std::string UnknownOption(std::string_view option) { return "unknown option '" + std::string(option) + "'"; }
// An argument too many, also one that starts with '-' behind "--".
inline std::string UnexpectedArgument(std::string_view word) {
  return "unexpected argument '" + std::string(word) + "'";
}
// A word the command line has no place for: an option the command does not
// take, or an argument too many.
inline std::string UnknownWord(std::string_view word) {
  return word.starts_with("-") ? UnknownOption(word) : UnexpectedArgument(word);
}
inline std::string UnknownCommand(std::string_view word) { return "unknown command '" + std::string(word) + "'"; }
inline std::string MissingValue(std::string_view option) { return "missing value for " + std::string(option); }
inline std::string BadOptionValue(std::string_view option, std::string_view value) {
  return "bad value for " + std::string(option) + ": '" + std::string(value) + "'";
}

}  // namespace dx::option_texts
