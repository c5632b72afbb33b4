// Entry of the two programs into the Qt host: their main() calls RunProgram.
// This header carries no Qt type, so the programs stay free of Qt headers.
#pragma once

#include <functional>
#include <string>

namespace ui {
class TForm;
}

namespace qthost {

// Switches the browser engine's sandbox off when running as root (and only
// then), creates the application, installs the Qt host, runs createForms()
// (which creates the program's forms in order through ui::Application),
// shows the main form and runs the event loop until it closes. Returns the
// exit code.
int RunProgram(int argc, char** argv, const std::function<void()>& createForms);

// Saves a PNG picture of a shown form (a native path); false when the form
// is not shown or the file cannot be written.
bool Grab(ui::TForm& form, const std::string& path);

}  // namespace qthost
