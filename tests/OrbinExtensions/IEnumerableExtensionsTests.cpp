/*
 * Checks picking, shuffling, stepping and removal on short lists whose right answers can be
 * counted by hand. Where chance decides, shares over 6000 draws are compared with the expected
 * ones, or the input leaves one possible answer. The fixture's options hold a seed, so a second
 * generator with that seed can show how many numbers a call has drawn.
 */
#include "OrbinExtensions/IEnumerableExtensions.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Quorvane::Extensions::IEnumerableExtensions {
namespace {

using Sequences = Testing::EngineTest;
using Ints = std::vector<int>;
using testing::ElementsAre;

bool IsEven(int number) {
    return number % 2 == 0;
}

TEST_F(Sequences, AShuffleIsFairAndDrawsOneNumberFewerThanItHasElements) {
    // Starts in step with the shared generator and draws two numbers for each shuffle of three
    // elements. A single draw more or less would make the last comparison fail.
    Random twin(*DefaultOptions().seed);
    std::map<Ints, int> seen;
    for (int i = 0; i < 6000; ++i) {
        Ints list{1, 2, 3};
        Shuffle(list);
        ++seen[list];
        twin.Value();
        twin.Value();
    }
    EXPECT_EQ(seen.size(), 6u);
    // Three elements have 6 orders, so each is due 1000 times. One standard deviation is about 29,
    // which puts 120 at some four of them.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 120);

    // None of these may draw.
    EXPECT_EQ(GetRandom(Ints{1, 3}, IsEven), 0);
    EXPECT_THAT(GetRandomElements(Ints{1, 2, 3}, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetRandomElements(Ints{1, 2, 3}, 2).size(), 2u);
    EXPECT_EQ(Random::Shared().Value(), twin.Value());
}

TEST_F(Sequences, TheFirstWeightHasOneExtraChance) {
    // One is added to the first weight: {0, 5} gives 1 of 6 and {3, 1} gives 4 of 5.
    for (const auto& [weights, share] : {std::pair(Ints{0, 5}, 1 / 6.0), std::pair(Ints{3, 1}, 4 / 5.0)}) {
        int first = 0;
        for (int i = 0; i < 6000; ++i)
            first += GetPriorityRandomIndex(weights) == 0 ? 1 : 0;
        EXPECT_NEAR(first / 6000.0, share, 0.02);
    }
    EXPECT_EQ(GetPriorityRandomIndex({}), -1);
    EXPECT_EQ(GetRandomPriority(Ints{1, 4, 5}, IsEven, [](int) { return 1 << 30; }), 4);
}

TEST_F(Sequences, WeightsBeyondTheIntRangeKeepTheirShares) {
    // The sum of 4,000,000,000 does not fit an int. The extra chance of one is too small to show
    // beside it.
    const Ints weights{2'000'000'000, 2'000'000'000};
    int first = 0;
    for (int i = 0; i < 6000; ++i)
        first += GetPriorityRandomIndex(weights) == 0 ? 1 : 0;
    EXPECT_NEAR(first / 6000.0, 0.5, 0.02);
}

TEST_F(Sequences, EachPassOverRandomElementsOrdersThemAgain) {
    // The list is a temporary that ends with this statement, so the view has to keep the elements
    // itself for the passes below.
    const auto picked = GetRandomElements(Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    std::set<Ints> orders;
    for (int pass = 0; pass < 3; ++pass)
        orders.insert(Ints(picked.begin(), picked.end()));
    EXPECT_GT(orders.size(), 1u);
    EXPECT_THAT(*orders.begin(), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Sequences, RandomElementsAreAViewOfTheListAsItIsAtEachPass) {
    Ints list{1, 2, 3};
    const auto picked = GetRandomElements(list, 5);
    list.push_back(4);
    // The view asks for 5 but is limited by the list's present length, which was 3 when it was
    // made and is 4 now.
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_THAT(picked, testing::UnorderedElementsAre(1, 2, 3, 4));

    // The element itself, which outlives the iterator that gave it.
    const int& first = *picked.begin();
    EXPECT_GE(&first, list.data());
    EXPECT_LT(&first, list.data() + list.size());
}

TEST_F(Sequences, PicksRespectTheirFilters) {
    EXPECT_EQ(GetRandomDistinct(Ints{1, 2, 3}, Ints{1, 3}), 2);
    // When everything is excluded, the pick falls back on the full list.
    EXPECT_EQ(GetRandomDistinct(Ints{7}, Ints{7}), 7);
    EXPECT_EQ(GetRandomDistinct(Ints{7}, Ints{}, 0), 0);
    // The equal 4 at index 2 passes the filter too, yet the first index is expected.
    EXPECT_EQ(GetRandomIndex(Ints{1, 4, 4}, IsEven), 1);
    EXPECT_EQ(GetRandomIndex(Ints{1}, IsEven), -1);
    // The upper bound is exclusive: 5 never comes.
    EXPECT_THAT(RandomIntIEnumerable(50, 3, 5), testing::Each(testing::AnyOf(3, 4)));
}

TEST_F(Sequences, SteppingWrapsOnlyWhenAsked) {
    struct Case {
        int current;
        bool loop;
        int next, previous;
    };
    // Stepping past an end without loop gives 0, the default int. The absent 9 gives 0 as next but
    // the last element as previous.
    for (const Case& test : {Case{2, false, 3, 1},
                             {3, false, 0, 2},
                             {3, true, 1, 2},
                             {1, false, 2, 0},
                             {1, true, 2, 3},
                             {9, true, 0, 3}}) {
        EXPECT_EQ(GetNext(Ints{1, 2, 3}, test.current, test.loop), test.next) << test.current;
        EXPECT_EQ(GetPrevious(Ints{1, 2, 3}, test.current, test.loop), test.previous) << test.current;
    }
    // An empty list has nothing to wrap to, even with loop.
    EXPECT_EQ(GetPrevious(Ints{}, 1, true), 0);
}

TEST_F(Sequences, TakingElementsOut) {
    Ints list = RemoveDuplicates(Ints{1, 2, 1, 3, 4, 2});
    // The duplicates leave 1, 2, 3, 4, with a mean of 10 / 4.
    EXPECT_EQ(Average(list), 2.5f);
    EXPECT_EQ(Average(TakeLast(list, 2)), 3.5f);
    EXPECT_EQ(TakeLast(list, 9).size(), 4u);
    EXPECT_EQ(Average(TakeLast(list, -1)), 0);

    EXPECT_THROW(Pop(list, 4), ArgumentError);
    // The two calls may run in either order; with four elements neither end affects the other, and
    // 1 + 4 is 5.
    EXPECT_EQ(PopFirst(list) + PopLast(list), 5);
    EXPECT_THAT(list, ElementsAre(2, 3));
    RemoveRandom(list);
    RemoveRandom(list);
    EXPECT_THROW(PopRandom(list), ArgumentError);
}

} // namespace
} // namespace Quorvane::Extensions::IEnumerableExtensions
