// The census and needs reports made on the fixture district from the
// selection editor on a real screen (offscreen platform), their index pages
// (with what the run could not read) and second period's pages opened and
// grabbed as pictures.
#include <gtest/gtest.h>

#include "population_fixture.h"
#include "report_grab_test.h"

TEST_F(ReportGrabTest, EachPopulationKindMadeFromTheSelectionEditorAndItsPagesOpened) {
    testsupport::DataRoot root;
    fixture::WritePopulationDistrict(root);
    StartProgram(root, {"in", "lg", "ii", "im"});
    fixture::SetPopulationSettings();
    const std::string skipped = "в карте не указана дата рождения";
    for (const TKindPages& kind :
         {TKindPages{"Инвалиды", "in", "Количество инвалидов по возрастам и группам инвалидности",
                     "Осмотры проведенные за отчетный период", "document.querySelector('a[name=\"cont2\"]')", skipped, 1},
          TKindPages{"Льготники", "lg", "Количество льготников по возрастам и типам льгот",
                     "Льготные лекарства выписанные льготникам", "document.querySelector('a[name=\"pont1_0\"]')", skipped,
                     1},
          TKindPages{"Инструментальные исследования", "ii", "Пациенты нуждающиеся в исследованиях",
                     "Таблицы пациентов прошедших инструментальные исследования",
                     "document.querySelector('a[name=\"tont0\"]')", "посторонний файл", 1},
          TKindPages{"Иммунизация", "im", "Пациенты нуждающиеся в иммунизация", "Таблицы пациентов с данными об иммунизации",
                     "document.querySelector('a[name=\"tont2\"]')", skipped, 1}})
        MakeAndOpen(root, kind);
    StopProgram();
}
