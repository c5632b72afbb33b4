#include "wardbook/editors/deletion_request.h"

#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

void ConfirmDeletion(int slot) {
    ui::TForm* confirmation = ProgramForm("TForm20");
    if (confirmation == nullptr || !FormBuilt(*confirmation)) return;
    if (auto* del = Named<ui::TAction>("TForm20", "Actdel")) del->Tag = slot;
    confirmation->ShowModal();
}

}  // namespace wardbook
