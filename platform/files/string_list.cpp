// The class library's string list on std::vector, objects owned per item.
#include "platform/files/string_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/files/files.h"
#include "platform/text/text.h"

namespace sys {
namespace {

std::unique_ptr<TStringList> Clone(const TStringList* p) {
    return p ? std::make_unique<TStringList>(*p) : nullptr;
}

[[noreturn]] void SortedListError() {
    throw EListError("Operation not allowed on sorted list");
}

}  // namespace

TStringList::TStringList(std::initializer_list<std::string> items) {
    for (const auto& s : items) Add(s);
}

TStringList::TStringList(const TStringList& other)
    : items_(other.items_),
      sorted_(other.sorted_),
      caseSensitive_(other.caseSensitive_),
      duplicates_(other.duplicates_) {
    objects_.reserve(other.objects_.size());
    for (const auto& o : other.objects_) objects_.push_back(Clone(o.get()));
}

TStringList& TStringList::operator=(const TStringList& other) {
    if (this != &other) {
        TStringList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int TStringList::Compare(const std::string& a, const std::string& b) const {
    if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return AnsiCompareText(a, b);
}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::operator[](int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

std::string& TStringList::operator[](int index) {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

void TStringList::SetString(int index, const std::string& s) {
    if (sorted_) SortedListError();
    CheckIndex(index);
    items_[static_cast<size_t>(index)] = s;
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, std::unique_ptr<TStringList> obj) {
    int index = Count();
    if (sorted_) {
        if (Find(s, index)) {
            if (duplicates_ == dupIgnore) return index;
            if (duplicates_ == dupError) throw EListError("String list does not allow duplicates");
        }
    }
    items_.insert(items_.begin() + index, s);
    objects_.insert(objects_.begin() + index, std::move(obj));
    return index;
}

void TStringList::Insert(int index, const std::string& s) {
    if (sorted_) SortedListError();
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, s);
    objects_.insert(objects_.begin() + index, nullptr);
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    objects_.erase(objects_.begin() + index);
}

void TStringList::Clear() {
    items_.clear();
    objects_.clear();
}

void TStringList::Exchange(int a, int b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
    std::swap(objects_[static_cast<size_t>(a)], objects_[static_cast<size_t>(b)]);
}

void TStringList::Move(int from, int to) {
    if (from == to) return;
    // Checked before anything moves, so a refused move loses no item.
    if (sorted_) SortedListError();
    CheckIndex(from);
    CheckIndex(to);
    std::string s = std::move(items_[static_cast<size_t>(from)]);
    auto o = std::move(objects_[static_cast<size_t>(from)]);
    items_.erase(items_.begin() + from);
    objects_.erase(objects_.begin() + from);
    items_.insert(items_.begin() + to, std::move(s));
    objects_.insert(objects_.begin() + to, std::move(o));
}

void TStringList::Assign(const TStringList& other) {
    if (this == &other) return;
    Clear();
    AddStrings(other);
}

void TStringList::AddStrings(const TStringList& other) {
    if (this == &other) {
        TStringList copy(other);
        AddStrings(copy);
        return;
    }
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.items_[static_cast<size_t>(i)], Clone(other.objects_[static_cast<size_t>(i)].get()));
}

int TStringList::IndexOf(const std::string& s) const {
    if (sorted_) {
        int index;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[static_cast<size_t>(i)], s) == 0) return i;
    return -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        int c = Compare(items_[static_cast<size_t>(mid)], s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (duplicates_ != dupAccept) lo = mid;  // any match will do
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort() {
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return Compare(items_[a], items_[b]) < 0;
    });
    std::vector<std::string> items;
    std::vector<std::unique_ptr<TStringList>> objects;
    items.reserve(order.size());
    objects.reserve(order.size());
    for (size_t i : order) {
        items.push_back(std::move(items_[i]));
        objects.push_back(std::move(objects_[i]));
    }
    items_ = std::move(items);
    objects_ = std::move(objects);
}

void TStringList::SetSorted(bool on) {
    if (on == sorted_) return;
    if (on) Sort();
    sorted_ = on;
}

void TStringList::SetCaseSensitive(bool on) {
    if (on == caseSensitive_) return;
    caseSensitive_ = on;
    if (sorted_) Sort();
}

std::string TStringList::Text() const { return JoinLines(items_); }

void TStringList::SetText(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    Clear();
    if (sorted_) {
        for (auto& l : lines) Add(l);
        return;
    }
    // Records are read whole by the thousand: the lines are taken over as split.
    items_ = std::move(lines);
    objects_.resize(items_.size());
}

std::string TStringList::CommaText() const {
    std::string out;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        out += items_[i];
    }
    return out;
}

size_t FirstOverlongLine(const std::string& bytes) {
    if (bytes.size() <= kLongestStoredLine) return 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (size_t line = 1; p < end; ++line) {
        // CR LF, LF or CR end a line, as SplitLines takes them.
        const char* limit = p + std::min<size_t>(static_cast<size_t>(end - p), kLongestStoredLine + 1);
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(limit - p)));
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>((nl ? nl : limit) - p)));
        const char* stop = cr ? cr : nl;
        if (stop == nullptr) {
            if (limit - p > static_cast<ptrdiff_t>(kLongestStoredLine)) return line;
            return 0;  // the last line, short enough
        }
        p = stop + 1;
        if (stop == cr && p < end && *p == '\n') ++p;
    }
    return 0;
}

EDamagedFile::EDamagedFile(const std::string& path, size_t line)
    : EFOpenError("Файл " + ReplaceAll(path, "/", "\\") + " повреждён: строка " + std::to_string(line) +
                  " длиннее 1 МБ (программа таких строк не пишет)"),
      reason("строка " + std::to_string(line) + " длиннее 1 МБ (программа таких строк не пишет)") {}

namespace {

// Where a line is longest between the records' separators: the field that
// made it too long.
std::string LongestField(const std::string& line, size_t& size) {
    size_t best = 0, bestSize = 0;
    for (size_t start = 0; start <= line.size();) {
        size_t end = line.find_first_of("^&@|", start);
        if (end == std::string::npos) end = line.size();
        if (end - start > bestSize) {
            best = start;
            bestSize = end - start;
        }
        start = end + 1;
    }
    size = bestSize;
    return line.substr(best, bestSize);
}

// The first words of a field, as the doctor would know it again.
std::string FirstWords(const std::string& field) {
    constexpr size_t kShown = 40;
    std::string words;
    for (char c : field) {
        if (words.size() >= kShown) break;
        const unsigned char u = static_cast<unsigned char>(c);
        const bool blank = u <= 0x20 || c == '\xAB' || c == '\xBB' || c == '"';
        if (blank && (words.empty() || words.back() == ' ')) continue;
        words += blank ? ' ' : c;
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// The message of ELongField (Whole) or its reason.
std::string LongFieldText(const std::string& path, const std::string& line, bool whole) {
    size_t size = 0;
    const std::string words = FirstWords(LongestField(line, size));
    const std::string field = (words.empty() ? std::string("из пробелов") : "«" + words + "...»") + " длиннее 1 МБ (" +
                              std::to_string(size) + " знаков)";
    if (!whole) return "текст поля " + field + ", такое поле не записывается";
    return "Текст поля " + field + ": такое поле не записывается. Сократите его; файл " +
           ReplaceAll(path, "/", "\\") + " остался как был.";
}

}  // namespace

ELongField::ELongField(const std::string& path, const std::string& line)
    : EFCreateError(LongFieldText(path, line, true)), reason(LongFieldText(path, line, false)) {}

void RefuseOverlongLine(const std::string& path, const std::string& bytes) {
    const size_t line = FirstOverlongLine(bytes);
    if (line == 0) return;
    // Only that line is taken out of the bytes: it is found again by its number.
    size_t start = 0;
    for (size_t n = 1; n < line; ++n) {
        const size_t end = bytes.find_first_of("\r\n", start);
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    const size_t end = bytes.find_first_of("\r\n", start);
    throw ELongField(path, bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

void TStringList::LoadFromFile(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    if (const size_t line = FirstOverlongLine(bytes)) throw EDamagedFile(path, line);
    SetText(bytes);
}

void TStringList::SaveToFile(const std::string& path) const {
    const std::string bytes = JoinLines(items_);
    RefuseOverlongLine(path, bytes);
    WriteFileBytes(path, bytes);
}

TStringList* TStringList::Object(int index) const {
    CheckIndex(index);
    return objects_[static_cast<size_t>(index)].get();
}

}  // namespace sys
