// A test of the analytics program that makes report pages as the doctor
// does: the kind's node, "Выборка", the periods ticked, "Создать документы".
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "district_fixture.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "visit_kind_fixture.h"

class ReportRunTest : public TallyscopeTest {
protected:
    // A data root with the district Write makes, the visit-kind fixture's
    // settings in the dialogs' controls and three period rows of each of Codes.
    void SetUpDistrict(const std::function<void(const testsupport::DataRoot&)>& write,
                       std::initializer_list<const char*> codes) {
        TallyscopeTest::SetUp();
        write(root);
        fixture::SetVisitKindSettings(root);
        for (const char* code : codes)
            WritePeriods(code, {"01.01.06", "01.04.06", "01.07.06"}, {"31.03.06", "30.06.06", "30.09.06"});
    }
    // "Создать документы" of the node with rows Ticked.
    void Run(const std::string& node, std::initializer_list<int> ticked = {0, 1}) {
        InEditor(node, [&] {
            // The editor's settings buttons open the dialogs anew; the
            // fixture's settings stay in their controls.
            for (int row : ticked) tallyscope::Form2->CheckListBox1.UserToggle(row);
            tallyscope::Form2->ToolButton1.UserClick();
        });
    }
    fixture::Lines Page(const std::string& code, int n) const {
        return root.ReadLines("Base\\report_" + code + "_" + std::to_string(n) + "_.htm");
    }
};
