// The outpatient card pages: view, edit and new-card view.
#include "wardbook/pages/card_pages.h"

#include <algorithm>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace mc = common::medcart;
namespace dd = common::dispensary;

const char* const kCode = "аа";
const char* const kBannerHint =
    "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения полей амбулаторной карты, до "
    "данных о перемене места работы и далее. Для заполнения других полей, переместитесь ниже по "
    "тексту и найдите соответствующую кнопку или подчеркнутый текст";
const char* const kDiseasesHeading = "17. Заболевания, подлежащие диспансерному наблюдению";
// The card pages write two blanks before "border".
const char* const kCardTable =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

void AddCell(sys::TStringList& page, const char* width, const std::string& text) {
    page.Add(std::string("<td width=\"") + width + "\" valign=\"top\">");
    page.Add(text);
    page.Add("</td>");
}

// A row of the card's 30% / 70% table holding a table of its own.
void AddCardGroup(sys::TStringList& page, const std::string& label,
                  const std::vector<std::pair<const char*, std::string>>& parts) {
    page.Add("<tr>");
    page.Add("<td width=\"30%\" valign=\"top\">");
    page.Add("<b>" + label + "</b>");
    page.Add("</td>");
    page.Add("<td width=\"70%\" valign=\"top\">");
    page.Add("<table width=\"100%\">");
    for (const auto& [part, value] : parts) AddViewRow(page, part, value);
    page.Add("</table>");
    page.Add("</td>");
    page.Add("</tr>");
}

void AddAddressGroup(sys::TStringList& page, const std::string& label,
                     const sys::TStringList& f, int first) {
    static const char* const kParts[] = {"область", "район", "населенный пункт", "улица",
                                         "дом", "корпус", "квартира"};
    std::vector<std::pair<const char*, std::string>> parts;
    for (int i = 0; i < mc::kAddressParts; ++i) parts.push_back({kParts[i], f[first + i]});
    AddCardGroup(page, label, parts);
}

void AddChangesTable(sys::TStringList& page, const std::string& field) {
    const auto entries = common::SplitEntries(field, mc::kChangeParts);
    if (entries.empty()) return;
    static const char* const kWidths[] = {"10%", "45%", "45%"};
    page.Add(kCardTable);
    page.Add("<tr>");
    AddCell(page, kWidths[0], "<b>дата</b>");
    AddCell(page, kWidths[1], "<b>Новый адрес</b>");
    AddCell(page, kWidths[2], "<b>Новое место работы</b>");
    page.Add("</tr>");
    for (const sys::TStringList& entry : entries) {
        page.Add("<tr>");
        for (int i = 0; i < mc::kChangeParts; ++i) AddCell(page, kWidths[i], PageText(entry[i]));
        page.Add("</tr>");
    }
    page.Add("</table>");
}

void AddDiseasesTable(sys::TStringList& page, const sys::TStringList& diseases) {
    static const char* const kWidths[] = {"3%", "20%", "3%", "8%", "20%", "8%", "8%", "20%", "8%"};
    static const char* const kHeadings[] = {
        "№", "Наименование заболевания", "Код МКБ-10",
        "Дата постановки на диспансерное наблюдение", "Врач должность", "подпись",
        "Дата снятия с диспансерного наблюдения", "Врач должность", "подпись"};
    page.Add(kCardTable);
    page.Add("<tr>");
    for (int i = 0; i < 9; ++i) AddCell(page, kWidths[i], std::string("<b>") + kHeadings[i] + "</b>");
    page.Add("</tr>");
    for (int n = 0; n < diseases.Count(); ++n) {
        sys::TStringList f;
        common::SplitDispensaryLine(diseases[n], f);
        EscapeRecordLines(f);
        const std::string cells[] = {sys::IntToStr(n + 1),
                                     f[dd::kDisease],
                                     f[dd::kCode],
                                     f[dd::kTakenOn],
                                     f[dd::kOnPosition] + "<br>" + f[dd::kOnDoctor],
                                     "___________",
                                     f[dd::kTakenOff],
                                     f[dd::kOffPosition] + "<br>" + f[dd::kOffDoctor],
                                     "<b>___________</b>"};
        page.Add("<tr>");
        for (int i = 0; i < 9; ++i) AddCell(page, kWidths[i], cells[i]);
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// "<a name="cont{K}"><a href="аа^{n}^" target="_parent">" as one line.
std::string AnchoredLink(int anchor, int n) { return SectionAnchor(anchor) + CommandLink(kCode, n); }

std::string BoxFolder() { return common::ProgramFolder() + "\\Box\\0"; }

bool CardFilesExist(const std::string& folder) {
    return sys::FileExists(folder + "\\ambcart.txt") && sys::FileExists(folder + "\\ambcart1.txt");
}

// Reads the two card files of the folder and writes the page and, with
// diseases, main_1.htm beside the card files.
void WritePagesOf(const std::string& folder, TCardPage kind, const std::string& pagePath) {
    sys::TStringList card, diseases;
    card.LoadFromFile(folder + "\\ambcart.txt");
    diseases.LoadFromFile(folder + "\\ambcart1.txt");
    const std::string record = card.Count() ? card[0] : std::string();
    if (diseases.Count() > 0) WritePage(folder + "\\main_1.htm", BuildDiseasesPage(diseases));
    WritePage(pagePath, BuildCardPage(kind, record, diseases));
}

}  // namespace

sys::TStringList BuildCardPage(TCardPage kind, const std::string& record,
                               const sys::TStringList& diseases) {
    const bool edit = kind == TCardPage::Edit;
    sys::TStringList f;
    common::SplitPadded("^", record, mc::kFieldCount, f);
    EscapeCardFields(f);
    sys::TStringList page;
    common::AddHtmlHead(page);
    if (edit) {
        page.Add("<div align=\"center\"><a href=\"../../Basehtm/main.htm\" target=\"_blank\"><b>" +
                 InstitutionNameLine() + "</b></a></div>");
        page.Add(kRuleLine);
        AddBannerRow(page, kCode, 0, kBannerHint);
    }

    // Header and title.
    page.Add("<table width=\"100%\">");
    page.Add("<tr>");
    page.Add("<td width=\"70%\" valign=\"top\">");
    page.Add("<b>" + f[mc::kInstitutionName] + "<br>" + f[mc::kInstitutionAddress] + "</b>");
    page.Add("</td>");
    page.Add("<td width=\"30%\" valign=\"top\">");
    page.Add("Форма 025/у-04<br> приказ Минздравсоцразвития России от 22.11.04 №255");
    page.Add("</td>");
    page.Add("</tr>");
    page.Add("</table>");
    page.Add("<table width=\"100%\">");
    AddViewRow(page, "Код ОГРН", f[mc::kOgrn]);
    page.Add("</table>");
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">");
    page.Add("Медицинская карта амбулаторного больного");
    page.Add("<br>");
    page.Add("№" + f[mc::kCardNumber]);
    page.Add("</div></h1>");

    // Sections 1 to 15.
    page.Add("<table width=\"100%\">");
    AddViewRow(page, "1. Страховая медицинская организация", f[mc::kInsurer]);
    AddViewRow(page, "2. Номер страхового полиса ОМС", f[mc::kPolicyNumber]);
    AddViewRow(page, "3. Код льготы", f[mc::kBenefitCode]);
    AddViewRow(page, "4. СНИЛС", f[mc::kSnils]);
    AddViewRow(page, "5. Фамилия", f[mc::kSurname]);
    AddViewRow(page, "6. Имя", f[mc::kFirstName]);
    AddViewRow(page, "7. Отчество", f[mc::kPatronymic]);
    AddViewRow(page, "8. Пол", f[mc::kSex]);
    AddViewRow(page, "9. Дата рождения", f[mc::kBirthDate]);
    AddAddressGroup(page, "10. Адрес постоянного места жительства", f, mc::kPermanentAddress);
    AddAddressGroup(page, "11. Адрес регистрации по месту пребывания", f, mc::kTemporaryAddress);
    AddCardGroup(page, "12. Телефон", {{"домашний", f[mc::kHomePhone]}, {"рабочий", f[mc::kWorkPhone]}});
    AddCardGroup(page, "13. Документ удостоверяющий право на льготное обеспечение",
                 {{"наименование", f[mc::kBenefitDocName]},
                  {"номер", f[mc::kBenefitDocNumber]},
                  {"серия", f[mc::kBenefitDocSeries]},
                  {"дата выдачи", f[mc::kBenefitDocDate]},
                  {"кем выдан", f[mc::kBenefitDocIssuer]}});
    AddViewRow(page, "14. Инвалидность",
               f[mc::kDisabled] == "1" ? f[mc::kDisabilityGroup] + " группа" : std::string("нет"));
    AddCardGroup(page, "15. Место работы",
                 {{"наименование", f[mc::kWorkplace]},
                  {"характер производства", f[mc::kProduction]},
                  {"профессия", f[mc::kProfession]},
                  {"должность", f[mc::kPosition]},
                  {"иждивенец", f[mc::kDependant]}});
    page.Add("</table>");

    // 16: changes of address and workplace.
    const std::string changesHeading = "<b>16. Перемена адреса и места работы</b><br>";
    if (edit) {
        page.Add(AnchoredLink(2, 1));
        page.Add(changesHeading);
        page.Add("</a>");
    } else {
        page.Add(changesHeading);
    }
    AddChangesTable(page, f[mc::kChanges]);

    // 17: diseases under dispensary observation.
    const bool any = diseases.Count() > 0;
    const std::string heading = std::string("<br><b>") + kDiseasesHeading + "</b>";
    if (edit) {
        page.Add(AnchoredLink(3, 2));
        page.Add(any ? heading + "<br>" : heading);
        page.Add("</a>");
    } else if (!any) {
        page.Add(heading);
    } else if (kind == TCardPage::View) {
        page.Add("<a href=\"main_1.htm\" target=\"_blank\">");
        page.Add(heading);
        page.Add("</a><br>");
    } else {
        page.Add(heading + "<br>");
    }
    if (any) AddDiseasesTable(page, diseases);

    // 18: blood group.
    page.Add("<table width=\"100%\">");
    page.Add("<tr>");
    page.Add("<td width=\"30%\" valign=\"top\">");
    if (edit) page.Add(AnchoredLink(4, 4));
    page.Add("<b>18. Группа крови, Rh</b>");
    if (edit) page.Add("</a>");
    page.Add("</td>");
    page.Add("<td width=\"70%\" valign=\"top\">");
    page.Add("<table width=\"100%\">");
    AddViewRow(page, "Группа крови", f[mc::kBloodGroup]);
    AddViewRow(page, "Rh", f[mc::kRhesus]);
    page.Add("</table>");
    page.Add("</td>");
    page.Add("</tr>");
    page.Add("</table>");

    // 19: drug intolerance, a heading only.
    if (edit) page.Add(CommandLink(kCode, 3));
    page.Add("<b>19. Лекарственная непереносимость</b>");
    if (edit) page.Add("</a>");

    if (edit) {
        page.Add(kRuleLine);
        page.Add(CommandLink(kCode, 55));
        page.Add("<b>Данные статистического характера не входящие в амбулаторную карту, но "
                 "необходимые для обработки</b>");
        page.Add("</a>");
    }
    common::AddPageFooter(page);
    return page;
}

sys::TStringList BuildDiseasesPage(const sys::TStringList& diseases) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add(std::string("<b>") + kDiseasesHeading + "</b>");
    AddDiseasesTable(page, diseases);
    common::AddPageFooter(page);
    return page;
}

void WriteCardView() {
    const std::string folder = WorkingFolder();
    if (!CardFilesExist(folder)) return;
    const std::string css = common::ProgramFolder() + "\\Base\\main.css";
    if (!sys::FileExists(css)) throw sys::EFOpenError("Не найден файл " + ShownPath(css));
    sys::CopyFileWhole(css, folder + "\\main.css");
    WritePagesOf(folder, TCardPage::View, folder + "\\main.htm");
}

void WriteCardEditPage() {
    const std::string folder = WorkingFolder();
    if (!CardFilesExist(folder)) return;
    WritePagesOf(folder, TCardPage::Edit, EditPagePath());
}

void WriteNewCardView() {
    const std::string folder = BoxFolder();
    if (!CardFilesExist(folder)) return;
    WritePagesOf(folder, TCardPage::NewView, folder + "\\main.htm");
}

}  // namespace wardbook
