// The desktop's shell: open a file or address with its default handler,
// print a document, start a program. Everything goes through the host, so
// tests see what was opened.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Opens a Windows-1251 program path or an address with its default handler
// (pages in the browser, documents in their editor). A program file is
// started as a program, as the system's shell did. True when a handler
// started.
bool ShellOpen(const std::string& target);
// A program the shell starts rather than opens: a regular file with an
// execute bit that is a native executable or a "#!" script. Pages and
// documents copied from a Windows disk carry the execute bit too and are
// opened.
bool IsProgramFile(const std::string& path);
// Prints a document with its default handler.
bool ShellPrint(const std::string& path);
// Starts a program with an argument vector and does not wait for it.
bool StartProgram(const std::string& path, const std::vector<std::string>& args = {});

// What a real host uses for StartProgram: starts the native executable with
// the given arguments, detached (no shell, no waiting, no zombie left).
// False when it could not be started.
bool SpawnDetached(const std::string& nativePath, const std::vector<std::string>& args);

}  // namespace shell
