/*
 * Lays out the sheet of one outpatient coupon and passes the layout function to the shared
 * official-form writers for view pages and for the edit page. The function fills the sheet from
 * the patient's card by named index and from the entry's record by line number, appending in the
 * order of the printed blocks. Its edit flag decides on the banner, on the form of the nurse's row
 * and on one caption, and is handed on to the helpers that write linked rows. Year, type and
 * entries come from the global Form24, and without that form nothing is written.
 */
#include "wardbook/pages/talon_pages.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "wardbook/documents/coupon_records.h"
#include "wardbook/documents/talon_form.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

const char* const kCode = "аж";
const char* const kBannerHint =
    "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей вставки все талоны "
    "этого пациента.";

}  // namespace

// Record lines are read by number up to L[40] with no check here, so a shorter record must not
// reach this function.
void BuildTalonPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
    namespace f = common::medcart;
    const sys::TStringList& L = in.record;
    const auto card = [&in](int i) { return in.card[i]; };
    // Takes a single value, unlike AddFieldRow, which wants a list; hence the braces around value.
    // With the default link of -1 the row is plain on both pages.
    const auto row = [&](const std::string& label, const std::string& value, int anchor = -1,
                         int link = -1) {
        if (link < 0)
            AddViewRow(page, label, value);
        else
            AddFieldRow(page, edit, kCode, link, anchor, label, {value});
    };

    common::AddHtmlHead(page);
    AddInstitutionLine(page, in, edit);
    page.Add(kRuleLine);
    if (edit) AddBannerRow(page, kCode, 0, kBannerHint);
    AddOfficialFormHeader(page, ofTalon025, InstitutionNameLine(), InstitutionAddressLine(),
                          card(f::kOgrn));
    AddOfficialTitle(page, "ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА");
    page.Add("<div align=\"center\">");
    page.Add("<b>Номер медицинской карты </b>" + card(f::kCardNumber));
    page.Add("</div>");

    // Block A: the patient, the specialists, the visit and its diagnoses.
    const int addr = f::kPermanentAddress;
    page.Add("<table width=\"100%\">");
    // Link numbers are written out by hand and do not follow the printed numbers: the date has
    // link 1, while row 5 of the sheet has none.
    row("Дата", L[40], 1, 1);
    row("1. Код категории льготы", card(f::kBenefitCode));
    row("2. Номер страхового полиса", card(f::kPolicyNumber));
    row("3. СНИЛС", card(f::kSnils));
    row("4. Фамилия, имя, отчество",
        card(f::kSurname) + " " + card(f::kFirstName) + " " + card(f::kPatronymic) + " ");
    row("4. Пациент код", L[0], 2, 2);
    row("5. Пол", card(f::kSex));
    row("6. Дата рождения", card(f::kBirthDate));
    row("7. Документ, удостоверяющий личность", L[1] + " " + L[2] + " " + L[3], 3, 3);
    row("8. Адрес регистрации по месту жительства",
        card(addr) + "; район " + card(addr + 1) + "; населенный пункт " + card(addr + 2) +
            "; улица " + card(addr + 3) + "; дом " + card(addr + 4) + "; кор. " + card(addr + 5) +
            "; кв. " + card(addr + 6));
    row("9. Житель", L[39], 4, 4);
    row("10. Социальный статус", L[4] + " " + L[5], 5, 5);
    row("11. Инвалидность", L[6], 6, 6);
    row("12. Специалист", L[7] + " " + L[8] + " " + L[9] + ". Код " + L[10], 7, 7);
    // The edit page always offers the nurse; the view page shows her when given.
    const std::string nurse = L[12] + " " + L[13] + " " + L[14] + ". Код " + L[15];
    if (edit)
        row("13. Специалист(медсестра)", nurse, 8, 8);
    else if (L[11] == "1")
        row("13. Специалист", nurse);
    row("14. Вид оплаты", L[16], 9, 9);
    row("15. Место обслуживания", L[17], 10, 10);
    row("16. Цель посещения", L[18], 11, 11);
    row("17. Результат посещения", L[19], 12, 12);
    row("18. Диагноз код МКБ", L[21] + " " + L[20], 13, 13);
    // Rows 19 to 22 carry no link, so on the edit page they are plain text below the diagnosis row
    // with link 13. Rows 24 to 26 stand in the same way below row 23 and its link 14.
    row("19. Код медицинской услуги", L[22]);
    row("20. Характер заболевания", L[23]);
    row("21. Диспансерный учет", L[24]);
    // Any value of L[25] other than "1" drops the row from both pages, even when L[26] holds text.
    if (L[25] == "1") row("22. Травма", L[26]);
    row("23. Диагноз код МКБ", L[29] + " " + L[28], 14, 14);
    row("24. Код медицинской услуги", L[30]);
    row("25. Характер заболевания", L[31]);
    row("26. Диспансерный учет", L[32]);
    page.Add("</table>");

    // Block B: changes of diagnosis.
    AddLinkedLine(page, edit, kCode, 15, 15, "<b>27. Заполняется только при изменении диагноза</b>");
    // Three sub-fields for four headings: the first heading, "№", has no index in the closing
    // list.
    AddItemTable(page, L[33], {{"3%", "№"}, {"10%", "Дата"}, {"10%", "Код МКБ"}, {"77%", "Диагноз"}},
                 {0, 1, 2});

    // Block C: the document of temporary incapacity.
    page.Add("<table width=\"100%\">");
    row("28. Документ временной нетрудоспособности", L[34], 16, 16);
    row("29. Причина выдачи", L[35], 17, 17);
    // Depends on the exact text of L[35]; another spelling of the reason hides the row, and with
    // it link 18, on the edit page too. Later links keep their numbers, since none is counted at
    // run time.
    if (L[35] == "по уходу")
        AddFieldRow(page, edit, kCode, 18, 18, edit ? "29.1 Пол и возраст" : "29.1 По уходу",
                    {L[36] + "<br>", L[37] + "<br>"});
    page.Add("</table>");

    // Block D: prescription forms.
    AddLinkedLine(page, edit, kCode, 19, 19, "<b>30. Рецептурный бланк</b>");
    AddItemTable(page, L[38], {{"3%", "№"}, {"10%", "серия"}, {"10%", "номер"}, {"77%", "Дата"}},
                 {0, 1, 2});

    common::AddPageFooter(page);
}

void WriteTalonViews() {
    if (Form24 == nullptr) return;
    WriteOfficialFormViews(Form24->YearText(), Form24->DocumentType(), Form24->ListBox1.Count(),
                           kTalonRecordLines, BuildTalonPage, {33, 38});
}

void WriteTalonEditPage() {
    if (Form24 == nullptr) return;
    // Passes the same record length and table lines as the views, but writes the selected entry
    // only.
    WriteOfficialFormEditPage(Form24->YearText(), Form24->DocumentType(), Form24->SelectedEntry(),
                              kTalonRecordLines, BuildTalonPage, {33, 38});
}

}  // namespace wardbook
