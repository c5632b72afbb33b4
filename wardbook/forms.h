// Creation of every form of the workstation, the main window first.
#pragma once

#include <string>

namespace wardbook {

// Creates the 83 forms through the application object, each running its
// creation handler as it is made. The files the start could not write are
// told once, in one message, when every form is made.
void CreateForms();

// A file a form's creation could not write (a full disk, a folder that
// cannot be written in), to be told at the end of CreateForms; outside it,
// told at once.
void TellStartWriteFault(const std::string& path);

// The data folder taken for this run before anything reads it: while another
// copy of the workstation works on it (whoever started it), or when the
// folder cannot be taken, the doctor is told so and the result is false (the
// program then ends without creating a form). On a folder this process may
// only read the doctor is told that nothing can be saved, and it starts.
bool LockDataFolder();

}  // namespace wardbook
