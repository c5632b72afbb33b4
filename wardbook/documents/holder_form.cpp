#include "wardbook/documents/holder_form.h"

#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

TDocumentHolder::TDocumentHolder(const std::string& className, const std::string& caption,
                                 int width, int height)
    : ui::TForm(className, caption, width, height) {
    ComboBox1.SetStyle(ui::csDropDownList);
}

std::string TDocumentHolder::RecordPath() const {
    if (!HasSelectedEntry()) return {};
    // A folder missing by hand never makes an item read or overwrite its neighbour's record.
    return EntryRecordPath(YearText(), DocumentType(), EntryAt(YearText(), DocumentType(), SelectedEntry()));
}

void TDocumentHolder::FillYearList() {
    sys::TStringList years;
    const int current = AddYearTexts(years);
    ComboBox1.Items().Assign(years);
    ComboBox1.SetItemIndex(current);
}

void TDocumentHolder::ListEntries() {
    sys::TStringList dates;
    ListEntryDates(YearText(), DocumentType(), dates);
    ListBox1.Items().Assign(dates);
}

bool TDocumentHolder::ReadRecord(int minLines, sys::TStringList& lines) const {
    if (!HasSelectedEntry()) return false;
    const std::string path = RecordPath();
    if (!sys::FileExists(path)) return false;
    lines = ReadRecordPadded(path, minLines);
    return true;
}

bool TDocumentHolder::WriteRecord(const sys::TStringList& lines) const {
    if (!HasSelectedEntry()) return false;
    lines.SaveToFile(RecordPath());
    return true;
}

void TDocumentHolder::AddEntryDated(const std::string& dateText) {
    if (YearText().empty()) return;  // no year chosen: nowhere to add
    const int n = AddEntry(YearText(), DocumentType(), dateText);
    // Relisted rather than appended, so the list matches the store even when
    // it was stale; the new entry is the last one.
    ListEntries();
    const int at = PositionOf(YearText(), DocumentType(), n);
    if (at >= 0) ListBox1.SetItemIndex(at);
    ClearFields();
    PressSaveTrigger();
    if (ReloadDocumentTree) ReloadDocumentTree();
}

void TDocumentHolder::DeleteSelectedEntry() {
    if (ListBox1.Count() == 0 || !HasSelectedEntry()) return;
    DeleteEntry(YearText(), DocumentType(), SelectedEntry());
    YearChoice();
    if (ReloadDocumentTree) ReloadDocumentTree();
}

void TDocumentHolder::SaveTriggerClick() {
    if (!SaveRecord()) return;
    try {
        WriteViews();
    } catch (...) {
        // The record is saved: its edit page must not go on showing the
        // document before it. The view run's fault is the one reported.
        try {
            WriteEditPage();
        } catch (...) {
        }
        throw;
    }
    WriteEditPage();
}

}  // namespace wardbook
