#include "wardbook/documents/holder_form.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "platform/ui/russian_texts.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

namespace {

// What stopped the pages of a saved record: the file the file layer could
// not read or write, else the fault's own (Russian) text.
std::string SavedRecordFault(const std::exception& e) {
    if (!common::FaultPath(e).empty()) return common::FaultText(e);
    return ui::RussianFaultText(e.what());
}

}  // namespace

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

bool TDocumentHolder::ListEntriesSelectingLast() {
    ListEntries();
    if (ListBox1.Count() == 0) return false;
    ListBox1.SetItemIndex(ListBox1.Count() - 1);
    return true;
}

bool TDocumentHolder::ReadRecord(int minLines, sys::TStringList& lines) const {
    if (!HasSelectedEntry()) return false;
    // An entry without its record reads as empty fields: the fields of the
    // entry shown before must not stay to be saved into this one.
    lines = ReadRecordPadded(RecordPath(), minLines);
    return true;
}

bool TDocumentHolder::WriteRecord(const sys::TStringList& lines) const {
    if (!HasSelectedEntry()) return false;
    lines.SaveToFile(RecordPath());
    recordWritten_ = true;
    return true;
}

void TDocumentHolder::AddEntryDated(const std::string& dateText) {
    if (YearText().empty()) return;  // no year chosen: nowhere to add
    // The entry and its first record appear together: an add that fails or
    // is cut off before its record is saved leaves no entry without one.
    const TStepTexts texts = AddStepTexts(YearText(), DocumentType(), dateText);
    try {
        sys::TSyncGroup once;  // the entry, its record and pages: synced once, as the step ends
        sys::TJournalledStep step(texts.what, texts.undone, texts.finished);
        const int n = AddEntry(YearText(), DocumentType(), dateText, &step);
        // Relisted rather than appended, so the list matches the store even when
        // it was stale; the new entry is the last one.
        ListEntries();
        const int at = PositionOf(YearText(), DocumentType(), n);
        if (at >= 0) ListBox1.SetItemIndex(at);
        ClearFields();
        adding_ = true;
        try {
            PressSaveTrigger();
        } catch (...) {
            adding_ = false;
            throw;
        }
        adding_ = false;
        step.Done();
    } catch (const std::exception& e) {
        ListEntries();
        if (ReloadDocumentTree) ReloadDocumentTree();
        throw sys::Exception("Запись не добавлена: " + common::FaultText(e) + ". Записи остались как были.");
    }
    if (ReloadDocumentTree) ReloadDocumentTree();
}

void TDocumentHolder::DeleteSelectedEntry() {
    if (ListBox1.Count() == 0 || !HasSelectedEntry()) return;
    try {
        DeleteEntry(YearText(), DocumentType(), SelectedEntry());
    } catch (const std::exception& e) {
        throw sys::Exception("Запись не удалена: " + common::FaultText(e) + ". Записи остались как были.");
    }
    YearChoice();
    if (ReloadDocumentTree) ReloadDocumentTree();
}

void TDocumentHolder::SaveTriggerClick() {
    // The record and its pages are many files: synced once, when all are written.
    sys::TSyncGroup once;
    recordWritten_ = false;
    try {
        if (!SaveRecord()) return;
    } catch (const std::exception& e) {
        // Inside an add, a fault undoes the whole entry: the add says so.
        if (!recordWritten_ || adding_) throw;
        // The record is on disk; a file the save writes after it failed.
        try {
            WriteEditPage();
        } catch (...) {
        }
        throw sys::Exception("Запись сохранена, но не всё записано: " + SavedRecordFault(e));
    }
    try {
        WriteViews();
        WriteEditPage();
    } catch (const std::exception& e) {
        if (adding_) throw;
        // The record is saved: its edit page must not go on showing the
        // document before it, and the doctor is told the record is kept.
        // The view run's fault is the one reported.
        try {
            WriteEditPage();
        } catch (...) {
        }
        throw sys::Exception("Запись сохранена, но её страницы не составлены: " + SavedRecordFault(e));
    }
}

}  // namespace wardbook
