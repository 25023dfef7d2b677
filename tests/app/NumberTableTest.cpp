// The tables of numbered handlers: a lookup finds each number's handler wherever it sits in
// the table, numbers in the gaps and outside run nothing, and a table whose numbers do not
// rise strictly is recognised as unusable.

#include "app/NumberTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

struct Recorder {
    std::vector<int> ran;
};

void ranFive(Recorder& r)
{
    r.ran.push_back(5);
}
void ranEight(Recorder& r)
{
    r.ran.push_back(8);
}
void ranNine(Recorder& r)
{
    r.ran.push_back(9);
}
void ranFifty(Recorder& r)
{
    r.ran.push_back(50);
}

constexpr NumberTable<Recorder>::Entry Entries[] = {
    { 5, &ranFive },
    { 8, &ranEight },
    { 9, &ranNine },
    { 50, &ranFifty },
};
constexpr NumberTable<Recorder> Table(Entries);

TEST(NumberTable, RunsTheHandlerOfEachKnownNumberAndNothingElse)
{
    struct Case {
        int number;
        bool known;
    };
    const Case cases[] = {
        { 5, true }, // the first entry
        { 8, true },
        { 9, true }, // neighbours of another entry
        { 50, true }, // the last entry
        { 4, false }, // below the first
        { 6, false }, // in a gap
        { 10, false },
        { 49, false },
        { 51, false }, // above the last
        { 0, false },
        { -5, false },
    };
    for (const Case& c : cases) {
        Recorder recorder;
        EXPECT_EQ(Table.run(c.number, recorder), c.known) << c.number;
        if (c.known)
            EXPECT_EQ(recorder.ran, std::vector<int> { c.number }) << "exactly its own handler, once";
        else
            EXPECT_TRUE(recorder.ran.empty()) << c.number;
    }
}

TEST(NumberTable, EmptyTableKnowsNoNumber)
{
    constexpr NumberTable<Recorder> empty;
    static_assert(empty.hasRisingNumbers());
    EXPECT_TRUE(empty.isWellFormed());
    Recorder recorder;
    for (int number : { 0, 1, 253, -1 }) {
        EXPECT_EQ(empty.find(number), nullptr);
        EXPECT_FALSE(empty.run(number, recorder));
    }
    EXPECT_TRUE(recorder.ran.empty());
}

TEST(NumberTable, OnlyStrictlyRisingNumbersWithHandlersAreWellFormed)
{
    static_assert(Table.hasRisingNumbers());
    EXPECT_TRUE(Table.isWellFormed());
    constexpr NumberTable<Recorder>::Entry unsorted[] = { { 8, &ranEight }, { 5, &ranFive } };
    constexpr NumberTable<Recorder>::Entry repeated[] = { { 5, &ranFive }, { 5, &ranEight } };
    constexpr NumberTable<Recorder>::Entry missingHandler[] = { { 5, &ranFive }, { 8, nullptr } };
    constexpr NumberTable<Recorder>::Entry single[] = { { 7, &ranFive } };
    EXPECT_FALSE(NumberTable<Recorder>(unsorted).isWellFormed());
    EXPECT_FALSE(NumberTable<Recorder>(repeated).isWellFormed());
    EXPECT_FALSE(NumberTable<Recorder>(missingHandler).isWellFormed());
    EXPECT_TRUE(NumberTable<Recorder>(single).isWellFormed());
}

}
