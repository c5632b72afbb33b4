// TForm18 and TForm22: the table editors of the control card.
#include "wardbook/editors/control_card_tables.h"

#include "common/records.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/text_editor_form.h"

namespace wardbook {

TForm18* Form18 = nullptr;
TForm22* Form22 = nullptr;

namespace {

// The holder's save button and the anchors the browser returns to.
const char* const kHolder = "TForm15";
const char* const kTrigger = "ToolButton2";
constexpr int kVisitsAnchor = 1;
constexpr int kActivitiesAnchor = 16;

// Calendar slots of the inputs.
constexpr int kAppointedSlot = 11, kAttendedSlot = 12, kStartSlot = 13, kEndSlot = 14;
// Text editor and template slots of the activity.
constexpr int kActivityTextSlot = 9, kActivityTemplateSlot = 8;

void OpenCalendar(int slot) {
    if (Form29) Form29->Open(slot);
}

}  // namespace

TForm18::TForm18() : TTableEditor("TForm18", "Контроль посещения") {
    SetWidth(460);
    SetHeight(420);
    DefineTable(&CheckListBox4, "CheckListBox4",
                {{&ListBox4, &MaskEdit37, "ListBox4"}, {&ListBox35, &MaskEdit38, "ListBox35"}},
                {kHolder, "ListBox4", kTrigger, TEditWriter::None, kVisitsAnchor});
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
}

void TForm18::SpeedButton1Click() { OpenCalendar(kAppointedSlot); }
void TForm18::SpeedButton2Click() { OpenCalendar(kAttendedSlot); }

TForm22::TForm22() : TTableEditor("TForm22", "Проводимые мероприятия") {
    SetWidth(760);
    SetHeight(460);
    DefineTable(&CheckListBox1, "CheckListBox1",
                {{&ListBox5, &MaskEdit4, "ListBox5"},
                 {&ListBox2, &MaskEdit5, "ListBox2"},
                 {&ListBox3, &Edit3, "ListBox3"}},
                {kHolder, "ListBox5", kTrigger, TEditWriter::None, kActivitiesAnchor});
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox2.Items().Assign(sys::TStringList{
        "лечебно-профилактические", "направление на консультацию", "направление в дневной стационар",
        "направление на госпитализацию", "санитарно-курортное лечение", "трудоустройство",
        "перевод на инвалидность"});
    ComboBox2.SetItemIndex(0);
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
}

void TForm22::ComboBox2Change() { Edit3.SetText(ComboBox2.Text()); }

void TForm22::SpeedButton1Click() { OpenCalendar(kStartSlot); }
void TForm22::SpeedButton2Click() { OpenCalendar(kEndSlot); }

void TForm22::SpeedButton3Click() {
    if (Form21) Form21->Open(kActivityTextSlot, common::SqueezeDoubleBlanks(Edit3.Text()));
}

void TForm22::SpeedButton4Click() { OpenTemplates(kActivityTemplateSlot); }

}  // namespace wardbook
