// One patient's files as the analytics program's walk reads them, through
// every reader of the walk and the diary's day readers, and the period
// filter over the registry. The input's parts, in order: ambcart.txt,
// ambcart1.txt, ambcart2.txt, db_0_.txt, d_b_0_.txt, the d.txt of entry
// 2024\0\0, operation.txt, ii_0_.txt.
#include "fuzz/fuzz_support.h"
#include "platform/text/dates.h"
#include "tallyscope/reports/diary_days.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/shell/run_state.h"

namespace {

using namespace tallyscope;

class TEveryReader : public TPatientCounter {
public:
    void Count(TPatient& p, const TWalkPeriod& period) override {
        // As every report does: a folder without the card (the registry's
        // images) is no patient, and its birth date is not asked for.
        sys::TDateTime birth = 0;
        if (p.Medcart()) p.BirthDate(birth);
        p.Sex();
        p.StatExtra();
        p.DispensaryDiseases();
        for (int type = 0; type < 4; ++type)
            if (const std::vector<TIndexEntry>* index = p.Index(type))
                for (const TIndexEntry& e : *index) p.EntryRecord(e.path, 41);
        p.Operations(16);
        p.StudyDates();
        const TDiaryDays days(period.begin, period.end);
        TDiaryDayCells cells;
        CreateDiaryCells(0, days, cells);
        ReadDiaryDaysOf(p, 0, days, period.end, cells);
        TCountCellList operated;
        operated.AddCells(days.Count());
        ReadOperationDaysOf(p, days, operated);
    }
};

const char* const kFiles[] = {"ambcart.txt", "ambcart1.txt", "ambcart2.txt", "db_0_.txt",
                              "d_b_0_.txt",  "2024\\0\\0\\d.txt", "operation.txt", "ii_0_.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    s.Begin(fuzzing::Bytes(data, size));
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 8);
    s.Clear("Client\\Patient\\7");
    for (size_t i = 0; i < 8; ++i) s.Put(std::string("Client\\Patient\\7\\") + kFiles[i], parts[i]);

    TWalkPeriod period;
    period.beginText = "01.01.24";
    period.endText = "31.03.24";
    period.begin = sys::EncodeDate(2024, 1, 1);
    period.end = sys::EncodeDate(2024, 3, 31);
    TEveryReader reader;
    TPatientWalk walk;
    walk.Ask(reader, {period});
    TWalkTally tally;
    s.Run([&] { tally = walk.Run(PatientRegistryFolder()); });
    PeriodBegin = period.beginText;
    PeriodEnd = period.endText;
    s.Run([&] { tally.Add(RunPeriodFilter()); });
    // Every note names what it skipped by its path from the data root.
    for (const std::string& note : tally.notes) {
        s.Check(note);
        if (note.rfind("Client\\Patient\\", 0) != 0) fuzzing::Fault("a note names no file: " + note);
    }
    return 0;
}
