// Creation of every form of the workstation, the main window first.
#pragma once

namespace wardbook {

// Creates the 83 forms through the application object, each running its
// creation handler as it is made.
void CreateForms();

// The data folder taken for this run before anything reads it: while another
// copy of the workstation works on it, the doctor is told so and the result
// is false (the program then ends without creating a form).
bool LockDataFolder();

}  // namespace wardbook
