// TForm76 and TForm77: the study dates of the open card and their summary.
#include "wardbook/documents/studies_form.h"

#include <initializer_list>
#include <vector>

#include "common/folders.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/forms.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

TForm76* Form76 = nullptr;
TForm77* Form77 = nullptr;

namespace {

constexpr int kCalendarSlot = 50;

std::string HelpPage(const std::string& name) { return common::ProgramFolder() + "\\help\\" + name; }

// The number k of a file named ii_<k>_...; false when the text between the
// first and the second "_" is no number.
bool StudyTypeOfFile(const std::string& name, int& k) {
    const size_t first = name.find('_');
    if (first == std::string::npos) return false;
    const size_t second = name.find('_', first + 1);
    if (second == std::string::npos) return false;
    return sys::TryStrToInt(name.substr(first + 1, second - first - 1), k);
}

void AddRow(sys::TStringList& page, std::initializer_list<std::string> cells) {
    std::string row = "<tr>";
    for (const std::string& cell : cells) row += cell;
    page.Add(row + "</tr>");
}

std::string Cell(const std::string& width, const std::string& text, bool shaded = false) {
    return "<td width=\"" + width + "\"" + (shaded ? " bgcolor=\"#EEEEEE\"" : "") + ">" + text + "</td>";
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

}  // namespace

const sys::TStringList& StudyTypes() {
    static const sys::TStringList types{
        "Гистология", "Цитология", "Цитохимия", "Рентгенологически", "Эндоскопически", "УЗИ", "КТ", "Клинические",
        "Флюорография", "Колоноскопия", "Бронхоскопия", "Эзофагогастродуоденоскопия",
        "Доплеровское исследование сосудов"};
    return types;
}

std::string StudyDatesPath(int type) { return WorkingFolder() + "\\ii_" + sys::IntToStr(type) + "_.txt"; }

// ---------------------------------------------------------------- TForm76

TForm76::TForm76() : TForm("TForm76", "Инструментальные исследования", 900, 640) {
    Position = ui::poScreenCenter;
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton1.OnClick = [this] { Close(); };
}

void TForm76::ToolButton3Click() { WebBrowser1.Navigate(HelpPage("help_13.htm")); }

void TForm76::ToolButton2Click() {
    const sys::TStringList& types = StudyTypes();
    std::vector<sys::TStringList> dates(static_cast<size_t>(types.Count()));
    const std::string pagePath = HelpPage("help_tmp1.htm");
    {
        TBusyRun busy(2);
        busy.Step();
        sys::TStringList files;
        common::ListFilesByExt(WorkingFolder(), "txt", files);
        for (const std::string& file : files) {
            const std::string name = sys::ExtractFileName(file);
            int k = 0;
            // A name whose number is none, or no study type, is not a study file.
            if (!sys::AnsiSameText(name.substr(0, 3), "ii_") || !StudyTypeOfFile(name, k) || k < 0 ||
                k >= types.Count())
                continue;
            sys::TStringList lines;
            lines.LoadFromFile(file);
            dates[static_cast<size_t>(k)].AddStrings(lines);
        }
        busy.Step();

        sys::TStringList page;
        common::AddHtmlHead(page);
        page.Add("<div align=\"center\"><a href=\"../help/help_tmp1.htm\" target=\"_blank\">" +
                 Bold(InstitutionNameLine()) + "</a></div>");
        page.Add("<a name=\"cont0\"></a>");
        page.Add(kRuleLine);
        page.Add("<h1><div align=\"center\">Инструментальные исследования <br></div></h1>");
        page.Add("<b>Содержание</b>");
        page.Add("<ul>");
        page.Add("<li><a href=\"#cont100\">Количественная таблица</a></li>");
        for (int k = 0; k < types.Count(); ++k)
            page.Add("<li><a href=\"#cont" + sys::IntToStr(k + 1) + "\">" + types[k] + "</a></li>");
        page.Add("</ul>");
        const std::string table =
            "<table width=\"50%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
        page.Add("<a name=\"cont100\"></a><a href=\"#cont0\">" + Bold("Количественная таблица") + "</a>");
        page.Add(table);
        AddRow(page, {Cell("10%", Bold("№")), Cell("50%", Bold("Тип исследования")), Cell("40%", Bold("Значения"))});
        for (int k = 0; k < types.Count(); ++k)
            AddRow(page, {Cell("10%", Bold(sys::IntToStr(k + 1)), true), Cell("50%", Bold(types[k]), true),
                          Cell("40%", "<div align=\"center\">" +
                                          Bold(sys::IntToStr(dates[static_cast<size_t>(k)].Count())) + "</div>")});
        page.Add("</table>");
        for (int k = 0; k < types.Count(); ++k) {
            page.Add("<a name=\"cont" + sys::IntToStr(k + 1) + "\"></a><a href=\"#cont0\">" + Bold(types[k]) +
                     "</a>");
            page.Add(table);
            AddRow(page, {Cell("10%", Bold("№")), Cell("90%", Bold("Даты"))});
            int n = 0;
            for (const std::string& date : dates[static_cast<size_t>(k)])
                AddRow(page, {Cell("10%", Bold(sys::IntToStr(++n))), Cell("90%", Bold(date))});
            page.Add("</table>");
        }
        common::AddPageFooter(page);
        WritePage(pagePath, page);
    }
    WebBrowser1.Navigate(pagePath);
}

// ---------------------------------------------------------------- TForm77

TForm77::TForm77() : TForm("TForm77", "Исследования", 640, 440) {
    Position = ui::poScreenCenter;
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    CoolBar1.OnClick = [this] { ToolButton5Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { ActSaveExecute(); };
    Act_htm.OnExecute = [this] { Act_htmExecute(); };
    OnShow = [this] { ListBox1Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm77::FormCreate() {
    ListBox1.Items().Assign(StudyTypes());
    // The analytics program reads the types from here; a list edited by hand
    // is put right at every start.
    const std::string types = common::ProgramFolder() + "\\Base\\i_i_.txt";
    try {
        StudyTypes().SaveToFile(types);
    } catch (const sys::EFCreateError&) {
        TellStartWriteFault(types);
    }
}

void TForm77::ListBox1Click() { ActLoad.Execute(); }

void TForm77::ActLoadExecute() {
    const int k = ListBox1.ItemIndex();
    sys::TStringList lines;
    if (k >= 0 && sys::FileExists(StudyDatesPath(k))) lines.LoadFromFile(StudyDatesPath(k));
    CheckListBox1.Items().Assign(lines);
}

void TForm77::CheckListBox1Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i >= 0) MaskEdit1.SetText(CheckListBox1.Items()[i]);
}

void TForm77::ToolButton5Click() { Form29->Open(kCalendarSlot); }

void TForm77::ToolButton6Click() { CheckListBox1.Items().Add(MaskEdit1.Text()); }

void TForm77::ToolButton3Click() {
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i)
        if (CheckListBox1.Checked(i)) CheckListBox1.Items().Delete(i);
}

void TForm77::ToolButton2Click() {
    ActSave.Execute();
    Act_htm.Execute();
}

void TForm77::ActSaveExecute() {
    const int k = ListBox1.ItemIndex();
    if (k < 0) {
        ui::ShowMessage("Выберите исследование");
        return;
    }
    sys::TStringList dates;
    for (const std::string& date : CheckListBox1.Items()) dates.Add(date);
    dates.SaveToFile(StudyDatesPath(k));
}

void TForm77::Act_htmExecute() {
    const sys::TStringList& types = StudyTypes();
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><a href=\"ii.htm\" target=\"_blank\">" + Bold(InstitutionNameLine()) +
             "</a></div>");
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">Проведенные исследования</div></h1>");
    if (types.Count() == 0) {
        page.Add("Данных нет");
    } else {
        page.Add(kBorderedTable);
        page.Add("<tr bgcolor=\"#EEEEEE\">" + Cell("5%", Bold("№")) + Cell("40%", Bold("Тип исследования")) +
                 Cell("40%", Bold("Даты")) + "</tr>");
        for (int k = 0; k < types.Count(); ++k) {
            std::string dates;
            if (sys::FileExists(StudyDatesPath(k))) {
                sys::TStringList lines;
                lines.LoadFromFile(StudyDatesPath(k));
                for (const std::string& date : lines) dates += Bold(PageText(date)) + "<br>";
            } else {
                dates = Bold("исследований не проводилось");
            }
            AddRow(page, {Cell("5%", Bold(sys::IntToStr(k + 1)), true), Cell("10%", Bold(types[k]), true),
                          Cell("45%", dates)});
        }
        page.Add("</table>");
    }
    common::AddPageFooter(page);
    WritePage(WorkingFolder() + "\\ii.htm", page);
}

}  // namespace wardbook
