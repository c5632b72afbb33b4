// kill-trials: the steps of the workstation that change cards (a visit saved
// through its editor, an add and a delete with renumbering, a check-out and
// "Обновить", the card editor's save, a new card entered, the registry
// rebuild, the workspace's close, an operation saved, a discharge paper filed
// and one deleted with renumbering, moves between the registries and the
// bin's delete), each run in a child process on a
// small generated district and killed (SIGKILL) at a random change on disk
// (the file layer's step hook: a write, half a write, a rename, a folder
// made or removed) or at a random moment. The workstation then starts again
// on what is left, its recovery runs, and every card is checked against what
// it held before the step and what it holds after it (bench/kill_check.h):
// no file half-written, the records the step changes all as before or all
// as after, no entry lost or duplicated, the index pairs parallel, every
// registry's bpa.txt listing its cards, no card in two registries or in
// none, one active card, nothing left in Tmp_keep. Every start takes the
// data folder's lock as the program does: a killed child must leave none.
//
//   kill-trials [--trials=1000] [--seed=1] [--installed=DIR] [--work=DIR]
//               [--sync] [--keep]
//
// --installed is the installed data folder (scripts/make-dist lays it out),
// --work the scratch folder (a new one under /tmp by default, removed at the
// end unless --keep). The file layer's syncs are skipped unless --sync: a
// kill, unlike a power cut, loses nothing the syncs would keep. Exits 1 when
// a record was lost or a check failed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/district.h"
#include "bench/kill_check.h"
#include "common/card_files.h"
#include "common/records.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/operation_form.h"
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/shell/discharge_import.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

#ifndef WB_DIST_DIR
#define WB_DIST_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

struct Settings {
    int trials = 1000;
    std::uint64_t seed = 1;
    std::string installed = WB_DIST_DIR;
    std::string work;
    bool sync = false, keep = false;
};

// ---- trees ------------------------------------------------------------------

using killtrials::Tree;

std::string ReadNative(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the steps may change: everything but the analytics program's folder.
Tree Snapshot(const fs::path& root) {
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (rel == "stat_all" || rel == "district.txt") {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        std::error_code ec;
        if (it->is_directory(ec) && !it->is_symlink(ec)) tree[rel + "/"] = "";
        else tree[rel] = ReadNative(it->path());
    }
    return tree;
}

// Makes the root hold exactly Target again (the analytics folder aside).
void Restore(const fs::path& root, const Tree& target) {
    const Tree now = Snapshot(root);
    for (auto it = now.rbegin(); it != now.rend(); ++it) {  // deepest first
        const auto t = target.find(it->first);
        if (t == target.end()) fs::remove_all(root / it->first);
    }
    for (const auto& [path, bytes] : target) {
        if (path.back() == '/') {
            fs::create_directories(root / path);
            continue;
        }
        const auto n = now.find(path);
        if (n != now.end() && n->second == bytes) continue;
        std::ofstream(root / path, std::ios::binary | std::ios::trunc) << bytes;
    }
}

// ---- the steps ------------------------------------------------------------------

struct Context {
    std::string root;        // program path of the trial root
    std::string busiestYear;  // of the working copy's ambulatory visits
    int visits = 0;           // in that year
    int otherRow = 0;         // a patients row to check out
    std::string otherFolder;  // and its folder
    std::vector<int> movedRows;  // two patients rows that are not the active card's
    bool sync = false;
};
Context g_context;

struct Step {
    const char* name;
    std::function<void(ui::HeadlessHost&)> setup, run;
};

void ShowLastVisit() {
    wardbook::TForm4& w = *wardbook::Form4;
    w.ActLoadTW();
    const std::vector<std::string> year = {"Дневниковые записи", "Амбулаторные осмотры", g_context.busiestYear};
    w.TreeView1.UserClickNode(w.TreeView1.FindPath(year));
    ui::TTreeNode* node = w.TreeView1.FindPath(year);
    if (node && node->Count() > 0) w.TreeView1.UserClickNode(node->Item(node->Count() - 1));
}

void WithNavigator(ui::HeadlessHost& host, std::function<void()> steps) {
    host.OnModal("TForm8", [steps](ui::TForm&) {
        steps();
        wardbook::Form8->ToolButton1.UserClick();
    });
    wardbook::Form4->ToolButton2.UserClick();  // "Дневники"
}

void ShowLastOperation(ui::HeadlessHost& host) {
    // One operation more, so that there is one to save whatever the card held.
    host.OnModal("TForm66", [](ui::TForm&) {
        wardbook::Form66->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 6, 10));
        wardbook::Form66->ToolButton2.UserClick();  // "Добавить"
        wardbook::Form66->ToolButton1.UserClick();
    });
    wardbook::Form4->ToolButton3.UserClick();  // "Операции"
    wardbook::TForm4& w = *wardbook::Form4;
    w.ActLoadTW();
    ui::TTreeNode* operations = w.TreeView1.FindPath({"Операции"});
    if (!operations || operations->Count() == 0) return;
    const std::string last = operations->Item(operations->Count() - 1)->Text();
    if (ui::TTreeNode* part = w.TreeView1.FindPath({"Операции", last, "Описание операции"})) w.TreeView1.UserClickNode(part);
}

std::string OutsidePaper() {
    const std::string paper = g_context.root + "\\outside.htm";
    sys::WriteFileBytes(paper, "<html><body>Выписка из стационара</body></html>");
    return paper;
}

void FileThreePapers() {
    const std::string paper = OutsidePaper();
    for (const char* date : {"01.06.24", "02.06.24", "03.06.24"}) wardbook::FileDischargePaper(paper, "2024", 16, date);
}

void ChooseInTheBin() {
    wardbook::Form1->ActLoadrecicled();
    wardbook::Form1->CheckListBox8.UserToggle(0);
}

// The card editor on the card in work with a field and a disease changed,
// so that both of its files have something to write.
void EditTheCardInWork() {
    wardbook::TForm2& editor = *wardbook::Form2;
    editor.Tag = 0;
    editor.ActLoadMedcart.Execute();
    editor.Edit27.SetText("55-12-34");
    sys::TStringList diseases;
    const std::string file = g_context.root + "\\Basehtm\\ambcart1.txt";
    if (sys::FileExists(file)) diseases.LoadFromFile(file);
    sys::TStringList fields;
    for (int i = 0; i < common::dispensary::kFieldCount; ++i) fields.Add("");
    fields[common::dispensary::kTakenOn] = "14.06.24";
    fields[common::dispensary::kDisease] = "Гипертоническая болезнь";
    fields[common::dispensary::kCode] = "I10";
    diseases.Add(common::JoinDispensaryLine(fields));
    wardbook::Form5->FillDiseases(diseases);
}

// A new card begun as "Новая АК" begins it, its editor filled in.
void BeginANewCard() {
    wardbook::TForm2& editor = *wardbook::Form2;
    editor.Tag = 1;
    wardbook::Form1->ActNew_IB.Execute();
    editor.ActLoadMedcart_New.Execute();
    editor.Edit7.SetText("Новикова");
    editor.Edit8.SetText("Ольга");
    editor.Edit9.SetText("Петровна");
    editor.Edit19.SetText("901");
}

std::vector<Step> Steps() {
    return {
        {"visit save through its editor", [](ui::HeadlessHost&) { ShowLastVisit(); },
         [](ui::HeadlessHost& host) {
             host.OnModal("TForm21", [](ui::TForm&) {
                 wardbook::Form21->Memo1.SetText("кашель\r\nслабость после прогулки");
                 wardbook::Form21->ToolButton1.UserClick();  // "Закрыть" inserts
             });
             wardbook::Form4->WebBrowser1.UserNavigate(g_context.root + "\\Base\\sh_all\\я^6^");
         }},
        {"add", [](ui::HeadlessHost&) { ShowLastVisit(); },
         [](ui::HeadlessHost& host) {
             WithNavigator(host, [] {
                 wardbook::Form8->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 6, 14));
                 wardbook::Form8->ToolButton2.UserClick();  // "Добавить"
             });
         }},
        {"delete with renumbering", [](ui::HeadlessHost&) { ShowLastVisit(); },
         [](ui::HeadlessHost& host) {
             WithNavigator(host, [] {
                 wardbook::Form8->ListBox1.UserClickItem(1);
                 wardbook::Form8->ToolButton4.UserClick();  // "Удалить"
             });
         }},
        {"check-out", [](ui::HeadlessHost&) { wardbook::Form1->ToolButton12.UserClick(); },
         [](ui::HeadlessHost&) { wardbook::Form1->ListBox1.UserDblClickItem(g_context.otherRow); }},
        {"refresh",
         [](ui::HeadlessHost&) {
             // The working copy ahead of the card's stored folder, as after a day's work.
             sys::WriteFileBytes(g_context.root + "\\Basehtm\\ld.txt", "Обновлённый Врач\r\n");
             wardbook::Form1->ToolButton12.UserClick();
         },
         [](ui::HeadlessHost&) { wardbook::Form1->ToolButton13.UserClick(); }},
        {"card editor save", [](ui::HeadlessHost&) { EditTheCardInWork(); },
         [](ui::HeadlessHost&) { ui::Dispatch([] { wardbook::Form2->ToolButton4.Click(); }); }},
        {"new card entered", [](ui::HeadlessHost&) { BeginANewCard(); },
         [](ui::HeadlessHost&) { ui::Dispatch([] { wardbook::Form2->ToolButton4.Click(); }); }},
        {"registry rebuild",
         [](ui::HeadlessHost&) {
             // A name changed in a card's summary (as the card editor does),
             // so that the patients' bpa.txt has a line to change.
             const std::string summary = g_context.root + "\\Client\\Patient\\" + g_context.otherFolder + "\\database.txt";
             std::vector<std::string> lines = sys::SplitLines(sys::ReadFileBytes(summary));
             if (!lines.empty()) lines[0] = "Переименованный Пациент Тестович ";
             sys::WriteFileBytes(summary, sys::JoinLines(lines));
         },
         [](ui::HeadlessHost&) {
             wardbook::Form1->ActSaveFilePatiennt();
             wardbook::Form1->ActSaveFilerecicled();
         }},
        {"workspace close",
         [](ui::HeadlessHost& host) {
             // A visit added first, so that the close has index files to change.
             ShowLastVisit();
             WithNavigator(host, [] {
                 wardbook::Form8->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 6, 13));
                 wardbook::Form8->ToolButton2.UserClick();  // "Добавить"
             });
             host.OnModal("TForm4", [](ui::TForm&) { wardbook::Form4->ToolButton1.UserClick(); });
         },
         [](ui::HeadlessHost&) { wardbook::Form4->ShowModal(); }},
        {"operation save", [](ui::HeadlessHost& host) { ShowLastOperation(host); },
         [](ui::HeadlessHost&) {
             wardbook::Form65->Edit89.SetText("Резекция желудка");
             wardbook::Form65->ToolButton1.UserClick();  // the save
         }},
        {"discharge paper filed", [](ui::HeadlessHost&) { OutsidePaper(); },
         [](ui::HeadlessHost&) {
             ui::Dispatch([] { wardbook::FileDischargePaper(g_context.root + "\\outside.htm", "2024", 17, "04.06.24"); });
         }},
        {"discharge paper delete", [](ui::HeadlessHost&) { FileThreePapers(); },
         [](ui::HeadlessHost&) { ui::Dispatch([] { wardbook::DeleteDischargePaper("2024", 16, 1); }); }},
        {"move into the archive",
         [](ui::HeadlessHost&) {
             wardbook::Form1->ToolButton12.UserClick();
             for (int row : g_context.movedRows) wardbook::Form1->CheckListBox1.UserToggle(row);
         },
         [](ui::HeadlessHost&) { wardbook::Form1->ToolButton16.UserClick(); }},
        {"move back from the bin", [](ui::HeadlessHost&) { ChooseInTheBin(); },
         [](ui::HeadlessHost&) { wardbook::Form1->ToolButton41.UserClick(); }},
        {"the bin's delete", [](ui::HeadlessHost&) { ChooseInTheBin(); },
         [](ui::HeadlessHost&) { ui::Dispatch([] { wardbook::Form1->Actdeleterecicled.Execute(); }); }},
    };
}

// ---- the child processes -----------------------------------------------------

// Counted on the thread that removes what a step set aside too.
std::atomic<int> g_stage{0};
int g_killAt = 0;

void CountStage(const char* step) {
    if (std::strncmp(step, "sync", 4) == 0) return;  // a sync changes nothing a kill leaves
    if (++g_stage == g_killAt) ::raise(SIGKILL);
}

// A child's exit status when the data folder was locked: a copy killed
// before it left its lock behind.
constexpr int kLockedOut = 3;

// The workstation started in this (child) process on the trial root.
ui::HeadlessHost& StartWorkstation() {
    static ui::HeadlessHost* host = new ui::HeadlessHost;
    sys::SetExecutableFolderForTests(g_context.root);
    common::SetInstallationDataRoot("");
    sys::SetTestClock(sys::EncodeDate(2024, 6, 14) + 0.5);
    sys::testing::SetSyncsSkipped(!g_context.sync);
    if (!wardbook::LockDataFolder()) ::_exit(kLockedOut);
    wardbook::CreateForms();
    return *host;
}

bool WriteAllTo(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

struct StepRun {
    bool started = false, killed = false;
    int stages = 0;         // changes on disk the step made (when it ended)
    double seconds = 0;     // how long it took (when it ended)
};

// A child process running Body, which writes what it has to tell into the
// pipe it is given; it never returns into the caller's code.
struct Child {
    pid_t pid;
    int out;  // the pipe's reading end
};

Child Fork(const std::function<void(int)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("no child process");
    if (pid == 0) {
        ::close(fds[0]);
        try {
            body(fds[1]);
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Whether the child ended by SIGKILL.
bool Killed(const Child& child) {
    ::close(child.out);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kLockedOut)
        throw std::runtime_error("the data folder stayed locked after a killed copy");
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs the step in a child killed at its KillAt-th change on disk, or
// KillAfter seconds after it began (each when > 0); without Run, only its
// setting up (the workstation started, the window on the visit).
StepRun RunStep(const Step& step, int killAt, double killAfter, bool run = true) {
    const Child child = Fork([&](int out) {
        ui::HeadlessHost& host = StartWorkstation();
        step.setup(host);
        sys::WaitForRemovals();  // what the setting up set aside is gone before the step's changes are counted
        g_stage = 0;
        g_killAt = killAt;
        sys::testing::SetFileStepHook(CountStage);
        WriteAllTo(out, "S", 1);
        const auto began = std::chrono::steady_clock::now();
        if (run) step.run(host);
        sys::WaitForRemovals();
        sys::testing::SetFileStepHook(nullptr);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const int stages = g_stage.load();
        WriteAllTo(out, &stages, sizeof stages);
        WriteAllTo(out, &seconds, sizeof seconds);
    });
    StepRun result;
    char mark = 0;
    result.started = ::read(child.out, &mark, 1) == 1;
    if (result.started && killAfter > 0) {
        ::usleep(static_cast<useconds_t>(killAfter * 1e6));
        ::kill(child.pid, SIGKILL);
    }
    if (::read(child.out, &result.stages, sizeof result.stages) != sizeof result.stages) result.stages = 0;
    if (::read(child.out, &result.seconds, sizeof result.seconds) != sizeof result.seconds) result.seconds = 0;
    result.killed = Killed(child);
    return result;
}

// The workstation started again: what its recovery told the doctor.
std::vector<std::string> Restart() {
    const Child child = Fork([](int out) {
        ui::HeadlessHost& host = StartWorkstation();
        for (const std::string& text : host.MessageTexts()) {
            WriteAllTo(out, text.data(), text.size());
            WriteAllTo(out, "\x1e", 1);
        }
    });
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(child.out, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(n));
    Killed(child);
    std::vector<std::string> texts;
    for (size_t start = 0, end; (end = all.find('\x1e', start)) != std::string::npos; start = end + 1)
        texts.push_back(all.substr(start, end - start));
    return texts;
}


// ---- the run ---------------------------------------------------------------------

void CopyInstalled(const fs::path& from, const fs::path& to) {
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory()) fs::create_directories(target);
        else if (it->is_regular_file() && (fs::status(it->path()).permissions() & fs::perms::owner_exec) == fs::perms::none)
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
    }
}

// The year of the working copy with the most ambulatory visits.
void FindBusiestYear(const fs::path& root) {
    for (const auto& year : fs::directory_iterator(root / "Basehtm")) {
        const fs::path visits = year.path() / "0";
        if (!fs::is_directory(visits)) continue;
        int n = 0;
        for (const auto& e : fs::directory_iterator(visits)) n += e.is_directory() ? 1 : 0;
        if (n > g_context.visits) {
            g_context.visits = n;
            g_context.busiestYear = year.path().filename().string();
        }
    }
}

struct Tally {
    int trials = 0, atChange = 0, atMoment = 0, endedFirst = 0, undone = 0, finished = 0, quiet = 0;
    std::set<int> stagesHit;
    int stages = 0;
};

int Run(const Settings& s) {
    if (s.installed.empty() || !fs::is_directory(fs::path(s.installed) / "Base"))
        throw std::runtime_error("no installed data folder at \"" + s.installed + "\"; lay it out with scripts/make-dist");
    fs::path work = s.work;
    if (work.empty()) {
        std::string pattern = (fs::temp_directory_path() / "kill-trials-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
        work = pattern;
    }
    const fs::path pristine = work / "pristine", root = work / "root";
    fs::remove_all(pristine);
    fs::remove_all(root);
    CopyInstalled(s.installed, pristine);
    bench::DistrictOptions options;
    options.cards = 8;
    options.seed = s.seed;
    options.archivedPercent = 13;
    options.recycledPercent = 13;
    options.firstYear = 2022;
    options.endYear = 2024;
    options.endMonth = 6;
    options.endDay = 14;
    options.threads = 1;
    options.clear = true;
    const bench::DistrictSummary district = bench::MakeDistrict(pristine.string(), options);
    fs::create_directories(root);
    fs::copy(pristine, root, fs::copy_options::recursive);

    g_context.root = sys::ProgramPathOf(root.string());
    g_context.otherRow = district.secondLine;
    g_context.otherFolder = district.secondFolder;
    for (int row = 0; row < district.patients && g_context.movedRows.size() < 2; ++row)
        if (row != district.activeLine) g_context.movedRows.push_back(row);
    if (district.recycled < 1 || g_context.movedRows.size() < 2)
        throw std::runtime_error("the district has too few cards in the bin or the patients");
    g_context.sync = s.sync;
    FindBusiestYear(root);
    const Tree pristineTree = Snapshot(root);

    // Each step set up only (the workstation's start writes its day files,
    // the window shows a visit): what the cards hold before it. Then once to
    // its end: what it leaves, how many changes it makes and how long it takes.
    const std::vector<Step> steps = Steps();
    std::vector<Tree> befores, afters;
    std::vector<StepRun> whole;
    for (const Step& step : steps) {
        Restore(root, pristineTree);
        if (!RunStep(step, 0, 0, false).started)
            throw std::runtime_error(std::string("the step \"") + step.name + "\" could not be set up");
        befores.push_back(Snapshot(root));
        Restore(root, pristineTree);
        const StepRun run = RunStep(step, 0, 0);
        if (!run.started || run.stages == 0) throw std::runtime_error(std::string("the step \"") + step.name + "\" did not run");
        afters.push_back(Snapshot(root));
        whole.push_back(run);
    }

    bench::Random random(s.seed * 7919 + 17);
    std::vector<Tally> tallies(steps.size());
    killtrials::Findings all;
    for (int trial = 0; trial < s.trials; ++trial) {
        const size_t k = static_cast<size_t>(trial) % steps.size();
        Tally& t = tallies[k];
        Restore(root, pristineTree);
        const bool atChange = random.Chance(60);
        const int killAt = atChange ? random.Range(1, whole[k].stages) : 0;
        const double killAfter = atChange ? 0 : whole[k].seconds * random.Range(1, 1000) / 1000.0;
        const StepRun run = RunStep(steps[k], killAt, killAfter);
        ++t.trials;
        if (!run.killed) {
            ++t.endedFirst;
            // The first whole run was slow (a cold cache): later moments are drawn within this one.
            if (run.seconds > 0 && run.seconds < whole[k].seconds) whole[k].seconds = run.seconds;
        }
        else if (atChange) {
            ++t.atChange;
            t.stagesHit.insert(killAt);
        } else {
            ++t.atMoment;
        }
        t.stages = whole[k].stages;
        const std::vector<std::string> told = Restart();
        if (told.empty()) ++t.quiet;
        for (const std::string& text : told) {
            if (text.find("закончен") != std::string::npos || text.find("Запись добавлена") != std::string::npos ||
                text.find("Запись удалена") != std::string::npos)
                ++t.finished;
            else
                ++t.undone;
        }
        killtrials::Findings f = killtrials::Check(Snapshot(root), befores[k], afters[k]);
        all.recordsLost += f.recordsLost;
        all.halfWritten += f.halfWritten;
        all.strays += f.strays;
        all.registryFaults += f.registryFaults;
        for (const std::string& note : f.notes)
            all.Note(std::string(steps[k].name) + ", trial " + std::to_string(trial) + ": " + note);
    }

    std::printf("kill trials: %d on a district of %d cards (%d patients, %d archived, %d in the bin; %d visits of %s "
                "in the working copy)\n",
                s.trials, options.cards, district.patients, district.archived, district.recycled, g_context.visits,
                g_context.busiestYear.c_str());
    std::printf("steps covered: %zu\n", steps.size());
    for (size_t k = 0; k < steps.size(); ++k) {
        const Tally& t = tallies[k];
        std::printf("  %-30s %4d trials: %4d killed at a change on disk (%zu of its %d changes), %4d at a moment, "
                    "%3d ended first; next start: %3d undone, %3d finished, %3d nothing to do\n",
                    steps[k].name, t.trials, t.atChange, t.stagesHit.size(), t.stages, t.atMoment, t.endedFirst,
                    t.undone, t.finished, t.quiet);
    }
    std::printf("records lost: %d\n", all.recordsLost);
    std::printf("files half-written: %d, left behind: %d, registry faults: %d\n", all.halfWritten, all.strays,
                all.registryFaults);
    for (const std::string& note : all.notes) std::printf("  %s\n", sys::Cp1251ToUtf8(note).c_str());
    if (!s.keep) fs::remove_all(work);
    return all.recordsLost + all.halfWritten + all.strays + all.registryFaults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* key) -> const char* {
            const size_t n = std::strlen(key);
            return arg.compare(0, n, key) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--trials=")) s.trials = std::atoi(v);
        else if (const char* v = value("--seed=")) s.seed = std::strtoull(v, nullptr, 10);
        else if (const char* v = value("--installed=")) s.installed = v;
        else if (const char* v = value("--work=")) s.work = v;
        else if (arg == "--sync") s.sync = true;
        else if (arg == "--keep") s.keep = true;
        else {
            std::fprintf(stderr, "kill-trials: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (s.trials < 1) {
        std::fprintf(stderr, "kill-trials: --trials takes a number above 0\n");
        return 2;
    }
    try {
        return Run(s);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kill-trials: %s\n", sys::Cp1251ToUtf8(e.what()).c_str());
        return 2;
    }
}
