// Creation of every form of the workstation, the main window first.
#pragma once

namespace wardbook {

// Creates the 83 forms through the application object, each running its
// creation handler as it is made.
void CreateForms();

}  // namespace wardbook
