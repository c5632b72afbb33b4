#include "wardbook/documents/coupon_holder.h"

#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"

namespace wardbook {

TCouponHolder::TCouponHolder(const std::string& className, int dateSlot, int valueLines,
                             int recordLines)
    : TDocumentHolder(className, "Талон амбулаторного пациента"),
      dateSlot_(dateSlot),
      valueLines_(valueLines),
      recordLines_(recordLines) {
    ActIniForm.OnExecute = [this] { FillYearList(); };
    ActLoad.OnExecute = [this] { Load(); };
    ActSave.OnExecute = [this] { SaveRecord(); };
    Act_Add.OnExecute = [this] { AddEntryDated(MaskEdit7.Text()); };
    Actdelete_record.OnExecute = [this] { DeleteSelectedEntry(); };
    ActClear.OnExecute = [this] { Clear(); };
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton22.OnClick = [this] { ToolButton22Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    Button1.OnClick = [this] { Act_Add.Execute(); };
    OnCreate = [this] { ActIniForm.Execute(); };
}

void TCouponHolder::ComboBox1Click() {
    if (ListEntriesSelectingLast()) ListBox1Click();
}

void TCouponHolder::ListBox1Click() {
    if (!HasSelectedEntry()) return;
    MaskEdit7.SetText(ListBox1.Items()[SelectedEntry()]);
    ActLoad.Execute();
}

void TCouponHolder::ToolButton22Click() {
    if (Form29) Form29->Open(dateSlot_);
}

void TCouponHolder::Load() {
    sys::TStringList rec;
    // Without a chosen entry the fields stay as they are.
    if (ReadRecord(valueLines_, rec)) LoadLines(rec);
}

bool TCouponHolder::SaveRecord() {
    if (!HasSelectedEntry()) return false;
    // The entry's folders are made even when there is no open card to save for.
    sys::ForceDirectories(sys::ExtractFileDir(RecordPath()));
    if (!sys::FileExists(WorkingFolder() + "\\ambcart.txt")) return false;
    sys::TStringList r = ValueLines();
    while (r.Count() < recordLines_ - 1) r.Add("");
    r.Add("0");
    return WriteRecord(r);
}

void TCouponHolder::SetChoices(ui::TComboBox& combo, const sys::TStringList& items, int selected) {
    combo.SetStyle(ui::csDropDownList);
    combo.Items().Assign(items);
    combo.SetItemIndex(selected);
}

void TCouponHolder::LoadChoice(ui::TComboBox& combo, const std::string& line) {
    combo.SetItemIndex(ChoiceIndex(combo.Items(), line));
}

}  // namespace wardbook
