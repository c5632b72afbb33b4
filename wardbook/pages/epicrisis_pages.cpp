// The epicrisis pages.
#include "wardbook/pages/epicrisis_pages.h"

#include <string>
#include <utility>
#include <vector>

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/year_epicrisis_form.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace mc = common::medcart;

const char* const kHolderHint =
    "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения всех полей эпикриза.";
const char* const kEarlierHint =
    "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей вставки все эпикризы этого "
    "пациента.";

struct Widths {
    const char* label;
    const char* value;
};
constexpr Widths kNarrow{"30%", "70%"};
constexpr Widths kHalf{"50%", "50%"};
// The year epicrisis' consultations: a table of "&"-ended cells.
constexpr int kConsultationsLine = 20;

class TEpicrisisPage {
public:
    TEpicrisisPage(const TOfficialFormInput& in, sys::TStringList& page) : in_(in), page_(page) {}

    const std::string& Line(int i) const { return in_.record[i]; }
    bool On(int flagLine) const { return FlagOn(Line(flagLine)); }
    std::string Card(int i) const { return FieldOf(in_.card, i); }

    void Start(bool edit, const char* code, const std::string& title) {
        common::AddHtmlHead(page_);
        page_.Add(edit ? PlainInstitutionLine() : LinkedInstitutionLine(ViewPageName(in_.entry)));
        page_.Add(kRuleLine);
        if (edit) {
            AddBannerRow(page_, code, 0, kHolderHint);
            AddBannerRow(page_, code, 1, kEarlierHint);
        }
        AddInstitutionCell(page_, InstitutionNameLine(), InstitutionAddressLine(), Card(mc::kOgrn));
        AddOfficialTitle(page_, title);
        OpenTable();
        Row(kNarrow, "Фамилия, имя, отчество",
            {Card(mc::kSurname) + " " + Card(mc::kFirstName) + " " + Card(mc::kPatronymic) + " "});
    }
    void OpenTable() { page_.Add("<table width=\"100%\">"); }
    void CloseTable() { page_.Add("</table>"); }
    void Title(const std::string& title) { AddOfficialTitle(page_, title); }
    void Add(const std::string& line) { page_.Add(line); }

    void Row(Widths w, const std::string& label, const std::vector<std::string>& value, bool bold = true) {
        page_.Add("<tr>");
        page_.Add(std::string("<td width=\"") + w.label + "\" valign=\"top\">");
        page_.Add(bold ? "<b>" + label + "</b>" : label);
        page_.Add("</td>");
        page_.Add(std::string("<td width=\"") + w.value + "\" valign=\"top\">");
        for (const std::string& line : value) page_.Add(line);
        page_.Add("</td>");
        page_.Add("</tr>");
    }
    // A section: its row only when its flag line is "1".
    void Section(Widths w, const std::string& label, int flagLine, int textLine) {
        if (On(flagLine)) Row(w, label, {Line(textLine)});
    }
    void Diagnoses() {
        Row(kHalf, "Основной диагноз", {Line(0) + " " + Line(1)});
        Row(kHalf, "Сопутствующие заболевание", {Line(2) + " " + Line(3)});
    }
    void Finish(int surname) {
        page_.Add("<br><table width=\"100%\" >");
        page_.Add("<tr>");
        page_.Add("<td width=\"20%\" valign=\"top\">");
        page_.Add("<b>Врач</b>");
        page_.Add("</td>");
        page_.Add("<td width=\"20%\" valign=\"top\">");
        page_.Add("</td>");
        page_.Add("<td width=\"60%\" valign=\"top\">");
        page_.Add(Line(surname) + " " + Line(surname + 1) + " " + Line(surname + 2) + " ");
        page_.Add("</td>");
        page_.Add("</tr>");
        page_.Add("</table>");
        common::AddPageFooter(page_);
    }

private:
    const TOfficialFormInput& in_;
    sys::TStringList& page_;
};

void BuildDispensaryEpicrisis(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    TEpicrisisPage p(in, page);
    p.Start(edit, "ад", "ЭПИКРИЗ ВЗЯТИЯ НА ДИСПАНСЕРНЫЙ УЧЕТ");
    p.Row(kNarrow, "Дата рождения", {p.Card(mc::kBirthDate)});
    p.Diagnoses();
    p.Section(kHalf, "Анамнез", 4, 5);
    p.Section(kHalf, "Жалобы", 6, 7);
    p.Section(kHalf, "Объективные данные", 8, 9);
    p.Section(kHalf, "Системы", 10, 11);
    p.Section(kHalf, "Другое", 12, 13);
    p.Section(kHalf, "Обследован", 14, 15);
    p.CloseTable();

    p.Title("ПЛАН ВЕДЕНИЯ");
    p.OpenTable();
    p.Section(kNarrow, "Диспансерное наблюдение", 16, 17);
    p.Section(kNarrow, "Обследования", 22, 23);
    if (p.On(18))
        p.Row(kNarrow, "Режим", {"Соблюдение режима труда и отдыха, диеты (ограничение соли, жиров)."}, false);
    if (!p.Line(21).empty()) {
        sys::TStringList medicines;
        common::SplitString("@", p.Line(21), medicines);
        std::vector<std::string> lines;
        for (const std::string& m : medicines) lines.push_back(m + "<br>");
        p.Row(kNarrow, "Постояный прием препаратов", lines);
    }
    if (p.On(19)) p.Row(kNarrow, "Лечение", {"При ухудшении самочувствия стационарное лечение"}, false);
    if (p.On(20)) p.Row(kNarrow, "Лечение", {"Санитарно-курортное лечение"}, false);
    p.Section(kNarrow, "Другое", 24, 25);
    p.Row(kNarrow, "Дата", {p.Line(26)});
    p.CloseTable();
    p.Finish(27);
}

void BuildYearEpicrisis(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    TEpicrisisPage p(in, page);
    // The year of the holder, which names the folder the page lies in.
    p.Start(edit, "ае", "ЭПИКРИЗ ЗА " + Form30->YearText() + " ГОД");
    p.Row(kNarrow, "Дата рождения", {p.Card(mc::kBirthDate)});
    p.Row(kNarrow, "Находится на диспансерном учете с", {p.Line(25)});
    p.Diagnoses();
    p.Section(kHalf, "Проводились исследования", 4, 5);
    p.Section(kHalf, "Санация полости рта", 6, 7);
    if (!p.Line(kConsultationsLine).empty()) {
        p.CloseTable();
        p.Add("<b>Консультации специалистов</b>");
        AddItemTable(page, p.Line(kConsultationsLine),
                     {{"3%", "№"}, {"17%", "Дата"}, {"40%", "Специалист"}, {"40%", "Лечебное учреждение"}}, {0, 1, 2});
        p.OpenTable();
    }
    p.Section(kHalf, "Характер лечения", 8, 9);
    p.Section(kHalf, "Пребывание в стационаре", 10, 11);
    p.Section(kHalf, "Санитарно-курортное лечение", 12, 13);
    p.Section(kHalf, "Диетпитание", 14, 15);
    p.CloseTable();

    p.OpenTable();
    p.Section(kNarrow, "Трудоустройство", 16, 17);
    p.Section(kNarrow, "Эффективность диспансеризации", 18, 19);
    p.Row(kNarrow, "Дата", {p.Line(21)});
    p.CloseTable();
    p.Finish(22);
}

std::string YearOf(const TEpicrisisHolder* holder) { return holder ? holder->YearText() : std::string(); }
int Listed(const TEpicrisisHolder* holder) { return holder ? holder->ListBox1.Count() : 0; }
int Selected(const TEpicrisisHolder* holder) { return holder ? holder->SelectedEntry() : -1; }

}  // namespace

void WriteDispensaryEpicrisisViews() {
    WriteOfficialFormViews(YearOf(Form27), dtDispensaryEpicrisis, Listed(Form27), kDispensaryEpicrisisLines,
                           BuildDispensaryEpicrisis);
}

void WriteDispensaryEpicrisisEditPage() {
    WriteOfficialFormEditPage(YearOf(Form27), dtDispensaryEpicrisis, Selected(Form27), kDispensaryEpicrisisLines,
                              BuildDispensaryEpicrisis);
}

void WriteYearEpicrisisViews() {
    WriteOfficialFormViews(YearOf(Form30), dtYearEpicrisis, Listed(Form30), kYearEpicrisisLines, BuildYearEpicrisis,
                           {kConsultationsLine});
}

void WriteYearEpicrisisEditPage() {
    WriteOfficialFormEditPage(YearOf(Form30), dtYearEpicrisis, Selected(Form30), kYearEpicrisisLines,
                              BuildYearEpicrisis, {kConsultationsLine});
}

}  // namespace wardbook
