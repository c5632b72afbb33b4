// The four visit-kind reports made on the fixture district from the
// selection editor on a real screen (offscreen platform), as the doctor
// makes them: the kind's node, "Выборка", the periods ticked, "Создать
// документы"; then the kind's index page and the period's page through its
// link, each grabbed as a picture, and further down: the census table, and
// the last sections (the needs, the dispensary report's cards); for the
// children and risk groups also a count of the census followed to its
// personified table.
#include <gtest/gtest.h>

#include "children_risk_fixture.h"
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

TEST_F(ReportGrabTest, ChildrenAndRiskGroupsMadeAndACensusCountFollowedToItsTable) {
    testsupport::DataRoot root;
    fixture::WriteChildrenRiskDistrict(root);
    StartProgram(root, {"de", "gr"});
    fixture::SetVisitKindSettings(root);
    tallyscope::TForm1& main = *tallyscope::Form1;
    auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
    ASSERT_NE(view, nullptr);
    const std::string census = "document.querySelectorAll('table')[1]";
    for (const TKindPages& kind :
         {TKindPages{"Дети", "de", "Характеристика участка по детям", "Осмотры проведенные за отчетный период", census, "", 0},
          TKindPages{"Группы риска", "gr", "Характеристика участка по группам риска",
                     "Количество пациентов из групп риска по возрастам и типам", census, "", 0}}) {
        SCOPED_TRACE(kind.code);
        MakeAndOpen(root, kind);
        // The census's first count, clicked, with the list hidden: the table
        // of everybody of the report.
        main.ToolButton1.UserClick();
        RunJs(view->page(), QStringLiteral("document.querySelector('a[href=\"#pont1_0\"]').click()"));
        ASSERT_TRUE(WaitFor([&] {
            Settle(100);
            const double at = RunJs(view->page(), QStringLiteral(
                "Math.abs(document.getElementsByName('pont1_0')[0].getBoundingClientRect().top)")).toDouble();
            return at < 50;
        }, 15000));
        Grab(main, "tallyscope_page_" + kind.code + "_personified.png");
        main.ToolButton1.UserClick();
    }
    StopProgram();
}
