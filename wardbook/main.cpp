// The workstation's entry: every form is created, then the window runs until
// the main window closes.
#include "platform/qt/qt_host.h"
#include "wardbook/forms.h"

int main(int argc, char** argv) { return qthost::RunProgram(argc, argv, wardbook::CreateForms); }
