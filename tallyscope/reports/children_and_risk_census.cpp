#include "tallyscope/reports/children_and_risk_census.h"

#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/visit_kind_sections.h"

namespace tallyscope {

const std::array<const char*, kMemberCensusRows> kMemberCensusRowTexts = {
    "Всего",
    "Всего. Мужчины",
    "Всего. Женщины",
    "До 1 года",
    "До 1 года. Мужчины",
    "До 1 года. Женщины",
    "Дети 2-6 лет",
    "Дети 2-6 лет. Мужчины",
    "Дети 2-6 лет. Женщины",
    "Дети 7-14 лет",
    "Дети 7-14 лет. Мужчины",
    "Дети 7-14 лет. Женщины",
    "Дети 15-17 лет",
    "Дети 15-17 лет. Мужчины",
    "Дети 15-17 лет. Женщины",
    "Взрослые трудоспособные. Всего",
    "Взрослые трудоспособные. Мужчины",
    "Взрослые трудоспособные. Женщины",
    "Взрослые пенсионного возраста. Всего",
    "Взрослые пенсионного возраста. Мужчины",
    "Взрослые пенсионного возраста. Женщины",
};

std::vector<int> CensusRowsOf(int age, int sex) {
    const int bySex = sex == kMan ? 1 : 2;
    std::vector<int> rows = {0, bySex};
    // The first row of the age group; the next two are its men and women.
    int group = -1;
    if (age == 0)
        group = 3;
    else if (age >= 1 && age <= 6)
        group = 6;
    else if (age >= 7 && age <= 14)
        group = 9;
    else if (age >= 15 && age <= 17)
        group = 12;
    else if ((sex == kMan && age >= 18 && age <= 59) || (sex != kMan && age >= 18 && age <= 54))
        group = 15;
    else if (age >= 18)
        group = 18;
    if (group >= 0) {
        rows.push_back(group);
        rows.push_back(group + bySex);
    }
    return rows;
}

TMemberCensus::TMemberCensus(int columns, int rows)
    : rows_(rows),
      cells_(static_cast<size_t>(columns), std::vector<std::vector<const TListedMember*>>(static_cast<size_t>(rows))) {}

void TMemberCensus::Add(int column, const TListedMember* member, int sex) {
    auto& cells = cells_.at(static_cast<size_t>(column));
    for (int row : CensusRowsOf(member->age, sex))
        if (row < rows_) cells[static_cast<size_t>(row)].push_back(member);
}

namespace {

const char* const kTableOpen =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

std::string Anchor(int row, int column) { return "pont" + std::to_string(row) + "_" + std::to_string(column); }

// The kinds of personified tables, the index of a member's cells.
enum TTableKind { tkAll = 0, tkDisability = 1, tkFactors = 2 };

}  // namespace

void AddCensusSection(TPageText& page, const TCensusLayout& layout, const TMemberCensus& census) {
    page.Add("<hr align=\"left\" width=\"40%\" size=\"1\" noshade>");
    page.Add(layout.heading);
    page.Add(kTableOpen);
    std::vector<std::pair<int, std::string>> head = {{5, "№"}, {35, "Возрастные группы"}};
    for (const std::string& caption : layout.captions) head.push_back({layout.countWidth, caption});
    SectionHeadRow(page, head);
    for (int r = 1; r <= layout.rows; ++r) {
        page.Add("<tr >");
        SectionCell(page, SectionCellOpening(5, true), "<b>" + std::to_string(r) + "</b>");
        const std::string label = r == 1 && layout.totalLabel ? "Итого" : kMemberCensusRowTexts[static_cast<size_t>(r - 1)];
        SectionCell(page, SectionCellOpening(35, true), "<b>" + label + "</b>");
        for (int c = 0; c < layout.Columns(); ++c)
            SectionNumberCell(page, SectionCellOpening(layout.countWidth, false), census.Count(c, r - 1), Anchor(r, c));
        page.Add("</tr>");
    }
    page.Add("</table></br>");
}

void AddPersonifiedTables(TPageText& page, const TCensusLayout& layout, const TMemberCensus& census) {
    const auto& open = SectionCellOpening;
    for (int c = 0; c < layout.Columns(); ++c) {
        const TTableKind kind = c == 0 ? tkAll : c == layout.factorsColumn ? tkFactors : tkDisability;
        std::vector<std::pair<int, std::string>> head;
        if (kind == tkAll)
            head = {{10, "№"}, {80, "ФИО"}, {10, "Возраст"}};
        else
            head = {{5, "№"},
                    {25, "ФИО"},
                    {5, "Возраст"},
                    {35, kind == tkFactors ? "Группы риска" : "Диагноз по инвалидности"},
                    {10, "Дата постановки на инвалидность"},
                    {10, "Группа инвалидности"},
                    {10, "Категория льгот"}};
        const int numberWidth = head[0].first;
        for (int r = 1; r <= layout.rows; ++r) {
            const std::string anchor = Anchor(r, c);
            page.Put("<a name=\"").Put(anchor).Put("\"><a href=\"#cont0\"><b>Персонифицированная таблица: ");
            page.Put(kMemberCensusRowTexts[static_cast<size_t>(r - 1)]).Put("</b></a><br><br>").End();
            page.Add(kTableOpen);
            SectionHeadRow(page, head);
            int k = 0;
            for (const TListedMember* m : census.Members(c, r - 1)) {
                page.Add("<tr >");
                SectionNumberCell(page, open(numberWidth, true), ++k, anchor);
                std::string& cells = m->cells[static_cast<size_t>(kind)];
                if (cells.empty()) {
                    TPageText made;
                    if (kind == tkAll) {
                        SectionLinkCell(made, open(80, true), m->link, m->name);
                        SectionAgeCell(made, open(10, false), m->age);
                    } else {
                        SectionLinkCell(made, open(25, true), m->link, m->name);
                        SectionAgeCell(made, open(5, false), m->age);
                        if (kind == tkFactors) {
                            SectionTextCell(made, open(35, false), m->riskFactors);
                        } else {
                            made.Add(open(35, false));
                            made.Put("<b>").PutText(m->disabilityCode).Put(" ").PutText(m->disabilityText);
                            made.Put("</b>").End();
                            made.Add("</td>");
                        }
                        SectionTextCell(made, open(10, false), m->disabledOn);
                        SectionTextCell(made, open(10, true), m->benefitLevel);
                        SectionTextCell(made, open(10, true), m->benefitCategory);
                    }
                    cells = made.Text();
                }
                page.Put(cells);
                page.Add("</tr>");
            }
            page.Add("</table></br>");
        }
    }
}

}  // namespace tallyscope
