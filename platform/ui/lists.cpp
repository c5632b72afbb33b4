// List boxes, check lists, combo boxes, radio groups and the folder lists:
// the selection and per-item marks follow the item list as the windowed
// lists kept them.
#include <cstdlib>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/forms.h"

namespace ui {

namespace {
[[noreturn]] void IndexError(int index) {
    throw sys::EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int FindExact(const TStrings& items, const std::string& text) {
    for (int i = 0; i < items.Count(); ++i)
        if (sys::AnsiSameText(items[i], text)) return i;
    return -1;
}
}  // namespace

// ---------------------------------------------------------------- TCustomListControl

TCustomListControl::TCustomListControl(ControlKind kind, ParentRef parent, const char* name,
                                       TAlign align, int size)
    : TWinControl(kind, parent, name, align, size), items_(this) {}

void TCustomListControl::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed();
}

void TCustomListControl::StringsChanged(const TStringsChange& change) {
    switch (change.kind) {
        case TStringsChange::Insert:
            if (itemIndex_ >= 0 && change.index <= itemIndex_) ++itemIndex_;
            break;
        case TStringsChange::Delete:
            if (change.index == itemIndex_)
                itemIndex_ = -1;
            else if (change.index < itemIndex_)
                --itemIndex_;
            break;
        case TStringsChange::Reset:
            itemIndex_ = -1;
            break;
        case TStringsChange::Put:
        case TStringsChange::Exchange:
            break;
    }
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    Changed();
}

void TCustomListControl::AdjustFlags(std::vector<bool>& flags, const TStringsChange& change,
                                     int count) {
    switch (change.kind) {
        case TStringsChange::Insert:
            if (change.index >= 0 && change.index <= static_cast<int>(flags.size()))
                flags.insert(flags.begin() + change.index, false);
            break;
        case TStringsChange::Delete:
            if (change.index >= 0 && change.index < static_cast<int>(flags.size()))
                flags.erase(flags.begin() + change.index);
            break;
        case TStringsChange::Reset:
            flags.assign(count, false);
            break;
        case TStringsChange::Put:
        case TStringsChange::Exchange:
            // The marks belong to the places, not to the texts.
            break;
    }
    flags.resize(count, false);
}

// ---------------------------------------------------------------- TListBox

TListBox::TListBox(ControlKind kind, ParentRef parent, const char* name, TAlign align, int size)
    : TCustomListControl(kind, parent, name, align, size) {}

void TListBox::StringsChanged(const TStringsChange& change) {
    AdjustFlags(selected_, change, items_.Count());
    TCustomListControl::StringsChanged(change);
}

bool TListBox::Selected(int index) const {
    if (index < 0 || index >= items_.Count()) IndexError(index);
    return MultiSelect ? static_cast<bool>(selected_[index]) : index == itemIndex_;
}

void TListBox::SetSelected(int index, bool on) {
    if (index < 0 || index >= items_.Count()) IndexError(index);
    if (MultiSelect) {
        selected_[index] = on;
        Changed();
    } else if (on) {
        SetItemIndex(index);
    } else if (index == itemIndex_) {
        SetItemIndex(-1);
    }
}

int TListBox::SelCount() const {
    if (!MultiSelect) return itemIndex_ >= 0 ? 1 : 0;
    int n = 0;
    for (bool b : selected_) n += b ? 1 : 0;
    return n;
}

bool TListBox::UserClickItem(int index) {
    if (!Reachable() || index < 0 || index >= items_.Count()) return false;
    Dispatch([this, index] {
        if (MultiSelect) {
            selected_.assign(items_.Count(), false);
            selected_[index] = true;
        }
        itemIndex_ = index;
        Changed();
        Click();
    });
    return true;
}

bool TListBox::UserDblClickItem(int index) {
    if (!UserClickItem(index)) return false;
    Dispatch([this] { DblClick(); });
    return true;
}

// ---------------------------------------------------------------- TCheckListBox

TCheckListBox::TCheckListBox(ParentRef parent, const char* name, TAlign align, int size)
    : TListBox(ControlKind::CheckListBox, parent, name, align, size) {}

void TCheckListBox::StringsChanged(const TStringsChange& change) {
    AdjustFlags(checked_, change, items_.Count());
    TListBox::StringsChanged(change);
}

bool TCheckListBox::Checked(int index) const {
    if (index < 0 || index >= items_.Count()) IndexError(index);
    return checked_[index];
}

void TCheckListBox::SetChecked(int index, bool on) {
    if (index < 0 || index >= items_.Count()) IndexError(index);
    if (checked_[index] == on) return;
    checked_[index] = on;
    Changed();
}

bool TCheckListBox::UserToggle(int index) {
    if (!Reachable() || index < 0 || index >= items_.Count()) return false;
    Dispatch([this, index] {
        SetChecked(index, !checked_[index]);
        if (OnClickCheck) OnClickCheck();
    });
    return true;
}

// ---------------------------------------------------------------- TComboBox

TComboBox::TComboBox(ParentRef parent, const char* name, TAlign align, int size)
    : TCustomListControl(ControlKind::ComboBox, parent, name, align, size) {}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    Changed();
}

std::string TComboBox::Text() const {
    if (style_ == csDropDownList) return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
    return text_;
}

void TComboBox::SetText(const std::string& text) {
    int index = FindExact(items_, text);
    if (style_ == csDropDownList) {
        if (index >= 0) {
            itemIndex_ = index;
            text_ = items_[index];
        }
    } else {
        text_ = text;
        itemIndex_ = index;
    }
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count()) index = -1;
    itemIndex_ = index;
    text_ = index >= 0 ? items_[index] : std::string();
    Changed();
}

void TComboBox::StringsChanged(const TStringsChange& change) {
    // Emptying the list empties the edit part too.
    if (change.kind == TStringsChange::Reset) text_.clear();
    TCustomListControl::StringsChanged(change);
}

bool TComboBox::UserSelect(int index) {
    if (!Reachable() || index < 0 || index >= items_.Count()) return false;
    Dispatch([this, index] {
        SetItemIndex(index);
        Picked();
        Click();
        if (OnChange) OnChange();
    });
    return true;
}

bool TComboBox::UserSetText(const std::string& text) {
    if (!Reachable() || style_ == csDropDownList) return false;
    Dispatch([this, text] {
        text_ = text;
        itemIndex_ = FindExact(items_, text);
        Changed();
        if (OnChange) OnChange();
    });
    return true;
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(ParentRef parent, const char* name, const std::string& caption,
                         TAlign align, int size)
    : TCustomListControl(ControlKind::RadioGroup, parent, name, align, size) {
    caption_ = caption;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1) index = -1;
    if (index >= items_.Count()) index = items_.Count() - 1;
    itemIndex_ = index;
    Changed();
}

bool TRadioGroup::UserSelect(int index) {
    if (!Reachable() || index < 0 || index >= items_.Count()) return false;
    Dispatch([this, index] {
        SetItemIndex(index);
        Click();
    });
    return true;
}

// ---------------------------------------------------------------- folder lists

namespace {
bool WildMatch(const char* pat, const char* s) {
    if (*pat == 0) return *s == 0;
    if (*pat == '*') return WildMatch(pat + 1, s) || (*s && WildMatch(pat, s + 1));
    if (*s == 0) return false;
    if (*pat == '?' || *pat == *s) return WildMatch(pat + 1, s + 1);
    return false;
}

bool MatchesMask(const std::string& name, const std::string& masks) {
    std::string upper = sys::AnsiUpperCase(name);
    size_t start = 0;
    while (start <= masks.size()) {
        size_t end = masks.find(';', start);
        if (end == std::string::npos) end = masks.size();
        std::string m = sys::AnsiUpperCase(sys::Trim(masks.substr(start, end - start)));
        if (m == "*.*" || m == "*") return true;
        if (!m.empty() && WildMatch(m.c_str(), upper.c_str())) return true;
        start = end + 1;
    }
    return false;
}
}  // namespace

TFileListBox::TFileListBox(ParentRef parent, const char* name, TAlign align, int size)
    : TListBox(ControlKind::FileListBox, parent, name, align, size) {}

void TFileListBox::SetDirectory(const std::string& folder) {
    directory_ = folder;
    Update();
}

void TFileListBox::SetMask(const std::string& mask) {
    mask_ = mask;
    Update();
}

void TFileListBox::Update() {
    sys::TStringList files;
    if (!directory_.empty())
        for (const sys::DirEntry& e : sys::ListDir(directory_))
            if (!e.isDir && MatchesMask(e.name, mask_)) files.Add(e.name);
    items_.Assign(files);
}

std::string TFileListBox::FileName() const {
    if (itemIndex_ < 0) return {};
    return sys::IncludeTrailingBackslash(directory_) + items_[itemIndex_];
}

TDirectoryListBox::TDirectoryListBox(ParentRef parent, const char* name, TAlign align, int size)
    : TListBox(ControlKind::DirectoryListBox, parent, name, align, size) {}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
    directory_ = folder.size() > 1 ? sys::ExcludeTrailingBackslash(folder) : folder;
    paths_.clear();
    sys::TStringList texts;
    // The path: the root, then each folder down to the current one.
    std::string path;
    size_t start = 0;
    if (!directory_.empty() && (directory_[0] == '/' || directory_[0] == '\\')) {
        path = "/";
        paths_.push_back(path);
        texts.Add(path);
        start = 1;
    }
    while (start < directory_.size()) {
        size_t end = directory_.find_first_of("/\\", start);
        if (end == std::string::npos) end = directory_.size();
        const std::string part = directory_.substr(start, end - start);
        if (!part.empty()) {
            path = path.empty() || path == "/" ? path + part : path + "/" + part;
            paths_.push_back(path);
            texts.Add(part);
        }
        start = end + 1;
    }
    pathCount_ = static_cast<int>(paths_.size());
    std::vector<std::string> dirs;
    for (const sys::DirEntry& e : sys::ListDir(directory_))
        if (e.isDir) dirs.push_back(e.name);
    for (const std::string& d : dirs) {
        paths_.push_back(sys::IncludeTrailingBackslash(directory_) + d);
        texts.Add(d);
    }
    items_.Assign(texts);
    if (FileList) FileList->SetDirectory(directory_);
}

std::string TDirectoryListBox::ItemPath(int index) const {
    return index >= 0 && index < static_cast<int>(paths_.size()) ? paths_[static_cast<size_t>(index)] : std::string();
}

int TDirectoryListBox::ItemLevel(int index) const { return index < pathCount_ ? index : pathCount_; }

bool TDirectoryListBox::OpenFolder(const std::string& folder) {
    if (!Reachable() || folder.empty()) return false;
    Dispatch([this, folder] {
        SetDirectory(folder);
        if (OnChange) OnChange();
        Click();
    });
    return true;
}

bool TDirectoryListBox::UserOpen(const std::string& subfolder) {
    if (subfolder == "..") {
        const std::string parent = pathCount_ >= 2 ? paths_[static_cast<size_t>(pathCount_ - 2)] : directory_;
        return OpenFolder(parent);
    }
    return OpenFolder(sys::IncludeTrailingBackslash(directory_) + subfolder);
}

bool TDirectoryListBox::UserOpenItem(int index) { return OpenFolder(ItemPath(index)); }

TDriveComboBox::TDriveComboBox(ParentRef parent, const char* name, TAlign align, int size)
    : TComboBox(parent, name, align, size) {
    SetStyle(csDropDownList);
    Update();
}

void TDriveComboBox::Update() {
    folders_.clear();
    sys::TStringList texts;
    const auto add = [&](const std::string& folder, const std::string& text) {
        for (const std::string& f : folders_)
            if (f == folder) return;
        folders_.push_back(folder);
        texts.Add(text);
    };
    add("/", "Корневая папка (/)");
    if (const char* home = std::getenv("HOME"); home && *home && sys::DirectoryExists(sys::ProgramPathOf(home)))
        add(sys::ProgramPathOf(home), "Домашняя папка (" + sys::ProgramPathOf(home) + ")");
    // Removable media are mounted one or two levels below these folders.
    for (const char* base : {"/media", "/run/media", "/mnt"}) {
        for (const sys::DirEntry& a : sys::ListDir(base)) {
            if (!a.isDir) continue;
            const std::string first = std::string(base) + "/" + a.name;
            bool deeper = false;
            if (std::string(base) != "/mnt") {
                for (const sys::DirEntry& b : sys::ListDir(first)) {
                    if (!b.isDir) continue;
                    add(first + "/" + b.name, "Съёмный диск " + b.name + " (" + first + "/" + b.name + ")");
                    deeper = true;
                }
            }
            if (!deeper) add(first, "Диск " + a.name + " (" + first + ")");
        }
    }
    items_.Assign(texts);
    int chosen = -1;
    const std::string current = DirList ? DirList->Directory() : std::string();
    size_t best = 0;
    for (size_t i = 0; i < folders_.size(); ++i) {
        const std::string& f = folders_[i];
        const bool under = current == f || (current.compare(0, f.size(), f) == 0 &&
                                             (f == "/" || current[f.size()] == '/' || current[f.size()] == '\\'));
        if (under && f.size() >= best) {
            best = f.size();
            chosen = static_cast<int>(i);
        }
    }
    SetItemIndex(chosen < 0 ? 0 : chosen);
}

std::string TDriveComboBox::Drive() const {
    const int i = ItemIndex();
    return i >= 0 && i < static_cast<int>(folders_.size()) ? folders_[static_cast<size_t>(i)] : std::string();
}

void TDriveComboBox::Picked() {
    if (DirList && !Drive().empty()) {
        DirList->SetDirectory(Drive());
        if (DirList->OnChange) DirList->OnChange();
    }
}

}  // namespace ui
