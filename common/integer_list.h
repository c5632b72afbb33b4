// TIntegerList: an ordered list of 32-bit integers with an optional value
// range, a sort and a bisection search, streamable to a small text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/text.h"

namespace common {

// "Value must be within %d..%d"
class EOutOfRange : public sys::EListError {
public:
    using sys::EListError::EListError;
};

class TIntegerList {
public:
    TIntegerList() = default;
    TIntegerList(const TIntegerList&) = delete;
    TIntegerList& operator=(const TIntegerList&) = delete;
    virtual ~TIntegerList() = default;

    // Clear, then every item of Source.
    virtual void Assign(const TIntegerList& source);
    // Bisection over the items taken as ascending; Index is the position
    // found or the insertion point.
    virtual bool Find(std::int32_t value, int& index) const;
    virtual void Put(int index, std::int32_t value);
    virtual void Sort();
    virtual void Add(std::int32_t value);
    virtual void AddIntegers(const TIntegerList& other);
    virtual void Clear();
    virtual void Delete(int index);
    virtual void Exchange(int index1, int index2);
    // Last position holding Value (first found by Find when Sorted); -1 when none.
    virtual int IndexOf(std::int32_t value) const;
    virtual void Insert(int index, std::int32_t value);
    virtual void Move(int curIndex, int newIndex);

    int Count() const { return static_cast<int>(items_.size()); }
    std::int32_t GetInteger(int index) const;
    std::int32_t operator[](int index) const { return GetInteger(index); }
    // The largest item; an empty list raises the index error.
    std::int32_t MaxValue() const;

    sys::TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(sys::TDuplicates d) { duplicates_ = d; }
    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t v) { min_ = v; }
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t v) { max_ = v; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }

    // Streaming. Min and Max are written only when not 0, the items only
    // when there are any, as lines "Min <n>", "Max <n>" and
    // "Integers (" <one item per line> ")". Reading sets what the text holds
    // and leaves the rest; a malformed text or an item outside the range read
    // raises and changes nothing.
    std::string WriteProperties() const;
    void ReadProperties(const std::string& text);

protected:
    void QuickSort(int l, int r);

private:
    void CheckIndex(int index, int count) const;
    void CheckRange(std::int32_t value) const;

    std::vector<std::int32_t> items_;
    sys::TDuplicates duplicates_ = sys::dupIgnore;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    bool sorted_ = false;
};

}  // namespace common
