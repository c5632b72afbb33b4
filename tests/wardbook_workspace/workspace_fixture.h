// A started workstation on a copy of the installed data (card 0 checked out
// in Basehtm), the clock on 15.03.2024, played through the headless host,
// with helpers that lay out visit entries and walk the document tree.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/forms.h"
#include "wardbook/all_forms.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"

namespace wstest {

using Lines = std::vector<std::string>;
using Path = std::vector<std::string>;

inline const char* const kYear = "2024";

// A visit record of the current layout that the visit pages read; line 8
// (complaints) as given.
inline Lines VisitRecord(const std::string& complaints) {
    Lines r(41);
    r[8] = complaints;
    r[14] = "2@-1@0@0@0@ @ @0@0@0@0@0@0@";
    r[15] = "0@0@36,6@120@80@72@";
    r[21] = "0";
    r[22] = "0";
    r[24] = "09:30";
    r[26] = "Первичный диагноз";
    r[27] = "09:50";
    r[28] = "  .  .  ";
    r[30] = "0";
    r[40] = "0";
    return r;
}

inline Path VisitYear(int type = 0) {
    static const char* const kinds[] = {"Амбулаторные осмотры", "Домашние осмотры",
                                        "Диспансерные осмотры", "Профилактические осмотры"};
    return {"Дневниковые записи", kinds[type], kYear};
}

// A form of the program stood in for by a form of its class name whose
// controls a test makes on demand; buttons and actions made here log their
// names in Log(). Made only where the program did not create its own.
class StandIn : public ui::TForm {
public:
    StandIn() : TForm(NextName()) {}
    static std::string& NextName() {
        static std::string name;
        return name;
    }
    // The shared log of every stand-in.
    static Lines& Log() {
        static Lines log;
        return log;
    }
    // The stand-in of that class, created the first time it is asked for.
    static StandIn& Of(const std::string& className) {
        static std::map<std::string, StandIn*> forms;
        StandIn*& form = forms[className];
        if (form == nullptr) {
            NextName() = className;
            ui::Application->CreateForm(form);
        }
        return *form;
    }
    // The control of that name, made with the extra constructor arguments
    // the first time.
    template <class C, class... A>
    C& Control(const std::string& name, A&&... args) {
        if (ui::TComponent* c = FindComponent(name)) return dynamic_cast<C&>(*c);
        parts_.push_back(std::make_unique<C>(this, name.c_str(), std::forward<A>(args)...));
        return static_cast<C&>(*parts_.back());
    }
    // A tool button that logs "<class>.<name>" when clicked, followed by
    // what() where given (the value the button saves).
    ui::TToolButton& Button(const std::string& name, std::function<std::string()> what = {}) {
        if (ui::TComponent* c = FindComponent(name)) return dynamic_cast<ui::TToolButton&>(*c);
        parts_.push_back(std::make_unique<ui::TToolButton>(ToolBar1, name.c_str(), name));
        auto& button = static_cast<ui::TToolButton&>(*parts_.back());
        const std::string tag = ClassName() + "." + name;
        button.OnClick = [tag, what] { Log().push_back(what ? tag + " " + what() : tag); };
        return button;
    }
    ui::TAction& Action(const std::string& name) {
        if (ui::TComponent* c = FindComponent(name)) return dynamic_cast<ui::TAction&>(*c);
        parts_.push_back(std::make_unique<ui::TAction>(this, name.c_str()));
        auto& action = static_cast<ui::TAction&>(*parts_.back());
        const std::string tag = ClassName() + "." + name;
        action.OnExecute = [tag] { Log().push_back(tag); };
        return action;
    }

    ui::TToolBar ToolBar1{this, "ToolBar1"};

private:
    std::vector<std::unique_ptr<ui::TComponent>> parts_;  // die before the bar they sit on
};

class WorkspaceTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    ui::HeadlessHost host;

    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        wardbook::SelectedYearText.clear();
        wardbook::SelectedEntryIndex = -1;
        wardbook::SelectedOperationIndex = -1;
        StandIn::Log().clear();
    }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    void Start() { wardbook::CreateForms(); }
    wardbook::TForm4& W() { return *wardbook::Form4; }
    wardbook::TForm110& Visits() { return *wardbook::Form110; }

    ui::TTreeNode* Node(const Path& path) { return W().TreeView1.FindPath(path); }
    // A left click on the node, which must exist.
    void Click(const Path& path) {
        ui::TTreeNode* node = Node(path);
        ASSERT_NE(node, nullptr) << "no node " << path.back();
        W().TreeView1.UserClickNode(node);
    }
    Path Entry(int n, int type = 0) {
        Path p = VisitYear(type);
        ui::TTreeNode* year = Node(p);
        if (year == nullptr || n >= year->Count()) return p;
        p.push_back(year->Item(n)->Text());
        return p;
    }

    static std::string EntryDir(int type, int n, const std::string& year = kYear) {
        return "Basehtm\\" + year + "\\" + std::to_string(type) + "\\" + std::to_string(n);
    }
    void PutEntry(int type, int n, const std::string& date, const Lines& record = {}) {
        root.WriteLines(EntryDir(type, n) + "\\date.txt", {date});
        if (!record.empty()) root.WriteLines(EntryDir(type, n) + "\\d.txt", record);
    }
    Lines Record(int type, int n) { return root.ReadLines(EntryDir(type, n) + "\\d.txt"); }

    // The tree rebuilt and the visit entry chosen as the doctor does.
    void ShowVisit(int n, int type = 0) {
        W().ActLoadTW();
        Click(VisitYear(type));
        Click(Entry(n, type));
    }
    // The workstation started on two ambulatory visits, the second shown.
    void StartOnTheSecondOfTwoVisits() {
        Start();
        PutEntry(0, 0, "01.03.24", VisitRecord("первая"));
        PutEntry(0, 1, "02.03.24", VisitRecord("вторая"));
        ShowVisit(1);
    }

    // The four operation files with `count` operations made from the
    // installed templates' first lines, dated 01.02.24, 02.02.24, ...
    void PutOperationFiles(int count = 1) {
        for (const char* name : {"operation.txt", "epi_operation.txt", "oslog_all.txt", "oslog_epi_all_hy.txt"}) {
            const std::string model = root.ReadLines(std::string("Base\\") + name).at(0);
            Lines lines;
            for (int i = 0; i < count; ++i) {
                const std::string date = "0" + std::to_string(i + 1) + ".02.24";
                lines.push_back(std::string(name) == "operation.txt" ? date + model.substr(model.find('^')) : model);
            }
            root.WriteLines(std::string("Basehtm\\") + name, lines);
        }
    }
    // The operation edit page tmp_1.htm shows by its heading: "operation
    // page", "preop page", "complication page", or "" for any other.
    std::string OperationEditPageShown() const {
        if (!sys::FileExists(EditPagePath())) return "";
        const std::string text = EditPageText();
        if (text.find("Описания операции") != std::string::npos) return "operation page";
        if (text.find("Предоперационного эпикриза") != std::string::npos) return "preop page";
        if (text.find("Осложнения есть") != std::string::npos || text.find("Осложнений нет") != std::string::npos)
            return "complication page";
        return "";
    }

    std::string EditPagePath() const { return root.PathOf("Base\\sh_all\\tmp_1.htm"); }
    std::string EditUrl(int anchor) const {
        return EditPagePath() + (anchor >= 0 ? "#cont" + std::to_string(anchor) : "");
    }
    std::string EditPageText() const {
        return web::PlainText(root.ReadFile("Base\\sh_all\\tmp_1.htm"));
    }
    std::string Location() { return W().WebBrowser1.LocationURL(); }
    // A link of the edit page followed as the browser would; true when the
    // navigation went on (was no command).
    bool Follow(const std::string& filePart) {
        return W().WebBrowser1.UserNavigate(root.PathOf("Base\\sh_all\\" + filePart));
    }
};

}  // namespace wstest
