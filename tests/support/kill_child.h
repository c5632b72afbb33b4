// A step run in a child process that is killed (SIGKILL) at its n-th change
// on disk (a write, half a write, a rename, a folder made or removed; syncs
// change nothing a kill leaves), as the file layer announces its changes
// (sys::testing's step hook), so that a test can see what the next start
// makes of what is left.
//
//   for (int n = 1; testsupport::RunKilledAt(n, [&] { CheckOut(1); }); ++n) {
//       ... restart, check, lay the data out again
//   }
#pragma once

#include <functional>

namespace testsupport {

// Runs Step in a child process killed just before its n-th change (n from
// 1). True when the child was killed, false when the step ended first (or
// the child could not be made, which the test reports as a failure).
bool RunKilledAt(int n, const std::function<void()>& step);

}  // namespace testsupport
