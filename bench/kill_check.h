// The check of the kill trials (bench/kill_trials.cpp): a data root's state
// after a killed step and the next start, against the state before the
// step and after it. Every file whole and as before or as after; the
// records of a card that one journalled step changes (a type folder's
// entries and discharge papers, the index files, the operation files, the
// card's record and its diseases, the whole registry folder of a card, the
// active card's stored copy too) all as before or all as after; the index
// pairs parallel; every registry's
// bpa.txt listing its cards, no card in two registries or in none, one
// active card; nothing left in Tmp_keep and no temporary.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace killtrials {

// Files keyed by their path relative to the root ("/"-separated); folders
// with a trailing "/" and no content.
using Tree = std::map<std::string, std::string>;

struct Findings {
    int recordsLost = 0;     // record files or entries neither as before nor as after, or of both
    int halfWritten = 0;     // other files neither as before nor as after
    int strays = 0;          // temporaries and Tmp_keep left behind
    int registryFaults = 0;  // a bpa.txt not listing its cards, not one active card
    std::vector<std::string> notes;
    void Note(const std::string& text) {
        if (notes.size() < 20) notes.push_back(text);
    }
};

Findings Check(const Tree& now, const Tree& before, const Tree& after);

// The part of a tree under Prefix, with the prefix taken off.
Tree Subtree(const Tree& tree, const std::string& prefix);

}  // namespace killtrials
