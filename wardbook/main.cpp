// The workstation's entry: the data folder taken for the run, every form
// created, then the window runs until the main window closes.
#include "platform/files/journal.h"
#include "platform/qt/qt_host.h"
#include "wardbook/forms.h"

int main(int argc, char** argv) {
    bool refused = false;
    const int result = qthost::RunProgram(argc, argv, [&refused] {
        // A second copy on the same folder is told so and ends before it reads a card.
        if (wardbook::LockDataFolder()) wardbook::CreateForms();
        else refused = true;
    });
    // What the last steps set aside is gone before the program ends, so the
    // next start finds nothing unfinished.
    sys::WaitForRemovals();
    return refused ? 1 : result;
}
