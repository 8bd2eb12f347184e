/*
 * Maps a severity to the name shown in reports, with a separate text for any value outside the
 * three named cases.
 */
#include "checker/rules.h"

#include "texts/checker_texts.h"

namespace dx::check {

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return checker_texts::kSeverityError;
    case Severity::Warning: return checker_texts::kSeverityWarning;
    case Severity::Note: return checker_texts::kSeverityNote;
  }
  // Reached only by a value that is not one of the enum's named cases, since each named case
  // returns above.
  return checker_texts::kSeverityUnknown;
}

}  // namespace dx::check
