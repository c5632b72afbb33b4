/*
 * Turns the visit records of walked patients into rows, sorts the rows by visit kind and age band,
 * and writes them out as one HTML page per period. Count takes one patient and period at a time:
 * it fills the period's profile and, from the rows that the derived class's Gather finds, its
 * TVisitBandRows. The finish step set up in RunVisitDiary builds the page from these two and saves
 * it. Prepare has to size the per-period lists before the first Count. The links of the count
 * table and the anchors of the row tables are made separately from the same kind and band numbers,
 * so they must change together.
 */
#include "tallyscope/reports/visit_diaries.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/record_lines.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

const char* const kNavigationNote =
    "<br><b>Внимание!</b> Навигация очень простая, щелкаешь по подчеркнутому тексту в списке, попадаешь на нужную "
    "таблицу. Щелкаешь на названии таблице возвращаещься в список. Либой подчеркнутый текст внутри таблицы это вызов "
    "конкретной истории болезни, в которой прогамма обнаружила не порядок ";

const char* const kContentsNote =
    "Информация в разделе организована ввиде таблиц, содержание таблиц ясно из названий. Просмотреть карточки можно "
    "щелкнув на подчеркнутом тексте внутри табицы, обычно это поле дата";

namespace {

const char* const kRule = "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>";

// Open must be a whole opening tag, such as Cell makes; only the closing tag is supplied here.
void AddCell(sys::TStringList& page, const std::string& open, const std::string& content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

// More follows the last attribute directly, so it has to begin with its own blank, as kShaded
// does.
std::string Cell(int width, const std::string& more = {}) {
    return "<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\"" + more + ">";
}

const char* const kShaded = " bgcolor=\"#EEEEEE\"";

// The count table's row captions, by TVisitCaption.
const char* const kRowCaptions[4] = {"<b>Амбулаторные осмотры</b>", "<b>Домашние осмотры</b>",
                                     "<b>Диспансерные осмотры</b>", "<b>Профилактические осмотры</b>"};

// Stands in the order of VisitBand's results 0 to 7, with the privileged last at kPrivilegedBand;
// another order would put captions over the wrong counts.
const char* const kBandCaptions[kVisitBands] = {
    "<b>до 1 года</b>",          "<b>2-6 лет</b>",           "<b>7-14 лет</b>",
    "<b>15-17 лет</b>",          "<b>мужчины 18-59 лет</b>", "<b>женщины 18-54 лет</b>",
    "<b>мужчины 60 лет и выше</b>", "<b>женщины 55 лет и выше</b>", "<b>Льготники</b>"};

// Follows the same band order as kBandCaptions, worded for the headings of the row tables. Band
// must be 0 to 8: the caller keeps -1, the table of a whole kind, away from here.
std::string BandLabel(int kind, int band) {
    static const char* const labels[kVisitBands] = {
        "Дети до одного года",   "Дети 2-6 лет",          "Дети 7-14 лет",
        "Дети 15-17 лет",        "Мужчины 18-59 лет",     "Женщины 18-54 года",
        "Мужчины старше 60 лет", "Женщины старше 55 лет", "Льготники"};
    if (band == 0 && kind == dtAmbulatory) return "Дети до 1 года";
    return labels[band];
}

// Each count is the size of a list. A kind's total is taken from its row list and not summed from
// its bands, because a privileged patient's row stands in band 8 as well and a row of unknown age
// in no age band. One visit of a privileged man of 30 shows 1 as the total, 1 in band 4 and 1 in
// band 8.
void VisitCountTable(sys::TStringList& page, const TVisitBandRows& rows) {
    page.Add("<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, Cell(3), "<b>№</b>");
    AddCell(page, Cell(10), "<b>Категория осмотра</b>");
    AddCell(page, Cell(10), "<b>Всего</b>");
    for (int b = 0; b < kVisitBands; ++b) AddCell(page, Cell(b == kPrivilegedBand ? 7 : 10), kBandCaptions[b]);
    page.Add("</tr>");
    int total = 0;
    std::array<int, kVisitBands> bandTotals{};
    for (int k = 0; k < 4; ++k) {
        const std::string kind = sys::IntToStr(k);
        page.Add("<tr >");
        AddCell(page, Cell(3, kShaded), "<b>" + sys::IntToStr(k + 1) + "</b>");
        // The captions are laid out by TVisitCaption, so the kind has to pass through VisitCaption
        // first.
        AddCell(page, Cell(10, kShaded), kRowCaptions[VisitCaption(k)]);
        const int n = static_cast<int>(rows.kinds[static_cast<size_t>(k)].size());
        total += n;
        // Must match the anchors of BuildVisitDiaryPage: pont and the kind, then for a band an
        // underscore and its number, so pont2_8 is the privileged table of kind 2.
        AddCell(page, Cell(10), "<a href=\"#pont" + kind + "\"><b>" + sys::IntToStr(n) + "</b></a>");
        for (int b = 0; b < kVisitBands; ++b) {
            const int m = static_cast<int>(rows.bands[static_cast<size_t>(k)][static_cast<size_t>(b)].size());
            bandTotals[static_cast<size_t>(b)] += m;
            AddCell(page, Cell(b == kPrivilegedBand ? 7 : 10),
                    "<a href=\"#pont" + kind + "_" + sys::IntToStr(b) + "\"><b>" + sys::IntToStr(m) + "</b></a>");
        }
        page.Add("</tr>");
    }
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, Cell(3), "<b>5</b>");
    AddCell(page, Cell(10), "<b>Итого</b>");
    AddCell(page, Cell(10), "<b>" + sys::IntToStr(total) + "</b>");
    // The totals have no links, as no table of the page joins the four kinds.
    for (int b = 0; b < kVisitBands; ++b)
        AddCell(page, Cell(b == kPrivilegedBand ? 7 : 10), "<b>" + sys::IntToStr(bandTotals[static_cast<size_t>(b)]) + "</b>");
    page.Add("</tr>");
    page.Add("</table><br>");
}

}  // namespace

// The result goes on to VisitBand, which keeps an age out of the bands only when it is below zero,
// so kUnknownAge has to be negative.
int AgeAtPeriodEnd(TPatient& patient, sys::TDateTime end) {
    sys::TDateTime birth = 0;
    return patient.BirthDate(birth) ? CountingAge(birth, end) : kUnknownAge;
}

// Both ends of the period are included. Kinds is a bit mask: 5, binary 101, walks kinds 0 and 2.
// The date is tested before the record is asked for, so a damaged record outside the period is not
// noted on its account.
void ForEachVisitInPeriod(TPatient& patient, const TWalkPeriod& period, unsigned kinds, int minLines,
                          const std::function<void(int kind, const TIndexEntry& entry, const TRecordLines& record)>& visit,
                          TShortRecord shortRecord) {
    for (int k = 0; k < 4; ++k) {
        if (!(kinds & (1u << k))) continue;
        const std::vector<TIndexEntry>* index = patient.Index(k);
        if (!index) continue;
        for (const TIndexEntry& e : *index) {
            if (e.date < period.begin || e.date > period.end) continue;
            if (const TRecordLines* record = patient.EntryLines(e.path, minLines, shortRecord)) visit(k, e, *record);
        }
    }
}

// The fields stay as stored; VisitRowCells escapes them on the way to the page, and escaping here
// too would do it twice. Without a card the name stays empty and the row is still made.
TVisitRow ReadVisitRow(TPatient& patient, const TRecordLines& record, const std::string& visitDate) {
    namespace mc = common::medcart;
    namespace vl = visitline;
    TVisitRow row;
    row.folder = patient.Name();
    if (const sys::TStringList* card = patient.Medcart())
        row.name = (*card)[mc::kSurname] + " " + (*card)[mc::kFirstName] + " " + (*card)[mc::kPatronymic];
    row.diagnosis = std::string(record[vl::kDiagnosisCode]) + " " + std::string(record[vl::kDiagnosisText]);
    row.prescriptions = record[vl::kPrescribed];
    row.visitDate = visitDate;
    row.nextVisit = record[vl::kNextVisit];
    row.start = record[vl::kStart];
    row.end = record[vl::kEnd];
    return row;
}

// The order of the tests matters: a next visit on the visit's own day ends the check whatever else
// is lacking, and only after that is one missing field enough. The two dates are compared as text,
// so VisitDate must be spelled as the record spells its dates.
bool IsIncompleteVisit(const TRecordLines& record, const std::string& visitDate) {
    namespace vl = visitline;
    // The next visit is the highest line read here, so this one test covers the other lines too.
    if (record.Count() <= vl::kNextVisit) return false;
    const std::string_view next = record[vl::kNextVisit];
    if (next == visitDate) return false;
    // A date of blanks round its points and a time of blanks round its colon count as not filled
    // in.
    const bool complete = !next.empty() && next != "  .  .  " && !record[vl::kDiagnosisCode].empty() &&
                          record[vl::kEnd] != "  :  " && record[vl::kStart] != "  :  " &&
                          !record[vl::kPrescribed].empty();
    return !complete;
}

// The block begins after the number cell and closes its own last cell but not the row; VisitTable
// adds both the number and the row's end. The fixed pieces close one cell and open the next, so
// none can be moved or dropped alone.
std::string VisitRowCells(const TVisitRow& row) {
    using common::HtmlText;
    // One block of the page's lines, each but the last ended as the page
    // file ends them.
    static const std::string name = Cell(17) + "\r\n<a href=\"../Client/Patient/";
    static const std::string diagnosis =
        "</td>\r\n<td width=\"20%\" valign=\"top\"  bgcolor=\"#EEEEEE\">\r\n<b>";
    static const std::string prescriptions = "</b>\r\n</td>\r\n" + Cell(20, kShaded) + "\r\n";
    static const std::string value = "</td>\r\n" + Cell(10, kShaded) + "\r\n<b>";
    std::string block;
    block.reserve(700);
    block += name;
    block += HtmlText(row.folder);
    block += "/index_main.htm\" target=\"_blank\">\r\n<b>";
    block += HtmlText(row.name);
    block += "</b>\r\n</a>\r\n";
    block += diagnosis;
    block += HtmlText(row.diagnosis);
    block += prescriptions;
    block += row.prescriptions.empty() ? "<b>Назначений нет</b>\r\n" : "<b>Назначения есть</b>\r\n";
    // The order of these four must match the last four headers of VisitTable.
    for (const std::string* text : {&row.visitDate, &row.nextVisit, &row.start, &row.end}) {
        block += value;
        block += HtmlText(*text);
        block += "</b>\r\n";
    }
    block += "</td>";
    return block;
}

// The blocks stay the caller's and are only read during the call.
void VisitTable(sys::TStringList& page, const std::vector<const std::string*>& rows, int first,
                const std::string& opening) {
    page.Add(opening);
    page.Add("<tr  bgcolor=\"#567DA8\" class=\"tableh1\">");
    // The widths come to 100: 3 + 17 + 20 + 20 + four times 10. The columns must stay in step with
    // the number cell and the seven cells of VisitRowCells.
    const std::pair<int, const char*> header[] = {{3, "<b>Номер</b>"},          {17, "<b>ФИО</b>"},
                                                  {20, "<b>Диагноз</b>"},       {20, "<b>Назначения</b>"},
                                                  {10, "<b>Дата приема</b>"},   {10, "<b>Дата явки</b>"},
                                                  {10, "<b>Время начала приема</b>"}, {10, "<b>Время конца приема</b>"}};
    for (const auto& [width, caption] : header) AddCell(page, Cell(width), caption);
    page.Add("</tr>");
    const std::string numberCell = Cell(3, " bgcolor=\"#CCCCCC\"");
    int number = first;
    for (const std::string* cells : rows) {
        page.Add("<tr>");
        AddCell(page, numberCell, "<b>" + sys::IntToStr(number++) + "</b>");
        page.Add(*cells);
        page.Add("</tr>");
    }
}

// Two dates are at work: End decides whether he belongs to the period, Today how old he is. One
// not yet born by End leaves before anything is counted, so his benefits are not counted either.
void TDistrictProfile::Count(TPatient& patient, sys::TDateTime today, sys::TDateTime end) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    if (const sys::TStringList* card = patient.Medcart()) {
        // Not yet born in the period; one whose birth date does not read is
        // of the registry, in neither age group.
        if (patient.NotBornBy(end)) return;
        ++patients;
        if ((*card)[mc::kDisabled] == "1") ++disabled;
        sys::TDateTime birth = 0;
        // Asked against Today and not End, so a child born between Today and a later End is a
        // patient in neither age group. An adult is one of 18 whole years or more.
        if (patient.BirthDate(birth) && BornBy(birth, today)) {
            if (CountingAge(birth, today) >= 18)
                ++adults;
            else
                ++children;
        }
    }
    if (const sys::TStringList* stat = patient.StatExtra()) {
        // A level counts only under a set benefit flag. One spelled otherwise than these three
        // leaves him among the privileged alone, so the three levels may add up to less than
        // privileged.
        if ((*stat)[se::kBenefitFlag] == "1") {
            ++privileged;
            const std::string& level = (*stat)[se::kBenefitLevel];
            if (level == "Федеральный") ++federal;
            if (level == "Региональный") ++regional;
            if (level == "Муниципальный") ++municipal;
        }
    }
}

// Label goes in unescaped and brings its own markup.
void AddProfileRow(sys::TStringList& page, const std::string& label, int number) {
    page.Add("<tr>");
    AddCell(page, Cell(30), label);
    AddCell(page, Cell(70), "<b>" + sys::IntToStr(number) + "</b>");
    page.Add("</tr>");
}

void AddProfileRows(sys::TStringList& page, const TDistrictProfile& p) {
    AddProfileRow(page, "<b>Пациентов</b>", p.patients);
    AddProfileRow(page, "<b>Льготников</b>", p.privileged);
    AddProfileRow(page, "<b>Льготников федеральных</b>", p.federal);
    AddProfileRow(page, "<b>Льготников региональных</b>", p.regional);
    AddProfileRow(page, "<b>Льготников муниципальных</b>", p.municipal);
    AddProfileRow(page, "<b>Инвалидов</b>", p.disabled);
    AddProfileRow(page, "<b>Детей</b>", p.children);
    AddProfileRow(page, "<b>Взрослых</b>", p.adults);
}

// A number that is none of the three named kinds is not refused but captioned as preventive.
TVisitCaption VisitCaption(int kind) {
    switch (kind) {
        case dtAmbulatory: return vcAmbulatory;
        case dtHomeVisit: return vcHome;
        case dtDispensaryVisit: return vcDispensary;
        default: return vcPreventive;
    }
}

// The limits are tested upward, so each test needs only its upper end. Sex matters from 18 on: a
// man of 59 gives 4 and of 60 gives 6, a woman of 54 gives 5 and of 55 gives 7. Any sex other than
// kMan is banded with the women.
int VisitBand(int age, int sex) {
    if (age < 0) return -1;
    if (age == 0) return 0;
    if (age <= 6) return 1;
    if (age <= 14) return 2;
    if (age <= 17) return 3;
    if (sex == kMan) return age <= 59 ? 4 : 6;
    return age <= 54 ? 5 : 7;
}

// The bands hold positions in the kind's list, taken before the row is added: the third row gets
// 2. Positions survive the growth of the list, but removing or sorting rows would break them. The
// checked access to kinds raises on a bad kind before bands is indexed unchecked.
void TVisitBandRows::Add(int kind, int age, int sex, bool privileged, TVisitRow row) {
    std::vector<TVisitRow>& list = kinds.at(static_cast<size_t>(kind));
    const int at = static_cast<int>(list.size());
    list.push_back(std::move(row));
    const int band = VisitBand(age, sex);
    if (band >= 0) bands[static_cast<size_t>(kind)][static_cast<size_t>(band)].push_back(at);
    if (privileged) bands[static_cast<size_t>(kind)][kPrivilegedBand].push_back(at);
}

// The row tables come in ten rounds of four kinds, first all rows (band -1) and then band by band.
// Empty tables are written too, so that each link of the count table finds its anchor.
void BuildVisitDiaryPage(sys::TStringList& page, const TVisitDiaryTexts& texts, int n, const TVisitBandRows& rows,
                         const TDistrictProfile& profile) {
    common::AddHtmlHead(page);
    AddReportPageHead(page, texts.code, n,
                      {texts.title + TodayText() + " <br>", PhysicianLine() + " <br>",
                       "За период: " + PeriodBegin + " - " + PeriodEnd});
    page.Add(kNavigationNote);
    page.Add(kRule);
    page.Add("<h1>Характеристика участка</h1>");
    page.Add("<table width=\"100%\" >");
    AddProfileRows(page, profile);
    page.Add("</table>");
    page.Add(kRule);
    page.Add("<a name=\"cont1\"><h1>Содержание</h1>");
    page.Add(kContentsNote);
    VisitCountTable(page, rows);

    const std::string table =
        "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
    // Each row's cells are made once and the tables below take pointers to them. All the lists
    // must be filled before the first pointer is taken, since growth could move the strings.
    std::array<std::vector<std::string>, 4> blocks;
    for (int k = 0; k < 4; ++k)
        for (const TVisitRow& row : rows.kinds[static_cast<size_t>(k)]) blocks[static_cast<size_t>(k)].push_back(VisitRowCells(row));
    for (int b = -1; b < kVisitBands; ++b) {
        for (int k = 0; k < 4; ++k) {
            const TVisitCaption caption = VisitCaption(k);
            std::string title = texts.tableTitles[caption], separator = " ", label = texts.countLabels[caption];
            // Works on copies made for this one table, so a change does not carry over to the
            // next. The band label is added afterwards, and for band -1 the separator goes unused.
            if (texts.adjust) texts.adjust(k, b, title, separator, label);
            std::string anchor = "pont" + sys::IntToStr(k);
            std::vector<const std::string*> list;
            const std::vector<std::string>& cells = blocks[static_cast<size_t>(k)];
            if (b < 0) {
                for (const std::string& row : cells) list.push_back(&row);
            } else {
                anchor += "_" + sys::IntToStr(b);
                title += separator + BandLabel(k, b);
                for (int i : rows.bands[static_cast<size_t>(k)][static_cast<size_t>(b)])
                    list.push_back(&cells[static_cast<size_t>(i)]);
            }
            page.Add("<a name=\"" + anchor + "\"><a href=\"#cont1\"><b>" + title + "</b></a><br> " + label +
                     sys::IntToStr(static_cast<long long>(list.size())));
            // Ambulatory rows are numbered from 0, those of the other kinds from 1; the count in
            // the heading is the list's size in both cases.
            VisitTable(page, list, k == dtAmbulatory ? 0 : 1, (k == dtAmbulatory ? "<br><br>" : "<br>") + table);
            page.Add("</table><br>");
        }
    }
    AddReportPageFooter(page);
}

// The profile is counted first and apart from the visits, since a patient without any still
// belongs to the registry. The member found_ is scratch space emptied for each call, so one
// counter cannot serve two calls at once.
void TVisitDiaryCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    profiles_.at(static_cast<size_t>(period.index)).Count(patient, today_, period.end);
    found_.clear();
    Gather(patient, period, found_);
    if (found_.empty() || patient.NotBornBy(period.end)) return;
    // Without a birth date his rows are in the kind's table and among the
    // privileged, in no age band.
    const int age = AgeAtPeriodEnd(patient, period.end);
    const int sex = patient.Sex();
    const sys::TStringList* stat = patient.StatExtra();
    const bool privileged = stat && (*stat)[common::statextra::kBenefitFlag] == "1";
    TVisitBandRows& rows = periods_.at(static_cast<size_t>(period.index));
    // The rows are moved out, so found_ holds only spent ones until the next call clears it.
    for (auto& [kind, row] : found_) rows.Add(kind, age, sex, privileged, std::move(row));
}

// The steps hold texts and counter by reference, so both must live until the run returns. A
// period's index picks its lists in the counter, while its row numbers the page and its file; the
// two are not interchangeable.
void RunVisitDiary(const TVisitDiaryTexts& texts, TVisitDiaryCounter& counter) {
    TWalkedReport report;
    report.frame.code = texts.code;
    report.frame.busy = TBusyTiming::BeforeIndex;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(static_cast<int>(periods.size())); };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        sys::TStringList page;
        BuildVisitDiaryPage(page, texts, period.row, counter.Period(period.index), counter.Profile(period.index));
        page.SaveToFile(PeriodReportPagePath(texts.code, period.row));
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
