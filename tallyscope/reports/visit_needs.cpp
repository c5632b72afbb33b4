#include "tallyscope/reports/visit_needs.h"

#include <map>

#include "common/card_files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/record_items.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/study_settings.h"

namespace tallyscope {

namespace {

bool NoDateText(const std::string& text) { return BlankText(text) || text == common::kNoShortDate; }

// Days of a ticked item: a whole number, or the run stops with the setting named.
int SettingDays(const ui::TListBox& list, int item, const std::string& dialog, const std::string& what) {
    const std::string text = item < list.Count() ? list.Items()[item] : std::string();
    int days = 0;
    if (!sys::TryStrToInt(sys::Trim(text), days))
        throw sys::EConvertError("В настройках \"" + dialog + "\" у " + what + " число дней \"" + text +
                                 "\" не является целым числом. Исправьте его и создайте документы заново.");
    return days;
}

}  // namespace

std::vector<TStudySetting> StudySettingsNow() {
    std::vector<TStudySetting> studies;
    const ui::TCheckListBox& list = Form6->CheckListBox1;
    for (int t = 0; t < list.Count(); ++t) {
        TStudySetting s;
        s.name = list.Items()[t];
        s.ticked = list.Checked(t);
        if (s.ticked)
            s.days = SettingDays(Form6->ListBox1, t, "Инструментальные исследования", "исследования \"" + s.name + "\"");
        studies.push_back(std::move(s));
    }
    return studies;
}

std::vector<TVaccineSetting> VaccineSettingsNow() {
    std::vector<TVaccineSetting> vaccines;
    const ui::TCheckListBox& list = Form7->CheckListBox1;
    for (int v = 0; v < list.Count(); ++v) {
        TVaccineSetting s;
        s.name = list.Items()[v];
        s.ticked = list.Checked(v);
        if (s.ticked) {
            const std::string what = "прививки \"" + s.name + "\"";
            s.childDays = SettingDays(Form7->ListBox1, v, "Иммунизация", what + " (дети)");
            s.adultDays = SettingDays(Form7->ListBox2, v, "Иммунизация", what + " (взрослые)");
        }
        vaccines.push_back(std::move(s));
    }
    return vaccines;
}

bool KnownStudyType(TPatient& patient, int type, const std::vector<TStudySetting>& studies) {
    if (type < static_cast<int>(studies.size())) return true;
    patient.SkipRecord(patient.Shown("ii_" + sys::IntToStr(type) + "_.txt") +
                       ": такого исследования нет в списке исследований");
    return false;
}

TStudyCheck CheckStudy(TPatient& patient, int type, const sys::TStringList& dates, int days, sys::TDateTime begin,
                       sys::TDateTime end) {
    TStudyCheck check;
    int later = 0;
    for (int i = 0; i < dates.Count(); ++i) {
        const std::string& line = dates[i];
        sys::TDateTime day = 0;
        const bool dated = !NoDateText(line) && ParseRecordDate(line, day);
        if (dated && day > end) {
            ++later;
            continue;
        }
        check.shown = line;
        if (NoDateText(line)) continue;
        if (!dated) {
            patient.SkipRecord(patient.Shown("ii_" + sys::IntToStr(type) + "_.txt") + ", строка " +
                               sys::IntToStr(i + 1) + ": \"" + line + "\" не дата");
            continue;
        }
        if (day + days >= begin) {
            check.done = true;
            break;
        }
    }
    check.recorded = later == 0 || later < dates.Count();
    return check;
}

std::optional<std::vector<TVaccinationRow>> ReadVaccinations(TPatient& patient,
                                                             const std::vector<TVaccineSetting>& vaccines) {
    if (!patient.HasFile("im_1.txt") || !patient.HasFile("im_2.txt") || !patient.HasFile("im_3.txt"))
        return std::nullopt;
    const TRecordLines* dates = patient.FileLines("im_1.txt");
    const TRecordLines* diseases = patient.FileLines("im_3.txt");
    if (!dates || !diseases) return std::nullopt;  // told by the reader
    std::vector<TVaccinationRow> rows;
    for (int i = 0; i < diseases->Count(); ++i) {
        TVaccinationRow r;
        r.row = i;
        r.disease = (*diseases)[i];
        for (size_t v = 0; v < vaccines.size() && r.vaccine < 0; ++v)
            if (sys::AnsiSameText(r.disease, vaccines[v].name)) r.vaccine = static_cast<int>(v);
        if (i >= dates->Count()) {
            patient.SkipRecord(patient.Shown("im_1.txt") + ", строка " + sys::IntToStr(i + 1) + ": нет даты прививки");
            continue;
        }
        r.dateText = (*dates)[i];
        if (NoDateText(r.dateText)) continue;
        if (!ParseRecordDate(r.dateText, r.date)) {
            patient.SkipRecord(patient.Shown("im_1.txt") + ", строка " + sys::IntToStr(i + 1) + ": \"" + r.dateText +
                               "\" не дата");
            continue;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

bool VaccinationsRecordedBy(const std::vector<TVaccinationRow>& rows, int lines, sys::TDateTime end) {
    if (lines == 0 || static_cast<int>(rows.size()) < lines) return true;
    for (const TVaccinationRow& r : rows)
        if (r.date <= end) return true;
    return false;
}

std::optional<TVaccinationDue> FirstDueVaccination(const std::vector<TVaccinationRow>& rows,
                                                   const std::vector<TVaccineSetting>& vaccines, int age,
                                                   sys::TDateTime begin, sys::TDateTime end) {
    // The last vaccination of each vaccine by the period's end, whatever its row.
    std::map<int, const TVaccinationRow*> last;
    for (const TVaccinationRow& r : rows) {
        if (r.vaccine < 0 || r.date > end) continue;
        const TVaccinationRow*& l = last[r.vaccine];
        if (!l || r.date > l->date) l = &r;
    }
    for (const TVaccinationRow& r : rows) {
        if (r.vaccine < 0 || r.date > end || !vaccines[static_cast<size_t>(r.vaccine)].ticked) continue;
        const TVaccineSetting& v = vaccines[static_cast<size_t>(r.vaccine)];
        const int days = age > 17 ? v.adultDays : v.childDays;
        const TVaccinationRow& latest = *last[r.vaccine];
        if (days >= 0 && latest.date + days <= begin) return TVaccinationDue{r.vaccine, latest.dateText};
    }
    return std::nullopt;
}

std::string CutOffDate(sys::TDateTime begin, int days) { return sys::DateToStr(begin - days); }

}  // namespace tallyscope
