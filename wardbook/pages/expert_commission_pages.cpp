// The referral to the medical-social expert commission and its notice.
#include "wardbook/pages/expert_commission_pages.h"

#include <string>

#include "common/captions.h"
#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/main_window.h"

namespace wardbook {

namespace {

namespace mc = common::medcart;

const char* const kReferralCode = "аб";
const char* const kNoticeCode = "ав";
const char* const kNoSecondDiagnosis = "------------------";

// The four captions of the inpatient table these pages take.
constexpr int kReferralTitle = 236;
constexpr int kMinistry = 237;
constexpr int kFormNote = 238;
constexpr int kNoticeTitle = 239;

// The writers and the parts of a page as a page is being built.
class TCommissionPage {
public:
    TCommissionPage(const TOfficialFormInput& in, sys::TStringList& page, bool edit, const char* code)
        : in_(in), page_(page), edit_(edit), code_(code) {
        common::AddInpatientCaptions(CaptionSetIndex, captions_);
    }

    const std::string& Line(int i) const { return in_.record[i]; }
    std::string Card(int i) const { return FieldOf(in_.card, i); }
    std::string Caption(int i) const { return FieldOf(captions_, i); }
    std::string Name() const {
        return Card(mc::kSurname) + " " + Card(mc::kFirstName) + " " + Card(mc::kPatronymic) + " ";
    }
    // "<day>" <month> <century><year> г.; the view prints the year's century.
    // A date whose day and year are not filled in prints blank: the month
    // alone is only the list's first item.
    std::string QuotedDate(int day, int month, int year) const {
        if (sys::Trim(Line(day)).empty() && sys::Trim(Line(year)).empty()) return {};
        return "\"" + Line(day) + "\" " + Line(month) + (edit_ ? " " : " 20") + Line(year) + " г.";
    }
    void Add(const std::string& line) { page_.Add(line); }

    void Start() {
        common::AddHtmlHead(page_);
        Add(edit_ ? SectionAnchor(0) + PlainInstitutionLine() : LinkedInstitutionLine(ViewPageName(in_.entry)));
        Add(kRuleLine);
        Add(kBorderedTable);
        HeaderRow({Caption(kMinistry), "__________", Caption(kFormNote)});
        HeaderRow({InstitutionNameLine() + "<br>" + InstitutionAddressLine(), "__________", "__________"});
        Add("</table>");
    }
    // On the edit page the label is a link to field n with the anchor K; the
    // view prints the label alone. Rest follows the link's end on its line.
    void Label(int anchor, int n, const std::string& label, const std::string& rest = {}) {
        if (!edit_) {
            Add(label + rest);
            return;
        }
        Add(SectionAnchor(anchor) + CommandLink(code_, n));
        Add(label);
        Add("</a>" + rest);
    }
    void Row(const std::string& label, const std::string& value) {
        Add("<tr>");
        Add("<td width=\"30%\">");
        Add("<b>" + label + "</b>");
        CloseRow(value);
    }
    // A row whose bold label is the field's link on the edit page.
    void LinkRow(int anchor, int n, const std::string& boldLabel, const std::string& rest,
                 const std::string& value) {
        Add("<tr>");
        Add("<td width=\"30%\">");
        Label(anchor, n, "<b>" + boldLabel + "</b>", rest);
        CloseRow(value);
    }
    // A free-text row: on the edit page the edit icon (link n, image
    // img8_8_<m>) and the pick icon (link p, img8_9_<pm>) before the label.
    void TextRow(int anchor, int n, int p, int m, int pm, const std::string& label,
                 const std::string& value) {
        if (!edit_) return Row(label, value);
        Add("<tr>");
        Add("<td width=\"24\">");
        Add(SectionAnchor(anchor));
        AddIconPairLinks(page_, code_, n, p, "img8_8_" + std::to_string(m), "img8_9_" + std::to_string(pm));
        Add("</td>");
        Add("<td width=\"30%\">");
        Add("<b>" + label + "</b>");
        CloseRow(value);
    }
    // The same with the pick icon alone.
    void PickRow(int anchor, int p, int m, const std::string& label, const std::string& value) {
        if (!edit_) return Row(label, value);
        const std::string image = "img8_9_" + std::to_string(m);
        Add("<tr>");
        Add("<td width=\"24\">");
        Add(SectionAnchor(anchor));
        Add("<a href=\"" + CommandHref(code_, p) + "\" target=\"_parent\"");
        Add("onMouseOver=\"document." + image + ".src='../../Chart/image/choose.gif'\"");
        Add("onMouseOut=\"document." + image + ".src='../../Chart/image/detail_0.gif'\">");
        Add("<img name=\"" + image + "\" hspace=\"0\" border=\"0\"");
        Add("src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >");
        Add("</a>");
        Add("</td>");
        Add("<td width=\"30%\">");
        Add("<b>" + label + "</b>");
        CloseRow(value);
    }
    void OpenTable() { Add("<table width=\"100%\">"); }
    // Where the edit page starts a new table and the view goes on.
    void EditBreak() {
        if (!edit_) return;
        Add("</table>");
        OpenTable();
    }

private:
    void CloseRow(const std::string& value) {
        Add("</td>");
        Add("<td width=\"70%\">");
        Add(value);
        Add("</td>");
        Add("</tr>");
    }
    void HeaderRow(std::initializer_list<std::string> cells) {
        static const char* const widths[] = {"40%", "20%", "40%"};
        Add("<tr>");
        int i = 0;
        for (const std::string& cell : cells) {
            Add(std::string("<td width=\"") + widths[i++] + "\"><div align=\"center\">");
            Add(cell);
            Add("</div></td>");
        }
        Add("</tr>");
    }

    const TOfficialFormInput& in_;
    sys::TStringList& page_;
    bool edit_;
    const char* code_;
    sys::TStringList captions_;
};

// The signature cell of a table of one-cell rows, its title linked on the
// edit page.
void SignatureRow(TCommissionPage& p, const std::string& text) {
    p.Add("<tr>");
    p.Add("<td>");
    p.Add(text);
    p.Add("</td>");
    p.Add("</tr>");
}

void SignatureTitle(TCommissionPage& p, int anchor, int n, const std::string& title) {
    p.Add("<tr>");
    p.Add("<td>");
    p.Label(anchor, n, title);
    p.Add("</td>");
    p.Add("</tr>");
}

void BuildReferral(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    TCommissionPage p(in, page, edit, kReferralCode);
    p.Start();
    p.Add("<div align=\"center\"><h1>");
    p.Add(p.Caption(kReferralTitle) + "</h1>");
    p.Add("</div>");
    p.Label(32, 32, "Дата выдачи " + p.QuotedDate(0, 1, 2));
    p.Add(kRuleLine);

    p.OpenTable();
    p.Row("1. Фамилия, имя, отчество", p.Name());
    p.Row("2. Дата рождения", p.Card(mc::kBirthDate));
    p.Row("Пол", p.Card(mc::kSex));
    p.Row("3. Адрес больного", PermanentAddressText(in.card));
    // The group stands between the two bold parts of the label.
    const std::string group = " " + p.Line(3) + "<b> группы </b> ";
    p.LinkRow(1, 0, "4. Инвалид ", group, "");
    p.Row("5. Место работы", p.Card(mc::kWorkplace));
    p.LinkRow(2, 1, "6. Адрес места работы", "", p.Line(4));
    p.Row("7. Профессия", p.Card(mc::kProfession));
    p.Row("8. Должность", p.Card(mc::kPosition));
    p.LinkRow(5, 4, "9. Под наблюдением лечебно-профилактического учреждения с", "", p.QuotedDate(7, 8, 9));
    p.EditBreak();
    p.TextRow(6, 5, 6, 90, 90,
              "10. История настоящего заболевания (начало,развитие, течение, дата обострений, проведенные "
              "лечебно-профилактические мероприятия, меры по восстановлению трудоспосбности",
              p.Line(10));
    p.TextRow(7, 7, 8, 91, 91, "11. Результаты проведенных реабилитационных мероприятий", p.Line(11));
    p.Add("</table><br>");

    p.Label(8, 9, "<b>12. Частота и длительность временной нетрудоспособности (сведения за последние 12 "
                  "месяцев)</b>");
    p.Add(kBorderedTable);
    const std::pair<const char*, const char*> heads[] = {
        {"20%", "Числа месяца с"}, {"20%", "Числа месяца по"}, {"60%", "Название болезни"}};
    p.Add("<tr>");
    for (const auto& [width, head] : heads) {
        p.Add(std::string("<td width=\"") + width + "\">");
        p.Add(std::string("<b>") + head + "</b>");
        p.Add("</td>");
    }
    p.Add("</tr>");
    for (const sys::TStringList& row : common::SplitRows(p.Line(12), "^", "@")) {
        p.Add("<tr>");
        for (int c = 0; c < 3; ++c) {
            p.Add(std::string("<td width=\"") + heads[c].first + "\">");
            p.Add(FieldOf(row, c));
            p.Add("</td>");
        }
        p.Add("</tr>");
    }
    p.Add("</table><br>");

    p.OpenTable();
    p.TextRow(9, 10, 11, 92, 92, "13. Наименование профессии и условие работы за последний год", p.Line(13));
    p.TextRow(10, 12, 13, 93, 93,
              "14. Состояние больного при направлении на МСЭ (данные объективного обследования терапевта, "
              "хирурга, неврапатолога, и других врачей",
              p.Line(14));
    p.TextRow(11, 14, 15, 94, 94, "15. Рентгенологические исследования:", p.Line(15));
    p.TextRow(12, 16, 17, 95, 95, "16. Лабороторные исследования:", p.Line(16));
    p.TextRow(13, 18, 19, 96, 96, "17. Дополнительные методы исследования:", p.Line(17));
    p.EditBreak();
    const auto diagnosis = [&p](int anchor, int n, const std::string& head, const std::string& kind,
                                int code, int text, bool always) {
        const std::string value = always || !p.Line(code).empty()
                                      ? "<b>" + p.Line(code) + "</b><br>" + p.Line(text)
                                      : std::string(kNoSecondDiagnosis);
        p.LinkRow(anchor, n, head, "<br>" + kind, value);
    };
    diagnosis(14, 20, "18. Диагноз направление на МСЭ:",
              "1) основное заболевание(клиническая характеристика по принятой МКБ)", 28, 18, true);
    diagnosis(15, 21, "Диагноз направление на МСЭ:", "2) сопутствующее заболевание", 29, 19, false);
    diagnosis(16, 22, "Диагноз направление на МСЭ:", "2) осложнения:", 30, 20, false);
    p.EditBreak();
    p.TextRow(17, 23, 24, 97, 97, "18.1 Нарушение основных функций организма:", p.Line(21));
    p.TextRow(18, 25, 26, 98, 99, "18.2 Признаки нарушения жизнедеятельности:", p.Line(22));
    p.EditBreak();
    p.LinkRow(19, 27, "19. Основание для направления на МСЭ:", "", p.Line(23));
    p.Add("</table><br>");

    p.Add("<table width=\"100%\">");
    p.Add("<tr>");
    p.Add("<td width=\"50%\">");
    p.Add("<table width=\"100%\">");
    SignatureTitle(p, 20, 28, "<b>Председатель КСК</b>");
    SignatureRow(p, "______________/" + p.Line(24) + "/");
    p.Add("</table>");
    p.Add("</td>");
    p.Add("<td width=\"50%\">");
    p.Add("<table width=\"100%\">");
    SignatureRow(p, "<b>Члены</b>");
    SignatureTitle(p, 21, 29, "Заместитель главного врача по лечебной работе");
    SignatureRow(p, "______________/" + p.Line(25) + "/");
    SignatureTitle(p, 22, 30, "Заведующий отделением");
    SignatureRow(p, "______________/" + p.Line(26) + "/");
    SignatureTitle(p, 23, 31, "Лечащий врач");
    SignatureRow(p, "______________/" + p.Line(27) + "/");
    p.Add("</table>");
    p.Add("</td>");
    p.Add("</tr>");
    p.Add("</table><br>");
    common::AddPageFooter(page);
}

void BuildNotice(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    TCommissionPage p(in, page, edit, kNoticeCode);
    p.Start();
    p.Add("<div align=\"center\"><h1>");
    p.Add(p.Caption(kNoticeTitle) + "</h1></div>");

    p.OpenTable();
    p.Row("1. Фамилия, имя, отчество больного", p.Name());
    p.LinkRow(1, 0, "2. Дата", "", p.Line(0));
    p.LinkRow(2, 1, "3. Номер акта освидетельствования", "", p.Line(1));
    p.EditBreak();
    p.PickRow(3, 4, 90, "4. Диагноз учреждения государственной службы МСЭ", p.Line(8) + "<br>" + p.Line(9));
    const std::string classification =
        " (согласно принятой Классификации, утвержденной постановлением-приказом Минтрудасоцразвития и "
        "Минздравом России от 29.01.97 №1/30,раздел ";
    p.TextRow(4, 5, 6, 91, 91, "5. Степень нарушения функций организма" + classification + "1.4", p.Line(10));
    p.TextRow(5, 7, 8, 92, 92, "6. Степень ограниченной жизнедеятельности" + classification + "1.5", p.Line(11));
    p.TextRow(6, 9, 10, 93, 93, "7. Заключение учреждения государственной службы МСЭ", p.Line(12));
    p.TextRow(7, 11, 12, 94, 94, "8. Рекомендации по социальной и профессиональной реабилитации", p.Line(13));
    p.TextRow(8, 13, 14, 95, 95, "9. Рекомендации по медицинской реабилитации", p.Line(14));
    p.Add("</table><br>");

    p.Add("<table width=\"100%\">");
    p.Add("<tr>");
    p.Add("<td width=\"50%\">");
    p.Label(9, 15, "<b>Руководитель учреждения Государственной службы МСЭ</b>");
    p.Add("</td>");
    p.Add("<td width=\"50%\">");
    p.Add("_____________________/" + p.Line(2) + " " + p.Line(3) + " " + p.Line(4) + "/");
    p.Add("</td>");
    p.Add("</tr>");
    p.Add("</table>");
    p.Add("<div align=\"center\">");
    if (edit) p.Label(10, 16, "<b>Дата</b>");
    p.Add(p.QuotedDate(5, 6, 7));
    p.Add("</div>");
    common::AddPageFooter(page);
}

// The holder's year, its list and its selected entry.
std::string Year() { return Form10 ? Form10->YearText() : std::string(); }
int Listed() { return Form10 ? Form10->ListBox1.Count() : 0; }
int Selected() { return Form10 ? Form10->SelectedEntry() : -1; }

}  // namespace

void WriteMseReferralViews() { WriteOfficialFormViews(Year(), dtMseReferral, Listed(), kMseReferralLines, BuildReferral); }

void WriteMseReferralEditPage() {
    WriteOfficialFormEditPage(Year(), dtMseReferral, Selected(), kMseReferralLines, BuildReferral);
}

void WriteMseNoticeViews() { WriteOfficialFormViews(Year(), dtMseNotice, Listed(), kMseNoticeLines, BuildNotice); }

void WriteMseNoticeEditPage() {
    if (Year().empty()) return;
    // The notice's edit page takes its stylesheet along, as its views do.
    sys::ForceDirectories(TypeFolder(Year(), dtMseNotice));
    CopyStyleSheet(Year(), dtMseNotice);
    WriteOfficialFormEditPage(Year(), dtMseNotice, Selected(), kMseNoticeLines, BuildNotice);
}

}  // namespace wardbook
