#include "tallyscope/inpatient/ward_analysis.h"

#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

using namespace ward_row;

// Names with their accumulated numbers, in the order first met.
struct TNameTotals {
    sys::TStringList names;
    std::vector<long long> totals;
    void Merge(const std::string& name, long long value) {
        const int at = names.IndexOf(name);
        if (at >= 0) {
            totals[static_cast<size_t>(at)] += value;
        } else {
            names.Add(name);
            totals.push_back(value);
        }
    }
    void MergeAll(const sys::TStringList& more, const sys::TStringList& values) {
        for (int i = 0; i < more.Count(); ++i) Merge(more[i], sys::StrToInt(values[i]));
    }
};

std::string Terminated(const sys::TStringList& items) {
    std::string text;
    for (const std::string& item : items) text += item + "^";
    return text;
}

std::string Terminated(const std::vector<long long>& values) {
    std::string text;
    for (long long v : values) text += sys::IntToStr(v) + "^";
    return text;
}

std::string PairRecords(const TDiagnosisPairs& p) {
    std::string text;
    for (int i = 0; i < p.texts1.Count(); ++i)
        text += p.codes1[i] + " " + p.texts1[i] + "@" + p.codes2[i] + " " + p.texts2[i] + "@" + p.links1[i] + "@^";
    return text;
}

std::string ItemRecords(const TDiagnosisItems& d) {
    std::string text;
    for (int i = 0; i < d.texts.Count(); ++i)
        text += d.links[i] + "@" + d.codes[i] + " " + d.texts[i] + "@" + d.items[i] + "@^";
    return text;
}

void Raise(sys::TStringList& rows, int row, int by = 1) {
    rows.SetString(row, sys::IntToStr(sys::StrToInt(rows[row]) + by));
}

}  // namespace

void AddDischargeOutcomes(sys::TStringList& list) {
    for (const char* text : {"Выписан с выздоровлением", "Выписан с улучшением", "Выписан без перемен",
                             "Выписан с ухудшением", "Переведен в другое учреждение", "Умер в приемном отделении",
                             "Умерла беременная до 28 недель беременности",
                             "Умерла беременная после 28 недель беременности", "Умерла роженица", "Умерла родильница",
                             "Умер на отделении"})
        list.Add(text);
}

TWardReference TWardReference::Load(TSkipNotes& notes) {
    TWardReference r;
    const std::string folder = ProgramFolder() + "\\Base\\operation";
    sys::TStringList categories;
    r.operationNames.LoadFromFile(folder + "\\0.txt");
    categories.LoadFromFile(folder + "\\1.txt");
    for (int i = 0; i < categories.Count(); ++i) {
        int category = 0;
        if (!sys::TryStrToInt(categories[i], category)) {
            notes.Record(DataRootPath(folder + "\\1.txt") + ", строка " + sys::IntToStr(i + 1) + ": категория \"" +
                         categories[i] + "\" не число");
            category = 0;
        }
        r.categories.push_back(category);
    }
    r.specialties.LoadFromFile(DataRoot() + "\\Base\\spec_1.txt");
    r.doctor = PhysicianLine();
    return r;
}

int TWardReference::Category(const std::string& operationName) const {
    const int at = operationNames.IndexOf(operationName);
    if (at < 0 || at >= static_cast<int>(categories.size())) return 0;
    return categories[static_cast<size_t>(at)];
}

void BuildWardAnalysis(const TCaseList& cases, const TWardReference& reference, sys::TStringList& rows,
                       sys::TStringList& totals, TSkipNotes& notes, const std::function<void()>& step) {
    sys::TStringList outcomes;
    AddDischargeOutcomes(outcomes);
    const int first = rows.Count();
    auto row = [&](int r) { return first + r; };
    for (int i = 0; i < kMedicines; ++i) {
        rows.Add(i < kDoctorRecords ? "0" : "");
        totals.Add(i < kDoctorRecords ? "0" : "");
    }
    for (int i = kMedicines; i <= kSpecialties; ++i) {
        rows.Add("");
        totals.Add("");
    }
    auto append = [&](const std::string& text) {
        rows.Add(text);
        totals.Add("");
    };

    {
        sys::TStringList texts, codes, links;
        CollectClinicalDiagnoses(cases, texts, codes, links);
        append(GroupAndCount(texts, codes, links));
    }
    {
        sys::TStringList texts, codes, links;
        CollectFinalDiagnoses(cases, texts, codes, links);
        append(GroupAndCount(texts, codes, links));
    }
    for (void (*collect)(const TCaseList&, TDiagnosisPairs&) :
         {CollectClinicalFinalMismatches, CollectAdmissionClinicalMismatches, CollectAdmissionFinalMismatches}) {
        TDiagnosisPairs pairs;
        collect(cases, pairs);
        append(PairRecords(pairs));
    }
    for (void (*collect)(const TCaseList&, TDiagnosisItems&) :
         {CollectDiagnosisMedicines, CollectFinalDiagnosisOperations, CollectClinicalDiagnosisOperations,
          CollectDiagnosisAnalyses, CollectDiagnosisStudies, CollectDiagnosisConsultations}) {
        TDiagnosisItems items;
        collect(cases, items);
        append(ItemRecords(items));
        append(GroupAndCountWithNotes(items.texts, items.codes, items.links, items.items));
    }
    {
        sys::TStringList diagnoses, links, medicines;
        CollectMedicineDiagnoses(cases, diagnoses, links, medicines);
        std::string text;
        for (int i = 0; i < medicines.Count(); ++i) text += links[i] + "@" + diagnoses[i] + "@" + medicines[i] + "@^";
        append(text);
    }
    append("");
    append("");

    TNameTotals medicines, analyses, studies, specialties;
    std::string doctorRecords, otherRecords;
    for (const TInpatientCase* c : cases) {
        if (step) step();
        if (c->card && c->supplement) {
            const sys::TStringList& card = *c->card;
            const bool emergency = card[inpatient_card::kArrival] == kEmergencyArrival;
            int hours = 0, bedDays = 0;
            const std::string& bedLine = card[inpatient_card::kBedDays];
            if (emergency && !sys::TryStrToInt(card[inpatient_card::kOnsetHours], hours)) {
                notes.Record(ShownCaseFile(*c, "medcart.txt") + ", строка 35: часы от начала заболевания \"" +
                             card[inpatient_card::kOnsetHours] + "\" не число; госпитализация не учтена");
            } else if (!bedLine.empty() && !sys::TryStrToInt(bedLine, bedDays)) {
                notes.Record(ShownCaseFile(*c, "medcart.txt") + ", строка 13: койко-дни \"" + bedLine +
                             "\" не число; госпитализация не учтена");
            } else {
                if (emergency) {
                    Raise(rows, row(kEmergency));
                    Raise(rows, row(hours > 24 ? kEmergencyLate : kEmergencyEarly));
                } else {
                    Raise(rows, row(kPlanned));
                }
                if (!bedLine.empty()) Raise(rows, row(kBedDaysFilled));
                const std::string& result = (*c->supplement)[6];
                const int outcome = result.empty() ? -1 : outcomes.IndexOf(result);
                if (outcome >= 0) Raise(rows, row(kOutcome0 + outcome));
                if (c->consilium && (*c->consilium)[0] == "1" && outcome >= kFirstLethalOutcome &&
                    (*c->consilium)[22] != "нет")
                    Raise(rows, row(kExpectedDeaths));
                if (c->outcome && c->outcome->Count() > 3 && (*c->outcome)[3] == "после выписки")
                    Raise(rows, row(kDeathsAfterDischarge));
                if (c->operations) {
                    for (const sys::TStringList& op : *c->operations) {
                        if (!Performed(op)) continue;
                        sys::TStringList surgeons;
                        common::SplitString("%", op[operationline::kSurgeons], surgeons);
                        Raise(rows, row(kOperations));
                        const int category = reference.Category(op[operationline::kName]);
                        const std::string record = RecordValue(op[operationline::kDate]) + "@" +
                                                   RecordValue(op[operationline::kName]) + "@" +
                                                   sys::IntToStr(category) + "@" + RecordValue(surgeons[0]) + "@" +
                                                   RecordValue(c->link) + "/operation.htm@^";
                        const bool doctor = surgeons[0] == reference.doctor + " ";
                        (doctor ? doctorRecords : otherRecords) += record;
                        Raise(rows, row(doctor ? kByDoctor : kByOthers));
                        if (category >= 1 && category <= 4)
                            Raise(rows, row((doctor ? kDoctorCategory1 : kOthersCategory1) + category - 1));
                        Raise(rows, row(op[operationline::kKind] == kPlannedOperation ? kPlannedOperations
                                                                                       : kEmergencyOperations));
                    }
                }
            }
        }
        if (!c->subfolders) {
            if (c->exists)
                notes.Record(DataRootPath(c->folder) + ": в папке истории болезни нет папки дневника; назначения не учтены");
            continue;
        }
        sys::TStringList names, values;
        SumCaseMedicines(*c, names, values, &notes, DataRootPath(c->folder));
        medicines.MergeAll(names, values);
        names.Clear();
        values.Clear();
        CountCaseAnalyses(*c, names, values);
        analyses.MergeAll(names, values);
        names.Clear();
        values.Clear();
        CountCaseStudies(*c, names, values);
        studies.MergeAll(names, values);
        names.Clear();
        values.Clear();
        CountCaseConsultations(*c, names, values);
        for (int i = 0; i < names.Count(); ++i) {
            int n = -1;
            if (!sys::TryStrToInt(names[i], n) || n < 0 || n >= reference.specialties.Count()) {
                notes.Record(DataRootPath(c->folder) + ": консультация \"" + names[i] +
                             "\" не найдена в списке специальностей Base\\spec_1.txt");
                continue;
            }
            specialties.Merge(reference.specialties[n], sys::StrToInt(values[i]));
        }
    }
    rows.SetString(row(kDoctorRecords), doctorRecords);
    rows.SetString(row(kOthersRecords), otherRecords);
    const TNameTotals* lists[] = {&medicines, &analyses, &studies, &specialties};
    for (int k = 0; k < 4; ++k) {
        rows.SetString(row(kMedicines + k), Terminated(lists[k]->names));
        totals.SetString(row(kMedicines + k), Terminated(lists[k]->totals));
    }
}

}  // namespace tallyscope
