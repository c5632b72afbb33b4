// The shape every document holder shares: a year list ComboBox1, an entry
// list ListBox1 in entry order, and the add, save, load and delete of the
// selected entry in the per-year store. A holder names its type, its clear
// and its save button; the rest is here.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

class TDocumentHolder : public ui::TForm {
public:
    TDocumentHolder(const std::string& className, const std::string& caption = {},
                    int width = 0, int height = 0);

    ui::TComboBox ComboBox1{this, "ComboBox1"};  // years
    ui::TListBox ListBox1{this, "ListBox1"};     // entries, position = entry number

    // The document type of the holder's current kind.
    virtual int DocumentType() const = 0;

    // The selected year text and entry; -1 without a selected entry.
    std::string YearText() const { return ComboBox1.Text(); }
    int SelectedEntry() const { return ListBox1.ItemIndex(); }
    bool HasSelectedEntry() const { return SelectedEntry() >= 0; }
    // d.txt of the selected entry ("" without one).
    std::string RecordPath() const;

    // Year list: FirstDocumentYear .. this year, this year selected.
    void FillYearList();
    // Entry listing of the selected year and type (lists only).
    void ListEntries();
    // The listing with its last entry selected; false when the year has none.
    bool ListEntriesSelectingLast();
    // The selected entry's record with at least minLines lines (an entry
    // without its d.txt reads as empty lines); false (and nothing read)
    // without a selected entry.
    bool ReadRecord(int minLines, sys::TStringList& lines) const;
    // Writes the selected entry's d.txt whole; false without a selected entry.
    bool WriteRecord(const sys::TStringList& lines) const;

    // Add: a new entry dated dateText is made, listed and selected, the
    // fields are cleared, the save button pressed and the tree reloaded.
    void AddEntryDated(const std::string& dateText);
    // Delete of the selected entry with renumbering, then the year choice and
    // the tree reload; nothing without a selected entry.
    void DeleteSelectedEntry();

    // What the save button (the SaveTrigger) runs: the holder's save of the
    // selected entry, then its view writer, then its edit writer. A save
    // that wrote nothing rewrites no page.
    void SaveTriggerClick();

protected:
    // The holder's own steps.
    virtual bool SaveRecord() = 0;  // false when nothing was written
    virtual void WriteViews() {}
    virtual void WriteEditPage() {}
    virtual void ClearFields() = 0;
    virtual void PressSaveTrigger() = 0;
    virtual void YearChoice() { ListEntries(); }

private:
    // Set once the save's record is on disk: a later fault of the save says so.
    mutable bool recordWritten_ = false;
    // Set while an add saves its new entry's first record.
    bool adding_ = false;
};

}  // namespace wardbook
