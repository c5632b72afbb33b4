// Shared steps of the card's section editors.
#include "wardbook/editors/card_section.h"

#include "common/card_files.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/pages/card_pages.h"

namespace wardbook {

std::string WorkingCardFile() { return WorkingFolder() + "\\ambcart.txt"; }
std::string WorkingDiseasesFile() { return WorkingFolder() + "\\ambcart1.txt"; }

std::string MissingWorkingCardFile() {
    for (const std::string& file : {WorkingCardFile(), WorkingDiseasesFile()})
        if (!sys::FileExists(file)) return file;
    return {};
}

void ReadWorkingCard(sys::TStringList& lines, sys::TStringList& fields) {
    lines.LoadFromFile(WorkingCardFile());
    common::SplitMedcart(lines, fields);
}

void WriteWorkingCard(sys::TStringList& lines, const sys::TStringList& fields) {
    const std::string record = common::JoinMedcart(fields);
    if (lines.Count() == 0) lines.Add(record);
    else lines[0] = record;
    lines.SaveToFile(WorkingCardFile());
}

void SayNotSaved(const std::string& missingFile) {
    ui::ShowMessage("Изменения не записаны: нет файла " + ShownPath(missingFile));
}

void RefreshCardPages(int anchor) {
    WriteCardView();
    WriteCardEditPage();
    ReturnToEditPage(anchor);
}

void OpenPicker(const char* form, int slot) {
    ui::TForm* picker = ProgramForm(form);
    if (picker == nullptr || !FormBuilt(*picker)) return;
    picker->Tag = slot;
    picker->ShowModal();
}

}  // namespace wardbook
