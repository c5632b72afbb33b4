// The four visit-kind reports made on the fixture district from the
// selection editor on a real screen (offscreen platform), as the doctor
// makes them: the kind's node, "Выборка", the periods ticked, "Создать
// документы"; then the kind's index page and the period's page through its
// link, each grabbed as a picture, and further down: the census table, and
// the last sections (the needs, the dispensary report's cards).
#include <gtest/gtest.h>

#include "report_grab_test.h"
#include "visit_kind_fixture.h"

TEST_F(ReportGrabTest, EachVisitKindMadeFromTheSelectionEditorAndItsPagesOpened) {
    testsupport::DataRoot root;
    fixture::WriteVisitKindDistrict(root);
    StartProgram(root, {"pf", "dp", "ao", "do"});
    fixture::SetVisitKindSettings(root);
    const std::string census = "document.querySelectorAll('table')[1]";
    for (const TKindPages& kind :
         {TKindPages{"Профилактика", "pf", "Характеристика участка по профилактике", "Осмотры по профилактике", census, "", 0},
          TKindPages{"Диспансеризация", "dp", "Характеристика участка по диспансеризации",
                     "Таблица по картам диспансерного учета", census, "", 0},
          TKindPages{"Амбулаторные осмотры", "ao", "Характеристика участка амбулаторным осмотрам", "Амбулаторные осмотры",
                     census, "", 0},
          TKindPages{"Домашние осмотры", "do", "Характеристика участка домашним осмотрам", "Домашние осмотры", census, "", 0}})
        MakeAndOpen(root, kind);
    StopProgram();
}
