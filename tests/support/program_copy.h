// A copy of a program started in a child process of its own on the test's
// data root, under a headless host: a second process on the same folder, as
// a doctor who starts the program twice makes one.
//
//   testsupport::ProgramCopy first([] { return wardbook::LockDataFolder(); });
//   ASSERT_TRUE(first.Running());
//   testsupport::ProgramCopy second(...);   // refused: second.Told() says why
//   first.Kill();                           // as the system ends a killed program
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class ProgramCopy {
public:
    // Start runs in the child (after the fork, with its own headless host);
    // true: the copy runs on, holding what it took, until Kill; false: the
    // child ends at once. Waits until Start has returned.
    explicit ProgramCopy(const std::function<bool()>& start);
    ~ProgramCopy();  // kills a copy still running
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool Running() const { return running_; }
    // The message texts the copy showed while it started.
    const std::vector<std::string>& Told() const { return told_; }
    // Ends a running copy with SIGKILL and waits for it.
    void Kill();

private:
    pid_t pid_ = -1;
    bool running_ = false;
    std::vector<std::string> told_;
};

}  // namespace testsupport
