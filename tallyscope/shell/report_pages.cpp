#include "tallyscope/shell/report_pages.h"

#include "common/folders.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

std::string ProgramFolder() { return common::ProgramFolder(); }

std::string DataRoot() { return sys::ExtractFileDir(sys::ExtractFileDir(ProgramFolder())); }

std::string DataRootPath(const std::string& path) {
    const std::string shown = common::ShownPath(path);
    const std::string root = common::ShownPath(DataRoot()) + "\\";
    if (shown.size() > root.size() && sys::AnsiSameText(shown.substr(0, root.size()), root))
        return shown.substr(root.size());
    return shown;
}

std::string ReportFolder() { return DataRoot() + "\\Base"; }

void OpenDoctorSite() {
    const std::string start = DataRoot() + "\\Base\\index.htm";
    if (!sys::FileExists(start)) {
        ui::ShowMessage("Файл " + DataRootPath(start) +
                        " не найден: Web узел еще не создан. Создайте его кнопкой \"Создать Web узел\" "
                        "в рабочем месте врача, затем нажмите \"Web узел\" снова.");
        return;
    }
    shell::ShellOpen(start);
}

std::string TodayText() { return sys::DateToStrNoZeros(sys::Date()); }

std::string PeriodReportPageName(const std::string& code, int n) {
    return "report_" + code + "_" + sys::IntToStr(n) + "_.htm";
}

std::string PeriodReportPagePath(const std::string& code, int n) {
    return ReportFolder() + "\\" + PeriodReportPageName(code, n);
}

std::string PhysicianLine() {
    const std::string path = DataRoot() + "\\Base\\ld.txt";
    const std::string shown = DataRootPath(path);
    sys::TStringList lines;
    if (!sys::FileExists(path))
        throw sys::EFOpenError("Не найден файл " + shown + " со строкой врача для заголовка отчетов: отчет не составлен.");
    try {
        lines.LoadFromFile(path);
    } catch (const std::exception&) {
        throw sys::EFOpenError("Не удалось прочитать файл " + shown + " со строкой врача: отчет не составлен.");
    }
    if (lines.Count() == 0)
        throw sys::EFOpenError("Файл " + shown + " пуст: в нем нет строки врача для заголовка отчетов, отчет не составлен.");
    return lines[0];
}

std::string InstitutionNameLine() {
    sys::TStringList header;
    common::AddInstitutionHeader(header);
    return header[0];
}

void AddReportPageHead(sys::TStringList& page, const std::string& code, int n,
                       const std::vector<std::string>& lines) {
    page.Add("<div align=\"center\"><a href=\"" + PeriodReportPageName(code, n) +
             "\" target=\"_blank\"><b>" + InstitutionNameLine() + "</b></a></div>");
    page.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    page.Add("<a name=\"cont0\"><div align=\"center\"><h1>");
    for (const std::string& line : lines) page.Add(line);
    page.Add("</h1></div>");
}

void AddReportPageHeader(sys::TStringList& page, const std::string& code, int n,
                         const std::string& title, const std::string& dateLabel) {
    AddReportPageHead(page, code, n,
                      {title + PeriodBegin + " - " + PeriodEnd + " <br>", PhysicianLine() + "<br>",
                       dateLabel + TodayText()});
}

// The analytics pages close exactly as the workstation's pages do.
void AddReportPageFooter(sys::TStringList& page) { common::AddPageFooter(page); }

}  // namespace tallyscope
