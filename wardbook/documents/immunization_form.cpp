// TForm78: the vaccinations of the open card.
#include "wardbook/documents/immunization_form.h"

#include <algorithm>

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

TForm78* Form78 = nullptr;

namespace {

constexpr int kCalendarSlot = 51;

const char* const kFiles[] = {"im_1.txt", "im_2.txt", "im_3.txt"};  // dates, kinds, diseases

std::string ListPath(int i) { return WorkingFolder() + "\\" + kFiles[i]; }

std::string Cell(const char* width, const std::string& text, bool shaded) {
    return std::string("<td width=\"") + width + "\"" + (shaded ? " bgcolor=\"#EEEEEE\"" : "") + "><b>" + text +
           "</b></td>";
}

std::string ItemOr(const sys::TStringList& list, int i) { return i < list.Count() ? list[i] : std::string(); }

}  // namespace

TForm78::TForm78() : TForm("TForm78", "Иммунизация", 760, 480) {
    Position = ui::poScreenCenter;
    ComboBox12.SetStyle(ui::csDropDownList);
    ComboBox12.Items().Assign(sys::TStringList{"I вакцинация", "II вакцинация", "ревакцинация"});
    ComboBox13.SetStyle(ui::csDropDownList);
    ComboBox13.DropDownCount = 12;
    ComboBox13.Items().Assign(sys::TStringList{"дифтирия", "столбняк", "грипп", "краснуха", "гепатит B", "корь",
                                               "бешенство", "коклюш", "туберкулез", "полиомелит", "реакция Шика",
                                               "паротит"});
    ComboBox12.OnClick = [this] { Edit2.SetText(ComboBox12.Text()); };
    ComboBox13.OnClick = [this] { Edit3.SetText(ComboBox13.Text()); };
    for (ui::TCustomListControl* list : {static_cast<ui::TCustomListControl*>(&CheckListBox2),
                                         static_cast<ui::TCustomListControl*>(&ListBox1000),
                                         static_cast<ui::TCustomListControl*>(&ListBox4),
                                         static_cast<ui::TCustomListControl*>(&ListBox2)})
        list->OnClick = [this, list] { RowClick(*list); };
    ToolButton151.OnClick = [this] { ToolButton151Click(); };
    ToolButton152.OnClick = [this] { ToolButton152Click(); };
    ToolButton153.OnClick = [this] { ToolButton153Click(); };
    ToolButton154.OnClick = [this] { ToolButton154Click(); };
    ToolButton155.OnClick = [this] { ToolButton155Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton26.OnClick = [this] { ToolButton26Click(); };
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { ActSaveExecute(); };
    Act_htm.OnExecute = [this] { Act_htmExecute(); };
}

void TForm78::ClearLists() {
    CheckListBox2.Items().Clear();
    ListBox1000.Items().Clear();
    ListBox4.Items().Clear();
    ListBox2.Items().Clear();
}

void TForm78::AddRow(const std::string& number, const std::string& date, const std::string& kind,
                     const std::string& disease) {
    CheckListBox2.Items().Add(number);
    ListBox1000.Items().Add(date);
    ListBox4.Items().Add(kind);
    ListBox2.Items().Add(disease);
}

void TForm78::SelectRow(int row) {
    CheckListBox2.SetItemIndex(row);
    ListBox1000.SetItemIndex(row);
    ListBox4.SetItemIndex(row);
    ListBox2.SetItemIndex(row);
}

void TForm78::RowClick(ui::TCustomListControl& list) {
    const int row = list.ItemIndex();
    if (row < 0 || row >= RowCount()) return;
    SelectRow(row);
    MaskEdit4.SetText(ListBox1000.Items()[row]);
    Edit2.SetText(ListBox4.Items()[row]);
    Edit3.SetText(ListBox2.Items()[row]);
}

void TForm78::ActLoadExecute() {
    ClearLists();
    unequalFiles_ = false;
    sys::TStringList lists[3];
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!sys::FileExists(ListPath(i))) continue;
        lists[i].LoadFromFile(ListPath(i));
        any = true;
    }
    if (!any) return;
    const int n = std::max({lists[0].Count(), lists[1].Count(), lists[2].Count()});
    for (int i = 0; i < n; ++i)
        AddRow(sys::IntToStr(i + 1), ItemOr(lists[0], i), ItemOr(lists[1], i), ItemOr(lists[2], i));
    if (lists[0].Count() == n && lists[1].Count() == n && lists[2].Count() == n) return;
    // Files of unequal length (one may be missing) are shown as far as they
    // go and kept as they are until the doctor has made the rows whole: the
    // next save would otherwise replace them by a list that lost some.
    unequalFiles_ = true;
    ui::ShowMessage("Списки прививок карты разной длины: дат " + sys::IntToStr(lists[0].Count()) +
                    ", типов вакцинации " + sys::IntToStr(lists[1].Count()) + ", заболеваний " +
                    sys::IntToStr(lists[2].Count()) +
                    ". Показано то, что удалось прочитать. Дополните или удалите неполные строки и нажмите "
                    "\"Сохранить\"; до этого файлы карты не изменятся.");
}

bool TForm78::CanSave() const {
    if (!unequalFiles_) return true;
    for (int i = 0; i < RowCount(); ++i) {
        const std::string& date = ListBox1000.Items()[i];
        if (date.empty() || date == kNoDateText || ListBox4.Items()[i].empty() || ListBox2.Items()[i].empty())
            return false;
    }
    return true;
}

void TForm78::ActSaveExecute() {
    saved_ = false;
    if (!CanSave()) {
        ui::ShowMessage("В списке прививок есть строки без даты, типа вакцинации или заболевания: файлы карты "
                        "не записаны. Дополните или удалите эти строки.");
        return;
    }
    ui::TStrings* lists[] = {&ListBox1000.Items(), &ListBox4.Items(), &ListBox2.Items()};
    for (int i = 0; i < 3; ++i) {
        sys::TStringList lines;
        // One value per line: a typed line break would shift the lists apart.
        for (const std::string& line : *lists[i]) lines.Add(common::CleanFieldText(line));
        lines.SaveToFile(ListPath(i));
        // The lists and the page made from them show what was stored.
        for (int row = 0; row < lines.Count(); ++row)
            if ((*lists[i])[row] != lines[row]) lists[i]->SetString(row, lines[row]);
    }
    unequalFiles_ = false;
    saved_ = true;
}

void TForm78::Act_htmExecute() {
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><a href=\"im.htm\" target=\"_blank\"><b>" + InstitutionNameLine() +
             "</b></a></div>");
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">Иммунизация</div></h1>");
    if (RowCount() == 0) {
        page.Add("Данных нет");
    } else {
        page.Add(kBorderedTable);
        page.Add("<tr bgcolor=\"#EEEEEE\">" + Cell("5%", "№", false) + Cell("10%", "Дата", false) +
                 Cell("40%", "Тип вакцинации", false) + Cell("45%", "Заболевание", false) + "</tr>");
        for (int i = 0; i < RowCount(); ++i)
            page.Add("<tr>" + Cell("5%", sys::IntToStr(i + 1), true) +
                     Cell("10%", PageText(ListBox1000.Items()[i]), true) +
                     Cell("40%", PageText(ListBox4.Items()[i]), false) +
                     Cell("45%", PageText(ListBox2.Items()[i]), false) + "</tr>");
        page.Add("</table>");
    }
    common::AddPageFooter(page);
    WritePage(WorkingFolder() + "\\im.htm", page);
}

void TForm78::ToolButton151Click() {
    if (Edit2.Text().empty() || Edit3.Text().empty() || MaskEdit4.Text() == kNoDateText) {
        ui::ShowMessage("Заполните поля");
        return;
    }
    AddRow(sys::IntToStr(RowCount()), MaskEdit4.Text(), Edit2.Text(), Edit3.Text());
    SelectRow(RowCount() - 1);
}

void TForm78::ToolButton152Click() {
    if (RowCount() == 0) {
        ui::ShowMessage("В списке ничего нет, нечего обновлять");
        return;
    }
    const int row = CheckListBox2.ItemIndex();
    if (row < 0) {
        ui::ShowMessage("В списке ничего не выделено, непонятно что обновлять");
        return;
    }
    CheckListBox2.Items().SetString(row, sys::IntToStr(row));
    ListBox1000.Items().SetString(row, MaskEdit4.Text());
    ListBox4.Items().SetString(row, Edit2.Text());
    ListBox2.Items().SetString(row, Edit3.Text());
    SelectRow(row);
    RowClick(CheckListBox2);
}

void TForm78::ToolButton153Click() {
    for (int i = RowCount() - 1; i >= 0; --i) {
        if (!CheckListBox2.Checked(i)) continue;
        CheckListBox2.Items().Delete(i);
        ListBox1000.Items().Delete(i);
        ListBox4.Items().Delete(i);
        ListBox2.Items().Delete(i);
    }
    if (RowCount() == 0) {
        MaskEdit4.SetText("");
        Edit2.SetText("");
        Edit3.SetText("");
        return;
    }
    for (int i = 0; i < RowCount(); ++i) CheckListBox2.Items().SetString(i, sys::IntToStr(i));
    SelectRow(RowCount() - 1);
    RowClick(CheckListBox2);
}

void TForm78::ToolButton154Click() {
    for (int i = 0; i < RowCount(); ++i) CheckListBox2.SetChecked(i, true);
}

void TForm78::ToolButton155Click() {
    for (int i = 0; i < RowCount(); ++i) CheckListBox2.SetChecked(i, !CheckListBox2.Checked(i));
}

void TForm78::ToolButton2Click() {
    ActSave.Execute();
    // A refused save leaves the form open on the rows still to be made whole.
    if (!saved_) return;
    Act_htm.Execute();
    Close();
}

void TForm78::ToolButton26Click() { Form29->Open(kCalendarSlot); }

}  // namespace wardbook
