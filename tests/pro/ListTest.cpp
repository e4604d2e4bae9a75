// The growable list: growth by eight, removal, search and release.

#include <gtest/gtest.h>

#include "pro/IntVec2.h"
#include "pro/List.h"

namespace {

// Checks the growable array through its public count, capacity and data fields as well as its
// methods, so that storage growth shows and not just the stored values. Each test builds its own
// lists, of int, char or a small struct that indexOf has to compare by value.
TEST(ListTest, GrowsByEightAndKeepsWhatItHolds) {
    pro::List<int> list;
    EXPECT_EQ(list.capacity, 8);
    EXPECT_EQ(list.count, 0);
    for (int i = 0; i < 17; ++i) {
        list.add(i);
        // Growth happens on the add that finds the list full: the 8th (i = 7) still fits in 8, the
        // 9th (i = 8) moves to 16, the 17th to 24.
        EXPECT_EQ(list.capacity, i < 8 ? 8 : i < 16 ? 16 : 24) << "after " << i + 1 << " adds";
    }
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(list.data[i], i);

    pro::List<int> three;
    for (int v : {7, 8, 9})
        three.add(v);
    three.setSize(5);  // never shrinks
    EXPECT_EQ(three.capacity, 8);
    three.setSize(20);
    EXPECT_EQ(three.capacity, 20);
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(three.data[2], 9);
    // Slots past count are read directly, since setSize must leave zeros in the room it adds.
    for (int i = 3; i < 20; ++i)
        EXPECT_EQ(three.data[i], 0);
}

TEST(ListTest, RemoveShiftsDownAndIgnoresBadIndices) {
    pro::List<char> list;
    for (char c : {'a', 'b', 'c'})
        list.add(c);
    // Valid indices are 0 to 2 here, so -1 and 3 lie just outside either end.
    list.remove(-1);
    list.remove(3);
    EXPECT_EQ(list.count, 3);
    list.remove(0);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.data[0], 'b');
    EXPECT_EQ(list.data[1], 'c');
    list.remove(1);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.data[0], 'b');
}

TEST(ListTest, IndexOfFindsTheFirstAndClearReleasesInOrder) {
    pro::List<pro::IntVec2> cells;
    cells.add({1, 2});
    cells.add(pro::IntVec2::MINUS_ONE);
    cells.add({1, 2});
    EXPECT_EQ(cells.indexOf({1, 2}), 0);
    EXPECT_EQ(cells.indexOf(pro::IntVec2::MINUS_ONE), 1);
    EXPECT_EQ(cells.indexOf(pro::IntVec2::ONE), -1);

    std::vector<pro::IntVec2> released;
    cells.clear([&](pro::IntVec2& v) { released.push_back(v); });
    EXPECT_EQ(released, (std::vector<pro::IntVec2>{{1, 2}, {-1, -1}, {1, 2}}));
    EXPECT_EQ(cells.count, 0);
    EXPECT_EQ(cells.capacity, 8);
    int calls = 0;
    cells.clear([&](pro::IntVec2&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ListTest, CopiesAreIndependent) {
    pro::List<int> a;
    a.add(1);
    pro::List<int> b = a;
    b.add(2);
    // A buffer shared between the copies would make this write show up in a.
    b.data[0] = 5;
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.data[0], 1);
    a = b;
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(a.data[0], 5);
}

}  // namespace
