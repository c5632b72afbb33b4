// TForm29: the calendar date picker of every date field.
#include "wardbook/editors/calendar_form.h"

#include <array>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "wardbook/forms.h"

namespace wardbook {

TForm29* Form29 = nullptr;

namespace {

using W = TEditWriter;

// Slot -> the mask edit it fills and what follows. Rows without a trigger
// fill a form that is on screen (a holder's own date box, an editor's field).
const std::array<TInsertTarget, 52> kTargets = {{
    {"TForm2", "MaskEdit1"},
    {"TForm2", "MaskEdit2"},
    {"TForm3", "MaskEdit37"},
    {"TForm5", "MaskEdit37"},
    {"TForm5", "MaskEdit1"},
    {"TForm110", "MaskEdit1"},
    {"TForm10", "MaskEdit1"},
    {"TForm15", "MaskEdit7"},
    {"TForm15", "MaskEdit1", "ToolButton2", W::None, 1},
    {"TForm15", "MaskEdit2", "ToolButton2", W::None, 1},
    {"TForm15", "MaskEdit3", "ToolButton2", W::None, 1},
    {"TForm18", "MaskEdit37"},
    {"TForm18", "MaskEdit38"},
    {"TForm22", "MaskEdit4"},
    {"TForm22", "MaskEdit5"},
    {"TForm23", "MaskEdit6"},
    {"TForm24", "MaskEdit7"},
    {"TForm25", "MaskEdit7"},
    {"TForm13", "MaskEdit7"},
    {"TForm27", "MaskEdit7"},
    {"TForm30", "MaskEdit7"},
    {"TForm27", "MaskEdit1"},
    {"TForm30", "MaskEdit1"},
    {"TForm30", "MaskEdit2"},
    {"TForm30", "MaskEdit37"},
    {"TForm24", "MaskEdit2", "ToolButton2", W::None, -1},
    {"TForm40", "MaskEdit1"},
    {"TForm41", "MaskEdit1"},
    {"TForm25", "MaskEdit2", "ToolButton2", W::None, -1},
    {"TForm42", "MaskEdit1"},
    {"TForm42", "MaskEdit3"},
    {"TForm45", "MaskEdit1"},
    {"TForm47", "MaskEdit4"},
    {"TForm25", "MaskEdit6", "ToolButton2", W::None, 14},
    {"TForm25", "MaskEdit8", "ToolButton2", W::None, 14},
    {"TForm25", "MaskEdit5", "ToolButton2", W::None, 14},
    {"TForm10", "MaskEdit21", "ToolButton159", W::None, -1},
    {"TForm50", "MaskEdit23"},
    {"TForm50", "MaskEdit24"},
    {"TForm31", "MaskEdit1"},
    {"TForm51", "MaskEdit6"},
    {"TForm65", "MaskEdit40"},
    {"TForm65", "MaskEdit40", "ToolButton1", W::Operation, -1},
    {"TForm65", "MaskEdit36", "ToolButton1", W::PreopEpicrisis, -1},
    {"TForm74", "MaskEdit1"},
    {"TForm74", "MaskEdit3"},
    {"TForm74", "MaskEdit6"},
    {"TForm74", "MaskEdit5"},
    {"TForm74", "MaskEdit2"},
    {"TForm74", "MaskEdit4"},
    {"TForm77", "MaskEdit1"},
    {"TForm78", "MaskEdit4"},
}};

// The operation date link: the operations form saves field 0 from the
// selected item of its date list, so the picked date goes there as well;
// otherwise the doctor's new date would silently not be stored.
constexpr int kOperationDateSlot = 42;

}  // namespace

TForm29::TForm29() : TForm("TForm29", "Календарь", 866, 520) {
    Position = ui::poDesktopCenter;
    ToolButton2.OnClick = [this] { ActDate.Execute(); };
    ToolButton1.OnClick = [this] { Close(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ActDate.OnExecute = [this] { ActDateExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm29::FormCreate() {
    const sys::DateParts today = sys::DecodeDate(sys::Now());
    MonthCalendar1.SetDate(sys::EncodeDate(today.year, today.month, today.day));
    sys::TStringList years;
    for (int y = today.year - 100; y <= today.year; ++y) years.Add(sys::IntToStr(y));
    ListBox1.Items().Assign(years);
    ListBox1.SetItemIndex(ListBox1.Count() - 1);
    // Last, so a Base folder that cannot be written leaves a usable calendar.
    StampStartOfDay();
}

void TForm29::StampStartOfDay() {
    const std::string text = DateText();
    const std::string base = common::ProgramFolder() + "\\Base";
    // Each file on its own: one that cannot be written (a full disk) does
    // not keep the other from being tried, and is told with the start's others.
    sys::TStringList stamp;
    stamp.Add(text);
    try {
        stamp.SaveToFile(base + "\\date.txt");
    } catch (const sys::EFCreateError&) {
        TellStartWriteFault(base + "\\date.txt");
    }
    const std::string dayList = base + "\\aujour.txt";
    sys::TStringList lines;
    if (sys::FileExists(dayList)) lines.LoadFromFile(dayList);
    if (lines.Count() == 0)
        lines.Add(text);
    else
        lines.SetString(0, text);
    try {
        lines.SaveToFile(dayList);
    } catch (const sys::EFCreateError&) {
        TellStartWriteFault(dayList);
    }
}

std::string TForm29::DateText() const { return sys::DateToStr(MonthCalendar1.Date()); }

TInsertTarget TForm29::Target(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kTargets.size())) return {};
    return kTargets[static_cast<size_t>(slot)];
}

void TForm29::Open(int slot) {
    ActDate.Tag = slot;
    ShowModal();
}

void TForm29::ListBox1Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    MonthCalendar1.SetDate(sys::EncodeDate(sys::StrToInt(ListBox1.Items()[i]), 1, 1));
}

void TForm29::ActDateExecute() {
    const std::string text = DateText();
    const TInsertTarget target = Target(ActDate.Tag);
    if (target.form != nullptr) {
        if (ui::TComponent* c = NamedComponent(target.form, target.control)) SetTextOf(*c, text);
        if (ActDate.Tag == kOperationDateSlot) {
            if (auto* dates = Named<ui::TListBox>("TForm65", "ListBox36")) {
                const int i = dates->ItemIndex();
                if (i >= 0) dates->Items().SetString(i, text);
                dates->SetItemIndex(i);
            }
        }
        FinishInsert(target);
    }
    Close();
}

}  // namespace wardbook
