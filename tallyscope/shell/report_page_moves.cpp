#include "tallyscope/shell/report_page_moves.h"

#include <algorithm>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// The pages of period row Row: its page (Sub -1) and the full table pages
// it links, report_<code>_<row>_<k>_.htm.
constexpr int kSubPages = 10;

std::string RowPageName(const std::string& code, int row, int sub) {
    return sub < 0 ? PeriodReportPageName(code, row)
                   : "report_" + code + "_" + sys::IntToStr(row) + "_" + sys::IntToStr(sub) + "_.htm";
}

std::string RowPagePath(const std::string& code, int row, int sub) {
    return ReportFolder() + "\\" + RowPageName(code, row, sub);
}

std::string MovingPath(const std::string& code, int row, int sub) { return RowPagePath(code, row, sub) + ".moving"; }

[[noreturn]] void CannotMove(const std::string& path) {
    throw sys::EInOutError("Не удалось перенести страницу отчета " + common::ShownPath(path) +
                           " вместе с её периодом");
}

}  // namespace

void MovePeriodPages(const std::string& code, const std::vector<int>& order, int oldCount) {
    const int newCount = static_cast<int>(order.size());
    // Set aside first, so that no page overwrites one still to be moved.
    std::vector<std::vector<int>> moved(order.size());  // per new row, the pages set aside
    for (int m = 0; m < newCount; ++m) {
        const int old = order[static_cast<size_t>(m)];
        if (old < 0) continue;
        for (int sub = -1; sub < kSubPages; ++sub) {
            if (!sys::FileExists(RowPagePath(code, old, sub))) continue;
            if (!sys::RenameFile(RowPagePath(code, old, sub), MovingPath(code, m, sub)))
                CannotMove(RowPagePath(code, old, sub));
            moved[static_cast<size_t>(m)].push_back(sub);
        }
    }
    // What is left at a row's number belongs to no period of that row.
    for (int n = 0; n < std::max(oldCount, newCount); ++n) {
        for (int sub = -1; sub < kSubPages; ++sub) {
            const std::string stale = RowPagePath(code, n, sub);
            if (sys::FileExists(stale) && !sys::DeleteFile(stale)) CannotMove(stale);
        }
    }
    for (int m = 0; m < newCount; ++m) {
        const int old = order[static_cast<size_t>(m)];
        for (int sub : moved[static_cast<size_t>(m)]) {
            const std::string moving = MovingPath(code, m, sub);
            // The pages link themselves and each other by their names.
            const std::string page =
                sys::ReplaceAll(sys::ReadFileBytes(moving), "\"report_" + code + "_" + sys::IntToStr(old) + "_",
                                "\"report_" + code + "_" + sys::IntToStr(m) + "_");
            sys::WriteFileBytes(RowPagePath(code, m, sub), page);
            sys::DeleteFile(moving);
        }
    }
}

void RefreshReportIndexPage(const std::string& code, const sys::TStringList& begins,
                            const sys::TStringList& ends) {
    if (sys::FileExists(ReportIndexPagePath(code))) WriteReportIndexPage(code, begins, ends);
}

}  // namespace tallyscope
