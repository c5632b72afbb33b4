// What the tests of the selections and plans share: a data root with the
// workstation started on it, visits of the open card, patient folders with
// their card and index files, and the busy window watched while it runs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/appointment_plan_form.h"
#include "wardbook/documents/card_analysis_form.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/documents/patient_search_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/registry.h"

namespace seltest {

using Lines = std::vector<std::string>;

// A visit record of 41 lines with the fields the selections read.
struct Visit {
    std::string kind = "Первичный диагноз";
    std::string code = "J06.9";
    std::string diagnosis = "ОРВИ";
    std::string analyses, medicines, studies, prescriptions;
    std::string recommendations = "покой ";
    std::string nextVisit = "  .  .  ";
    Lines Record() const {
        Lines r(41);
        r[12] = diagnosis;
        r[13] = code;
        r[16] = analyses;
        r[17] = medicines;
        r[18] = studies;
        r[24] = "09:30";
        r[25] = recommendations;
        r[26] = kind;
        r[27] = "09:50";
        r[28] = nextVisit;
        r[29] = prescriptions;
        r[30] = "0";
        r[40] = "0";
        return r;
    }
};

// A card of the registry as its files hold it.
struct Card {
    std::string surname = "Иванов", name = "Иван", patronymic = "Иванович";
    std::string sex = "Мужской", birth = "01.01.80";
    std::string disabled = "0", disabilityGroup;
    Lines extra;  // ambcart2.txt; empty: none
};

class SelectionsTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    ui::HeadlessHost host;

    void SetUp() override { sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5); }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }
    void Start() { wardbook::CreateForms(); }

    // ---- the open card (Basehtm)
    void PutVisit(const std::string& year, int type, int entry, const std::string& date, const Visit& v) {
        const std::string dir = "Basehtm\\" + year + "\\" + std::to_string(type) + "\\" + std::to_string(entry);
        root.WriteLines(dir + "\\date.txt", {date});
        root.WriteLines(dir + "\\d.txt", v.Record());
    }
    void PeriodList(int key, const Lines& begins, const Lines& ends) {
        root.WriteLines("Base\\Base\\" + std::to_string(key) + "\\0.txt", begins);
        root.WriteLines("Base\\Base\\" + std::to_string(key) + "\\1.txt", ends);
    }
    std::string Page(const std::string& relative) { return web::PlainText(root.ReadFile(relative)); }

    // ---- the registry
    static std::string Folder(const std::string& folder) { return "Client\\Patient\\" + folder; }
    void PutCard(const std::string& folder, const Card& c) {
        sys::TStringList f;
        for (int i = 0; i < common::medcart::kFieldCount; ++i) f.Add("");
        f[common::medcart::kCardNumber] = folder;
        f[common::medcart::kSurname] = c.surname;
        f[common::medcart::kFirstName] = c.name;
        f[common::medcart::kPatronymic] = c.patronymic;
        f[common::medcart::kSex] = c.sex;
        f[common::medcart::kBirthDate] = c.birth;
        f[common::medcart::kDisabled] = c.disabled;
        f[common::medcart::kDisabilityGroup] = c.disabilityGroup;
        root.WriteLines(Folder(folder) + "\\ambcart.txt", {common::JoinMedcart(f)});
        sys::TStringList summary;
        common::BuildPatientSummary(f, "1.1.24", summary);
        root.WriteLines(Folder(folder) + "\\database.txt", summary.Items());
        Lines extra = c.extra;
        if (extra.empty()) extra = Lines(31, "0");
        root.WriteLines(Folder(folder) + "\\ambcart2.txt", extra);
    }
    // An index pair of a patient folder: value lines and their entry paths.
    void PutIndex(const std::string& folder, const std::string& values, const std::string& paths,
                  const Lines& valueLines, const Lines& pathLines = {}) {
        root.WriteLines(Folder(folder) + "\\" + values, valueLines);
        if (!paths.empty()) root.WriteLines(Folder(folder) + "\\" + paths, pathLines);
    }
    // A visit of a patient folder (not the open card).
    void PutPatientVisit(const std::string& folder, const std::string& path, const std::string& date,
                         const Visit& v) {
        if (!date.empty()) root.WriteLines(Folder(folder) + "\\" + path + "\\date.txt", {date});
        root.WriteLines(Folder(folder) + "\\" + path + "\\d.txt", v.Record());
    }
    // The registry rebuilt from the folders and the patients tab opened.
    void OpenPatients() {
        wardbook::RebuildRegistry(wardbook::PatientRegistry(), false);
        wardbook::Form1->ToolButton12.UserClick();  // "Открыть"
    }
    Lines FoundNames() { return wardbook::Form1->ListBox9.Items().List().Items(); }
    Lines FoundFolders() { return wardbook::Form1->ListBox11.Items().List().Items(); }
};

}  // namespace seltest
