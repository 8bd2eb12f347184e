/*
 * Adds wide-text equality to the check runner, reporting a mismatch with both texts through Shown.
 */
#include "e2e/report.h"

#include <string>

#include "e2e/text.h"

namespace dxe {

bool Report::ExpectText(std::wstring_view seen, std::wstring_view want, std::string_view what) {
  if (seen == want) return Expect(true, what);
  return Expect(false, std::string(what) + " is " + Shown(want), Shown(seen));
}

}  // namespace dxe
