#include "tallyscope/shell/report_page_moves.h"

#include <algorithm>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

std::string MovingPath(const std::string& code, int row) { return PeriodReportPagePath(code, row) + ".moving"; }

[[noreturn]] void CannotMove(const std::string& path) {
    throw sys::EInOutError("Не удалось перенести страницу отчета " + common::ShownPath(path) +
                           " вместе с её периодом");
}

}  // namespace

void MovePeriodPages(const std::string& code, const std::vector<int>& order, int oldCount) {
    const int newCount = static_cast<int>(order.size());
    // Set aside first, so that no page overwrites one still to be moved.
    std::vector<int> from(order.size(), -1);
    for (int m = 0; m < newCount; ++m) {
        const int old = order[static_cast<size_t>(m)];
        if (old < 0 || !sys::FileExists(PeriodReportPagePath(code, old))) continue;
        if (!sys::RenameFile(PeriodReportPagePath(code, old), MovingPath(code, m)))
            CannotMove(PeriodReportPagePath(code, old));
        from[static_cast<size_t>(m)] = old;
    }
    // What is left at a row's number belongs to no period of that row.
    for (int n = 0; n < std::max(oldCount, newCount); ++n) {
        const std::string stale = PeriodReportPagePath(code, n);
        if (sys::FileExists(stale) && !sys::DeleteFile(stale)) CannotMove(stale);
    }
    for (int m = 0; m < newCount; ++m) {
        const int old = from[static_cast<size_t>(m)];
        if (old < 0) continue;
        const std::string moving = MovingPath(code, m);
        // The page's header links the page itself by its name.
        const std::string page = sys::ReplaceAll(sys::ReadFileBytes(moving),
                                                 "\"" + PeriodReportPageName(code, old) + "\"",
                                                 "\"" + PeriodReportPageName(code, m) + "\"");
        sys::WriteFileBytes(PeriodReportPagePath(code, m), page);
        sys::DeleteFile(moving);
    }
}

void RefreshReportIndexPage(const std::string& code, const sys::TStringList& begins,
                            const sys::TStringList& ends) {
    if (sys::FileExists(ReportIndexPagePath(code))) WriteReportIndexPage(code, begins, ends);
}

}  // namespace tallyscope
