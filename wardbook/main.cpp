// The workstation's entry: every form is created, then the window runs until
// the main window closes.
#include "platform/files/journal.h"
#include "platform/qt/qt_host.h"
#include "wardbook/forms.h"

int main(int argc, char** argv) {
    const int result = qthost::RunProgram(argc, argv, wardbook::CreateForms);
    // What the last steps set aside is gone before the program ends, so the
    // next start finds nothing unfinished.
    sys::WaitForRemovals();
    return result;
}
