// manual-pictures: every window of both programs shown under the Qt host
// (offscreen) on a data folder with a small district, and grabbed to the
// pictures of the doctor's manual. Run by scripts/manual-pictures, which
// lays out the data folder; whatever forms the programs create when it runs
// get a picture, so the manual follows the program.
//
//   manual-pictures --data=DIR --out=DIR [--cards=N] [--seed=S] [--only=wardbook_TForm4,...] [--list]
//
// With --cards it first writes a district of N cards with documents of the
// last two years into the data folder (its sample card goes).
// Pictures are named <program>_<form class>.png; a few extra ones show a
// window in a second state (<program>_<form class>_<what>.png). With --list
// it prints one line per form (program, class, caption) and grabs nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/district.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/system/workspace_paths.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

namespace fs = std::filesystem;
using systemtest::ChooseLastEntry;
using systemtest::ChoosePath;
using systemtest::WorkspacePaths;

std::string Utf8(const std::string& cp1251) { return sys::Cp1251ToUtf8(cp1251); }

// The Qt host with nobody at the keyboard: a message is noted (once) and
// answered with its last button (no, cancel), a modal run ends at once, a
// dialog is cancelled and nothing is opened outside.
class PictureHost : public qthost::QtHost {
public:
    PictureHost() {
        ExternalOpener = [](const QUrl&) { return true; };
    }
    int MessageBox(const ui::MessageRequest& r) override {
        if (told_.insert(r.text).second)
            std::fprintf(stderr, "manual-pictures: message \"%s\"\n", Utf8(r.text).c_str());
        if (r.buttons & ui::mbCancel) return ui::mrCancel;
        if (r.buttons & ui::mbNo) return ui::mrNo;
        return ui::mrOk;
    }
    // A modal run shows its window (not modal) to OnModalRun, which may
    // grab it as the doctor meets it, filled by its opener, and then ends.
    void RunModal(ui::TForm& form) override {
        if (OnModalRun && form.InModal()) {
            QtHost::FormShown(form);
            OnModalRun(form);
        }
        form.AbandonModalRun();
    }
    std::function<void(ui::TForm&)> OnModalRun;
    bool RunDialog(ui::TCommonDialog&) override { return false; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return true; }

private:
    std::set<std::string> told_;
};

void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until every browser of the window has loaded its page (at most two
// minutes, so that a slow machine still grabs whole pages).
void WaitForPages(QWidget* window) {
    Pump(300);
    QElapsedTimer clock;
    clock.start();
    auto loading = [window] {
        for (QWebEngineView* v : window->findChildren<QWebEngineView*>())
            if (v->isVisible() && v->page() && v->page()->isLoading()) return true;
        return false;
    };
    while (loading() && clock.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Pump(400);
}

// The pictures travel with every installation: a window holds few colours,
// so a palette of 256 (the commonest ones, the rest to the nearest) keeps
// them as they look at a third of the size.
QImage Palette(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<int, QRgb>> byUse;
    for (const auto& [colour, n] : counts) byUse.push_back({n, colour});
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QVector<QRgb> table;
    for (size_t i = 0; i < byUse.size() && i < 256; ++i) table.push_back(byUse[i].second);
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

class Grabber {
public:
    Grabber(PictureHost& host, std::string out, std::set<std::string> only)
        : host_(host), out_(std::move(out)), only_(std::move(only)) {}

    bool Wanted(const std::string& name) const { return only_.empty() || only_.count(name) != 0; }

    // Shows the form (after Prepare), grabs it as Name and hides it again.
    // Prepare runs even when the picture is not wanted: later ones may
    // build on what it did.
    void Grab(ui::TForm& form, const std::string& name, const std::function<void()>& prepare = {}) {
        if (prepare) ui::Dispatch(prepare);
        if (!Wanted(name)) return;
        ui::Dispatch([&] {
            if (!form.Visible()) form.Show();
        });
        GrabShown(form, name);
        if (&form != ui::Application->MainForm()) ui::Dispatch([&] { form.Hide(); });
        host_.Flush();
        QCoreApplication::processEvents();
    }
    // Grabs the form's window as it stands on screen.
    void GrabShown(ui::TForm& form, const std::string& name) {
        if (!Wanted(name)) return;
        QWidget* window = host_.WindowOf(form, false);
        if (window == nullptr || !window->isVisible()) {
            std::fprintf(stderr, "manual-pictures: %s was not shown\n", name.c_str());
            ++failed_;
            return;
        }
        WaitForPages(window);
        host_.Flush();
        QCoreApplication::processEvents();
        const QImage picture = Palette(window->grab().toImage());
        const std::string path = out_ + "/" + name + ".png";
        if (picture.isNull() || !picture.save(QString::fromStdString(path), "PNG", 0)) {
            std::fprintf(stderr, "manual-pictures: %s could not be written\n", path.c_str());
            ++failed_;
        } else {
            std::printf("%s\n", path.c_str());
            ++grabbed_;
        }
    }
    int Grabbed() const { return grabbed_; }
    int Failed() const { return failed_; }

private:
    PictureHost& host_;
    std::string out_;
    std::set<std::string> only_;
    int grabbed_ = 0, failed_ = 0;
};

// Buttons never pressed in search of a window: they change the doctor's
// data, end a window, or only hide part of one.
bool Pressable(const ui::TControl& c) {
    static const std::set<std::string> kept = {
        "Закрыть", "Удалить", "Удалить строки", "Вставить", "Сохранить", "Обновить", "Обновить строки", "Добавить",
        "Добавить в списки", "В архив", "В корзину", "В пациенты", "Выделить", "Выделить все", "Инвертировать",
        "Создать документы", "Все отчеты", "Создать Web узел", "Экспортировать", "Копировать", "Очистить", "Вверх",
        "Вниз", "Скрыть", "Скрыть список", "Импорт", "Переименовать", "Найти"};
    bool button = false;
    switch (c.Kind()) {
        case ui::ControlKind::Button:
        case ui::ControlKind::SpeedButton:
            button = true;
            break;
        case ui::ControlKind::ToolButton: {
            const auto style = static_cast<const ui::TToolButton&>(c).Style();
            button = style != ui::tbsSeparator && style != ui::tbsDivider;
            break;
        }
        default:
            break;
    }
    return button && !c.Caption().empty() && kept.count(c.Caption()) == 0;
}

// Each window grabbed where the doctor first meets it: the walk presses
// buttons, chooses tree nodes and clicks the links of pages, and every
// window a click opens (in its modal run, filled by its opener, or shown
// beside) is grabbed the first time, then its own buttons are pressed for
// the windows it opens in turn. What opened each is printed.
class OpeningWalk {
public:
    OpeningWalk(PictureHost& host, Grabber& g, std::string program, std::set<ui::TForm*>& done)
        : host_(host), g_(g), program_(std::move(program)), done_(done) {
        host_.OnModalRun = [this](ui::TForm& form) { Opened(form); };
    }
    ~OpeningWalk() { host_.OnModalRun = nullptr; }

    void Press(const std::string& what, const std::function<void()>& click) {
        std::set<ui::TForm*> before;
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible()) before.insert(f);
        const std::string outer = what_;
        what_ = what;
        ui::Dispatch(click);
        // The windows shown beside the one in front, not in a run.
        for (ui::TForm* f : ui::Application->Forms())
            if (f->Visible() && !before.count(f) && !f->InModal()) {
                Opened(*f);
                ui::Dispatch([f] { f->Hide(); });
            }
        what_ = outer;
    }
    void PressButtons(ui::TForm& form, const std::string& where) {
        std::vector<ui::TControl*> buttons;
        Each(form, [&](ui::TControl& c) {
            if (Pressable(c)) buttons.push_back(&c);
        });
        for (ui::TControl* b : buttons)
            if (b->Reachable()) Press(where + " \"" + b->Caption() + "\"", [b] { b->UserClick(); });
    }
    // Every link of the page Show leaves in Browser, each clicked from that page.
    void ClickLinks(ui::TWebBrowser& browser, const std::string& where, const std::function<void()>& show) {
        ui::Dispatch(show);
        std::vector<web::Link> links;
        try {
            links = web::PageReader(browser).Links();
        } catch (const std::exception&) {
            return;
        }
        for (const web::Link& link : links) {
            if (link.href.find("://") != std::string::npos || link.href.rfind("mailto:", 0) == 0) continue;
            Press(where + ", ссылка \"" + link.text + "\"", [&] {
                show();
                web::PageReader(browser).Click(link);
            });
        }
    }

private:
    static void Each(const ui::TWinControl& parent, const std::function<void(ui::TControl&)>& f) {
        for (ui::TControl* c : parent.Controls()) {
            f(*c);
            if (auto* w = dynamic_cast<ui::TWinControl*>(c)) Each(*w, f);
        }
    }
    void Opened(ui::TForm& form) {
        if (done_.count(&form) || &form == ui::Application->MainForm()) return;
        done_.insert(&form);
        const std::string name = program_ + "_" + form.ClassName();
        std::fprintf(stderr, "manual-pictures: %s opens from %s\n", name.c_str(), Utf8(what_).c_str());
        // A picker shown in use, as the doctor first chooses in it: the
        // first node of a tree, the first row of a plain list, where
        // nothing is chosen yet (also what a button acting on a choice needs).
        Each(form, [](ui::TControl& c) {
            if (!c.Reachable()) return;
            if (auto* tree = dynamic_cast<ui::TTreeView*>(&c)) {
                if (tree->Selected() == nullptr && tree->Items().GetFirstNode())
                    tree->UserClickNode(tree->Items().GetFirstNode());
            } else if (c.Kind() == ui::ControlKind::ListBox) {
                auto& list = static_cast<ui::TListBox&>(c);
                if (list.ItemIndex() < 0 && list.Count() > 0) list.UserClickItem(0);
            }
        });
        g_.GrabShown(form, name);
        PressButtons(form, what_ + " > " + form.ClassName());
    }
    PictureHost& host_;
    Grabber& g_;
    std::string program_;
    std::set<ui::TForm*>& done_;
    std::string what_;
};

// The action a form's opener runs to fill it, when the form has one; a
// busy window's bar part of the way.
void RunLoadAction(ui::TForm& form) {
    if (auto* bar = dynamic_cast<ui::TProgressBar*>(form.FindComponent("ProgressBar1"))) bar->SetPosition(40);
    for (const char* name : {"ActLoad", "ActLoadMedcart"})
        if (auto* action = dynamic_cast<ui::TAction*>(form.FindComponent(name))) {
            action->Execute();
            return;
        }
}

// Every form of the program not grabbed already, each shown as its opener
// would fill it where the form has a load action of its own.
void GrabTheRest(Grabber& g, const std::string& program, const std::set<ui::TForm*>& done) {
    for (ui::TForm* form : ui::Application->Forms()) {
        if (done.count(form) || form == ui::Application->MainForm()) continue;
        std::fprintf(stderr, "manual-pictures: %s_%s is opened by no click of the walk\n", program.c_str(),
                     form->ClassName().c_str());
        g.Grab(*form, program + "_" + form->ClassName(), [form] { RunLoadAction(*form); });
    }
}

// The captions of a container's buttons and tabs, in order.
void ListCaptions(const ui::TWinControl& parent, std::string& out) {
    for (const ui::TControl* c : parent.Controls()) {
        const ui::ControlKind k = c->Kind();
        if ((k == ui::ControlKind::Button || k == ui::ControlKind::SpeedButton || k == ui::ControlKind::ToolButton ||
             k == ui::ControlKind::TabSheet || k == ui::ControlKind::CheckBox || k == ui::ControlKind::GroupBox) &&
            !c->Caption().empty())
            out += " [" + Utf8(c->Caption()) + "]";
        if (const auto* w = dynamic_cast<const ui::TWinControl*>(c)) ListCaptions(*w, out);
    }
}

void List(const std::string& program) {
    for (ui::TForm* form : ui::Application->Forms()) {
        std::string captions;
        ListCaptions(*form, captions);
        std::printf("%s\t%s\t%s\t%s\n", program.c_str(), form->ClassName().c_str(), Utf8(form->Caption()).c_str(),
                    captions.c_str());
    }
}

// The registry's card folders by row.
std::vector<std::string> CardFolders() {
    sys::TStringList lines;
    const std::string index = common::ProgramFolder() + "\\Client\\Patient\\bpa.txt";
    if (sys::FileExists(index)) lines.LoadFromFile(index);
    std::vector<std::string> folders;
    for (int i = 0; i < lines.Count(); ++i) {
        sys::TStringList f;
        common::SplitString("|", lines[i], f);
        folders.push_back(f.Count() > 1 ? f[1] : std::string());
    }
    return folders;
}

// The first row whose stored card (or working copy, for the active one)
// holds Relative; -1 when none does.
int RowHolding(const std::function<bool(const fs::path& card)>& holds) {
    const std::vector<std::string> folders = CardFolders();
    const fs::path registry = sys::NativePath(common::ProgramFolder() + "\\Client\\Patient");
    for (size_t i = 0; i < folders.size(); ++i)
        if (!folders[i].empty() && holds(registry / folders[i])) return static_cast<int>(i);
    return -1;
}

// Whether the card has an entry of document type T in some year.
bool HasEntryOfType(const fs::path& card, int t) {
    std::error_code ec;
    for (const auto& year : fs::directory_iterator(card, ec))
        if (fs::exists(year.path() / std::to_string(t) / "0" / "date.txt", ec)) return true;
    return false;
}

// The row of the active card, 0 when none carries the flag.
int ActiveRow() {
    sys::TStringList lines;
    const std::string index = common::ProgramFolder() + "\\Client\\Patient\\bpa.txt";
    if (sys::FileExists(index)) lines.LoadFromFile(index);
    for (int i = 0; i < lines.Count(); ++i) {
        sys::TStringList f;
        common::SplitString("|", lines[i], f);
        if (f.Count() > 6 && f[6] == "1") return i;
    }
    return 0;
}

// The card of that row taken into work, as "Редактировать" takes it.
void CheckOut(int row) {
    if (row < 0) return;
    wardbook::Form1->CheckListBox1.UserClickItem(row);
    wardbook::Form1->ActLoadFile();
}


// An entry of a document type that Holder keeps and whose page the
// workspace shows (the commission's certificates have none).
bool ChooseEntryOf(const std::string& holder) {
    using namespace wardbook;
    for (const ui::TTreeNode* group = Form4->TreeView1.Items().GetFirstNode(); group; group = group->getNextSibling())
        for (int i = 0; i < group->Count(); ++i) {
            const int type = TypeOfNode(group->Item(i)->Text(), group->Text());
            const char* kept = type < 0 || type == 4 || type == 5 ? nullptr : HolderOfType(type);
            if (kept && holder == kept && ChooseLastEntry({group->Text(), group->Item(i)->Text()})) return true;
        }
    return false;
}

// The first operation's description, else the operations node.
void ChooseAnOperation() {
    ui::TTreeView& tree = wardbook::Form4->TreeView1;
    ui::TTreeNode* operations = tree.FindPath({"Операции"});
    if (operations == nullptr) return;
    if (operations->Count() == 0 || operations->Item(0)->Count() < 2) {
        tree.UserClickNode(operations);
        return;
    }
    const std::string first = operations->Item(0)->Text();
    tree.UserClickNode(operations->Item(0));
    tree.UserClickNode(tree.FindPath({"Операции", first})->Item(1));
}

// The first card with a document that Holder keeps; -1 when none has one.
int RowWithDocumentsOf(const char* holder) {
    return RowHolding([holder](const fs::path& card) {
        for (int t = 0; t < 16; ++t)
            if (t != 4 && t != 5 && wardbook::HolderOfType(t) && holder == std::string(wardbook::HolderOfType(t)) &&
                HasEntryOfType(card, t))
                return true;
        return false;
    });
}

int RowOperatedOn() {
    return RowHolding([](const fs::path& card) { return fs::exists(card / "operation.txt"); });
}

// The document forms the doctor never sees: their pictures show their
// documents in the workspace.
const char* const kHiddenHolders[] = {"TForm110", "TForm10", "TForm15", "TForm24", "TForm25"};

void Workstation(PictureHost& host, Grabber& g, const std::string& data, bool list) {
    sys::SetExecutableFolderForTests(data);
    wardbook::CreateForms();
    if (list) return List("wardbook");
    using namespace wardbook;
    std::set<ui::TForm*> done = {Form1, Form4};
    // The active card, the district's largest: every kind of visit.
    const int row = ActiveRow();
    ui::Dispatch([] { Form1->ToolButton12.UserClick(); });
    g.Grab(*Form4, "wardbook_TForm4", [] {
        Form4->ActLoadTW();
        ChooseLastEntry({"Дневниковые записи", "Амбулаторные осмотры"});
    });
    g.Grab(*Form4, "wardbook_TForm4_card", [] {
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath({"Медицинская карта"}));
    });
    for (const char* holder : kHiddenHolders) {
        ui::TForm* form = ui::Application->FindForm(holder);
        if (form == nullptr) continue;
        done.insert(form);
        g.Grab(*Form4, std::string("wardbook_") + holder, [holder] {
            // The first card that has such a document, when the one in work has none.
            Form4->ActLoadTW();
            if (ChooseEntryOf(holder)) return;
            CheckOut(RowWithDocumentsOf(holder));
            Form4->ActLoadTW();
            ChooseEntryOf(holder);
        });
    }
    if (ui::TForm* operations = ui::Application->FindForm("TForm65")) {
        done.insert(operations);
        g.Grab(*Form4, "wardbook_TForm65", [] {
            CheckOut(RowOperatedOn());
            Form4->ActLoadTW();
            ChooseAnOperation();
        });
    }
    // Back on the first card: "Документ" on the card writes its page, the
    // workspace's close the card's other pages; "Обновить" takes them into
    // the card's registry folder, whose page the main window shows.
    ui::Dispatch([row] {
        CheckOut(row);
        Form4->ActLoadTW();
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath({"Медицинская карта"}));
        Form4->ToolButton507.UserClick();
        Form4->WriteClosingFiles();
    });
    g.Grab(*Form1, "wardbook_TForm1", [row] {
        Form1->ToolButton13.UserClick();
        Form1->CheckListBox1.UserClickItem(row);
    });
    // The rest where the doctor opens them: from the workspace's buttons,
    // its tree and the links of every kind of document's page, then from
    // the main window's tabs.
    {
        OpeningWalk walk(host, g, "wardbook", done);
        ui::Dispatch([] {
            Form4->ActLoadTW();
            Form4->Show();
        });
        walk.PressButtons(*Form4, "рабочее окно");
        // The card in work, then for the kinds of document it lacks the
        // cards that hold them.
        std::vector<int> cards = {row};
        for (const char* holder : kHiddenHolders) cards.push_back(RowWithDocumentsOf(holder));
        cards.push_back(RowOperatedOn());
        std::set<std::vector<std::string>> walked;
        for (const int card : cards) {
            if (card < 0) continue;
            ui::Dispatch([card] {
                CheckOut(card);
                Form4->ActLoadTW();
            });
            std::set<std::vector<std::string>> here;
            // Visits first: the field windows are shown as a visit opens them.
            std::vector<std::vector<std::string>> paths = WorkspacePaths();
            std::stable_partition(paths.begin(), paths.end(),
                                  [](const auto& p) { return p[0] == "Дневниковые записи"; });
            for (const std::vector<std::string>& path : paths) {
                const std::vector<std::string> kind(path.begin(), path.begin() + std::min<size_t>(path.size(), 2));
                // Groups and kinds on the card in work; entries of a kind
                // on the first card that has one.
                if (path.size() < 3 ? card != row : walked.count(kind) != 0) continue;
                if (path.size() >= 3) here.insert(kind);
                std::string where = "рабочее окно, дерево";
                for (const std::string& t : path) where += " / " + t;
                walk.Press(where, [&] { ChoosePath(Form4->TreeView1, path); });
                walk.ClickLinks(Form4->WebBrowser1, where, [&] { ChoosePath(Form4->TreeView1, path); });
            }
            walked.insert(here.begin(), here.end());
        }
        ui::Dispatch([row] {
            CheckOut(row);
            Form4->ActLoadTW();
            Form4->Hide();
        });
        for (int tab = 0; tab < Form1->PageControl1.PageCount(); ++tab) {
            ui::Dispatch([tab] { Form1->PageControl1.UserSelectPage(tab); });
            walk.PressButtons(*Form1, "главное окно, вкладка \"" + Form1->PageControl1.Pages(tab)->Caption() + "\"");
        }
        ui::Dispatch([] { Form1->PageControl1.UserSelectPage(0); });
    }
    GrabTheRest(g, "wardbook", done);
}

// Ticks the first rows of a kind's period list in the selection editor and
// presses "Создать документы", as the doctor does.
void RunReport(const std::string& treeText, int rows) {
    using namespace tallyscope;
    Form2->PrepareFor(treeText);
    for (int i = 0; i < rows && i < Form2->CheckListBox1.Count(); ++i) Form2->CheckListBox1.SetChecked(i, true);
    Form2->ToolButton1.UserClick();
}

// The last year and the last quarter as the first two periods of every kind.
void WritePeriods() {
    for (const tallyscope::TReportKind& kind : tallyscope::ReportKindTable()) {
        const std::string folder = tallyscope::ProgramFolder() + "\\Base\\" + kind.code;
        sys::TStringList begins, ends;
        begins.Add("01.01.24");
        ends.Add("31.12.24");
        begins.Add("01.01.25");
        ends.Add("31.03.25");
        sys::ForceDirectories(folder);
        begins.SaveToFile(folder + "\\0.txt");
        ends.SaveToFile(folder + "\\1.txt");
    }
}

void Analytics(PictureHost& host, Grabber& g, const std::string& data, bool list) {
    sys::SetExecutableFolderForTests(data + "\\stat_all\\tallyscope");
    if (!list) WritePeriods();
    tallyscope::CreateForms();
    if (list) return List("tallyscope");
    using namespace tallyscope;
    std::set<ui::TForm*> done = {Form1, Form2};
    const char* const report = "Форма №1 - ВОП";
    const TReportKind* kind = FindKindByTreeText(report);
    auto choose = [](const char* text) {
        const ui::TTreeNodes& items = Form1->TreeView1.Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == text) Form1->TreeView1.UserClickNode(items[i]);
    };
    g.Grab(*Form1, "tallyscope_TForm1", [&] {
        Form1->TreeView1.Items().Item(0)->Expand(true);
        choose(report);
        if (kind && kind->generator) RunReport(report, 2);
        choose(report);
    });
    g.Grab(*Form1, "tallyscope_TForm1_report", [&] {
        // Its table of the attached population, the list hidden to give it room.
        Form1->ToolButton1.UserClick();
        if (kind) Form1->WebBrowser1.Navigate(PeriodReportPagePath(kind->code, 0) + "#cont1");
    });
    g.Grab(*Form2, "tallyscope_TForm2", [&] {
        Form1->ToolButton1.UserClick();
        Form2->PrepareFor(report);
    });
    // The tables of the official forms are there once their reports ran;
    // then the windows the selection editor opens, for every kind, with
    // its first period chosen.
    for (const char* code : {"po", "ik"})
        if (const TReportKind* k = FindKindByCode(code); k && k->generator)
            ui::Dispatch([&] {
                choose(k->treeText);
                RunReport(k->treeText, 2);
            });
    {
        OpeningWalk walk(host, g, "tallyscope", done);
        walk.PressButtons(*Form1, "главное окно");
        for (const TReportKind& k : ReportKindTable()) {
            ui::Dispatch([&] {
                choose(k.treeText);
                Form2->PrepareFor(k.treeText);
                Form2->Show();
                if (Form2->CheckListBox1.Count() > 0) Form2->CheckListBox1.UserClickItem(0);
            });
            walk.PressButtons(*Form2, std::string("редактор выборок \"") + k.treeText + "\"");
            ui::Dispatch([] { Form2->Hide(); });
        }
    }
    GrabTheRest(g, "tallyscope", done);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, out = ".";
    std::set<std::string> only;
    int cards = 0, seed = 1;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--data=", 0) == 0) data = a.substr(7);
        else if (a.rfind("--out=", 0) == 0) out = a.substr(6);
        else if (a.rfind("--cards=", 0) == 0) cards = std::atoi(a.c_str() + 8);
        else if (a.rfind("--seed=", 0) == 0) seed = std::atoi(a.c_str() + 7);
        else if (a.rfind("--only=", 0) == 0) {
            std::string names = a.substr(7);
            for (size_t p = 0; p != std::string::npos;) {
                const size_t c = names.find(',', p);
                only.insert(names.substr(p, c == std::string::npos ? c : c - p));
                p = c == std::string::npos ? c : c + 1;
            }
        } else if (a == "--list") list = true;
        else {
            std::fprintf(stderr, "usage: manual-pictures --data=DIR --out=DIR [--cards=N] [--seed=S] [--only=NAME,...] [--list]\n");
            return 2;
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "manual-pictures: --data names the installed data folder with a district\n");
        return 2;
    }
    if (cards > 0) {
        bench::DistrictOptions o;
        o.cards = cards;
        o.seed = seed;
        o.firstYear = 2024;
        o.endYear = 2025;
        o.endMonth = 4;
        o.endDay = 10;
        o.clear = true;
        bench::MakeDistrict(fs::absolute(data).string(), o);
    }
    data = sys::ProgramPathOf(fs::absolute(data).lexically_normal().string());
    if (!data.empty() && data.back() == '\\') data.pop_back();
    fs::create_directories(out);
    // One day for every picture, so that they change only with the program.
    sys::SetTestClock(sys::EncodeDate(2025, 4, 10) + sys::EncodeTime(10, 30, 0, 0));
    qthost::TestApplication();
    int failed = 0, grabbed = 0;
    for (auto program : {Workstation, Analytics}) {
        PictureHost host;
        Grabber g(host, out, only);
        program(host, g, data, list);
        grabbed += g.Grabbed();
        failed += g.Failed();
        host.CloseAll();
        ui::Application->FreeForms();
    }
    if (!list) std::printf("manual-pictures: %d pictures, %d windows not grabbed\n", grabbed, failed);
    return failed == 0 ? 0 : 1;
}
