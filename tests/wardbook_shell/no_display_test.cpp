// Both programs started where there is no display: one Russian line on
// stderr and exit status 1, never Qt's English advice or a core dump.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace {

struct Outcome {
    bool exited = false;
    int status = -1;
    std::string err;
    std::string out;
};

std::string ReadAll(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

// Runs the program with exactly the environment given.
Outcome RunProgramAlone(const std::string& program, const std::vector<std::string>& env) {
    int err[2], out[2];
    if (::pipe(err) != 0 || ::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(err[1], 2);
        ::dup2(out[1], 1);
        ::close(err[0]);
        ::close(out[0]);
        std::vector<std::string> e = env;
        std::vector<char*> envp;
        for (std::string& s : e) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string p = program;
        char* argv[] = {p.data(), nullptr};
        ::execve(p.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(err[1]);
    ::close(out[1]);
    Outcome o;
    o.out = ReadAll(out[0]);
    o.err = ReadAll(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    o.exited = WIFEXITED(status);
    o.status = o.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
    return o;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return std::string(name) + "=" + (v ? v : "");
}

TEST(StartWithoutDisplay, SaysSoInOneRussianLineAndExitsWithStatusOne) {
    struct Case {
        const char* what;
        std::vector<std::string> env;
        const char* said;
    } cases[] = {
        {"no DISPLAY at all", {Env("PATH"), Env("HOME")}, "нет графического экрана (DISPLAY не задан)"},
        {"a display nobody answers",
         {Env("PATH"), Env("HOME"), "DISPLAY=:97", "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=/tmp"},
         "нет графического экрана: экран :97 не отвечает"},
    };
    for (const char* program : {WARDBOOK_EXE, TALLYSCOPE_EXE}) {
        const std::string path = program;
        const std::string name = path.substr(path.rfind('/') + 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ", " + c.what);
            const Outcome o = RunProgramAlone(path, c.env);
            ASSERT_TRUE(o.exited) << "ended by signal " << -o.status << "\n" << o.err;
            EXPECT_EQ(o.status, 1);
            EXPECT_EQ(o.out, "");
            // The terminal reads UTF-8; the literals here are Windows-1251.
            EXPECT_EQ(o.err, name + ": " +
                                 sys::Cp1251ToUtf8(std::string(c.said) +
                                                   ". Запустите программу в графическом сеансе рабочего стола или "
                                                   "укажите экран, например: DISPLAY=:0 ") +
                                 name + "\n");
        }
    }
}

}  // namespace
