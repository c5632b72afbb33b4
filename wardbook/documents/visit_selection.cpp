// The selections over the visits of the open card.
#include "wardbook/documents/visit_selection.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/visit_record.h"
#include "wardbook/shell/index_files.h"

namespace wardbook {

namespace {

// Line 0 of a file, "" when it is missing or empty.
std::string FirstLineOf(const std::string& path) {
    std::string bytes, line;
    if (!ReadFileIfPresent(path, bytes) || !LineOfText(bytes, 0, line)) return {};
    return line;
}

}  // namespace

bool SelectionKeeps(int filter, const TVisitSelectionRecord& r) {
    switch (filter) {
        case 0: return r.diagnosisKind == "Заключительный диагноз";
        case 1: return r.diagnosisKind == "Первичный диагноз";
        case 2: return r.diagnosisKind == "Клинический диагноз";
        case 3: return !r.prescriptions.empty();
        case 4: return !common::RemoveBlanks(r.studies).empty();
        case 5: return !common::RemoveBlanks(r.analyses).empty();
        case 6: return !common::RemoveBlanks(r.medicines).empty();
        default: return true;
    }
}

void CollectPeriodVisits(sys::TDateTime begin, sys::TDateTime end, int typeCount, std::vector<std::string>& paths,
                         TSkippedLines& skipped, TProgress& progress) {
    paths.clear();
    const TShortDateReader dates;
    sys::TStringList years;
    common::ListSubfolders(WorkingFolder(), years);
    std::string bytes, line;
    for (const std::string& year : years) {
        for (int t = 0; t < typeCount; ++t) {
            sys::TStringList entries;
            common::ListSubfolders(year + "\\" + sys::IntToStr(t), entries);
            for (const std::string& entry : entries) {
                const std::string datePath = entry + "\\date.txt";
                try {
                    if (!ReadFileIfPresent(datePath, bytes)) continue;
                } catch (const sys::Exception&) {
                    skipped.Add(datePath);  // there, but unreadable
                    continue;
                }
                progress.Step();
                if (!LineOfText(bytes, 0, line)) line.clear();
                if (IsNoDate(line)) continue;
                sys::TDateTime d = 0;
                if (!dates.Read(line, d)) {
                    skipped.Add(datePath, 0);
                    continue;
                }
                if (begin <= d && d <= end) paths.push_back(entry);
            }
        }
    }
}

void BuildVisitSelection(int filter, const std::vector<std::string>& paths, TVisitSelection& selection,
                         TSkippedLines& skipped, TProgress& progress) {
    const std::string card = WorkingFolder() + "\\ambcart.txt";
    if (!sys::FileExists(card)) return;
    sys::TStringList cardLines, cardFields;
    cardLines.LoadFromFile(card);
    common::SplitMedcart(cardLines, cardFields);
    const std::string benefitCode = cardFields[common::medcart::kBenefitCode];

    namespace vl = visitline;
    for (const std::string& path : paths) {
        progress.Step();
        TVisitSelectionRecord r;
        SplitEntryPath(path, r.year, r.type, r.entry);
        sys::TStringList d;
        try {
            r.date = FirstLineOf(path + "\\date.txt");
            // Records of older layouts are shorter; their missing lines read empty.
            d = ReadRecordPadded(path + "\\d.txt", vl::kNextVisitFlag + 1);
        } catch (const sys::Exception&) {
            skipped.Add(path + "\\d.txt");
            selection.push_back(std::nullopt);
            continue;
        }
        r.diagnosisKind = d[vl::kDiagnosisKind];
        r.icdCode = d[vl::kIcdCode];
        r.diagnosis = d[vl::kDiagnosis];
        r.startTime = d[vl::kStartTime];
        r.endTime = d[vl::kEndTime];
        r.analyses = d[vl::kAnalyses];
        r.medicines = d[vl::kMedicines];
        r.studies = d[vl::kStudies];
        r.specialists = d[vl::kSpecialists];
        r.nextVisit = d[vl::kNextVisit];
        r.prescriptions = d[vl::kPrescriptions];
        r.nextVisitFlag = d[vl::kNextVisitFlag];
        r.recommendations = d[vl::kRecommendations];
        r.benefitCode = benefitCode;
        if (SelectionKeeps(filter, r))
            selection.push_back(std::move(r));
        else
            selection.push_back(std::nullopt);
    }
}

void SplitEntryPath(const std::string& path, std::string& year, std::string& type, std::string& entry) {
    std::string rest = sys::ExcludeTrailingBackslash(path);
    entry = sys::ExtractFileName(rest);
    rest = sys::ExtractFileDir(rest);
    type = sys::ExtractFileName(rest);
    year = sys::ExtractFileName(sys::ExtractFileDir(rest));
}

}  // namespace wardbook
