// wardbook/editors/calendar_form.h: TForm29, the calendar date picker of
// every date field; its creation stamps the day of the start.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm29 : public ui::TForm {
public:
    TForm29();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TListBox ListBox1{this, "ListBox1", ui::alLeft, 57};  // the 101 years
    ui::TMonthCalendar MonthCalendar1{this, "MonthCalendar1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActDate{ActionList1, "ActDate"};  // the insert; Tag is the slot (0..51)

    // Opening: the slot, then shown modally.
    void Open(int slot);
    // The calendar's date as a short date ("dd.mm.yy").
    std::string DateText() const;
    // Where slot n writes; a default row for a slot outside the table.
    static TInsertTarget Target(int slot);

    void ListBox1Click();

private:
    void FormCreate();
    void StampStartOfDay();
    void ActDateExecute();
};

extern TForm29* Form29;

}  // namespace wardbook
