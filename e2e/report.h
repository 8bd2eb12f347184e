// Outcome of a scenario: the Windows suites' check runner
// (tests/support/checks.h), with the texts the windows hold, which are wide.
#pragma once

#include <string_view>

#include "tests/support/checks.h"

namespace dxe {

class Report : public dx::test::Checks {
 public:
  // Equality of texts as the windows hold them.
  bool ExpectText(std::wstring_view seen, std::wstring_view want, std::string_view what);
  bool ExpectInt(long long seen, long long want, std::string_view what) { return Equal(seen, want, what); }
};

}  // namespace dxe
