// What the two epicrisis holders share.
#include "wardbook/documents/epicrisis_form.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/text_editor_form.h"

namespace wardbook {

const char* const kEpicrisisNoEntry = "Эпикриз не записан: не выбрана запись.";
const char* const kEpicrisisNoCard =
    "Эпикриз не записан: нет открытой амбулаторной карты (не найден файл Basehtm\\ambcart.txt).";

namespace {

std::string CardPath() { return WorkingFolder() + "\\ambcart.txt"; }

void OpenCalendar(int slot) {
    if (Form29) Form29->Open(slot);
}

}  // namespace

TEpicrisisHolder::TEpicrisisHolder(const std::string& className, const std::string& caption,
                                   TEpicrisisSlots slots)
    : TDocumentHolder(className, caption, 900, 720), slots_(slots) {
    Position = ui::poScreenCenter;
    // The workspace tree and the navigator choose the entry: the doctor never does here.
    ComboBox1.Hide();
    ListBox1.Hide();
    Panel1.Hide();
    PageControl1.SetActivePage(&TabSheet1);

    ActIniForm.OnExecute = [this] { FillYearList(); };
    ActLoad.OnExecute = [this] { Load(); };
    ActSave.OnExecute = [this] { SaveRecord(); };
    Act_Add.OnExecute = [this] { AddEntryDated(MaskEdit7.Text()); };
    Actdelete_record.OnExecute = [this] { DeleteSelectedEntry(); };
    ActClear.OnExecute = [this] { Clear(); };

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    Button1.OnClick = [this] { Act_Add.Execute(); };
    Button2.OnClick = [this] { Actdelete_record.Execute(); };
    ToolButton22.OnClick = [this] { OpenCalendar(slots_.newEntryDate); };
    ToolButton26.OnClick = [this] { OpenCalendar(slots_.compositionDate); };
    ToolButton3.OnClick = [this] { OpenDiagnosisPicker(slots_.mainDiagnosis); };
    ToolButton8.OnClick = [this] { OpenDiagnosisPicker(slots_.secondDiagnosis); };
    ToolButton254.OnClick = [this] { OpenDoctorPicker(slots_.doctor); };
    OnCreate = [this] { FormCreate(); };
}

void TEpicrisisHolder::FormCreate() { ActIniForm.Execute(); }

void TEpicrisisHolder::DefineSections(std::vector<TEpicrisisSection> sections,
                                      std::vector<ui::TCheckBox*> flags) {
    sections_ = std::move(sections);
    flags_ = std::move(flags);
    for (const TEpicrisisSection& s : sections_) {
        s.textButton->OnClick = [s] {
            sys::TStringList line;
            common::MemoToOneLine(s.memo->Lines(), line);
            if (Form21) Form21->Open(s.textSlot, line.Count() ? line[0] : std::string());
        };
        s.templateButton->OnClick = [s] { OpenTemplates(s.templateSlot); };
    }
}

void TEpicrisisHolder::ComboBox1Click() {
    if (ListEntriesSelectingLast()) ListBox1Click();
}

void TEpicrisisHolder::ListBox1Click() {
    if (!HasSelectedEntry()) return;
    MaskEdit7.SetText(ListBox1.Items()[SelectedEntry()]);
    ActLoad.Execute();
}

void TEpicrisisHolder::CheckAllFlags() {
    for (ui::TCheckBox* f : flags_) f->SetChecked(true);
}

void TEpicrisisHolder::InvertFlags() {
    for (ui::TCheckBox* f : flags_) f->SetChecked(!f->Checked());
}

bool TEpicrisisHolder::SaveRecord() {
    if (!HasSelectedEntry()) return false;
    sys::ForceDirectories(sys::ExtractFileDir(RecordPath()));
    // Only an open card's epicrisis is written.
    if (!sys::FileExists(CardPath())) return false;
    sys::TStringList lines;
    BuildRecord(lines);
    return WriteRecord(lines);
}

void TEpicrisisHolder::ToolButton2Click() {
    // Closing as if saved when nothing was written would lose the doctor's
    // work without a word.
    if (!HasSelectedEntry()) {
        ui::ShowMessage(kEpicrisisNoEntry);
        return;
    }
    if (!sys::FileExists(CardPath())) {
        ui::ShowMessage(kEpicrisisNoCard);
        return;
    }
    SaveTriggerClick();
    ReturnToEditPage(-1);
    Close();
}

void TEpicrisisHolder::Load() {
    sys::TStringList lines;
    if (ReadRecord(RecordLines(), lines)) LoadRecord(lines);
}

void TEpicrisisHolder::Clear() {
    MaskEdit1.SetText(kNoDateText);
    for (ui::TEdit* e : {&Edit5, &Edit4, &Edit2, &Edit1, &Edit59, &Edit60, &Edit61}) e->SetText("");
    for (const TEpicrisisSection& s : sections_) s.memo->Lines().Clear();
    for (ui::TCheckBox* f : flags_) f->SetChecked(false);
    ClearOwnFields();
}

}  // namespace wardbook
