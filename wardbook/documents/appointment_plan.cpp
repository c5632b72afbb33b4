// The appointment plan of one day and its page.
#include "wardbook/documents/appointment_plan.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/visit_record.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

// The minutes one planned visit takes, by type.
int VisitMinutes(int type) { return type == 1 ? 30 : 20; }

// Summary rows and sections: their order of types and their texts.
struct PlanRow {
    int type;
    const char* kind;     // summary row
    const char* section;  // section title
};
const PlanRow kPlanRows[] = {
    {0, "Амбулаторный прием", "Пациенты на амбулаторный прием"},
    {1, "Домашний осмотр", "Пациенты на домашний осмотр"},
    {3, "Профилактический осмотр", "Пациенты на профилактический осмотр"},
    {2, "Диспансерный осмотр", "Пациенты на диспансерный осмотр"},
};

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

void AddCell(sys::TStringList& page, const std::string& open, const std::string& content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

// An entry path of an index line, "<year>\<type>\<entry>", as its three
// plain folder names; false for anything else (it would lead elsewhere).
bool SplitIndexPath(const std::string& line, std::string& year, std::string& type, std::string& entry) {
    const size_t a = line.find('\\');
    const size_t b = a == std::string::npos ? a : line.find('\\', a + 1);
    if (b == std::string::npos || line.find('\\', b + 1) != std::string::npos) return false;
    year = line.substr(0, a);
    type = line.substr(a + 1, b - a - 1);
    entry = line.substr(b + 1);
    return IsPlainFolderName(year) && IsPlainFolderName(type) && IsPlainFolderName(entry);
}

// The buffers a walk reads every patient's files into.
struct PlanBuffers {
    std::string dates, paths, record, date, card;
};

// The patient's name, read only once a visit of the folder is planned on
// the day; false when the folder takes no part (no ambcart.txt or
// ambcart2.txt).
class PatientCard {
public:
    explicit PatientCard(const std::string& folder) : folder_(folder) {}
    bool TakesPart(std::string& bytes) {
        if (looked_) return takesPart_;
        looked_ = true;
        if (!sys::TryReadFileBytes(folder_ + "\\ambcart.txt", bytes) || !sys::FileExists(folder_ + "\\ambcart2.txt"))
            return false;
        std::string line;
        sys::TStringList cardLines, fields;
        if (LineOfText(bytes, 0, line)) cardLines.Add(line);
        common::SplitMedcart(cardLines, fields);
        namespace mc = common::medcart;
        name_ = fields[mc::kSurname] + " " + fields[mc::kFirstName] + " " + fields[mc::kPatronymic];
        takesPart_ = true;
        return true;
    }
    const std::string& Name() const { return name_; }

private:
    const std::string& folder_;
    std::string name_;
    bool looked_ = false, takesPart_ = false;
};

void CollectPatient(const std::string& folder, sys::TDateTime day, const TShortDateReader& dates, TPlanRead read,
                    TAppointmentPlan& plan, TSkippedLines& skipped, PlanBuffers& b) {
    PatientCard card(folder);
    const std::string folderName = sys::ExtractFileName(folder);
    const std::string patientLink = "../Client/Patient/" + folderName;
    std::string line;
    for (int t = 0; t < 4; ++t) {
        const std::string pathsFile = folder + "\\" + NextVisitPathIndexName(t);
        if (!sys::TryReadFileBytes(folder + "\\" + NextVisitIndexName(t), b.dates) ||
            !sys::TryReadFileBytes(pathsFile, b.paths))
            continue;
        // Line i of the dates goes with line i of the paths.
        size_t datesAt = 0, pathsAt = 0;
        std::string_view indexed, indexLine;
        for (int i = 0; NextLineOfText(b.paths, pathsAt, indexLine); ++i) {
            const bool hasDate = NextLineOfText(b.dates, datesAt, indexed);
            std::string year, type, entry;
            if (!SplitIndexPath(std::string(indexLine), year, type, entry)) {
                if (card.TakesPart(b.card)) skipped.Add(pathsFile, i);
                continue;
            }
            // The index's own date sorts out the visits of other days
            // unread; the record has the last word on those of the day and
            // on any whose indexed date does not read.
            sys::TDateTime planned = 0;
            if (read == TPlanRead::indexDates && hasDate &&
                (IsNoDate(indexed) || (dates.Read(indexed, planned) && planned != day)))
                continue;
            if (!card.TakesPart(b.card)) return;
            const std::string entryFolder = folder + "\\" + std::string(indexLine);
            // A visit deleted or never dated since the index was written is
            // passed by; the plan of the other visits goes on.
            if (!sys::TryReadFileBytes(entryFolder + "\\d.txt", b.record)) {
                skipped.Add(entryFolder + "\\d.txt");
                continue;
            }
            if (!LineOfText(b.record, visitline::kNextVisit, line) || IsNoDate(line)) continue;
            if (!dates.Read(line, planned)) {
                skipped.Add(entryFolder + "\\d.txt", visitline::kNextVisit);
                continue;
            }
            if (planned != day) continue;
            std::string code, diagnosis, date;
            LineOfText(b.record, visitline::kIcdCode, code);
            LineOfText(b.record, visitline::kDiagnosis, diagnosis);
            if (!sys::TryReadFileBytes(entryFolder + "\\date.txt", b.date)) {
                skipped.Add(entryFolder + "\\date.txt");
                continue;
            }
            LineOfText(b.date, 0, date);
            plan[static_cast<size_t>(t)].push_back(
                {card.Name(), code + " " + diagnosis, date, patientLink + "/index_main.htm",
                 patientLink + "/" + year + "/" + type + "/dnevnic_" + entry + "_.htm"});
        }
    }
}

}  // namespace

TAppointmentPlan CollectAppointmentPlan(sys::TDateTime day, TSkippedLines& skipped, TProgress& progress,
                                        TPlanRead read) {
    TAppointmentPlan plan;
    const sys::TStringList folders = ListPatientFolders(progress);
    const TShortDateReader dates;
    PlanBuffers buffers;
    for (const std::string& folder : folders) {
        progress.Step();
        try {
            CollectPatient(folder, day, dates, read, plan, skipped, buffers);
        } catch (const sys::Exception&) {
            // A file there but unreadable: this patient is passed by.
            skipped.Add(folder);
        }
    }
    return plan;
}

std::string PlanTimeText(int minutes) { return sys::IntToStr(minutes / 60) + ":" + sys::IntToStr(minutes % 60); }

std::string AppointmentPlanPagePath() { return common::ProgramFolder() + "\\help\\help_tmp.htm"; }

void AddAppointmentPlanPage(sys::TStringList& page, sys::TDateTime day, const TAppointmentPlan& plan) {
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><a href=\"../help/help_tmp.htm\" target=\"_blank\">" +
             Bold(InstitutionNameLine()) + "</a></div>");
    page.Add(std::string("<a name=\"cont0\">") + kRuleLine);
    page.Add("<div align=\"center\">");
    page.Add("<h1>");
    page.Add("Запланированные приемы на " + sys::DateToStr(day) + "<br>");
    page.Add("</h1></div>");
    page.Add("<b>Содержание</b>");
    page.Add("<ul>");
    const auto contents = [&page](const std::string& link) {
        page.Add("<li>");
        page.Add(link);
        page.Add("</li>");
    };
    contents("<a href=\"#cont100\"><b>Все осмотры</b></a>");
    for (int k = 0; k < 4; ++k)
        contents("<a href=\"#cont" + sys::IntToStr(k + 1) + "\"><b>" + kPlanRows[k].section + "</b></a>");
    page.Add("</ul>");

    const std::string table =
        "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
    const std::string cell30 = "<td width=\"30%\" valign=\"top\">";
    page.Add("<a name=\"cont100\"><a href=\"#cont0\"><b>Все осмотры</b></a>");
    page.Add(table);
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "<td width=\"10%\" valign=\"top\">", Bold("№"));
    for (const char* caption : {"Тип приема", "Количество человек", "Общее время приемов"})
        AddCell(page, cell30, Bold(caption));
    page.Add("</tr>");
    int totalCount = 0, totalMinutes = 0;
    for (int k = 0; k < 4; ++k) {
        const int count = static_cast<int>(plan[static_cast<size_t>(kPlanRows[k].type)].size());
        const int minutes = count * VisitMinutes(kPlanRows[k].type);
        totalCount += count;
        totalMinutes += minutes;
        page.Add("<tr >");
        AddCell(page, "<td width=\"10%\" valign=\"top\" bgcolor=\"#EEEEEE\">", Bold(sys::IntToStr(k + 1)));
        AddCell(page, cell30, Bold(kPlanRows[k].kind));
        AddCell(page, cell30, Bold(sys::IntToStr(count)));
        AddCell(page, cell30, Bold(PlanTimeText(minutes)));
        page.Add("</tr>");
    }
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "<td width=\"10%\" valign=\"top\" >", Bold("5"));
    AddCell(page, cell30, Bold("Итого"));
    AddCell(page, cell30, Bold(sys::IntToStr(totalCount)));
    AddCell(page, cell30, Bold(PlanTimeText(totalMinutes)));
    page.Add("</tr>");
    page.Add("</table><br>");

    for (int k = 0; k < 4; ++k) {
        page.Add("<a name=\"cont" + sys::IntToStr(k + 1) + "\"><a href=\"#cont0\"><b>" + kPlanRows[k].section +
                 "</b></a><br>");
        page.Add("<br>" + table);
        page.Add("<tr bgcolor=\"#EEEEEE\">");
        AddCell(page, "<td width=\"4%\" valign=\"top\">", Bold("№"));
        AddCell(page, "<td width=\"43%\" valign=\"top\">", Bold("ФИО"));
        AddCell(page, "<td width=\"43%\" valign=\"top\">", Bold("Диагноз"));
        AddCell(page, "<td width=\"10%\" valign=\"top\">", Bold("Дата осмотра"));
        page.Add("</tr>");
        int place = 0;
        for (const TPlannedVisitRow& row : plan[static_cast<size_t>(kPlanRows[k].type)]) {
            page.Add("<tr >");
            AddCell(page, "<td width=\"4%\" valign=\"top\" bgcolor=\"#EEEEEE\">", Bold(sys::IntToStr(++place)));
            // The record's texts stand as text, never as markup.
            AddCell(page, "<td width=\"43%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                    "<a href=\"" + row.indexLink + "\" target=\"_blank\">" + Bold(common::HtmlText(row.name)) + "</a>");
            AddCell(page, "<td width=\"43%\" valign=\"top\">", Bold(common::HtmlText(row.diagnosis)));
            AddCell(page, "<td width=\"10%\" valign=\"top\">",
                    "<a href=\"" + row.viewLink + "\" target=\"_blank\">" + Bold(common::HtmlText(row.date)) + "</a>");
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
    common::AddPageFooter(page);
}

void WriteAppointmentPlanPage(sys::TDateTime day, const TAppointmentPlan& plan) {
    sys::TStringList page;
    AddAppointmentPlanPage(page, day, plan);
    WritePage(AppointmentPlanPagePath(), page);
    // The page's head links main.css beside it.
    std::string css;
    if (ReadFileIfPresent(common::ProgramFolder() + "\\Base\\main.css", css))
        WriteIfChanged(common::ProgramFolder() + "\\help\\main.css", css);
}

}  // namespace wardbook
