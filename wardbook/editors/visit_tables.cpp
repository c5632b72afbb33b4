// The table editors of the visit record.
#include "wardbook/editors/visit_tables.h"

#include "wardbook/editors/prescription_picker.h"

namespace wardbook {

TForm52* Form52 = nullptr;
TForm64* Form64 = nullptr;

namespace {

constexpr int kConcomitantDiagnosisSlot = 18;

}  // namespace

TForm52::TForm52() : TTableEditor("TForm52", "Льготные препараты") {
    SetWidth(720);
    SetHeight(420);
    FirstRowNumber = 1;
    DefineTable(&CheckListBox1, "CheckListBox1",
                {{&ListBox4, &Edit6, "ListBox4"},
                 {&ListBox6, &Edit12, "ListBox6"},
                 {&ListBox7, &Edit11, "ListBox7"},
                 {&ListBox2, &Edit4, "ListBox2"}},
                {"TForm110", "ListBox4", "ToolButton159", TEditWriter::Visit, 14});
    ToolButton31.OnClick = [this] { ToolButton31Click(); };
}

void TForm52::ToolButton31Click() { Form58->OpenForPrivilegedDrug(); }

TForm64::TForm64() : TTableEditor("TForm64", "Сопутствующие диагнозы") {
    SetWidth(640);
    SetHeight(400);
    DefineTable(&CheckListBox7, "CheckListBox7",
                {{&ListBox3, &Edit7, "ListBox3"}, {&ListBox5, &Edit8, "ListBox5"}},
                {"TForm110", "ListBox3", "ToolButton159", TEditWriter::None, 6});
    ToolButton37.OnClick = [this] { ToolButton37Click(); };
}

void TForm64::ToolButton37Click() {
    // The picker's own unit may not be there yet: then the button does nothing.
    ui::TForm* picker = ProgramForm("TForm16");
    if (picker == nullptr || !FormBuilt(*picker)) return;
    picker->Tag = kConcomitantDiagnosisSlot;
    if (auto* kinds = Named<ui::TComboBox>("TForm16", "ComboBox1")) kinds->SetItemIndex(kConcomitantDiagnosisSlot);
    RunAction("TForm16", "ActCaptionForm");
    picker->ShowModal();
}

}  // namespace wardbook
