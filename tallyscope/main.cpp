// The analytics program: its forms under the Qt host until the main window closes.
#include "platform/qt/qt_host.h"
#include "tallyscope/shell/create_forms.h"

int main(int argc, char** argv) { return qthost::RunProgram(argc, argv, tallyscope::CreateForms); }
