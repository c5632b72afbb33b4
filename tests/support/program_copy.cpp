/*
 * Forks a child that runs the given start function and reports over a pipe while the constructor
 * waits. The report is a status byte, R or E, then each message text ended by \x1e, then a NUL. A
 * child that started sleeps until Kill ends and reaps it; any other is reaped in the constructor.
 */
#include "tests/support/program_copy.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/files/journal.h"
#include "platform/ui/headless_host.h"

namespace testsupport {

namespace {

void WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

ProgramCopy::ProgramCopy(const std::function<bool()>& start) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    sys::WaitForRemovals();  // no thread of the file layer busy across the fork
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid_ == 0) {
        ::close(fds[0]);
        bool running = false;
        std::string report;
        {
            ui::HeadlessHost host;
            try {
                running = start();
            } catch (...) {
            }
            for (const std::string& text : host.MessageTexts()) report += text + '\x1e';
        }
        WriteAll(fds[1], std::string(running ? "R" : "E") + report + '\0');
        if (running)
            for (;;) ::pause();  // until killed
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    // Stops at the NUL, not at end of file: a running child keeps its write end open, so that end
    // would not come.
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\0') report += c;
    ::close(fds[0]);
    running_ = !report.empty() && report[0] == 'R';
    // Begins at 1 to skip the status byte: "Rab\x1e" gives "ab".
    for (size_t from = 1, end; (end = report.find('\x1e', from)) != std::string::npos; from = end + 1)
        told_.push_back(report.substr(from, end - from));
    if (!running_) {
        int status;
        while (::waitpid(pid_, &status, 0) < 0) {
        }
        pid_ = -1;
    }
}

ProgramCopy::~ProgramCopy() { Kill(); }

void ProgramCopy::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status;
    while (::waitpid(pid_, &status, 0) < 0) {
    }
    // A later Kill, such as the destructor's, then returns at once instead of signalling a reaped
    // pid.
    pid_ = -1;
    running_ = false;
}

}  // namespace testsupport
