#include "common/integer_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

namespace {

using common::TIntegerList;
using Items = std::vector<std::int32_t>;

void Fill(TIntegerList& list, const Items& items) {
    list.Clear();
    for (auto v : items) list.Add(v);
}

Items ItemsOf(const TIntegerList& list) {
    Items out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    return out;
}

TEST(IntegerList, NoRangeUntilMinDiffersFromMax) {
    TIntegerList list;
    list.Add(INT32_MIN);
    list.Add(INT32_MAX);
    list.Add(-1);
    EXPECT_EQ(ItemsOf(list), (Items{INT32_MIN, INT32_MAX, -1}));

    TIntegerList same;
    same.SetMin(3);
    same.SetMax(3);
    same.Add(-100);
    same.Add(100);
    EXPECT_EQ(same.Count(), 2);
}

TEST(IntegerList, RangeCheckRaisesAndLeavesListUnchanged) {
    TIntegerList list;
    list.SetMin(1);
    list.SetMax(5);
    list.Add(5);
    list.Add(1);
    const std::vector<std::function<void()>> bad = {
        [&] { list.Add(6); },
        [&] { list.Add(0); },
        [&] { list.Insert(0, 6); },
        [&] { list.Put(0, 6); },
    };
    for (const auto& op : bad) {
        try {
            op();
            ADD_FAILURE() << "no range error";
        } catch (const sys::EListError& e) {
            EXPECT_NE(dynamic_cast<const common::EOutOfRange*>(&e), nullptr);
            EXPECT_EQ(e.Message(), "Value must be within 1..5");
        }
        EXPECT_EQ(ItemsOf(list), (Items{5, 1}));
    }
}

TEST(IntegerList, IndexErrors) {
    TIntegerList list;
    Fill(list, {10, 20, 30});
    const struct {
        std::function<void()> op;
        const char* message;
    } cases[] = {
        {[&] { list.GetInteger(3); }, "List index out of bounds (3)"},
        {[&] { list.GetInteger(-1); }, "List index out of bounds (-1)"},
        {[&] { list.Put(3, 1); }, "List index out of bounds (3)"},
        {[&] { list.Delete(3); }, "List index out of bounds (3)"},
        {[&] { list.Insert(4, 1); }, "List index out of bounds (4)"},
        {[&] { list.Exchange(0, 5); }, "List index out of bounds (5)"},
        {[&] { list.Move(0, 3); }, "List index out of bounds (3)"},
        {[&] { TIntegerList().MaxValue(); }, "List index out of bounds (0)"},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const sys::EListError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(ItemsOf(list), (Items{10, 20, 30}));
    }
    list.Insert(3, 40);  // Count itself is a valid insert position
    EXPECT_EQ(ItemsOf(list), (Items{10, 20, 30, 40}));
}

TEST(IntegerList, EditingOperations) {
    TIntegerList list;
    Fill(list, {1, 2, 3, 4});
    list.Move(0, 2);
    EXPECT_EQ(ItemsOf(list), (Items{2, 3, 1, 4}));
    list.Exchange(0, 3);
    EXPECT_EQ(ItemsOf(list), (Items{4, 3, 1, 2}));
    list.Put(1, -7);
    list.Delete(0);
    list.Insert(0, 9);
    EXPECT_EQ(ItemsOf(list), (Items{9, -7, 1, 2}));
}

TEST(IntegerList, IndexOfFindsLastOccurrenceWhenUnsorted) {
    TIntegerList list;
    Fill(list, {7, 2, 7});
    EXPECT_EQ(list.IndexOf(7), 2);
    EXPECT_EQ(list.IndexOf(9), -1);
    EXPECT_EQ(TIntegerList().IndexOf(0), -1);
}

TEST(IntegerList, FindAndSortedIndexOf) {
    TIntegerList list;
    Fill(list, {1, 2, 2, 2, 3});
    int index = -1;
    EXPECT_TRUE(list.Find(2, index));
    EXPECT_EQ(index, 2);  // stops where it met the value
    list.SetDuplicates(sys::dupAccept);
    EXPECT_TRUE(list.Find(2, index));
    EXPECT_EQ(index, 1);  // the first of the run
    EXPECT_FALSE(list.Find(0, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(list.Find(4, index));
    EXPECT_EQ(index, 5);

    Fill(list, {1, 3, 5});
    EXPECT_FALSE(list.Find(4, index));
    EXPECT_EQ(index, 2);  // the insertion point
    list.SetSorted(true);
    EXPECT_EQ(list.IndexOf(5), 2);
    EXPECT_EQ(list.IndexOf(4), -1);
}

TEST(IntegerList, Sort) {
    const Items cases[] = {
        {3, 1, 2}, {}, {42}, {5, 5, 5}, {9, -3, 7, 7, 0, INT32_MIN, 12, -3, INT32_MAX, 1, 8, 2, 2}};
    for (const auto& items : cases) {
        TIntegerList list;
        Fill(list, items);
        list.Sort();
        Items expected = items;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ItemsOf(list), expected);
    }
    TIntegerList sorted;
    Fill(sorted, {3, 1, 2});
    sorted.SetSorted(true);  // taken as sorted already: Sort leaves it
    sorted.Sort();
    EXPECT_EQ(ItemsOf(sorted), (Items{3, 1, 2}));
}

TEST(IntegerList, AssignAddIntegersAndMaxValue) {
    TIntegerList source, target;
    Fill(source, {4, 5});
    Fill(target, {9});
    target.AddIntegers(source);
    EXPECT_EQ(ItemsOf(target), (Items{9, 4, 5}));
    target.Assign(source);
    EXPECT_EQ(ItemsOf(target), (Items{4, 5}));
    target.AddIntegers(target);
    EXPECT_EQ(ItemsOf(target), (Items{4, 5, 4, 5}));
    target.Assign(target);
    EXPECT_EQ(ItemsOf(target), (Items{4, 5, 4, 5}));
    target.Assign(TIntegerList());
    EXPECT_EQ(target.Count(), 0);

    Fill(source, {-3, -1, -2});
    EXPECT_EQ(source.MaxValue(), -1);
}

TEST(IntegerList, StreamsOnlyWhatIsSet) {
    TIntegerList empty;
    EXPECT_EQ(empty.WriteProperties(), "");
    TIntegerList readEmpty;
    readEmpty.ReadProperties(empty.WriteProperties());
    EXPECT_EQ(readEmpty.Count(), 0);
    EXPECT_EQ(readEmpty.Min(), 0);
    EXPECT_EQ(readEmpty.Max(), 0);

    TIntegerList onlyMax;
    onlyMax.SetMax(5);
    EXPECT_EQ(onlyMax.WriteProperties(), "Max 5\r\n");

    TIntegerList full;
    full.SetMin(-2);
    full.SetMax(50);
    Fill(full, {7, -2, 50});
    TIntegerList back;
    Fill(back, {1, 2, 3, 4});  // reading the items replaces these
    back.ReadProperties(full.WriteProperties());
    EXPECT_EQ(back.Min(), -2);
    EXPECT_EQ(back.Max(), 50);
    EXPECT_EQ(ItemsOf(back), (Items{7, -2, 50}));
}

TEST(IntegerList, BadStreamRaisesAndChangesNothing) {
    const char* texts[] = {
        "Min x\r\n",
        "Integers (\r\n1\r\n",
        "Integers 1 2 )",
        "Colour 5",
        "Min 1\r\nMax 5\r\nIntegers (\r\n3\r\n6\r\n)\r\n",  // 6 outside the range just read
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TIntegerList list;
        Fill(list, {8, 9});
        EXPECT_THROW(list.ReadProperties(text), sys::Exception);
        EXPECT_EQ(ItemsOf(list), (Items{8, 9}));
        EXPECT_EQ(list.Min(), 0);
        EXPECT_EQ(list.Max(), 0);
    }
}

}  // namespace
