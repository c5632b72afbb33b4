// The doctor's site and the main window's "Создать Web узел".
#include "wardbook/shell/doctor_site.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

std::string SiteFolder() { return common::ProgramFolder() + "\\Base"; }

// Line 0 of an installation file the site needs.
std::string FirstLineOf(const std::string& path) {
    if (!sys::FileExists(path))
        throw sys::EFOpenError("Не найден файл " + ShownPath(path) + "; Web узел построен не весь");
    sys::TStringList lines;
    lines.LoadFromFile(path);
    return lines.Count() > 0 ? lines[0] : std::string();
}

// The local date as d.m.yyyy without leading zeros.
std::string UpdateDate() {
    const sys::DateParts d = sys::DecodeDate(sys::Date());
    return sys::IntToStr(d.day) + "." + sys::IntToStr(d.month) + "." + sys::IntToStr(d.year);
}

// The frame of every content page of the site around its heading and body.
void WritePage(const std::string& name, const sys::TStringList& heading, const sys::TStringList& body) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><b>");
    page.Add(common::InstallationSettings().InstitutionName);
    page.Add("</b></div>");
    page.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    page.Add("<h1><div align=\"center\">");
    for (const std::string& line : heading) page.Add(line);
    page.Add("</div></h1>");
    for (const std::string& line : body) page.Add(line);
    common::AddPageFooter(page);
    page.SaveToFile(SiteFolder() + "\\" + name);
}

void AddCells(sys::TStringList& body, const char* width, std::initializer_list<std::string> cells) {
    for (const std::string& cell : cells) {
        body.Add(width ? std::string("<td width=\"") + width + "\">" : std::string("<td>"));
        body.Add(cell);
        body.Add("</td>");
    }
}

// The list of one registry: a row per card folder with its summary, the
// number counting every folder but "image".
void AddRegistryTable(const std::string& registry, const std::string& prefix, const std::string& fourthHeader,
                      sys::TStringList& body, sys::TStringList* skipped) {
    sys::TStringList listing;
    common::ListSubfolders(registry, listing);
    for (int i = listing.Count() - 1; i >= 0; --i)
        if (sys::AnsiSameText(sys::ExtractFileName(listing[i]), "image")) listing.Delete(i);
    if (listing.Count() == 0) {
        body.Add("Больных нет");
        return;
    }
    body.Add("<table width=\"100%\">");
    body.Add("<tr>");
    body.Add("<td width=\"30%\">");
    body.Add("<b>Фамилия больного</b>");
    body.Add("</td>");
    for (const char* header : {"<b>Номер мед карты</b>", "<b>Дата рождения</b>", "", "<b>Дата начала лечения</b>"}) {
        body.Add("<td width=\"20%\">");
        body.Add(*header ? std::string(header) : fourthHeader);
        body.Add("</td>");
    }
    body.Add("</tr>");
    namespace sm = common::summary;
    for (int i = 0; i < listing.Count(); ++i) {
        const std::string summaryFile = listing[i] + "\\database.txt";
        if (!sys::FileExists(summaryFile)) continue;
        sys::TStringList summary;
        // One damaged card never stops the list: it is named and left out.
        bool whole = true;
        try {
            summary.LoadFromFile(summaryFile);
            whole = summary.Count() >= sm::kLineCount;
        } catch (const sys::Exception&) {
            whole = false;
        }
        if (!whole) {
            if (skipped) skipped->Add(common::RootPath(summaryFile));
            continue;
        }
        EscapeRecordLines(summary);  // the names and dates stand as text on the page
        const std::string folder = sys::ExtractFileName(listing[i]);
        body.Add("<tr>");
        body.Add("<td>");
        body.Add("<a href=\"" + prefix + folder + "/index_main.htm \"target=\"_blank\"><b>" + sys::IntToStr(i + 1) +
                 ". " + summary[sm::kName] + "</b></a>");
        body.Add("</td>");
        AddCells(body, nullptr, {summary[sm::kCardNumber], summary[sm::kBirthDate], summary[sm::kCreatedAgain],
                                 summary[sm::kCreated]});
        body.Add("</tr>");
    }
    body.Add("</table>");
}

struct Report {
    const char* code;
    const char* title;
};

struct ReportGroup {
    const char* title;
    std::initializer_list<Report> reports;
};

void AddAnalyticsBody(sys::TStringList& body) {
    static const ReportGroup kGroups[] = {
        {"<b>Контроль и планирование</b>",
         {{"cd", "Дневники заполнения документации"}, {"pa", "Дневники работы с пациентами"},
          {"pl", "Дневники планирования работы"}}},
        {"<b>Статистические формы</b>",
         {{"ik", "Дневник работы 0/39у-ВОП"}, {"po", "Паспорт участка 0/30у - ВОП"}, {"vp", "Форма №1 - ВОП"}}},
        {"<b>Анализ и оптимизация качества медицинских услуг</b>",
         {{"nl", "Общие отчеты(стандарты качества)"}, {"ii", "Инструментальные исследования"},
          {"im", "Иммунизация"}, {"nz", "Нозологии"}}},
        {"<b>Анализ направлений работы</b>",
         {{"dp", "Диспансеризация"}, {"pf", "Профилактика"}, {"ao", "Амбулаторные осмотры"},
          {"do", "Домашние осмотры"}}},
        {"<b>Анализ работы с группами населения</b>",
         {{"in", "Инвалиды"}, {"lg", "Льготники"}, {"de", "Дети"}, {"gr", "Группы риска"},
          {"ll", "Льготные лекарства"}}},
    };
    for (const ReportGroup& group : kGroups) {
        body.Add(group.title);
        body.Add("<ul>");
        for (const Report& r : group.reports) {
            body.Add("<li>");
            body.Add(std::string("<b><a href=\"anal_report_") + r.code + "_.htm\" >" + r.title + "</a></b>");
            body.Add("</li>");
        }
        body.Add("</ul>");
    }
}

// The registry lines with the name moved to the front: name, position,
// folder, start date, card number, start date again, flag.
sys::TStringList NameFirst(const sys::TStringList& lines) {
    sys::TStringList out;
    for (const std::string& line : lines) {
        sys::TStringList fields = IndexFields(line);
        while (fields.Count() < 7) fields.Add("");
        sys::TStringList moved{fields[pifName], fields[pifPosition], fields[pifFolder], fields[pifStartDate],
                               fields[pifCardNumber], fields[pifStartDate2], fields[pifActive]};
        out.Add(common::JoinStrings("|", moved));
    }
    return out;
}

void WriteLetterPagesOf(const sys::TStringList& lines, const char* page, const std::string& prefix,
                        const sys::TStringList& letters, const TSiteStep& step) {
    for (int k = 0; k < letters.Count(); ++k) {
        sys::TStringList collected;
        collected.SetSorted(true);
        collected.SetDuplicates(sys::dupIgnore);
        for (const std::string& line : lines)
            if (!line.empty() && line.compare(0, letters[k].size(), letters[k]) == 0) collected.Add(line);
        sys::TStringList body;
        if (collected.Count() == 0) {
            body.Add("Больных нет");
        } else {
            body.Add("<table width=\"100%\">");
            for (const char* line : {"<tr bgcolor=\"#567DA8\" class=\"tableh1\">", "<td width=\"5%\">", "<b>№</b>",
                                     "</td>", "<td width=\"80%\">", "<b>ФИ0 пациента</b>", "</td>",
                                     "<td width=\"15%\">", "<b>Дата рождения</b>", "</td>", "</tr>"})
                body.Add(line);
            for (int n = 0; n < collected.Count(); ++n) {
                sys::TStringList f = IndexFields(collected[n]);
                while (f.Count() < 7) f.Add("");
                body.Add("<tr>");
                body.Add("<td width=\"5%\" bgcolor=\"#CCCCCC\">");
                body.Add("<div algin=\"center\">");
                body.Add("<b>" + sys::IntToStr(n + 1) + "</b>");
                body.Add("</div>");
                body.Add("</td>");
                body.Add("<td width=\"80%\">");
                body.Add("<a href=\"" + prefix + f[2] + "/index_main.htm\" target=\"_blank\">");
                body.Add("<b>" + PageText(f[0]) + "</b></a>");
                body.Add("</td>");
                body.Add("<td width=\"15%\" bgcolor=\"#CCCCCC\">");
                body.Add("<b>" + PageText(f[5]) + "</b>");
                body.Add("</td>");
                body.Add("</tr>");
            }
            body.Add("</table>");
        }
        WritePage(std::string(page) + "_" + sys::IntToStr(k) + ".htm",
                  sys::TStringList{"Поиск по алфавиту <br>Буква " + letters[k]}, body);
        step();
    }
    step();
}

void AddAlphabetTable(const char* page, const sys::TStringList& letters, sys::TStringList& body) {
    body.Add("<table width=\"100%\" border=\"1\">");
    for (int row = 0; row < 4; ++row) {
        body.Add("<tr>");
        for (int col = 0; col < 8; ++col) {
            const int k = row * 8 + col;
            body.Add("<td width=\"12%\">");
            body.Add(std::string("<div align=\"center\"><a href=\"") + page + "_" + sys::IntToStr(k) +
                     ".htm\" target=\"_self\"><h3>" + letters[k] + "</h3></a></div>");
            body.Add("</td>");
        }
        body.Add("</tr>");
    }
    body.Add("</table>");
}

}  // namespace

void WriteSiteFrameset() {
    sys::TStringList page;
    common::AddFramesetPage("menu.htm", "main.htm", page);
    page.SetString(4, "\"windows-1251\">");
    sys::ForceDirectories(SiteFolder());
    page.SaveToFile(SiteFolder() + "\\index.htm");
}

void WriteSiteLists(const TSiteStep& step, sys::TStringList* skipped) {
    const std::string base = SiteFolder();
    sys::TStringList top, menu;
    common::AddSiteTopPage(top);
    top.SaveToFile(base + "\\top.htm");
    common::AddSiteMenuPage(menu);
    menu.SaveToFile(base + "\\menu.htm");
    step();

    sys::TStringList body;
    AddRegistryTable(PatientRegistry(), "../Client/Patient/", "<b>Дата осмотра</b>", body, skipped);
    WritePage("main.htm",
              sys::TStringList{"Пациенты врача общей практики<br>", FirstLineOf(base + "\\controld.txt") + "<br>",
                               "Дата обновления: " + UpdateDate()},
              body);
    step();

    const std::string doctor = FirstLineOf(base + "\\ld.txt");
    body.Clear();
    AddRegistryTable(ArchiveRegistry(), "../Client/Archives/", "<b>Дата выписки</b>", body, skipped);
    WritePage("archives.htm", sys::TStringList{"Архив стационара<br>", "Лечащий врач<br>", doctor}, body);
    step();

    body.Clear();
    AddAnalyticsBody(body);
    WritePage("analitic.htm", sys::TStringList{"Аналитика<br>", "Лечащий врач<br>", doctor}, body);
    step();
}

void WriteLetterPages(const TSiteStep& step) {
    const std::string patients = RegistryFile(PatientRegistry());
    const std::string archive = RegistryFile(ArchiveRegistry());
    if (!sys::FileExists(patients) || !sys::FileExists(archive)) return;
    sys::TStringList a, b;
    a.LoadFromFile(patients);
    b.LoadFromFile(archive);
    if (a.Count() == 0 && b.Count() == 0) return;
    sys::ForceDirectories(SiteFolder());
    sys::TStringList letters;
    common::AddCyrillicCapitals(letters);
    WriteLetterPagesOf(NameFirst(a), "a", "../Client/Patient/", letters, step);
    WriteLetterPagesOf(NameFirst(b), "b", "../Client/Archives/", letters, step);
}

void WriteAlphabetPage() {
    sys::TStringList letters;
    common::AddCyrillicCapitals(letters);
    sys::TStringList body;
    body.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    body.Add("<b>Пациенты</b>");
    AddAlphabetTable("a", letters, body);
    body.Add("<b>Данные из архива</b>");
    AddAlphabetTable("b", letters, body);
    WritePage("ab_table.htm", sys::TStringList{"Поиск пациентов по алфавиту"}, body);
}

void WriteDoctorSite(const TSiteStep& step, sys::TStringList* skipped) {
    sys::TSyncGroup once;  // many pages in few folders: the folders synced once, at the end
    WriteSiteFrameset();
    WriteSiteLists(step, skipped);
    WriteLetterPages(step);
    WriteAlphabetPage();
}

// ---------------------------------------------------------------- the main window's commands

namespace {

// The busy window from the first page to the last, closed also when a page
// stops the build.
class SiteBusyWindow {
public:
    SiteBusyWindow() {
        if (Form9 == nullptr) return;
        // The site's steps: five lists, then 33 per registry's letter pages.
        Form9->ProgressBar1.SetMin(0);
        Form9->ProgressBar1.SetMax(4 + 2 * 33);
        Form9->ProgressBar1.SetStep(1);
        Form9->ProgressBar1.SetPosition(0);
        Form9->Show();
    }
    ~SiteBusyWindow() {
        if (Form9) Form9->Hide();
    }
    static void Step() {
        if (Form9) Form9->ProgressBar1.StepBy(1);
    }
};

}  // namespace

void TForm1::InitDoctorSite() {
    ActIndex_doc.OnExecute = [] { WriteSiteFrameset(); };
    ActWeb_htm_doctor.OnExecute = [this] {
        ActIndex_doc.Execute();
        WriteSiteLists(SiteBusyWindow::Step, &siteSkipped_);
    };
    Acthtm_ab.OnExecute = [] { WriteLetterPages(SiteBusyWindow::Step); };
    Act_ab_table_htm.OnExecute = [] { WriteAlphabetPage(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
}

void TForm1::ToolButton4Click() {
    siteSkipped_.Clear();
    {
        SiteBusyWindow busy;
        ActWeb_htm_doctor.Execute();
        Acthtm_ab.Execute();
        Act_ab_table_htm.Execute();
    }
    if (siteSkipped_.Count() > 0) {
        std::string text = "Web узел построен; карточки с неполным или нечитаемым файлом database.txt не вошли в списки:";
        for (const std::string& file : siteSkipped_) text += "\n" + file;
        ui::MessageDlg(text, ui::mtWarning, ui::mbOK);
    }
}

}  // namespace wardbook
