/*
 * Builds the HTML sheet of one coupon entry and hands that builder to the shared official-form
 * writers, once for the view pages and once for the edit page. One builder serves both kinds of
 * page: its edit flag adds the banner and the caption of the disease table, and goes down to the
 * helpers that write linked rows. Values come from two sources, the entry's record read by line
 * number and the patient's card read by named index, and some rows mix both. Lines are appended
 * strictly from top to bottom, so the order of calls is the order on the sheet. Both writers take
 * year, type and entries from the global Form25 and do nothing while it is null.
 */
#include "wardbook/pages/regional_talon_pages.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "wardbook/documents/coupon_records.h"
#include "wardbook/documents/regional_talon_form.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

const char* const kCode = "аз";
const char* const kBannerHint =
    "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей вставки все талоны "
    "этого пациента.";

// The seven parts of an address of the card from its first field, as a
// table inside the value cell.
std::vector<std::string> AddressTable(const TOfficialFormInput& in, int first) {
    // The order must match the order of the address parts in the card, because label and field are
    // paired by the same index.
    static const char* const kLabels[] = {"Регион", "Район", "Населенный пункт", "Улица",
                                          "Дом",    "кор",   "кв"};
    // Collected in a list of its own, since the caller needs the finished table as the value of
    // one row and not as lines of the page.
    sys::TStringList lines;
    lines.Add("<table width=\"100%\">");
    // Part i is read from card[first + i], so the parts of an address have to be consecutive: for
    // i = 2 the label is "Населенный пункт" and the value card[first + 2]. kAddressParts must not
    // exceed the number of labels, or kLabels is read past its end.
    for (int i = 0; i < common::medcart::kAddressParts; ++i)
        AddViewRow(lines, kLabels[i], in.card[first + i]);
    lines.Add("</table>");
    return lines.Items();
}

// A flag and the kind after it: the kind only when the flag is not "0".
std::string Flagged(const std::string& flag, const std::string& kind) {
    // Only the exact text "0" means no. An empty flag counts as set and shows the kind, even when
    // the kind is empty too.
    return flag == "0" ? "<b>нет</b>" : kind;
}

}  // namespace

void BuildRegionalTalonPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    namespace f = common::medcart;
    const sys::TStringList& L = in.record;
    const auto card = [&in](int i) { return in.card[i]; };
    // A row without a link is plain text on both pages; a link of 0 or more sends it through
    // AddFieldRow with the edit flag. The order differs between the two: row takes the anchor
    // first and then the link, AddFieldRow the link first. The calls below give both the same
    // number, so a swap would show only once they differ.
    const auto row = [&](const std::string& label, const std::vector<std::string>& values,
                         int anchor = -1, int link = -1) {
        if (link < 0)
            AddViewRowLines(page, label, values);
        else
            AddFieldRow(page, edit, kCode, link, anchor, label, values);
    };

    common::AddHtmlHead(page);
    AddInstitutionLine(page, in, edit);
    page.Add(kRuleLine);
    if (edit) AddBannerRow(page, kCode, 0, kBannerHint);
    AddInstitutionCell(page, InstitutionNameLine(), InstitutionAddressLine(), card(f::kOgrn));
    // The title: the coupon's number, then its date, each centred.
    const std::pair<std::string, int> title[] = {
        {"<h1>ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА № " + L[0] + "</h1>", 1}, {"<b>от " + L[1] + "</b>", 2}};
    // The same n is used as link and as anchor: 1 for the number, 2 for the date. The linked rows
    // of block A go on from 3.
    for (const auto& [line, n] : title) {
        page.Add("<div align=\"center\">");
        AddLinkedLine(page, edit, kCode, n, n, line);
        page.Add("</div>");
    }

    // Block A: the patient, the policy and the document.
    page.Add("<table width=\"100%\">");
    row("1. Фамилия, имя, отчество",
        {card(f::kSurname) + " " + card(f::kFirstName) + " " + card(f::kPatronymic) + " "});
    row("2. Дата рождения", {card(f::kBirthDate)});
    row("3. Пол", {card(f::kSex)});
    row("4. Адрес регистрации", AddressTable(in, f::kTemporaryAddress));
    row("5. Житель", {L[2]}, 3, 3);
    row("6. Адрес фактического проживания", AddressTable(in, f::kPermanentAddress));
    row("6. Прикреплен к данному МУЗ", {L[39]}, 4, 4);
    // With no workplace in the card the value list stays empty, which hides L[3] as well; the
    // caption of the row and its link 5 remain.
    std::vector<std::string> workplace;
    if (!card(f::kWorkplace).empty()) workplace = {L[3] + "<br>", card(f::kWorkplace)};
    row("7. Место работы", workplace, 5, 5);
    row("8. Профессиональная вредность", {L[4]}, 6, 6);
    // The values run into the next caption without a blank, as printed.
    row("9. Страховой полис",
        {"СМО " + card(f::kInsurer) + "Серия " + L[5] + "Номер " + card(f::kPolicyNumber) +
         "Дата начала " + L[6] + "Дата завершения " + L[7]},
        7, 7);
    row("10. Документ", {L[8] + " Серия " + L[9] + " Номер " + L[10]}, 8, 8);
    row("11. Категории льготы", {L[11]}, 9, 9);
    // Only "1" in the card shows the group and L[12]. Every other value, an empty one included,
    // gives "нет", whatever L[12] holds.
    const std::vector<std::string> disability =
        card(f::kDisabled) == "1"
            ? std::vector<std::string>{"Группа " + card(f::kDisabilityGroup) + "<br>", L[12]}
            : std::vector<std::string>{"нет"};
    row("12. Инвалидность", disability, 10, 10);
    row("13. Группа здоровья по допол. дисп.", {L[13]}, 11, 11);
    page.Add("</table>");

    // Block B: the diseases; their specialist code is not shown.
    if (edit) AddLinkedLine(page, edit, kCode, 12, 12, "<b>Таблица</b>");
    // The closing list picks the sub-fields to show, in column order. Index 2 is left out, so nine
    // sub-fields stand under the nine headings that follow "№"; a new column needs both a heading
    // and an index at the same place.
    AddItemTable(page, L[14],
                 {{"3%", "№"},
                  {"3%", "МКБ"},
                  {"44%", "Диагноз"},
                  {"5%", "Характер заболевания"},
                  {"5%", "Диспансерный учет"},
                  {"5%", "Причина снятия"},
                  {"5%", "Направление на стац лечение"},
                  {"5%", "Сан курортное лечение"},
                  {"20%", "Лист ВН"},
                  {"5%", "Причина ВН"}},
                 {0, 1, 3, 4, 5, 6, 7, 8, 9});

    // Block C: injury, risk factors and the reason of the visit.
    page.Add("<table width=\"100%\">");
    // "0" in L[15] hides L[16]. Otherwise L[16] is used twice, as the text itself and as the key
    // from which InjuryClass derives the second line, so the class is not stored in the record.
    const std::vector<std::string> injury =
        L[15] == "0" ? std::vector<std::string>{"<b>нет</b>"}
                     : std::vector<std::string>{L[16], "<br>" + InjuryClass(L[16])};
    row("14. Вид травмы", injury, 13, 13);
    // Each of these three rows takes two neighbouring record lines, the flag and then its kind: 17
    // and 18, 19 and 20, 21 and 22.
    row("15. Алкоголь", {Flagged(L[17], L[18])}, 14, 14);
    row("16. Курение", {Flagged(L[19], L[20])}, 15, 15);
    row("16. Наркологическая зависимость", {Flagged(L[21], L[22])}, 16, 16);
    row("17. Повод обращения", {L[23]}, 17, 17);
    page.Add("</table>");

    // Block D: medical services.
    AddLinkedLine(page, edit, kCode, 18, 18, "<b>18. Медицинские услуги</b>");
    AddItemTable(page, L[24],
                 {{"3%", "№"},
                  {"17%", "Дата"},
                  {"33%", "Наименование услуги"},
                  {"33%", "Код специалиста"},
                  {"33%", "Код врача"}},
                 {0, 1, 2, 3});

    // Block E: payment and visits.
    page.Add("<table width=\"100%\">");
    row("19. Вид оплаты", {L[25]}, 19, 19);
    row(edit ? "20. Число посещений по ценновым группам" : "19. Число посещений по ценновым группам",
        {"А " + L[26] + ",Б " + L[27] + ",В " + L[28]}, 20, 20);
    page.Add("</table>");

    // Block F: immunization.
    AddLinkedLine(page, edit, kCode, 21, 21, "<b>21. Выполнена иммунизация</b>");
    AddItemTable(page, L[29], {{"10%", "№"}, {"30%", "Вид"}, {"30%", "Дата"}, {"30%", "заболевание"}},
                 {0, 1, 2});

    // Block G: examinations and the outcome of the case.
    page.Add("<table width=\"100%\">");
    row("22. Дата последней ФЛГ", {L[30]}, 22, 22);
    row("22. Цитологическое обследование", {L[31]}, 23, 23);
    row("23. Законченность случая", {L[32]}, 24, 24);
    row("24. Результат законченного случая", {L[33]}, 25, 25);
    row("25. Причина не законченности случая", {L[34]}, 26, 26);
    row("26. Дата", {L[35]}, 27, 27);
    page.Add("</table>");

    // Block H: the doctor.
    page.Add("<br><table width=\"100%\" >");
    page.Add("<tr>");
    page.Add("<td width=\"20%\" valign=\"top\">");
    AddLinkedLine(page, edit, kCode, 28, 28, "<b>Врач</b>");
    page.Add("</td>");
    page.Add("<td width=\"20%\" valign=\"top\">");
    page.Add("</td>");
    page.Add("<td width=\"60%\" valign=\"top\">");
    // Only the caption "Врач" goes through AddLinkedLine; the doctor's three record lines are
    // plain text on the edit page too.
    page.Add(L[36] + " " + L[37] + " " + L[38] + " ");
    page.Add("</td>");
    page.Add("</tr>");
    page.Add("</table>");

    common::AddPageFooter(page);
}

void WriteRegionalTalonViews() {
    if (Form25 == nullptr) return;
    // The numbers 14, 24 and 29 are the record lines that BuildRegionalTalonPage gives to
    // AddItemTable. When a table moves to another line, this list, the one in the edit page's call
    // and the builder must change together.
    WriteOfficialFormViews(Form25->YearText(), Form25->DocumentType(), Form25->ListBox1.Count(),
                           kRegionalTalonRecordLines, BuildRegionalTalonPage, {14, 24, 29});
}

void WriteRegionalTalonEditPage() {
    if (Form25 == nullptr) return;
    // Uses the same builder, record length and list of table lines as the views, so both kinds of
    // page read an entry alike; only the selected entry is written.
    WriteOfficialFormEditPage(Form25->YearText(), Form25->DocumentType(), Form25->SelectedEntry(),
                              kRegionalTalonRecordLines, BuildRegionalTalonPage, {14, 24, 29});
}

}  // namespace wardbook
