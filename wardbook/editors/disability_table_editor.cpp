// TForm50: the periods of temporary incapacity of the referral.
#include "wardbook/editors/disability_table_editor.h"

#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"

namespace wardbook {

TForm50* Form50 = nullptr;

namespace {

constexpr int kFromDateSlot = 37;
constexpr int kToDateSlot = 38;
constexpr int kDiseaseSlot = 14;  // the ICD-10 picker writes "<code> <name>" into Edit86
// The referral's edit page, back near the periods.
constexpr int kReturnAnchor = 6;

void OpenCalendar(int slot) {
    if (Form29) Form29->Open(slot);
}

}  // namespace

TForm50::TForm50() : TTableEditor("TForm50", "Частота и длительность временной нетрудоспособности") {
    SetWidth(720);
    SetHeight(420);
    Position = ui::poScreenCenter;
    DefineTable(nullptr, nullptr,
                {{&CheckListBox13, &MaskEdit23, "CheckListBox13"},
                 {&ListBox21, &MaskEdit24, "ListBox21"},
                 {&ListBox24, &Edit86, "ListBox24"}},
                {"TForm10", "CheckListBox13", "ToolButton159", TEditWriter::None, kReturnAnchor});
    ToolButton21.OnClick = [] { OpenCalendar(kFromDateSlot); };
    ToolButton2.OnClick = [] { OpenCalendar(kToDateSlot); };
    ToolButton3.OnClick = [] { OpenDiagnosisPicker(kDiseaseSlot); };
}

}  // namespace wardbook
