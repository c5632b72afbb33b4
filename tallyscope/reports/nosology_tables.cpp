/*
 * Groups diagnosed visits by chosen nosology and age band and prints them as a count table and a
 * patient table. The constructor gives each selection line an index, NosologyOf turns a visit's
 * code into that index, and Add files the entry under it. Add keeps the entries and the counts in
 * step: slot 0 of a nosology's counts is its number of entries, and the other slots are the age
 * bands. The table builders only read the lists, so they belong after the last Add.
 */
#include "tallyscope/reports/nosology_tables.h"

#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"

namespace tallyscope {

namespace {

const char* const kTableLine =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

// Caption i heads band i + 1, since band 0 has no column. The order must follow the numbers
// NosologyBand returns.
const char* const kBandCaptions[kNosologyBands] = {
    "<b>до 1 года</b>", "<b>2-6 лет</b>", "<b>7-14 лет</b>", "<b>15-17 лет</b>",
    "<b>Трудоспособного возраста.</b>", "<b>Нетрудоспособного возраста. Всего</b>"};

std::string Open(int width, bool shaded) {
    return "<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\"" + (shaded ? " bgcolor=\"#EEEEEE\">" : ">");
}

// The content goes into the page as it stands, so the caller must escape text that comes from a
// record.
void AddCell(sys::TStringList& page, int width, bool shaded, const std::string& content) {
    page.Add(Open(width, shaded));
    page.Add(content);
    page.Add("</td>");
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string Number(int n) { return Bold(sys::IntToStr(n)); }

}  // namespace

// The copy's extra "^" directly after the one that ends the folder makes an empty field: the end
// reads folder^^level^category^. Counted from 0, the folder is field 5, the empty one 6, the level
// 7 and the category 8.
std::string TNosologyEntry::Line() const {
    std::string line = name + "^" + birthDate + "^" + diagnosis + "^" + date + "^" + visitType + "^" + folder + "^";
    if (privileged) line += "^" + benefitLevel + "^" + benefitCategory + "^";
    return line;
}

// The source entry stays unchanged, so the caller can still add it to the list of all patients.
TNosologyEntry TNosologyEntry::PrivilegedCopy(const std::string& level, const std::string& category) const {
    TNosologyEntry copy = *this;
    copy.privileged = true;
    copy.benefitLevel = level;
    copy.benefitCategory = category;
    return copy;
}

// The limits are tested upward, so each test sees only ages above the one before. Sex matters only
// from 18: at 57 a man is in band 5 and a woman in band 6. A sex other than kMan takes the women's
// limit.
int NosologyBand(int age, int sex) {
    if (age < 0) return 0;
    if (age == 0) return 1;
    if (age <= 6) return 2;
    if (age <= 14) return 3;
    if (age <= 17) return 4;
    if (sex == kMan) return age <= 59 ? 5 : 6;
    return age <= 54 ? 5 : 6;
}

TNosologyBandLists::TNosologyBandLists(const sys::TStringList& selection) {
    for (const std::string& title : selection) {
        // Count() is read before the title is appended, so it is this line's own index. A repeated
        // title does not replace the first index, but still gets a row of its own below, which
        // lookups never reach and which stays at zero.
        index_.emplace(sys::AnsiUpperCase(title), Count());
        titles_.push_back(title);
    }
    // The titles, entries and counts share one index, so they must keep the same length. The new
    // count arrays start at zero.
    entries_.resize(titles_.size());
    bands_.resize(titles_.size());
}

// The title is upper-cased just as the constructor did for the keys; apart from letter case it
// must match in full, blanks and punctuation included.
int TNosologyBandLists::Find(const std::string& blockTitle) const {
    const auto it = index_.find(sys::AnsiUpperCase(blockTitle));
    return it == index_.end() ? -1 : it->second;
}

// A code the table does not hold ends here, before its block is asked for.
int TNosologyBandLists::NosologyOf(const TIcdCodeTable& icd, const std::string& code) const {
    if (icd.Find(code) < 0) return -1;
    return Find(icd.BlockOf(code));
}

void TNosologyBandLists::Add(int nosology, int age, int sex, TNosologyEntry entry) {
    // The checked access throws for an index out of range, a -1 included, before anything has
    // changed. It also covers the unchecked access to the entries below, which have the same
    // length. A woman of 55 raises slots 0 and 6.
    auto& counts = bands_.at(static_cast<size_t>(nosology));
    ++counts[0];
    // An age not known (a birth date that does not read) is in the totals only.
    if (const int band = NosologyBand(age, sex); band > 0) ++counts[static_cast<size_t>(band)];
    entries_[static_cast<size_t>(nosology)].push_back(std::move(entry));
}

int TNosologyBandLists::Value(int nosology, int band) const {
    return bands_.at(static_cast<size_t>(nosology)).at(static_cast<size_t>(band));
}

// For band 0 this gives the same number as Total, because Add raises slot 0 once for each entry
// stored.
int TNosologyBandLists::BandTotal(int band) const {
    int n = 0;
    for (int j = 0; j < Count(); ++j) n += Value(j, band);
    return n;
}

int TNosologyBandLists::Total() const {
    int n = 0;
    for (int j = 0; j < Count(); ++j) n += static_cast<int>(entries_[static_cast<size_t>(j)].size());
    return n;
}

void NosologyCountTable(sys::TStringList& page, const TNosologyBandLists& lists) {
    page.Add(kTableLine);
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, 3, false, "<b>№</b>");
    AddCell(page, 10, false, "<b>Классы болезней (по МКБ-10)</b>");
    for (const char* caption : kBandCaptions) AddCell(page, 5, false, caption);
    AddCell(page, 5, false, "<b>Итого</b>");
    page.Add("</tr>");

    page.Add("<tr >");
    AddCell(page, 3, true, Number(1));
    AddCell(page, 10, true, Bold("Итого"));
    // The last cell of this row counts the entries themselves instead of adding the six bands.
    // With ten entries, one of unknown age, the bands add up to 9 and the last cell shows 10.
    for (int b = 1; b <= kNosologyBands; ++b) AddCell(page, 5, false, Number(lists.BandTotal(b)));
    AddCell(page, 5, true, Number(lists.Total()));
    page.Add("</tr>");
    for (int j = 0; j < lists.Count(); ++j) {
        page.Add("<tr >");
        // The row of totals has number 1, so the first nosology, j = 0, is numbered 2.
        AddCell(page, 3, true, Number(j + 2));
        AddCell(page, 10, true, Bold(lists.Title(j)));
        for (int b = 1; b <= kNosologyBands; ++b) AddCell(page, 5, false, Number(lists.Value(j, b)));
        // Its number of entries: the sum of its bands, and an entry whose age
        // is not known besides.
        AddCell(page, 5, true, Number(lists.Value(j, 0)));
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

void NosologyPatientTable(sys::TStringList& page, const TNosologyBandLists& lists, bool privileged) {
    using common::HtmlText;
    page.Add(kTableLine);
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, 3, false, "<b>№</b>");
    AddCell(page, 20, false, "<b>Нозология</b>");
    AddCell(page, 20, false, "<b>ФИО</b>");
    AddCell(page, privileged ? 5 : 10, false, "<b>Дата рождения</b>");
    AddCell(page, 20, false, "<b>Диагноз</b>");
    AddCell(page, privileged ? 5 : 10, false, "<b>Дата постановки диагноза</b>");
    AddCell(page, privileged ? 7 : 17, false, "<b>Тип осмотра</b>");
    if (privileged) {
        AddCell(page, 10, false, "<b>Тип льгот</b>");
        AddCell(page, 10, false, "<b>Категория льгот</b>");
    }
    page.Add("</tr>");
    // The number runs on through all nosologies and does not restart with each. A nosology without
    // entries leaves no row, and a patient with several counted visits has a row for each.
    int number = 0;
    for (int j = 0; j < lists.Count(); ++j) {
        for (const TNosologyEntry& e : lists.Entries(j)) {
            page.Add("<tr >");
            AddCell(page, 3, true, Number(++number));
            AddCell(page, 20, true, Bold(lists.Title(j)));
            // The link is relative to the saved page and climbs one folder to reach the patient's
            // card. The folder and the name are both escaped, since they come from the patient's
            // files.
            AddCell(page, 20, false,
                    "<a href=\"../Client/Patient/" + HtmlText(e.folder) + "/index_main.htm\" target=\"_blank\"><b>" +
                        HtmlText(e.name) + "</b></a>");
            AddCell(page, 10, false, Bold(HtmlText(e.birthDate)));
            AddCell(page, 20, false, Bold(HtmlText(e.diagnosis)));
            AddCell(page, 10, false, Bold(HtmlText(e.date)));
            AddCell(page, privileged ? 7 : 17, true, Bold(HtmlText(e.visitType)));
            if (privileged) {
                AddCell(page, 10, true, Bold(HtmlText(e.benefitLevel)));
                AddCell(page, 10, true, Bold(HtmlText(e.benefitCategory)));
            }
            page.Add("</tr>");
        }
    }
    page.Add("</table><br>");
}

}  // namespace tallyscope
