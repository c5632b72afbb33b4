#include "wardbook/pages/control_card_pages.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace m = common::medcart;

const char* const kCode = "аг";
constexpr int kRecordLines = 20;
// The visits and the measures: tables of "&"-ended cells.
const std::vector<int> kTableLines = {12, 13};
const char* const kCell50 = "<td width=\"50%\" valign=\"top\">";
const char* const kCell10 = "<td width=\"10%\" valign=\"top\">";

void Add(sys::TStringList& page, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) page.Add(line);
}

// One page of a control card; the blocks are written in page order.
class ControlCardPage {
public:
    ControlCardPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page)
        : L(in.record), f(in.card), edit_(edit), p(page) {}

    void Build(int entry) {
        common::AddHtmlHead(p);
        p.Add(edit_ ? PlainInstitutionLine() : LinkedInstitutionLine(ViewPageName(entry)));
        p.Add(kRuleLine);
        if (edit_)
            AddBannerRow(p, kCode, 0,
                         "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей "
                         "вставки все талоны этого пациента.");
        AddOfficialFormHeader(p, ofControlCard030, InstitutionNameLine(), InstitutionAddressLine(),
                              f[m::kOgrn]);
        AddOfficialTitle(p, edit_ ? "КОНТРОЛЬНАЯ КАРТА ДИСПАСЕРНОГО НАБЛЮДЕНИЯ"
                                  : "КОНТРОЛЬНАЯ КАРТА ДИСПАСЕРНОГО УЧЕТА");
        BlockA();
        BlockB();
        BlockC();
        BlockD();
        BlockE();
        BlockF();
        BlockG();
        common::AddPageFooter(p);
    }

private:
    std::string Doctor() const { return L[14] + " " + L[15] + " " + L[16]; }

    // A 30%/70% row: on the edit page the label is the field's link.
    void Row(const std::string& label, const std::string& value, int anchor, int link) {
        if (edit_)
            AddEditRow(p, kCode, link, anchor, label, value);
        else
            AddViewRow(p, label, value);
    }

    // A row of two 50% cells; a link (with its anchor) on the edit page
    // where link >= 0.
    void HalfRow(const std::string& label, const std::string& value, int anchor = -1, int link = -1) {
        const bool linked = edit_ && link >= 0;
        Add(p, {"<tr>", kCell50});
        if (linked) Add(p, {SectionAnchor(anchor), CommandLink(kCode, link)});
        p.Add("<b>" + label + "</b>");
        if (linked) p.Add("</a>");
        Add(p, {"</td>", kCell50, value, "</td>", "</tr>"});
    }

    void BlockA() {
        Add(p, {"<table width=\"100%\">", "<tr>", kCell50, "<table width=\"100%\">"});
        Row("Фамилия врача", Doctor(), 1, 1);
        Row("Должность", L[17], 2, 2);
        Row("Дата взятия на учет", L[0], 3, 3);
        Row("Дата снятия с учета", L[5], 4, 4);
        if (edit_) {
            Add(p, {"</table>", "<table width=\"100%\">"});
            AddIconPairRow(p, {}, 5, kCode, 5, 6, "90", "Причина снятия с учета", L[11]);
        } else {
            AddViewRow(p, "Причина снятия с учета", L[11]);
        }
        Add(p, {"</table>", "</td>", kCell50, "<table width=\"100%\">"});
        HalfRow("Номер амбулаторной карты", f[m::kCardNumber]);
        HalfRow("1. Заболевание, по поводу которого взят под диспансерное наблюдение", L[6], 6, 7);
        HalfRow("2. Диагноз установлен впервые в жизни", L[4], 7, 8);
        HalfRow("3. Код по МКБ", L[7]);
        HalfRow("4. Сопутствующие заболевания", L[8] + " " + L[9], 8, 9);
        HalfRow("5. Заболевание выявлено", L[2], 9, 10);
        HalfRow("6. Код льготы", f[m::kBenefitCode]);
        Add(p, {"</table>", "</td>", "</tr>", "</table>"});
    }

    void BlockB() {
        p.Add("<table width=\"100%\">");
        AddViewRow(p, "7. Фамилия, имя, отчество",
                   f[m::kSurname] + " " + f[m::kFirstName] + " " + f[m::kPatronymic] + " ");
        AddViewRow(p, "8. Пол", f[m::kSex]);
        AddViewRow(p, "9. Дата рождения", f[m::kBirthDate]);
        AddViewRow(p, "10. Адрес проживания", PermanentAddressText(f));
        AddViewRow(p, "11. Место работы", f[m::kWorkplace]);
        AddViewRow(p, "12. Профессия", f[m::kProfession]);
        p.Add("</table>");
    }

    // A heading that the edit page makes the link of its section.
    void Heading(const std::string& anchorLine, int link, const std::string& heading) {
        if (edit_) Add(p, {anchorLine, CommandLink(kCode, link)});
        p.Add(heading);
        if (edit_) p.Add("</a>");
    }

    void BlockC() {
        Heading(SectionAnchor(10), 11, "<b>13. Контроль посещения</b>");
        const std::vector<sys::TStringList> visits = TableLineRows(L[12], 2);
        if (L[12].empty()) return;
        p.Add(kBorderedTable);
        const std::pair<const char*, int> rows[] = {{"Назначенно явится", 0}, {"Явился", 1}};
        for (const auto& [label, field] : rows) {
            Add(p, {"<tr>", kCell10, label, "</td>"});
            for (const sys::TStringList& visit : visits) Add(p, {kCell10, PageText(visit[field]), "</td>"});
            p.Add("</tr>");
        }
        p.Add("</table>");
    }

    void BlockD() {
        const char* const label =
            "14. Сведения об изменении диагноза, сопутствующих заболеваниях, осложнениях";
        if (edit_) {
            p.Add("<table width=\"100%\">");
            AddIconPairRow(p, {}, 16, kCode, 17, 18, "91", label, L[10]);
            p.Add("</table>");
        } else {
            Add(p, {std::string("<br><b>") + label + "</b></br>", L[10]});
        }
    }

    void BlockE() {
        Heading("<br>" + SectionAnchor(11), 12,
                "<br><b>15. проводимые мероприятия (лечебно-профилактические, направление на "
                "консультацию, в дневной стационар, госпитализацию, санитарно-курортное лечение, "
                "трудоустройство, перевод на инвалидность</b></br>");
        AddItemTable(p, L[13], {{"3%", "№"}, {"10%", "Дата начала"}, {"10%", "Дата окончания"}, {"77%", "Мероприятие"}},
                     {0, 1, 2});
    }

    void BlockF() {
        Add(p, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">"});
        if (edit_) Add(p, {SectionAnchor(12), CommandLink(kCode, 13)});
        p.Add("<b>Подпись врача</b>");
        if (edit_) p.Add("</a>");
        Add(p, {"</td>", "<td width=\"30%\" valign=\"top\">", "</td>",
                "<td width=\"40%\" valign=\"top\">", Doctor(), "</td>", "</tr>", "</table>"});
    }

    void BlockG() {
        if (edit_)
            Add(p, {SectionAnchor(13), CommandLink(kCode, 14), "<b>Вставить дату заполнения</b>", "</a>"});
        if (L[18] != "1") return;
        p.Add("<table width=\"100%\">");
        AddViewRow(p, "Дата заполнения", L[19]);
        p.Add("</table>");
    }

    const sys::TStringList& L;
    const sys::TStringList& f;
    bool edit_;
    sys::TStringList& p;
};

void BuildControlCardPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    ControlCardPage(in, edit, page).Build(in.entry);
}

}  // namespace

void WriteControlCardViewsOf(const std::string& year, int count) {
    WriteOfficialFormViews(year, dtControlCard, count, kRecordLines, BuildControlCardPage,
                           kTableLines);
}

void WriteControlCardEditPageOf(const std::string& year, int position) {
    WriteOfficialFormEditPage(year, dtControlCard, position, kRecordLines, BuildControlCardPage,
                              kTableLines);
}

void WriteControlCardViews() {
    if (Form15 == nullptr) return;
    WriteControlCardViewsOf(Form15->YearText(), Form15->ListBox1.Count());
}

void WriteControlCardEditPage() {
    if (Form15 == nullptr) {
        WriteNoDocumentEditPage();
        return;
    }
    WriteControlCardEditPageOf(Form15->YearText(), Form15->SelectedEntry());
}

}  // namespace wardbook
