// The analytics program: its own folder taken for the run, then its forms
// under the Qt host until the main window closes.
#include "platform/qt/qt_host.h"
#include "tallyscope/shell/create_forms.h"

int main(int argc, char** argv) {
    bool refused = false;
    const int result = qthost::RunProgram(argc, argv, [&refused] {
        if (tallyscope::LockOwnFolder()) tallyscope::CreateForms();
        else refused = true;
    });
    return refused ? 1 : result;
}
