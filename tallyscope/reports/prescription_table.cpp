#include "tallyscope/reports/prescription_table.h"

#include <string_view>

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"

namespace tallyscope {

namespace {

// Lines of the visit record a row takes.
constexpr int kText = 12, kCode = 13, kDate = 28, kDrugs = 29;

const char* const kTableLine =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

struct TColumn {
    const char* caption;
    int width;
    bool shaded;
};

// The fourteen columns in page order.
const TColumn kColumns[] = {
    {"<b>№</b>", 3, true},
    {"<b>ФИО</b>", 10, true},
    {"<b>дата рождения</b>", 5, true},
    {"<b>Диагноз</b>", 15, false},
    {"<b>Дата выписки рецепта</b>", 5, false},
    {"<b>Номер рецепта</b>", 5, false},
    {"<b>Серия рецепта</b>", 5, false},
    {"<b>Препарат</b>", 10, false},
    {"<b>Кол-во упаковок</b>", 5, false},
    {"<b>Код льготы</b>", 5, true},
    {"<b>СНИЛС</b>", 10, true},
    {"<b>Страховая компания</b>", 10, true},
    {"<b>Номер полиса</b>", 7, true},
    {"<b>Серия полиса</b>", 5, true},
};
constexpr int kDrugColumn = 7;

std::string Width(int width) { return "<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\""; }

void AddCell(sys::TStringList& page, const std::string& open, const std::string& content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

int AddPrescriptions(const TPrescriptionPatient& patient, std::string_view code, std::string_view text,
                     std::string_view date, std::string_view drugs, std::vector<TPrescriptionRowLine>& rows) {
    if (drugs.empty()) return 0;
    int shortItems = 0;
    const std::string diagnosis = std::string(code) + " " + std::string(text);
    for (const TPrivilegedDrugItem& item : PrivilegedDrugItems(std::string(drugs), &shortItems))
        rows.push_back(PrescriptionRowLine(patient, diagnosis, std::string(date), item));
    return shortItems;
}

}  // namespace

std::vector<TPrivilegedDrugItem> PrivilegedDrugItems(const std::string& line, int* shortItems) {
    std::vector<TPrivilegedDrugItem> items;
    if (shortItems) *shortItems = 0;
    if (line.empty()) return items;
    sys::TStringList parts;
    common::SplitString("@", line, parts);
    for (const std::string& part : parts) {
        sys::TStringList fields;
        common::SplitString("&", part, fields);
        if (part.empty() || fields.Count() < 4) {
            if (shortItems) ++*shortItems;
            continue;
        }
        items.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return items;
}

TPrescriptionPatient PrescriptionPatient(const sys::TStringList& medcart, const sys::TStringList* statExtra,
                                         const std::string& folder) {
    namespace mc = common::medcart;
    auto field = [&](int i) { return i < medcart.Count() ? medcart[i] : std::string(); };
    TPrescriptionPatient p;
    p.name = field(mc::kSurname) + " " + field(mc::kFirstName) + " " + field(mc::kPatronymic) + " ";
    p.birthDate = field(mc::kBirthDate);
    p.benefitCode = field(mc::kBenefitCode);
    p.snils = field(mc::kSnils);
    p.insurer = field(mc::kInsurer);
    p.policyNumber = field(mc::kPolicyNumber);
    if (statExtra && statExtra->Count() > common::statextra::kPolicySeries)
        p.policySeries = (*statExtra)[common::statextra::kPolicySeries];
    p.folder = folder;
    return p;
}

std::string TPrescriptionRowLine::Line() const {
    std::string line;
    for (const std::string* f : {&diagnosis, &birthDate, &benefitCode, &snils, &series, &number, &policySeries,
                                 &policyNumber, &insurer, &drug, &packages, &date, &name, &folder})
        line += *f + "^";
    return line;
}

TPrescriptionRowLine PrescriptionRowLine(const TPrescriptionPatient& patient, const std::string& diagnosis,
                                         const std::string& date, const TPrivilegedDrugItem& item) {
    TPrescriptionRowLine row;
    row.diagnosis = diagnosis;
    row.birthDate = patient.birthDate;
    row.benefitCode = patient.benefitCode;
    row.snils = patient.snils;
    row.series = item.series;
    row.number = item.number;
    row.policySeries = patient.policySeries;
    row.policyNumber = patient.policyNumber;
    row.insurer = patient.insurer;
    row.drug = item.drug;
    row.packages = item.packages;
    row.date = date;
    row.name = patient.name;
    row.folder = patient.folder;
    return row;
}

int AddVisitPrescriptions(const TPrescriptionPatient& patient, const TRecordLines& visit,
                          std::vector<TPrescriptionRowLine>& rows) {
    return AddPrescriptions(patient, visit[kCode], visit[kText], visit[kDate], visit[kDrugs], rows);
}

int AddVisitPrescriptions(const TPrescriptionPatient& patient, const sys::TStringList& visit,
                          std::vector<TPrescriptionRowLine>& rows) {
    auto line = [&](int i) -> std::string_view { return i < visit.Count() ? std::string_view(visit[i]) : std::string_view(); };
    return AddPrescriptions(patient, line(kCode), line(kText), line(kDate), line(kDrugs), rows);
}

void PrescriptionTable(sys::TStringList& page, const std::vector<TPrescriptionRowLine>& rows,
                       const TPrescriptionTableStyle& style) {
    using common::HtmlText;
    page.Add(kTableLine);
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    for (const TColumn& c : kColumns) AddCell(page, Width(c.width) + ">", c.caption);
    page.Add("</tr>");
    int number = 0;
    for (const TPrescriptionRowLine& row : rows) {
        ++number;
        const std::string n = sys::IntToStr(number);
        auto bold = [](const std::string& value) { return "<b>" + HtmlText(value) + "</b>"; };
        const std::string values[] = {
            style.numberLink.empty() ? "<b>" + n + "</b>" : "<a href=\"" + style.numberLink + "\"><b>" + n + "</b></a>",
            "<a href=\"../Client/Patient/" + HtmlText(row.folder) + "/index_main.htm\" target=\"_blank\"><b>" +
                HtmlText(row.name) + "</b></a>",
            bold(row.birthDate), bold(row.diagnosis), bold(row.date),   bold(row.number),      bold(row.series),
            bold(row.drug),      bold(row.packages),  bold(row.benefitCode), bold(row.snils), bold(row.insurer),
            bold(row.policyNumber), bold(row.policySeries),
        };
        page.Add("<tr >");
        for (int c = 0; c < 14; ++c) {
            const TColumn& column = kColumns[c];
            std::string open = Width(column.width);
            if (c == kDrugColumn)
                open += " >";
            else
                open += column.shaded ? " bgcolor=\"#EEEEEE\">" : ">";
            AddCell(page, open, values[c]);
        }
        page.Add("</tr>");
    }
    page.Add(style.closing);
}

}  // namespace tallyscope
