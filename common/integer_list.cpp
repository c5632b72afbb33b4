/*
 * Holds 32-bit integers in a vector and checks each new value against the range, whether it enters
 * through Insert, Put or ReadProperties. Add, AddIntegers and Assign all end in Insert. The sorted
 * flag is only the caller's word: setting it moves nothing, and Insert does not keep the order.
 * IndexOf then bisects on the strength of it, so call Sort first and SetSorted(true) after.
 */
#include "common/integer_list.h"

#include <sstream>

namespace common {

namespace {

[[noreturn]] void IndexError(int index) {
    throw sys::EListError("List index out of bounds (" + sys::IntToStr(index) + ")");
}

[[noreturn]] void StreamError() {
    throw sys::Exception("Invalid stream format");
}

}  // namespace

void TIntegerList::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count) IndexError(index);
}

void TIntegerList::CheckRange(std::int32_t value) const {
    // Equal bounds mean no range at all, which is the default 0 and 0. With 1..10, both ends pass
    // and 11 raises.
    if (min_ != max_ && (value < min_ || value > max_))
        throw EOutOfRange("Value must be within " + sys::IntToStr(min_) + ".." + sys::IntToStr(max_));
}

void TIntegerList::Assign(const TIntegerList& source) {
    // Clear would empty the source as well if a list were assigned to itself.
    if (&source == this) return;
    Clear();
    AddIntegers(source);
}

bool TIntegerList::Find(std::int32_t value, int& index) const {
    int low = 0;
    int high = Count() - 1;
    bool result = false;
    while (low <= high) {
        const int i = (low + high) / 2;
        if (items_[i] < value) {
            low = i + 1;
        } else {
            high = i - 1;
            if (items_[i] == value) {
                result = true;
                // Unless duplicates are accepted, the first hit ends the search; otherwise it goes
                // on to the leftmost one. For 3 in [3, 3, 3] that is index 1 against index 0. A
                // missing 4 in [1, 3, 5] leaves low at 2, its insertion point.
                if (duplicates_ != sys::dupAccept) low = i;
            }
        }
    }
    index = low;
    return result;
}

void TIntegerList::Put(int index, std::int32_t value) {
    CheckRange(value);
    CheckIndex(index, Count());
    items_[index] = value;
}

void TIntegerList::Sort() {
    // With the flag on nothing is sorted, whatever order the items are in.
    if (!sorted_ && Count() >= 2) QuickSort(0, Count() - 1);
}

void TIntegerList::Add(std::int32_t value) { Insert(Count(), value); }

void TIntegerList::AddIntegers(const TIntegerList& other) {
    // A copy first, so a list may be added to itself.
    const std::vector<std::int32_t> items = other.items_;
    // Each value passes the range check in turn; one that fails raises and leaves those before it
    // added.
    for (std::int32_t v : items) Add(v);
}

void TIntegerList::Clear() { items_.clear(); }

void TIntegerList::Delete(int index) {
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
}

void TIntegerList::Exchange(int index1, int index2) {
    CheckIndex(index1, Count());
    CheckIndex(index2, Count());
    std::swap(items_[index1], items_[index2]);
}

int TIntegerList::IndexOf(std::int32_t value) const {
    if (sorted_) {
        int index = 0;
        return Find(value, index) ? index : -1;
    }
    int result = -1;
    // Runs to the end without stopping, so the last match wins: 5 in [5, 7, 5] gives 2.
    for (int i = 0; i < Count(); ++i)
        if (items_[i] == value) result = i;
    return result;
}

void TIntegerList::Insert(int index, std::int32_t value) {
    CheckRange(value);
    // One more than Count is allowed, because inserting at Count appends; Add depends on it.
    CheckIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, value);
}

void TIntegerList::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    CheckIndex(curIndex, Count());
    CheckIndex(newIndex, Count());
    const std::int32_t v = items_[curIndex];
    items_.erase(items_.begin() + curIndex);
    // newIndex is the place after the removal: moving 0 to 2 in [10, 20, 30, 40] gives [20, 30,
    // 10, 40].
    items_.insert(items_.begin() + newIndex, v);
}

std::int32_t TIntegerList::GetInteger(int index) const {
    CheckIndex(index, Count());
    return items_[index];
}

std::int32_t TIntegerList::MaxValue() const {
    std::int32_t result = GetInteger(0);
    for (std::int32_t v : items_)
        if (v >= result) result = v;
    return result;
}

void TIntegerList::QuickSort(int l, int r) {
    int i = l;
    int j = r;
    const std::int32_t pivot = items_[(l + r) / 2];
    do {
        while (items_[i] < pivot) ++i;
        while (items_[j] > pivot) --j;
        // Equal positions also step on, so the two parts left for the recursion do not overlap and
        // each is shorter than the whole.
        if (i <= j) {
            std::swap(items_[i], items_[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (l < j) QuickSort(l, j);
    if (i < r) QuickSort(i, r);
}

std::string TIntegerList::WriteProperties() const {
    std::string out;
    if (min_ != 0) out += "Min " + sys::IntToStr(min_) + "\r\n";
    if (max_ != 0) out += "Max " + sys::IntToStr(max_) + "\r\n";
    if (!items_.empty()) {
        out += "Integers (\r\n";
        for (std::int32_t v : items_) out += sys::IntToStr(v) + "\r\n";
        out += ")\r\n";
    }
    return out;
}

void TIntegerList::ReadProperties(const std::string& text) {
    // Everything is parsed and checked first, so a bad text changes nothing.
    std::istringstream in(text);
    std::int32_t newMin = min_;
    std::int32_t newMax = max_;
    bool haveItems = false;
    std::vector<std::int32_t> newItems;
    std::string name;
    while (in >> name) {
        std::string value;
        if (name == "Min" || name == "Max") {
            if (!(in >> value)) StreamError();
            (name == "Min" ? newMin : newMax) = sys::StrToInt(value);
        } else if (name == "Integers") {
            if (!(in >> value) || value != "(") StreamError();
            // Tells an empty "Integers ( )", which clears the list, from a text without that
            // block, which keeps the items.
            haveItems = true;
            newItems.clear();
            for (;;) {
                if (!(in >> value)) StreamError();
                if (value == ")") break;
                newItems.push_back(sys::StrToInt(value));
            }
        } else {
            StreamError();
        }
    }
    // A scratch list carries the new bounds, so a failing item raises while this list still has
    // its old state.
    TIntegerList check;
    check.SetMin(newMin);
    check.SetMax(newMax);
    for (std::int32_t v : newItems) check.CheckRange(v);
    min_ = newMin;
    max_ = newMax;
    if (haveItems) items_ = std::move(newItems);
}

}  // namespace common
