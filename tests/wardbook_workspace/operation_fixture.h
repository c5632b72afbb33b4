// A started workstation on a card for the operations: operations added
// through the "Операции" navigator, their pages chosen in the tree, the
// four operation files read back line by line and field by field.
#pragma once

#include <array>

#include "common/records.h"
#include "coupon_fixture.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/operation_form.h"

namespace wstest {

inline const char* const kOperationFiles[] = {"operation.txt", "epi_operation.txt", "oslog_all.txt",
                                             "oslog_epi_all_hy.txt"};
using OperationFiles = std::array<Lines, 4>;

class OperationTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Basehtm\\ambcart.txt", CouponCard());
        Start();
    }
    wardbook::TForm65& Ops() { return *wardbook::Form65; }

    // An operation added in the navigator, dated by its calendar (February 2024).
    void AddOperation(int day) {
        host.OnModal("TForm66", [=](ui::TForm&) {
            auto* n = wardbook::Form66;
            n->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, day));
            n->ToolButton2.UserClick();  // "Добавить"
            n->ToolButton1.UserClick();
        });
        W().ToolButton3.UserClick();  // "Операции"
    }
    // Operation k (from 1) deleted in the navigator.
    void DeleteOperation(int k) {
        host.OnModal("TForm66", [=](ui::TForm&) {
            auto* n = wardbook::Form66;
            n->ListBox1.UserClickItem(k - 1);
            n->ToolButton4.UserClick();  // "Удалить"
            n->ToolButton1.UserClick();
        });
        W().ToolButton3.UserClick();
    }
    // A part of operation k chosen in the tree.
    void ShowPart(int k, const char* part) { Click({"Операции", "Операция №" + std::to_string(k), part}); }
    bool Link(const std::string& href) { return web::PageReader(W().WebBrowser1).ClickHref(href); }

    Lines File(int f) const {
        const std::string path = std::string("Basehtm\\") + kOperationFiles[f];
        return sys::FileExists(root.PathOf(path)) ? root.ReadLines(path) : Lines{};
    }
    OperationFiles Files() const { return {File(0), File(1), File(2), File(3)}; }
    void PutFiles(const OperationFiles& files) const {
        for (int f = 0; f < 4; ++f) root.WriteLines(std::string("Basehtm\\") + kOperationFiles[f], files[f]);
    }
    // Field i of line n of file f.
    std::string Field(int f, int n, int i) const {
        const Lines lines = File(f);
        if (n >= static_cast<int>(lines.size())) return "<no line>";
        sys::TStringList fields;
        common::SplitString("^", lines[n], fields);
        return i < fields.Count() ? fields[i] : "<no field>";
    }
    std::string Page(const std::string& name) const { return root.ReadFile("Basehtm\\" + name); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static Lines ItemsOf(const ui::TCustomListControl& l) { return l.Items().List().Items(); }
};

}  // namespace wstest
