// A fresh data root with the analytics program installed in
// stat_all\tallyscope, its ten forms created under the headless host, and
// the clock at 5 March 2007.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/support/data_root.h"

class TallyscopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
        sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
        tallyscope::CreateForms();
    }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    // A path relative to the analytics program's folder.
    static std::string Own(const std::string& relative) { return "stat_all\\tallyscope\\" + relative; }

    ui::TTreeNode* Node(const std::string& text) const {
        const ui::TTreeNodes& items = tallyscope::Form1->TreeView1.Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == text) return items[i];
        ADD_FAILURE() << "no tree node " << text;
        return nullptr;
    }
    void ClickNode(const std::string& text) {
        ASSERT_TRUE(tallyscope::Form1->TreeView1.UserClickNode(Node(text)));
    }

    // Picks the node, presses "Выборка" and plays Script inside the editor,
    // which is then closed with its "Закрыть".
    void InEditor(const std::string& nodeText, std::function<void()> script) {
        host.OnModal("TForm2", [script](ui::TForm&) {
            script();
            tallyscope::Form2->ToolButton46.UserClick();
        });
        ClickNode(nodeText);
        tallyscope::Form1->ToolButton2.UserClick();
    }

    void WritePeriods(const std::string& code, const std::vector<std::string>& begins,
                      const std::vector<std::string>& ends) {
        root.WriteLines(Own("Base\\" + code + "\\0.txt"), begins);
        root.WriteLines(Own("Base\\" + code + "\\1.txt"), ends);
    }

    ui::HeadlessHost host;
    testsupport::DataRoot root;
};
