// The tests of the reports on the visit-kind engine: a data root with the
// visit-kind district (Write is given it), the settings of the fixture in
// the dialogs' controls, three period rows of each of Codes, and a report
// run from its tree node as the doctor runs it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/tallyscope_shell/shell_fixture.h"
#include "visit_kind_fixture.h"

class VisitKindRunTest : public TallyscopeTest {
protected:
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
    std::vector<std::string> Page(const std::string& code, int n) const {
        return root.ReadLines("Base\\report_" + code + "_" + std::to_string(n) + "_.htm");
    }
};
