// Every button, tab, tree node and page link of both programs pressed as
// the doctor presses it, on a small district with a card in work. The
// windows are found as the doctor finds them: from the main windows, the
// workspace's buttons, its tree and the links of every kind of document's
// page, then from the buttons of each window opened on the way; each
// control of a window is then pressed in a run of that window opened the
// same way, which the walk closes afterwards. Questions are answered "no"
// (or "cancel"), file dialogs cancelled, windows the press opens closed at
// once.
//
// Each press either does something the doctor sees or keeps (a message, a
// window, a page, a file written, a control changed, its own window closed)
// or is listed below with the reason it does nothing; no message is in
// English, nothing the program raises goes unexplained, and at the end no
// card and no entry of the card in work is gone. The walk prints its table
// with WB_WALK_PRINT=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/district.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/support/data_root.h"
#include "tests/system/system_checks.h"
#include "tests/system/workspace_paths.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

namespace fs = std::filesystem;
using systemtest::ChoosePath;
using systemtest::WorkspacePaths;

std::string Utf8(const std::string& cp1251) { return sys::Cp1251ToUtf8(cp1251); }

// ---- what a press did

int g_fileChanges = 0;
void CountFileChange(const char* step) {
    const std::string s = step;
    if (s == "write" || s == "rename" || s == "mkdir" || s == "remove") ++g_fileChanges;
}

// Hears every change of every control it is set on.
struct ChangeLog : ui::ControlView {
    std::set<const ui::TControl*> changed;
    void Changed(ui::TControl& control) override { changed.insert(&control); }
};

void EachControl(const ui::TWinControl& parent, const std::function<void(ui::TControl&)>& f) {
    for (ui::TControl* c : parent.Controls()) {
        f(*c);
        if (auto* w = dynamic_cast<ui::TWinControl*>(c)) EachControl(*w, f);
    }
}

// The host of nobody at the keyboard: questions answered no or cancel, file
// dialogs cancelled, every window closed at once unless the walk scripts it.
class WalkHost : public ui::HeadlessHost {
public:
    WalkHost() {
        SetClipboardText("Текст из буфера");
        for (ui::TForm* form : ui::Application->Forms()) OnEveryModal(form->ClassName(), [](ui::TForm&) {});
    }
    int MessageBox(const ui::MessageRequest& r) override {
        if (std::popcount(r.buttons) > 1)
            Answer(r.buttons & ui::mbCancel ? ui::mrCancel : r.buttons & ui::mbNo ? ui::mrNo : ui::mrOk);
        return HeadlessHost::MessageBox(r);
    }
    bool RunDialog(ui::TCommonDialog& dialog) override {
        dialogs.push_back(dialog.Name);
        CancelDialog();
        return HeadlessHost::RunDialog(dialog);
    }
    std::vector<std::string> dialogs;
};

struct Effect {
    std::vector<std::string> did;  // empty: nothing
    std::vector<std::string> raised, notRussian;
};

class Observer {
public:
    Observer() {
        for (ui::TForm* form : ui::Application->Forms()) {
            form->View = &log_;
            EachControl(*form, [this](ui::TControl& c) { c.View = &log_; });
        }
        sys::testing::SetFileStepHook(CountFileChange);
    }
    ~Observer() {
        sys::testing::SetFileStepHook(nullptr);
        for (ui::TForm* form : ui::Application->Forms()) {
            form->View = nullptr;
            EachControl(*form, [](ui::TControl& c) { c.View = nullptr; });
        }
    }
    // Runs Action (a press of Self) on Host and says what it did; changes of
    // Self itself do not count. The windows it showed beside the one in
    // front are closed after, so that the next press finds them shut.
    Effect Measure(WalkHost& host, const std::function<void()>& action, const ui::TControl* self,
                   const std::function<bool()>& ownWindowClosed = {}) {
        std::set<ui::TForm*> up;
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible()) up.insert(f);
        Effect e = MeasureOnly(host, action, self, ownWindowClosed);
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible() && !up.count(f) && !f->InModal()) ui::Dispatch([f] { f->Hide(); });
        return e;
    }

private:
    Effect MeasureOnly(WalkHost& host, const std::function<void()>& action, const ui::TControl* self,
                       const std::function<bool()>& ownWindowClosed) {
        const size_t messages = host.Messages().size(), modal = host.ModalForms().size(),
                     shown = host.ShownForms().size(), navigations = host.Navigations().size(),
                     shell = host.ShellCalls().size(), dialogs = host.dialogs.size();
        log_.changed.clear();
        g_fileChanges = 0;
        Effect e;
        try {
            action();
        } catch (const ui::ETestScriptError& error) {
            e.raised.push_back(std::string("script: ") + error.what());
        }
        for (size_t i = messages; i < host.Messages().size(); ++i) {
            const auto& m = host.Messages()[i];
            if (m.fromException) e.raised.push_back(Utf8(m.exceptionMessage));
            if (!systemtest::IsForTheDoctor(m.text)) e.notRussian.push_back(Utf8(m.text));
            e.did.push_back("message \"" + Utf8(m.text) + "\"");
        }
        for (size_t i = modal; i < host.ModalForms().size(); ++i) e.did.push_back("window " + host.ModalForms()[i]);
        for (size_t i = shown; i < host.ShownForms().size(); ++i) e.did.push_back("shows " + host.ShownForms()[i]);
        for (size_t i = navigations; i < host.Navigations().size(); ++i)
            e.did.push_back("page " + Utf8(host.Navigations()[i].url));
        for (size_t i = shell; i < host.ShellCalls().size(); ++i)
            e.did.push_back(host.ShellCalls()[i].verb + " " + Utf8(host.ShellCalls()[i].target));
        for (size_t i = dialogs; i < host.dialogs.size(); ++i) e.did.push_back("dialog " + host.dialogs[i]);
        if (g_fileChanges > 0) e.did.push_back(std::to_string(g_fileChanges) + " file changes");
        for (const ui::TControl* c : log_.changed)
            if (c != self) {
                e.did.push_back("changes " + (c->ParentForm() ? c->ParentForm()->ClassName() + "." : "") + c->Name);
                break;
            }
        if (ownWindowClosed && ownWindowClosed()) e.did.push_back("closes its window");
        return e;
    }

    ChangeLog log_;
};

// ---- the controls

bool IsButton(const ui::TControl& c) {
    switch (c.Kind()) {
        case ui::ControlKind::Button:
        case ui::ControlKind::SpeedButton:
            return true;
        case ui::ControlKind::ToolButton:
            return static_cast<const ui::TToolButton&>(c).Style() != ui::tbsSeparator &&
                   static_cast<const ui::TToolButton&>(c).Style() != ui::tbsDivider;
        default:
            return false;
    }
}

// What the program gives a press of the button: a handler, an action, or a
// modal result that closes the window.
bool HasHandler(const ui::TControl& c) {
    if (c.OnClick) return true;
    if (const auto* b = dynamic_cast<const ui::TButton*>(&c)) return b->Action() || b->ModalResult != ui::mrNone;
    if (const auto* t = dynamic_cast<const ui::TToolButton*>(&c)) return t->Action() != nullptr;
    return false;
}

// Buttons the search for windows leaves alone: they end a window, write
// what the window holds, move cards or run a long job; none opens one.
bool PressedInSearch(const ui::TControl& c) {
    static const std::set<std::string> kept = {
        "Закрыть", "Вставить", "Сохранить", "В архив", "В корзину", "В пациенты", "Создать документы", "Все отчеты",
        "Создать Web узел", "Экспортировать", "Обновить", "Найти", "Импорт", "Копировать", "Создать отчет по выборкам"};
    return IsButton(c) && HasHandler(c) && !c.Caption().empty() && kept.count(c.Caption()) == 0;
}

// Gives every empty list of the form a row, chosen (and, with Ticked, every
// row of a check list ticked, else none), every empty text field a text
// (with Emptied, every text field emptied, for a button that fills one),
// every date field no date and every tree a leaf chosen: what the doctor
// would have chosen before pressing a button that acts on a choice.
void ChooseSomethingIn(ui::TForm& form, bool ticked, bool emptied = false) {
    // Trees first, their first leaf clicked down from the top (what fills
    // the lists beside them), then the lists and fields.
    EachControl(form, [](ui::TControl& c) {
        auto* tree = dynamic_cast<ui::TTreeView*>(&c);
        if (tree == nullptr || tree->Items().GetFirstNode() == nullptr) return;
        // Down from the node chosen (else the first) to a leaf.
        std::vector<std::string> path;
        for (ui::TTreeNode* n = tree->Selected() ? tree->Selected() : tree->Items().GetFirstNode(); n; n = n->Parent())
            path.insert(path.begin(), n->Text());
        for (ui::TTreeNode* node = tree->FindPath(path); node;) {
            tree->UserClickNode(node);
            node = tree->FindPath(path);
            if (node == nullptr || node->Count() == 0) break;
            node = node->Item(0);
            path.push_back(node->Text());
        }
    });
    EachControl(form, [ticked, emptied](ui::TControl& c) {
        if (c.Kind() == ui::ControlKind::FileListBox || c.Kind() == ui::ControlKind::DirectoryListBox) return;
        if (auto* list = dynamic_cast<ui::TListBox*>(&c)) {
            if (list->Count() == 0) list->Items().Add("1");
            list->SetItemIndex(0);
            if (auto* checks = dynamic_cast<ui::TCheckListBox*>(list))
                for (int i = 0; i < checks->Count(); ++i) checks->SetChecked(i, ticked);
        } else if (auto* combo = dynamic_cast<ui::TComboBox*>(&c)) {
            if (combo->ItemIndex() < 0 && combo->Items().Count() > 0) combo->SetItemIndex(0);
        } else if (auto* memo = dynamic_cast<ui::TMemo*>(&c)) {
            if (memo->Text().empty()) memo->SetText("Текст");
        } else if (c.Kind() == ui::ControlKind::Edit) {
            auto& edit = static_cast<ui::TEdit&>(c);
            if (emptied) edit.SetText("");
            else if (edit.Text().empty()) edit.SetText("1");
        } else if (c.Kind() == ui::ControlKind::MaskEdit) {
            // A date not inserted yet.
            static_cast<ui::TMaskEdit&>(c).SetText("");
        }
    });
}

// Whether the control sits where the doctor never sees it: hidden itself,
// or inside a hidden container or on a tab the window does not show.
bool Hidden(const ui::TControl& c) {
    for (const ui::TControl* p = &c; p && p->Kind() != ui::ControlKind::Form; p = p->Parent()) {
        if (!p->Visible()) return true;
        if (p->Kind() == ui::ControlKind::TabSheet && !static_cast<const ui::TTabSheet*>(p)->TabVisible()) return true;
    }
    return false;
}

// What the doctor chooses in a window before pressing a button that acts on
// a choice there: the first node of each tree and the first row of each
// list where none is chosen, each clicked.
void ChooseFirst(ui::TForm& form) {
    EachControl(form, [](ui::TControl& c) {
        if (!c.Reachable()) return;
        if (auto* tree = dynamic_cast<ui::TTreeView*>(&c)) {
            if (tree->Selected() == nullptr && tree->Items().GetFirstNode())
                tree->UserClickNode(tree->Items().GetFirstNode());
        } else if (c.Kind() == ui::ControlKind::ListBox || c.Kind() == ui::ControlKind::CheckListBox) {
            auto& list = static_cast<ui::TListBox&>(c);
            if (list.ItemIndex() < 0 && list.Count() > 0) list.UserClickItem(0);
        }
    });
}

// What the walk found of one control.
struct Row {
    std::string key;    // "<program> <form>.<control>", "... node / a / b", "... <page> link <href>"
    std::string label;  // its caption or text (Windows-1251)
    Effect effect;
    enum Kind { Acted, ActedOnAChoice, Silent, OutOfReach, NoHandler } kind = Acted;
};

const char* KindText(Row::Kind k) {
    switch (k) {
        case Row::Acted: return "";
        case Row::ActedOnAChoice: return " (with something chosen)";
        case Row::Silent: return " NOTHING";
        case Row::OutOfReach: return " (out of reach here)";
        case Row::NoHandler: return " NO HANDLER";
    }
    return "";
}

// Whether Text matches Pattern, in which "*" stands for any run of characters.
bool Matches(const std::string& pattern, const std::string& text) {
    const size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern == text;
    if (text.compare(0, star, pattern, 0, star) != 0) return false;
    const std::string rest = pattern.substr(star + 1);
    for (size_t from = star; from <= text.size(); ++from)
        if (Matches(rest, text.substr(from))) return true;
    return false;
}

// Whether the key is listed: as it stands, or under an entry with "*" (a
// family of links, such as every link of one page). The keys are UTF-8, as
// the walk prints them; the tables' texts are the program's own (Windows-1251).
bool Listed(const std::map<std::string, const char*>& table, const std::string& key) {
    for (const auto& [entry, why] : table)
        if (Matches(Utf8(entry), key)) return true;
    return false;
}

// ---- the ways to the windows

// How the doctor reaches a window: a first action on a window that is up,
// then a button pressed inside each window that opens on the way.
struct Step {
    std::string form;                // its class
    ui::TControl* control;           // pressed in its run
    std::function<void()> choose;    // what was chosen in it before
};
struct Way {
    std::string how;  // readable, UTF-8
    std::function<void()> first;
    std::vector<Step> inside;
};

struct Window {
    ui::TForm* form;
    Way way;
    bool modal;
    std::vector<Way> others;  // further ways found to it, a few
};

// What is chosen in the window's trees and lists now, to be chosen again
// (clicked, as the doctor clicks) on a later opening.
std::function<void()> ChoiceIn(ui::TForm& form) {
    std::vector<std::pair<ui::TTreeView*, std::vector<std::string>>> nodes;
    std::vector<std::pair<ui::TListBox*, int>> rows;
    EachControl(form, [&](ui::TControl& c) {
        if (auto* tree = dynamic_cast<ui::TTreeView*>(&c)) {
            std::vector<std::string> path;
            for (ui::TTreeNode* n = tree->Selected(); n; n = n->Parent()) path.insert(path.begin(), n->Text());
            if (!path.empty()) nodes.push_back({tree, path});
        } else if (c.Kind() == ui::ControlKind::ListBox || c.Kind() == ui::ControlKind::CheckListBox) {
            auto* list = static_cast<ui::TListBox*>(&c);
            if (list->ItemIndex() >= 0) rows.push_back({list, list->ItemIndex()});
        }
    });
    return [nodes, rows] {
        for (const auto& [tree, path] : nodes)
            for (size_t n = 1; n <= path.size(); ++n)
                if (ui::TTreeNode* node = tree->FindPath({path.begin(), path.begin() + n})) tree->UserClickNode(node);
        for (const auto& [list, row] : rows) list->UserClickItem(row);
    };
}

class ControlWalk : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2025, 4, 10) + sys::EncodeTime(10, 30, 0, 0));
        bench::DistrictOptions o;
        o.cards = 12;
        o.firstYear = 2024;
        o.endYear = 2025;
        o.endMonth = 4;
        o.endDay = 10;
        o.clear = true;
        district_ = bench::MakeDistrict(sys::NativePath(root.Path()), o);
        before_ = Cards();
    }
    void TearDown() override {
        observer_.reset();
        host_.reset();
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    // The programs' forms are created: the walk hears their controls.
    void Start() {
        host_.emplace();
        observer_.emplace();
    }
    WalkHost& NewHost() {
        host_.reset();
        host_.emplace();
        return *host_;
    }

    // ---- finding the windows

    // Runs First (on a window that is up) and notes every window it opens,
    // and the windows those open from their buttons, in turn.
    void Search(const std::string& how, const std::function<void()>& first) {
        WalkHost& h = NewHost();
        for (ui::TForm* form : ui::Application->Forms())
            h.OnEveryModal(form->ClassName(), [this](ui::TForm& f) { Found(f, true); });
        way_ = Way{how, first, {}};
        AfterPress([&] { ui::Dispatch(first); });
    }
    // A window reached again another way is searched again (its buttons
    // may lead elsewhere from there), never twice on one way.
    void Found(ui::TForm& form, bool modal) {
        if (&form == ui::Application->MainForm()) return;
        for (const auto& step : way_.inside)
            if (step.form == form.ClassName()) return;
        if (known_.insert(&form).second) {
            windows_.push_back({&form, way_, modal, {}});
        } else {
            for (Window& w : windows_)
                if (w.form == &form && w.others.size() < 12) w.others.push_back(way_);
        }
        std::vector<ui::TControl*> buttons;
        EachControl(form, [&](ui::TControl& c) {
            if (PressedInSearch(c)) buttons.push_back(&c);
        });
        ChooseFirst(form);
        for (ui::TControl* b : buttons) {
            if (!b->Reachable()) continue;
            const Way outer = way_;
            way_.how += " > " + form.ClassName() + " \"" + Utf8(b->Caption()) + "\"";
            way_.inside.push_back({form.ClassName(), b, ChoiceIn(form)});
            AfterPress([b] { b->UserClick(); });
            way_ = outer;
        }
    }
    // Notes the windows a press showed beside the one in front.
    void AfterPress(const std::function<void()>& press) {
        std::set<ui::TForm*> up;
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible()) up.insert(f);
        press();
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible() && !up.count(f) && !f->InModal()) {
                Found(*f, false);
                ui::Dispatch([f] { f->Hide(); });
            }
    }

    // ---- pressing

    // One press in a run of the window opened its way (Before first, then
    // Press measured); false in Reached when the way did not lead there.
    Effect PressIn(const Window& w, ui::TControl& control, bool& reached, const std::function<void()>& press,
                   const std::function<void()>& before = {}) {
        return PressIn(w.form, w.way, w.modal, control, reached, press, before);
    }
    Effect PressIn(ui::TForm* form, const Way& way, bool modal, ui::TControl& control, bool& reached,
                   const std::function<void()>& press, const std::function<void()>& before = {}) {
        WalkHost& h = NewHost();
        Effect effect;
        reached = false;
        auto script = [&](ui::TForm& f) {
            if (before) ui::Dispatch(before);
            reached = control.Reachable();
            if (!reached) return;
            effect = observer_->Measure(h, press, &control, [&] { return f.ModalResult != ui::mrNone || !f.Visible(); });
            if (f.InModal() && f.ModalResult == ui::mrNone) f.ModalResult = ui::mrCancel;
        };
        for (const Step& step : way.inside)
            h.OnModal(step.form, [step](ui::TForm&) {
                step.choose();
                step.control->UserClick();
            });
        if (modal) h.OnModal(form->ClassName(), script);
        try {
            ui::Dispatch(way.first);
        } catch (const ui::ETestScriptError& e) {
            effect.raised.push_back(std::string("script: ") + e.what());
        }
        if (!modal && form->Visible()) {
            script(*form);
            ui::Dispatch([&] { form->Hide(); });
        }
        return effect;
    }
    // One press on a window that stays up, Scene setting it first.
    Effect PressUp(ui::TControl& control, bool& reached, const std::function<void()>& press,
                   const std::function<void()>& scene, const std::function<void()>& before = {}) {
        WalkHost& h = NewHost();
        ui::Dispatch(scene);
        if (before) ui::Dispatch(before);
        reached = control.Reachable();
        if (!reached) return {};
        return observer_->Measure(h, press, &control);
    }

    // Every button of a window, each pressed in a run of its own; one that
    // does nothing is pressed again with something chosen in its window.
    // Open(control, press, before) runs the press where the window stands.
    using Opener = std::function<Effect(ui::TControl&, bool&, const std::function<void()>&, const std::function<void()>&)>;
    void PressButtons(const std::string& program, ui::TWinControl& where, const std::string& context, const Opener& open,
                      const std::vector<Opener>& others = {}) {
        std::vector<ui::TControl*> buttons;
        EachControl(where, [&](ui::TControl& c) {
            if (IsButton(c)) buttons.push_back(&c);
        });
        ui::TForm& form = where.Kind() == ui::ControlKind::Form ? static_cast<ui::TForm&>(where) : *where.ParentForm();
        for (ui::TControl* b : buttons) {
            Row row{program + " " + form.ClassName() + "." + b->Name + context, b->Caption(), {}};
            if (!HasHandler(*b)) {
                // A button the window keeps hidden is out of the doctor's reach.
                row.kind = Hidden(*b) ? Row::OutOfReach : Row::NoHandler;
                rows_.push_back(row);
                continue;
            }
            bool reached = false;
            row.effect = open(*b, reached, [b] { b->UserClick(); }, {});
            bool chose = false;
            if (!reached || (row.effect.did.empty() && row.effect.raised.empty())) {
                // As the doctor goes on: the first row or node chosen; for
                // a button still out of reach, a neighbour pressed first
                // (the one that enables it), or the window opened another way.
                std::vector<std::function<void()>> befores = {[&form] { ChooseFirst(form); }};
                if (!reached && b->Parent())
                    for (ui::TControl* n : b->Parent()->Controls())
                        if (n != b && IsButton(*n) && HasHandler(*n) && n->Caption() != "Закрыть")
                            befores.push_back([&form, n] {
                                ChooseFirst(form);
                                n->UserClick();
                            });
                std::vector<const Opener*> ways = {&open};
                if (!reached)
                    for (const Opener& o : others) ways.push_back(&o);
                for (const Opener* o : ways) {
                    for (const auto& before : befores) {
                        bool reachedAgain = false;
                        Effect again = (*o)(*b, reachedAgain, [b] { b->UserClick(); }, before);
                        if (!reachedAgain) continue;
                        row.effect = again;
                        chose = reached = true;
                        break;
                    }
                    if (chose) break;
                }
            }
            if (!reached) {
                row.kind = Row::OutOfReach;
            } else if (!row.effect.did.empty() || !row.effect.raised.empty()) {
                row.kind = chose ? Row::ActedOnAChoice : Row::Acted;
            } else {
                // Rows chosen and ticked (what "Удалить" acts on), then
                // chosen and not ticked (what "Выделить все" acts on), then
                // the fields emptied (what a button that fills one acts on).
                for (const int variant : {0, 1, 2}) {
                    Effect again = open(*b, reached, [b] { b->UserClick(); },
                                        [&form, variant] { ChooseSomethingIn(form, variant == 0, variant == 2); });
                    // Faults of the made-up choice are told, not counted.
                    if (!again.raised.empty()) again.did.push_back("raised " + again.raised.front());
                    again.raised.clear();
                    row.effect = again;
                    if (!again.did.empty()) break;
                }
                row.kind = row.effect.did.empty() ? Row::Silent : Row::ActedOnAChoice;
            }
            rows_.push_back(row);
        }
    }
    // Every tab of the window's page controls but the one shown, each chosen.
    void PressTabs(const std::string& program, ui::TForm& form, const std::string& context, const Opener& open) {
        std::vector<ui::TPageControl*> pages;
        EachControl(form, [&](ui::TControl& c) {
            if (c.Kind() == ui::ControlKind::PageControl) pages.push_back(static_cast<ui::TPageControl*>(&c));
        });
        for (ui::TPageControl* p : pages)
            for (int i = 0; i < p->PageCount(); ++i) {
                ui::TTabSheet* tab = p->Pages(i);
                if (!tab->TabVisible()) continue;
                Row row{program + " " + form.ClassName() + "." + tab->Name + context, tab->Caption(), {}};
                bool reached = false, before = false;
                int shown = -1;
                row.effect = open(*p, reached, [p, i, &shown, &before] {
                    // The tab shown already, or one the window hides as it opens.
                    before = p->ActivePageIndex() == i || !p->Pages(i)->TabVisible();
                    p->UserSelectPage(i);
                    shown = p->ActivePageIndex();
                }, {});
                if (reached && shown == i && !before) row.effect.did.push_back("shows its page");
                row.kind = !reached || before ? Row::OutOfReach : row.effect.did.empty() ? Row::Silent : Row::Acted;
                rows_.push_back(row);
            }
    }
    // The paths of a tree's nodes down to Depth (roots 0) as it stands;
    // with Every false, below the roots only the first node's children.
    // A node is chosen before its children are read (a year lists its
    // entries when chosen).
    static std::vector<std::vector<std::string>> TreePaths(ui::TTreeView& tree, int depth, bool every) {
        std::vector<std::vector<std::string>> paths;
        std::function<void(ui::TTreeNode*, std::vector<std::string>)> collect = [&](ui::TTreeNode* n,
                                                                                     std::vector<std::string> path) {
            for (bool firstOne = true; n; n = n->getNextSibling(), firstOne = false) {
                std::vector<std::string> p = path;
                p.push_back(n->Text());
                paths.push_back(p);
                if (static_cast<int>(p.size()) <= depth && (every || firstOne)) {
                    tree.UserClickNode(tree.FindPath(p));
                    if (ui::TTreeNode* again = tree.FindPath(p); again && again->Count() > 0) collect(again->Item(0), p);
                    // The choice may have rebuilt the siblings: go on from this one.
                    n = tree.FindPath(p);
                    if (n == nullptr) return;
                }
            }
        };
        ui::Dispatch([&] { collect(tree.Items().GetFirstNode(), {}); });
        return paths;
    }
    // Each node of Paths chosen afresh from the top. A press whose only
    // change is the tree's own selection did nothing.
    void PressNodes(const std::string& program, ui::TTreeView& tree, const std::vector<std::vector<std::string>>& paths,
                    const std::string& context, const Opener& open) {
        ui::TForm& form = *tree.ParentForm();
        for (const auto& path : paths) {
            std::string key = program + " " + form.ClassName() + "." + tree.Name + context + " node";
            for (const std::string& t : path) key += " / " + Utf8(t);
            Row row{key, "", {}};
            bool reached = false;
            row.effect = open(tree, reached, [&] { ChoosePath(tree, path); }, {});
            if (reached && row.effect.did.empty() && row.effect.raised.empty()) {
                // A group opens its branch on a double click.
                bool opened = false;
                Effect again = open(tree, reached, [&] {
                    ChoosePath(tree, path);
                    ui::TTreeNode* node = tree.FindPath(path);
                    if (node == nullptr || !node->HasChildren()) return;
                    const bool was = node->Expanded();
                    tree.UserDblClickNode(node);
                    node = tree.FindPath(path);
                    opened = node && node->Expanded() != was;
                }, {});
                if (opened) again.did.push_back("opens its branch");
                row.effect = again;
            }
            row.kind = !reached ? Row::OutOfReach : row.effect.did.empty() ? Row::Silent : Row::Acted;
            rows_.push_back(row);
        }
    }
    // The links of the page Scene leaves in Browser.
    static std::vector<web::Link> LinksOf(ui::TWebBrowser& browser, const std::function<void()>& scene) {
        ui::Dispatch(scene);
        try {
            return web::PageReader(browser).Links();
        } catch (const std::exception&) {
            return {};
        }
    }
    // Each link clicked from the page it stands on, which the opener shows.
    void PressLinks(const std::string& program, ui::TWebBrowser& browser, const std::vector<web::Link>& links,
                    const std::string& context, const Opener& open) {
        ui::TForm& form = *browser.ParentForm();
        const std::string page = web::UrlToPath(browser.LocationURL());
        const std::string name = page.substr(page.find_last_of('\\') + 1);
        for (const web::Link& link : links) {
            Row row{program + " " + form.ClassName() + context + " " + Utf8(name) + " link " + Utf8(link.href), link.text, {}};
            bool reached = false;
            row.effect = open(browser, reached, [&] { web::PageReader(browser).Click(link); }, {});
            row.kind = !reached ? Row::OutOfReach : row.effect.did.empty() ? Row::Silent : Row::Acted;
            rows_.push_back(row);
        }
    }

    // Every found window: its tabs, buttons, tree nodes (roots and the
    // first one's children) and the links of the page it shows, each in a
    // run of its own.
    void PressEveryWindow(const std::string& program, const std::set<ui::TForm*>& apart = {}) {
        for (const Window& w : windows_)
            if (!apart.count(w.form)) PressWindow(program, w, "");
    }
    void PressWindow(const std::string& program, const Window& w, const std::string& context) {
        {
            const Opener in = [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                                  const std::function<void()>& before) { return PressIn(w, c, reached, press, before); };
            std::vector<Opener> others;
            for (const Way& way : w.others)
                others.push_back([&w, &way, this](ui::TControl& c, bool& reached, const std::function<void()>& press,
                                                  const std::function<void()>& before) {
                    return PressIn(w.form, way, w.modal, c, reached, press, before);
                });
            PressTabs(program, *w.form, context, in);
            PressButtons(program, *w.form, context, in, others);
            std::vector<ui::TTreeView*> trees;
            std::vector<ui::TWebBrowser*> browsers;
            EachControl(*w.form, [&](ui::TControl& c) {
                if (auto* tree = dynamic_cast<ui::TTreeView*>(&c)) trees.push_back(tree);
                if (c.Kind() == ui::ControlKind::WebBrowser) browsers.push_back(static_cast<ui::TWebBrowser*>(&c));
            });
            for (ui::TTreeView* tree : trees) {
                // The tree as the window shows it when opened.
                std::vector<std::vector<std::string>> paths;
                bool reached = false;
                PressIn(w, *tree, reached, [&] { paths = TreePaths(*tree, 1, false); });
                PressNodes(program, *tree, paths, context, in);
            }
            for (ui::TWebBrowser* browser : browsers) {
                // The links of the page the window shows when opened.
                std::vector<web::Link> links;
                bool reached = false;
                PressIn(w, *browser, reached, [&] {
                    try {
                        links = web::PageReader(*browser).Links();
                    } catch (const std::exception&) {
                    }
                });
                PressLinks(program, *browser, links, context, in);
            }
        }
    }

    // The walk's table, and what it must not hold: a message that is not
    // Russian, something raised that is not listed, a button without a
    // handler or a control that does nothing that the program is not
    // specified to leave so, listed with the reason.
    void Check(const std::map<std::string, const char*>& silent, const std::map<std::string, const char*>& raises) {
        const bool print = std::getenv("WB_WALK_PRINT") != nullptr;
        int acted = 0;
        for (const Row& r : rows_) {
            std::string did;
            for (const std::string& d : r.effect.did) did += (did.empty() ? "" : "; ") + d;
            if (print) {
                std::printf("%s \"%s\"%s: %s\n", r.key.c_str(), Utf8(r.label).c_str(), KindText(r.kind), did.c_str());
                for (const std::string& e : r.effect.raised) std::printf("    raised: %s\n", e.c_str());
            }
            EXPECT_TRUE(r.effect.notRussian.empty()) << r.key << " showed " << r.effect.notRussian.front();
            if (!r.effect.raised.empty()) {
                EXPECT_TRUE(Listed(raises, r.key)) << r.key << " \"" << Utf8(r.label) << "\" raised " << r.effect.raised.front();
            }
            if (r.kind == Row::Silent || r.kind == Row::NoHandler) {
                EXPECT_TRUE(Listed(silent, r.key)) << r.key << " \"" << Utf8(r.label) << "\" does nothing" << KindText(r.kind);
            }
            acted += r.kind == Row::Acted || r.kind == Row::ActedOnAChoice;
        }
        EXPECT_GT(acted, 100);
    }

    // Every card by its folder, in whichever registry it is, with the
    // entries it holds; the card in work by its working copy.
    std::map<std::string, int> Cards() const {
        std::map<std::string, int> cards;
        const fs::path native = sys::NativePath(root.Path());
        std::error_code ec;
        auto entries = [&](const fs::path& card) {
            int n = 0;
            for (auto it = fs::recursive_directory_iterator(card, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
                n += it->path().filename() == "date.txt";
            return n;
        };
        for (const char* registry : {"Client/Patient", "Client/Archives", "recicl"})
            for (const auto& card : fs::directory_iterator(native / registry, ec))
                if (fs::exists(card.path() / "database.txt")) cards[card.path().filename().string()] = entries(card.path());
        cards["working copy"] = entries(native / "Basehtm");
        return cards;
    }
    void ExpectNoCardLost() const {
        const std::map<std::string, int> after = Cards();
        for (const auto& [card, entries] : before_) {
            const auto now = after.find(card);
            ASSERT_NE(now, after.end()) << "card " << card << " is gone";
            EXPECT_GE(now->second, entries) << "card " << card << " lost entries";
        }
    }

    testsupport::DataRoot root;
    std::optional<WalkHost> host_;
    std::optional<Observer> observer_;
    std::vector<Window> windows_;
    std::set<ui::TForm*> known_;
    Way way_;
    std::vector<Row> rows_;
    std::map<std::string, int> before_;
    bench::DistrictSummary district_;
};

// ---- the workstation

// The row of the patients list whose card is in work, and the card in work
// of the walk: the district's active card unless a walk of a kind of
// document it lacks took another.
int g_inWork = -1;
int g_activeRow = -1;

// The card of Row taken into work (as "Редактировать" takes it) and the
// workspace on screen over it, its tree shown.
void InWork(int row) {
    using namespace wardbook;
    if (g_inWork != row) {
        Form1->PageControl1.UserSelectPage(0);
        Form1->CheckListBox1.UserClickItem(row);
        Form1->ActLoadFile();
        Form4->ActLoadTW();
        g_inWork = row;
    }
    if (!Form4->Visible()) Form4->Show();
    if (!Form4->TreeView1.Visible()) Form4->ToolButton159.UserClick();
}
void Workspace() { InWork(g_activeRow); }

// The windows the walk reaches by no press, and why.
const std::map<std::string, const char*> kWorkstationUnreached = {
    // The document forms hold the records whose pages the workspace shows;
    // the doctor works on those pages (walked as the workspace's links).
    {"TForm110", "holds the visit record"},
    {"TForm10", "holds the records of the commissions"},
    {"TForm15", "holds the dispensary control card"},
    {"TForm24", "holds the outpatient coupon"},
    {"TForm25", "holds the regional coupon"},
    {"TForm9", "the busy window: up while a long run goes, closed by it"},
    {"TForm54", "the visit page carries no link to the regime popup"},
    {"TForm32", "no button or link opens the card export"},
};

// The walk's reasons for the controls that do nothing where the doctor
// presses them, all as the programs are specified.
const std::map<std::string, const char*> kWorkstationSilent = {
    {"wardbook TForm4 [Операции / Операция №1 / Описание операции] tmp_1.htm link y^0^",
     "the banner of the operation's description opens no editor"},
    {"wardbook TForm4 [Операции / Операция №1 / Предоперационный эпикриз] tmp_1.htm link z^*",
     "every link of the preoperative epicrisis but its date opens no editor"},
    {"wardbook TForm4 [Карты и талоны / Диспансерного наблюдения / * link аг^18^",
     "the control card's links 15, 16, 18 and 19 open no editor"},
    {"wardbook TForm31.TreeView1 node / Выписки / *", "a year without discharge papers lists nothing"},
    {"wardbook TForm31.TreeView1 node / Справка", "the tree's \"Справка\" node does nothing"},
    {"wardbook TForm19.ToolButton33", "the import copies nothing before another doctor's store is connected"},
    {"wardbook TForm19.ToolButton35", "the import copies nothing before another doctor's store is connected"},
    {"wardbook TForm19.ToolButton8", "the import copies nothing before another doctor's store is connected"},
    {"wardbook TForm72.ToolButton33", "the import copies nothing before another doctor's store is connected"},
    {"wardbook TForm72.ToolButton8", "the import copies nothing before another doctor's store is connected"},
    {"wardbook TForm72.ToolButton3", "a fresh store holds no common template to insert"},
    {"wardbook TForm73.ToolButton2", "\"Удалить\" of the address list runs no command"},
    {"wardbook TForm73.ToolButton4", "\"Добавить\" of the address list runs no command"},
};
// What a press raises that the doctor is told in Russian, and why.
const std::map<std::string, const char*> kWorkstationRaises = {
};

TEST_F(ControlWalk, EveryButtonTabNodeAndLinkOfTheWorkstation) {
    using namespace wardbook;
    CreateForms();
    Start();
    g_inWork = -1;
    g_activeRow = district_.activeLine;
    // The card in work taken into work, given an operation in the
    // operations' navigator and closed once, so that its pages are there;
    // the workspace then stays up over it.
    host_->OnModal("TForm66", [](ui::TForm&) {
        Form66->MonthCalendar1.UserSelectDate(sys::EncodeDate(2025, 3, 5));
        Form66->ToolButton2.UserClick();  // "Добавить"
        Form66->ToolButton1.UserClick();
    });
    ui::Dispatch([] {
        Form1->Show();
        Form1->ToolButton12.UserClick();
        Workspace();
        Form4->ToolButton3.UserClick();  // "Операции"
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath({"Медицинская карта"}));
        Form4->ToolButton507.UserClick();
        Form4->WriteClosingFiles();
    });
    ASSERT_TRUE(host_->UnusedScripts().empty());
    ui::TTreeView& tree = Form4->TreeView1;

    // The windows, from the workspace first (its buttons, its tree, the
    // links of each kind of document's page, on the card in work or, for
    // a kind it lacks, the first card with one), then from the main window.
    std::vector<ui::TControl*> buttons;
    EachControl(*Form4, [&](ui::TControl& c) {
        if (PressedInSearch(c)) buttons.push_back(&c);
    });
    for (ui::TControl* b : buttons)
        Search("рабочее окно \"" + Utf8(b->Caption()) + "\"", [b] {
            Workspace();
            b->UserClick();
        });
    struct Page {
        int row;
        std::vector<std::string> path;
    };
    std::vector<Page> pages;
    std::set<std::vector<std::string>> kinds;
    std::vector<int> rows = {g_activeRow};
    for (int r = 0; r < Form1->CheckListBox1.Count(); ++r)
        if (r != g_activeRow) rows.push_back(r);
    for (const int row : rows) {
        std::vector<std::vector<std::string>> paths;
        ui::Dispatch([&] {
            InWork(row);
            paths = WorkspacePaths();
        });
        std::set<std::vector<std::string>> here;
        for (const auto& path : paths) {
            const std::vector<std::string> kind(path.begin(), path.begin() + std::min<size_t>(path.size(), 2));
            if (path.size() < 3 ? row != g_activeRow : kinds.count(kind) != 0) continue;
            if (path.size() >= 3) here.insert(kind);
            pages.push_back({row, path});
        }
        kinds.insert(here.begin(), here.end());
    }
    for (const Page& page : pages) {
        std::string where = "рабочее окно, дерево";
        for (const std::string& t : page.path) where += " / " + Utf8(t);
        const auto choose = [&tree, page] {
            InWork(page.row);
            ChoosePath(tree, page.path);
        };
        Search(where, choose);
        for (const web::Link& link : LinksOf(Form4->WebBrowser1, choose))
            Search(where + ", ссылка " + Utf8(link.href), [choose, link] {
                choose();
                web::PageReader(Form4->WebBrowser1).Click(link);
            });
    }
    ui::Dispatch([] {
        Workspace();
        Form4->Hide();
    });
    for (int tab = 0; tab < Form1->PageControl1.PageCount(); ++tab) {
        std::vector<ui::TControl*> own;
        EachControl(*Form1->PageControl1.Pages(tab), [&](ui::TControl& c) {
            if (PressedInSearch(c)) own.push_back(&c);
        });
        for (ui::TControl* b : own)
            Search("главное окно \"" + Utf8(b->Caption()) + "\"", [tab, b] {
                Form1->PageControl1.UserSelectPage(tab);
                b->UserClick();
                Form1->PageControl1.UserSelectPage(0);
            });
    }
    for (ui::TControl* b : Form1->ToolBar1.Controls())
        if (PressedInSearch(*b) && b != &Form1->ToolButton2)
            Search("главное окно \"" + Utf8(b->Caption()) + "\"", [b] { b->UserClick(); });
    for (ui::TForm* form : ui::Application->Forms()) {
        if (form == Form1 || form == Form4) continue;
        EXPECT_NE(known_.count(form) != 0, kWorkstationUnreached.count(form->ClassName()) != 0)
            << form->ClassName() << (known_.count(form) ? " is reached after all" : " is reached by no press");
    }

    PressEveryWindow("wardbook");

    // The workspace, up over the card in work: its buttons, the tree and
    // the links of every kind of document's page.
    const Opener workspace = [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                                 const std::function<void()>& before) { return PressUp(c, reached, press, Workspace, before); };
    PressButtons("wardbook", *Form4, "", workspace);
    std::vector<std::vector<std::string>> nodes;
    ui::Dispatch([&] {
        Workspace();
        nodes = TreePaths(tree, 3, true);
    });
    PressNodes("wardbook", tree, nodes, "", workspace);
    for (const Page& page : pages) {
        std::string context = " [";
        for (const std::string& t : page.path) context += (context.size() > 2 ? " / " : "") + Utf8(t);
        context += "]";
        const auto scene = [&tree, page] {
            InWork(page.row);
            ChoosePath(tree, page.path);
        };
        PressLinks("wardbook", Form4->WebBrowser1, LinksOf(Form4->WebBrowser1, scene), context,
                   [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                       const std::function<void()>& before) { return PressUp(c, reached, press, scene, before); });
    }
    ui::Dispatch([] {
        Workspace();
        Form4->Hide();
    });

    // The main window last: its tabs, the links of the page of the card in
    // work, the toolbar's buttons with that card chosen, then each tab's
    // buttons (whose moves change the registries).
    const auto listed = [] {
        if (Form1->CheckListBox1.Count() == 0) Form1->ToolButton12.UserClick();
    };
    const Opener main = [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                            const std::function<void()>& before) { return PressUp(c, reached, press, listed, before); };
    PressTabs("wardbook", *Form1, "", main);
    const std::string active = district_.activeFolder;
    const auto cardPage = [listed, active] {
        Form1->PageControl1.UserSelectPage(0);
        listed();
        Form1->CheckListBox1.UserClickItem(Form1->ListBox10.Items().IndexOf(active));
    };
    const Opener onCard = [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                              const std::function<void()>& before) { return PressUp(c, reached, press, cardPage, before); };
    PressLinks("wardbook", Form1->WebBrowser1, LinksOf(Form1->WebBrowser1, cardPage), "", onCard);
    PressButtons("wardbook", Form1->ToolBar1, "", onCard);
    for (int tab = 0; tab < Form1->PageControl1.PageCount(); ++tab)
        PressButtons("wardbook", *Form1->PageControl1.Pages(tab), "",
                     [&, tab](ui::TControl& c, bool& reached, const std::function<void()>& press,
                              const std::function<void()>& before) {
                         return PressUp(c, reached, press, [&, tab] {
                             listed();
                             Form1->PageControl1.UserSelectPage(tab);
                         }, before);
                     });

    Check(kWorkstationSilent, kWorkstationRaises);
    ExpectNoCardLost();
}

// ---- the analytics program

// Two periods in every kind's list, as the doctor left them.
void WritePeriods(const std::string& code) {
    const std::string folder = tallyscope::PeriodListFolder(code);
    sys::ForceDirectories(folder);
    sys::TStringList{"01.01.24", "01.01.25"}.SaveToFile(folder + "\\0.txt");
    sys::TStringList{"31.12.24", "31.03.25"}.SaveToFile(folder + "\\1.txt");
}

// The kind of report chosen in the main window's tree.
void ChooseKind(const std::string& treeText) {
    const ui::TTreeNodes& items = tallyscope::Form1->TreeView1.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items[i]->Text() == treeText) tallyscope::Form1->TreeView1.UserClickNode(items[i]);
}

// The selection editor as "Выборка" opens it for a kind, its two periods there.
Way EditorOf(const tallyscope::TReportKind& kind) {
    const std::string code = kind.code, text = kind.treeText;
    return Way{"\"" + Utf8(text) + "\", \"Выборка\"", [code, text] {
        WritePeriods(code);
        tallyscope::Form1->Show();
        ChooseKind(text);
        tallyscope::Form1->ToolButton2.UserClick();
    }, {}};
}

const std::map<std::string, const char*> kAnalyticsUnreached = {
    {"TForm3", "the busy window: up while a report runs, closed by it"},
};
const std::map<std::string, const char*> kAnalyticsSilent = {
    {"tallyscope TForm10.ToolButton4", "\"Экспорт базы\" has no action"},
};
const std::map<std::string, const char*> kAnalyticsRaises = {
};

TEST_F(ControlWalk, EveryButtonTabNodeAndLinkOfTheAnalyticsProgram) {
    using namespace tallyscope;
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    CreateForms();
    Start();
    ui::Dispatch([] { Form1->Show(); });
    // The official forms made over both periods, so that their database
    // windows hold tables.
    for (const char* code : {"ik", "po", "vp"}) {
        WalkHost& h = NewHost();
        h.OnModal("TForm2", [](ui::TForm&) {
            Form2->CheckListBox1.UserToggle(0);
            Form2->CheckListBox1.UserToggle(1);
            Form2->ToolButton1.UserClick();  // "Создать документы"
        });
        ui::Dispatch(EditorOf(*FindKindByCode(code)).first);
        ASSERT_TRUE(h.UnusedScripts().empty()) << code;
    }
    // The windows: the selection editor of every kind, and what its
    // buttons open for that kind with its first period chosen.
    for (const TReportKind& kind : ReportKindTable()) Search(EditorOf(kind).how, EditorOf(kind).first);
    for (ui::TForm* form : ui::Application->Forms()) {
        if (form == Form1) continue;
        EXPECT_NE(known_.count(form) != 0, kAnalyticsUnreached.count(form->ClassName()) != 0)
            << form->ClassName() << (known_.count(form) ? " is reached after all" : " is reached by no press");
    }
    // Every window, the selection editor once for each kind.
    PressEveryWindow("tallyscope", {Form2});
    for (const TReportKind& kind : ReportKindTable())
        PressWindow("tallyscope", Window{Form2, EditorOf(kind), true, {}}, std::string(" [") + kind.code + "]");

    // The main window: its buttons with a kind chosen, every node of its
    // tree and the links of each kind's page.
    const auto scene = [] {
        Form1->Show();
        if (!Form1->TreeView1.Visible()) Form1->ToolButton1.UserClick();
        ChooseKind("Форма №1 - ВОП");
    };
    const Opener main = [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                            const std::function<void()>& before) { return PressUp(c, reached, press, scene, before); };
    std::vector<std::vector<std::string>> nodes;
    ui::Dispatch([&] {
        scene();
        nodes = TreePaths(Form1->TreeView1, 1, true);
    });
    PressNodes("tallyscope", Form1->TreeView1, nodes, "", main);
    for (const TReportKind& kind : ReportKindTable()) {
        const std::string text = kind.treeText;
        const auto page = [scene, text] {
            scene();
            ChooseKind(text);
        };
        PressLinks("tallyscope", Form1->WebBrowser1, LinksOf(Form1->WebBrowser1, page), std::string(" [") + kind.code + "]",
                   [&](ui::TControl& c, bool& reached, const std::function<void()>& press,
                       const std::function<void()>& before) { return PressUp(c, reached, press, page, before); });
    }
    PressButtons("tallyscope", *Form1, "", main);

    Check(kAnalyticsSilent, kAnalyticsRaises);
    sys::SetExecutableFolderForTests(root.Path());
}

}  // namespace
