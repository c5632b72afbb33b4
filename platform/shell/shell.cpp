// Shell operations through the host, and the detached start of a program.
#include "platform/shell/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/files/files.h"
#include "platform/ui/host.h"

namespace shell {

namespace {
bool LooksLocal(const std::string& target) {
    return target.find("://") == std::string::npos && target.rfind("mailto:", 0) != 0;
}
}  // namespace

bool IsProgramFile(const std::string& path) {
    if (!sys::IsExecutableFile(path)) return false;
    char head[4] = {};
    std::ifstream in(sys::NativePath(path), std::ios::binary);
    in.read(head, sizeof head);
    const std::streamsize n = in.gcount();
    return (n >= 2 && head[0] == '#' && head[1] == '!') ||
           (n == 4 && head[0] == '\x7f' && head[1] == 'E' && head[2] == 'L' && head[3] == 'F');
}

bool ShellOpen(const std::string& target) {
    // The system's shell ran a program instead of opening it.
    if (LooksLocal(target) && IsProgramFile(target)) return StartProgram(target, {});
    return ui::CurrentHost().ShellOpen(target, "open");
}

bool ShellPrint(const std::string& path) {
    return ui::CurrentHost().ShellOpen(path, "print");
}

bool StartProgram(const std::string& path, const std::vector<std::string>& args) {
    return ui::CurrentHost().StartProgram(path, args);
}

bool SpawnDetached(const std::string& nativePath, const std::vector<std::string>& args) {
    // Everything the children need is built before fork: after it only
    // async-signal-safe calls are made.
    std::vector<std::string> strings;
    strings.push_back(nativePath);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;

    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle process leaves at once, so the program is adopted by
        // init and never stays a zombie of ours.
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv.data());
            int err = errno;
            ssize_t w = ::write(report[1], &err, sizeof err);
            (void)w;
            ::_exit(127);
        }
        if (grandchild < 0) {
            int err = errno;
            ssize_t w = ::write(report[1], &err, sizeof err);
            (void)w;
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when the program's exec succeeded.
    int err = 0;
    ssize_t n;
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == 0;
}

}  // namespace shell
