// The start of the analytics program: its ten forms, the main window first.
#pragma once

namespace tallyscope {

// Creates every form through the application object, in the program's
// order; each form's creation handler runs as it is created.
void CreateForms();

// The program's own folder (its tables in db, its period lists) taken for
// this run: while another copy works on it, the user is told so and the
// result is false (the program then ends without creating a form).
bool LockOwnFolder();

}  // namespace tallyscope
