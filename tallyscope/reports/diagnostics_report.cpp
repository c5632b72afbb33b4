/*
 * Counts, for each report period, the patients who had at least one visit of a given kind, and
 * writes one HTML page per period from those counts. Act_vyborka_nl_1Execute hands the work to
 * RunWalkedReport in three parts: prepare sizes the counter, the counter takes one patient and one
 * period at a time, and finish builds and saves the period's page. They share one
 * TDiagnosticsCounter that lives for the run. Its Prepare must come before Count and Patients,
 * which look a period up by index and throw std::out_of_range for one that was not prepared.
 */
#include "tallyscope/reports/diagnostics_report.h"

#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/visit_diaries.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

const char* const kRule = "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>";

// Goes into the page as it stands, markup included. The literal pieces join without a separator,
// so each has to keep the blank at its end.
const char* const kIntroduction =
    "Отчет не является нормативным документом, а составляется программой для анализа деятельности врача по "
    "различным параметрам за отчетный период. Параметры этого отчета в основном направлены на <b>анализ лечебного "
    "процесса проводимого врачом, и соответствия его стандартам лечения</b>. С этой целью анализу подвергаются все "
    "дневниковые записи,  сделанные за отчетный период, поэтому создание отчета требует некоторых временных затрат, "
    "что, впрочем, зависит от мощности используемого компьтера Отчет предназначен как для самоконтроля врача за свой "
    "деятельностью, так и для контроля заведующим отделением. Данные для анализа берутся как из нормативных "
    "документов (Медкарта и т.п.), так и из внутренних (Дневник, Описание операций и т.п.). Результаты анализа "
    "представлены в виде таблиц. Описание заполнения полей таблицы приведено рядом с самой таблицей. ";

// The link leads to the cont2 anchor that BuildDiagnosticsPage writes before the heading; the two
// names must stay equal.
const char* const kSection =
    "<a href=\"#cont2\"><b>Диагностика</b></a> - Характеристики диагностической деятельности. В этом разделе "
    "анализируется поставленные диагнозы (первичный, клинический, заключительный) и различные параметры "
    "проведенного лечения. Таким образом, может быть проверенно, например, по всем историям болезни, соответствие "
    "диагнозу проведенного медикаметозного лечения. Принцип построения таблиц следующий - есть диагноз, ему "
    "сопоставляются Ваши предшествующие или последующие действия. И в каждой таблице, есть доступ к конкретным "
    "историям болезни, в которых это соответсвие существует";

const char* const kAnalyses[] = {
    "<a href=\"#pont1\"><b>Поставленные клинические диагнозы.</b></a>",
    "<a href=\"#pont3\"><b>Поставленные заключительные диагнозы.</b></a>",
    "<a href=\"#pont8\"><b>Стандарты качества - медикаментозное лечение.</b></a>",
    "<a href=\"#pont9\"><b>Стандарты качества - назначения на анализы.</b></a>",
    "<a href=\"#pont10\"><b>Стандарты качества - инструментальные исследования.</b></a>",
    "<a href=\"#pont11\"><b>Стандарты качества - консультации специалистов.</b></a>",
    "<a href=\"#pont12\"><b>Стандарты качества - оперативное лечение.</b></a>",
    "<a href=\"#pont13\"><b>Стандарты качества - оперативное лечение.(Клинический диагноз)</b></a>"};

// The count rows' captions by TVisitCaption.
const char* const kKindCaptions[4] = {"<b>Из них амбулаторных приемов</b>", "<b>Из них домашних осмотров</b>",
                                      "<b>Из них диспансерных осмотров</b>",
                                      "<b>Из них профилактических осмотров</b>"};

// The caption goes in unescaped, so callers can pass markup; only the number is made bold here.
void AddCountRow(sys::TStringList& page, const std::string& caption, int count) {
    page.Add("<tr>");
    page.Add("<td width=\"70%\">");
    page.Add(caption);
    page.Add("</td>");
    page.Add("<td width=\"30%\">");
    page.Add("<b>" + sys::IntToStr(count) + "</b>");
    page.Add("</td>");
    page.Add("</tr>");
}

}  // namespace

// A patient adds at most one to a kind, however many visits of it he had, because
// VisitKindsInPeriod returns a bit mask: mask 5 (bits 0 and 2) adds one to counts[0] and one to
// counts[2].
void TDiagnosticsCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    const unsigned kinds = VisitKindsInPeriod(patient, period.begin, period.end);
    // Counted whatever his birth date says, unless he was born after the period.
    if (!kinds || patient.NotBornBy(period.end)) return;
    // A reference, so that the increments reach the stored array and not a copy.
    std::array<int, 4>& counts = counts_.at(static_cast<size_t>(period.index));
    // kVisitKinds must not exceed the four slots of the array, whose [] checks no bounds.
    for (int k = 0; k < kVisitKinds; ++k)
        if (kinds & (1u << k)) ++counts[static_cast<size_t>(k)];
}

// Lines are appended in reading order to whatever the page already holds, so the caller passes an
// empty list. The patients array is indexed by visit kind.
void BuildDiagnosticsPage(sys::TStringList& page, const std::array<int, 4>& patients, int n) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "nl", n, "Отчет по \"Диагностике\" за период ", "Дата составления отчета: ");
    page.Add(kIntroduction);
    page.Add(kRule);
    page.Add("<br><b>В отчете обрабатывались данные по следующему количеству электронных историй болезни</b>");
    page.Add("<br><table width=\"100%\" >");
    AddCountRow(page, "<b>Общее количество принятых пациентов за период</b>",
                patients[0] + patients[1] + patients[2] + patients[3]);
    // The count is taken by kind but the caption through VisitCaption, so the captions need not
    // stand in the order of the kinds.
    for (int k = 0; k < kVisitKinds; ++k) AddCountRow(page, kKindCaptions[VisitCaption(k)], patients[static_cast<size_t>(k)]);
    page.Add("</table>");
    page.Add(kRule);
    page.Add("<br><a name=\"cont2\"><a href=\"#cont0\"><h1>Диагностика</h1></a>");
    page.Add(kSection);
    page.Add("<ul>");
    for (const char* link : kAnalyses) {
        page.Add("<li>");
        page.Add(link);
        page.Add("</li>");
    }
    page.Add("</ul>");
    page.Add("<a name=\"pont1\"><a href=\"#cont2\"><b>Поставленные клинические диагнозы.</b></a><br> Данные взяты из "
             "медицинской карты");
    page.Add("<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    page.Add("<tr  bgcolor=\"#567DA8\" class=\"tableh1\">");
    // Widths in percent, which add up to the whole table: 3 + 60 + 5 + 5 + 27 = 100.
    const std::pair<int, const char*> header[] = {
        {3, "<b>Номер</b>"}, {60, "<b>Диагноз</b>"}, {5, "<b>Количество</b>"}, {5, "<b>Процент</b>"}, {27, "<b>Просмотр ИБ</b>"}};
    for (const auto& [width, caption] : header) {
        page.Add("<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\">" + caption + "</td>");
    }
    page.Add("</tr>");
    page.Add("</table>");
    AddReportPageFooter(page);
}

// The callbacks capture the counter by reference, so the report must not outlive this call, and
// its fields have to be set before RunWalkedReport starts.
void Act_vyborka_nl_1Execute() {
    TDiagnosticsCounter counter;
    TWalkedReport report;
    report.frame.code = "nl";
    report.frame.busy = TBusyTiming::BeforeIndex;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(static_cast<int>(periods.size())); };
    report.counter = &counter;
    // The index finds the period's counts, while the row numbers its page in both the heading and
    // the file name; the two are not interchangeable.
    report.finish = [&](const TWalkPeriod& period) {
        sys::TStringList page;
        BuildDiagnosticsPage(page, counter.Patients(period.index), period.row);
        page.SaveToFile(PeriodReportPagePath("nl", period.row));
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
