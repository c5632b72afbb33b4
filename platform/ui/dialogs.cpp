// The common dialogs: all shown by the host.
#include "platform/ui/dialogs.h"

#include "platform/ui/forms.h"

namespace ui {

bool TCommonDialog::Execute() {
    return CurrentHost().RunDialog(*this);
}

bool TFontDialog::UserApply() {
    // Dispatch reports an ordinary exception from OnApply as a message, so true comes back even
    // when the handler failed; ETestScriptError still propagates.
    Dispatch([this] {
        if (OnApply) OnApply();
    });
    return true;
}

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory) {
    TFolderDialog dialog(nullptr, "SelectDirectory");
    dialog.Title = caption;
    // The caller's folder wins; root is used when directory is empty.
    dialog.Directory = directory.empty() ? root : directory;
    // Cancelling leaves the caller's directory unchanged.
    if (!dialog.Execute()) return false;
    directory = dialog.Directory;
    return true;
}

}  // namespace ui
