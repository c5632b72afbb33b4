#include "tests/support/kill_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/files/files.h"
#include "platform/files/journal.h"

namespace testsupport {

namespace {

std::atomic<int> g_left{0};  // counted on the file layer's removal thread too

// A sync changes nothing a kill could leave otherwise: only the changes count.
void KillAtTheLast(const char* step) {
    if (std::strncmp(step, "sync", 4) == 0) return;
    if (--g_left == 0) ::raise(SIGKILL);
}

}  // namespace

bool RunKilledAt(int n, const std::function<void()>& step) {
    sys::WaitForRemovals();  // no thread of the file layer busy across the fork
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        g_left = n;
        sys::testing::SetFileStepHook(KillAtTheLast);
        try {
            step();
            sys::WaitForRemovals();  // the step's clean-up is a stage too
        } catch (...) {
        }
        ::_exit(0);  // never back into the test runner
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
