// A started workstation on a fresh data root, played through the headless
// host, with helpers that lay out cards and read folder trees back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "tests/support/kill_child.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/main_window.h"

namespace shelltest {

// A card as the registry shows it.
struct Card {
    std::string folder;
    std::string name;    // with its trailing blank
    std::string number;
    std::string begun;   // d.m.yy
};

inline const std::vector<Card> kThreeCards = {
    {"0", "Иванов Иван Иванович ", "101", "5.3.07"},
    {"1", "Петров Петр Петрович ", "102", "6.3.07"},
    {"2", "Сидоров Сидор Сидорович ", "103", "7.3.07"},
};

// Files of a tree, keyed by their path relative to it ("/"-separated, as on
// disk); folders appear with a trailing "/" and empty content.
using Tree = std::map<std::string, std::string>;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2024, 3, 5) + 0.5);
        root.WriteFile("Base\\glob.txt", "0\r\n0\r\n");
    }
    void TearDown() override {
        sys::testing::ClearWriteFaults();
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    void Start() { wardbook::CreateForms(); }

    std::filesystem::path Native(const std::string& relative) const {
        return std::filesystem::path(sys::NativePath(root.PathOf(relative)));
    }

    void RemoveTree(const std::string& relative) const {
        std::filesystem::remove_all(Native(relative));
    }

    // A card folder with its summary, as the card editor writes it.
    void WriteSummary(const std::string& folder, const Card& card) const {
        root.WriteLines(folder + "\\database.txt",
                        {card.name, "  ", "  ", card.begun, "01.01.80", "&&&&&&&^&&&&&&&^", "", card.number,
                         card.begun});
    }

    static std::string IndexLine(int position, const Card& card, bool active) {
        return std::to_string(position) + "|" + card.folder + "|" + card.begun + "|" + card.number + "|" + card.name +
               "|" + card.begun + "|" + (active ? "1" : "0") + "|";
    }

    // The patients registry holding Cards, the one at Active flagged, and
    // the working copy holding that card's files.
    void LayOutPatients(const std::vector<Card>& cards, int active) {
        RemoveTree("Client\\Patient");
        RemoveTree("Basehtm");
        RemoveTree("Tmp");
        std::vector<std::string> lines;
        for (size_t i = 0; i < cards.size(); ++i) {
            WriteSummary("Client\\Patient\\" + cards[i].folder, cards[i]);
            root.WriteFile("Client\\Patient\\" + cards[i].folder + "\\2007\\0\\0\\d.txt",
                           "stored " + cards[i].folder + "\r\n");
            root.WriteFile("Client\\Patient\\" + cards[i].folder + "\\2007\\0\\0\\date.txt", "05.03.07\r\n");
            lines.push_back(IndexLine(static_cast<int>(i), cards[i], static_cast<int>(i) == active));
        }
        root.WriteLines("Client\\Patient\\bpa.txt", lines);
        if (active >= 0) WriteSummary("Basehtm", cards[static_cast<size_t>(active)]);
    }

    Tree Snapshot(const std::string& relative) const {
        Tree tree;
        const std::filesystem::path base = Native(relative);
        if (!std::filesystem::exists(base)) return tree;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            const std::string rel = std::filesystem::relative(entry.path(), base).generic_string();
            if (entry.is_directory()) {
                tree[rel + "/"] = "";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                tree[rel] = bytes.str();
            }
        }
        return tree;
    }

    std::vector<std::string> IndexLines() const { return root.ReadLines("Client\\Patient\\bpa.txt"); }

    // Opens the patients tab's list as the doctor does.
    void OpenPatients() {
        ASSERT_TRUE(wardbook::Form1->ToolButton12.UserClick());
    }

    std::string ActivePanel() const { return wardbook::Form1->StatusBar1.Panels(1).Text(); }

    // Whether a step left anything in Tmp_keep once its clean-up is over.
    bool StepsLeft() const {
        sys::WaitForRemovals();
        return root.DirectoryExists("Tmp_keep");
    }

    // Step run in a child killed at its n-th change on disk, for n = 1, 2,
    // ... until it ends first, Ready starting the workstation on the laid-out
    // data before each; after each, the next start: State as Before or
    // After, nothing left in Tmp_keep, at most one text told, Undone or
    // Finished as the state is, and both told at some n. Returns the last n.
    // With Moved, the data folder is moved elsewhere between the kill and
    // the next start, which starts there (and is moved back for the check).
    int KillAtEveryStage(const std::function<void()>& ready, const std::function<void()>& step,
                         const std::function<Tree()>& state, const Tree& before, const Tree& after,
                         const std::string& undone, const std::string& finished, bool moved = false) {
        std::set<std::string> told;
        const std::string here = sys::NativePath(root.Path()), there = here + "-moved";
        int n = 1;
        for (; n < 1000; ++n) {
            SCOPED_TRACE(n);
            ui::Application->FreeForms();
            ready();
            const bool killed = testsupport::RunKilledAt(n, step);
            ui::Application->FreeForms();
            host.ClearMessages();
            if (moved) {
                std::filesystem::rename(here, there);
                sys::SetExecutableFolderForTests(sys::ProgramPathOf(there));
            }
            Start();  // the next start
            if (moved) {
                sys::WaitForRemovals();
                std::filesystem::rename(there, here);
                sys::SetExecutableFolderForTests(root.Path());
            }
            const Tree now = state();
            EXPECT_TRUE(now == before || now == after) << "neither before nor after the step";
            if (now != before && now != after) break;
            EXPECT_FALSE(StepsLeft());
            const std::vector<std::string> texts = host.MessageTexts();
            EXPECT_LE(texts.size(), 1u);
            if (!texts.empty()) {
                EXPECT_EQ(texts[0], now == before ? undone : finished);
                told.insert(texts[0]);
            }
            if (!killed) break;
        }
        EXPECT_EQ(told, (std::set<std::string>{undone, finished}));
        return n;
    }

    testsupport::DataRoot root;
    ui::HeadlessHost host;
};

}  // namespace shelltest
