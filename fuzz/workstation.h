// The workstation's walks that the fuzz targets share: the document tree of
// the card in work, an entry chosen as the doctor chooses it, links of its
// edit page followed, "Документ" and the workspace's close button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace fuzzing {

inline constexpr const char* kYear = "2024";

// Basehtm\2024\<type>\<n>, relative to the data root.
std::string EntryFolder(int type, int n);
// Lays out the entries of a type anew: entry i dated "0<i+1>.03.24" with
// record i as its d.txt (none for nullopt).
void PutEntries(Session& s, int type, const std::vector<std::optional<std::string>>& records);

// The node at Path of the workspace tree (its child Child, when not -1)
// clicked as the doctor clicks it; nothing when there is none.
void Click(Session& s, const std::vector<std::string>& path, int child = -1);
// Links of the edit page shown: all of them when there are no more than
// Links, else Links of them picked by Seed; each is clicked as the doctor
// clicks it, from the edit page (every editor it opens closes at once).
void FollowLinks(Session& s, uint64_t seed, int links);

// The tree rebuilt, the type's year opened and each of its entries chosen;
// after each choice Links command links of the edit page, picked by Seed,
// are followed (every editor they open closes at once), then "Документ".
void BrowseEntries(Session& s, int type, uint64_t seed, int links);
// The card node: its edit page, links followed as above, "Документ".
void BrowseCard(Session& s, uint64_t seed, int links);
// A root node of the tree chosen (the studies and vaccination windows open
// from theirs).
void BrowseNode(Session& s, const std::string& text);
// The workspace's close button: summary pages, index files, the day list.
void CloseWorkspace(Session& s);

}  // namespace fuzzing

namespace fuzzing {

// The target of one record layout: the input is d.txt of entry 0 of Type
// (a second part, after kPartMark, that of entry 1); both are browsed and
// the workspace closed.
int RecordTarget(int type, const uint8_t* data, size_t size);

}  // namespace fuzzing
