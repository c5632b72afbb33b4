// TForm75: the appointment plan of one day.
#include "wardbook/documents/appointment_plan_form.h"

#include "common/folders.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/documents/appointment_plan.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

// Turns the calendar's day into a plan page on disk and shows that page in the browser. The find
// button collects the plan, writes help_tmp.htm and then navigates to it, in that order. The
// document button navigates to the same path without collecting anything, so it shows whatever
// plan was written last.
TForm75* Form75 = nullptr;

namespace {

std::string HelpPage() { return common::ProgramFolder() + "\\help\\help_12.htm"; }

}  // namespace

TForm75::TForm75() : TForm("TForm75", "Планы приемов", 1000, 640) {
    Position = ui::poScreenCenter;
    ComboBox1.SetStyle(ui::csDropDownList);
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ComboBox1.OnChange = [this] { ComboBox1Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm75::FormCreate() {
    MonthCalendar1.SetDate(sys::Date());
    const int year = sys::DecodeDate(sys::Date()).year;
    // In 2024 this lists 1924 to 2024, 101 entries, and the last one, the current year, is the one
    // selected.
    for (int y = year - 100; y <= year; ++y) ComboBox1.Items().Add(sys::IntToStr(y));
    ComboBox1.SetItemIndex(ComboBox1.Count() - 1);
    WebBrowser1.Navigate(HelpPage());
}

void TForm75::ComboBox1Click() {
    sys::TDateTime day = 0;
    // A year text that does not make a date leaves the calendar where it was.
    if (ComboBox1.ItemIndex() >= 0 && sys::TryStrToDate("01.01." + ComboBox1.Text(), day))
        MonthCalendar1.SetDate(day);
}

void TForm75::ToolButton2Click() {
    // The calendar's day as a short date and back: that day at midnight.
    const sys::TDateTime day = sys::StrToDate(sys::DateToStr(MonthCalendar1.Date()));
    TSkippedLines skipped;
    {
        // The busy run lives only in this block, so it has ended before the message below waits
        // for the user.
        TBusyRun busy;
        const TAppointmentPlan plan = CollectAppointmentPlan(day, skipped, busy);
        WriteAppointmentPlanPage(day, plan);
    }
    WebBrowser1.Navigate(AppointmentPlanPagePath());
    if (!skipped.Empty()) ui::ShowMessage(skipped.Message("Пропущены осмотры без записи, без даты или с неверной датой"));
}

void TForm75::ToolButton6Click() { WebBrowser1.Navigate(AppointmentPlanPagePath()); }

void TForm75::ToolButton3Click() { WebBrowser1.Navigate(HelpPage()); }

}  // namespace wardbook
