// The start of the analytics program: its ten forms, the main window first.
#pragma once

namespace tallyscope {

// Creates every form through the application object, in the program's
// order; each form's creation handler runs as it is created.
void CreateForms();

}  // namespace tallyscope
