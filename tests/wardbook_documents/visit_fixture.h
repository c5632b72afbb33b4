// A bare data root with what the visit holder and its pages read (caption
// files, stylesheet, specialists, control lines, a card file), the clock on
// 15.03.2024 and TForm110 created as the program creates it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_selection.h"

namespace visittest {

using Lines = std::vector<std::string>;

// Names the year folder under Basehtm that EntryDir builds. Several tests spell 2024 out in their
// paths and the clock is set to the same year, so a change here has to be made there too.
inline const char* const kYear = "2024";

inline Lines L(const ui::TStrings& items) { return Lines(items.begin(), items.end()); }

// A visit record as the holder saves it, every line filled.
inline Lines FilledVisit() {
    // The tests address these 41 lines by position, counted from 0: 7 to 11 are the statuses, 12
    // and 13 the diagnosis and its code, 15 the diet with the indicators, 19 the specialists, 24
    // and 27 the times. Inserting a line shifts them all.
    return {
        "Контролёр И.И.", "Заголовок 1", "Заголовок 2", "r3", "r4", "r5", "",
        "Анамнез текст ", "Жалобы <b>сильные</b> ", "Объективно норма ", "Системы без патологии ",
        "Прочее ", "ОРВИ ", "J06.9",
        "2@-1@1@0@0@ @ @0@0@0@0@0@0@ ",
        "2@1@36,6@120@80@72@ ",
        "ОАК@ОАМ@ ",
        "Парацетамол@500 мг@3@^Ибупрофен@200 мг@2@^ ",
        "ЭКГ@ ",
        "0^2^",
        "Петров П.П.", "0", "1", "Сидоров С.С.", "09:30", "Постельный режим ",
        "Заключительный диагноз", "09:50", "22.03.24",
        "АБ&123&Эналаприл&2&@",
        "1",
        "I10&Гипертензия&@E11&Диабет&@",
        "Инъекция&", "Наблюдение 2&", "Реабилитация&", "", "По поводу заболевания&",
        "По поводу острых заболеваний&", "", "",
        "1",
    };
}

// The installation and card files the visit holder and pages read.
inline void WriteVisitData(const testsupport::DataRoot& root) {
    root.WriteLines("Base\\status\\0\\Text_Insert_1.txt", {"и1", "и2", "и3", "и4", "и5"});
    root.WriteLines("Base\\status\\0\\Text_Insert_3.txt",
                    {"Анамнез", "Жалобы", "Объективные данные", "Органы и системы", "Другое"});
    root.WriteFile("Base\\main.css", "body { color: #336699; }\r\n");
    root.WriteLines("Base\\settings.txt", {"institution_name=Поликлиника №1"});
    root.WriteLines("Base\\spec_1.txt", {"Кардиолог", "Невролог", "Окулист"});
    root.WriteLines("Base\\manipul.txt", {"Инъекция", "Перевязка"});
    root.WriteLines("Base\\nabl.txt", {"Наблюдение 1", "Наблюдение 2"});
    root.WriteLines("Base\\controld.txt", {"Контролёр И.И."});
    root.WriteLines("Base\\control.txt", {"Заголовок 0", "Заголовок 1", "Заголовок 2"});
    root.WriteLines("Basehtm\\ambcart.txt", {"Поликлиника^Адрес^"});
}

// Gives each test a fresh host, data root and form. The host is declared first, so it is destroyed
// last, after the data root.
class VisitFixture : public ::testing::Test {
protected:
    ui::HeadlessHost host;
    testsupport::DataRoot root{testsupport::kBare};

    // The form is created last, once the clock, the files and the selection globals are in place.
    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15));
        WriteVisitData(root);
        // These globals outlive a test within one process, so they are reset before the next form
        // is created.
        wardbook::CaptionSetIndex = 0;
        wardbook::SelectedYearText.clear();
        wardbook::SelectedEntryIndex = -1;
        ui::Application->CreateForm(wardbook::Form110);
    }

    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    // Valid between CreateForm in SetUp and FreeForms in TearDown.
    wardbook::TForm110& F() { return *wardbook::Form110; }

    static std::string EntryDir(int type, int n) {
        // EntryDir(3, 0) gives "Basehtm\2024\3\0".
        return std::string("Basehtm\\") + kYear + "\\" + std::to_string(type) + "\\" +
               std::to_string(n);
    }
    // An entry written straight into the store.
    void PutEntry(int type, int n, const std::string& date, const Lines& record) {
        root.WriteLines(EntryDir(type, n) + "\\date.txt", {date});
        root.WriteLines(EntryDir(type, n) + "\\d.txt", record);
    }
    Lines Record(int type, int n) { return root.ReadLines(EntryDir(type, n) + "\\d.txt"); }

    // What the workspace's tree click does for a visit entry.
    void ChooseVisit(int type, int n) {
        // Store the entry with PutEntry first, because the handlers below run at once. Kind and
        // year are set before the list entry is picked.
        wardbook::SelectedYearText = kYear;
        wardbook::SelectedEntryIndex = n;
        F().ComboBox2.SetItemIndex(type);
        F().ComboBox1.SetItemIndex(F().ComboBox1.Items().IndexOf(kYear));
        F().ComboBox1Click();
        F().ListBox1.SetItemIndex(n);
        F().ListBox1Click();
    }
};

}  // namespace visittest
