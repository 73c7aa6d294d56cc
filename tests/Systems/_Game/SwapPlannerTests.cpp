/*
 * Checks the swap planner on boards written as short strings. ParseBoard builds the model,
 * PlanSwaps returns the steps, and Describe writes them back as text to compare with a table. A
 * second test plans random boards and replays every step on its own copy of the model, checking
 * rules that must hold for each plan. In both, the first purse is the dropped one, with index 0
 * and the letter A.
 */
#include "Engine/Core/Random.h"
#include "Engine/Text/Strings.h"
#include "Systems/_Game/SolverSystem/SwapPlanner.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quorvane::SolverSystem {
namespace {

constexpr std::string_view Palette = "rbgyp";

/// "r:bb b:rr" is a red purse with two blue coins, dropped beside a blue one with two red. A dot is an empty seat.
VirtualModel ParseBoard(std::string_view board) {
    // A color is the address of its letter in Palette, so equal letters give equal ids. The letter
    // must occur in Palette, or the index is out of range.
    const auto color = [](char letter) -> ColorId { return &Palette[Palette.find(letter)]; };
    VirtualModel model;
    // Dropping empty pieces makes an empty board a model without purses, and lets RandomBoard put
    // a space before every purse.
    for (const std::string_view purse : Strings::Split(board, ' ', Strings::EmptyPieces::Drop)) {
        VirtualShape& shape = model.shapes.emplace_back(VirtualShape{.color = color(purse[0])});
        // The first two characters are the purse's color and the colon.
        for (const char letter : purse.substr(2))
            shape.slots.push_back(letter == '.' ? VirtualSlot() : VirtualSlot{VirtualCoin{color(letter)}});
    }
    return model;
}

/// "A0-B1" swaps the first purse's first coin with the second's second; "B!" completes the second.
std::string Describe(const SwapPlan& plan) {
    const auto name = [](std::size_t shape) { return static_cast<char>('A' + shape); };
    std::vector<std::string> steps;
    for (const auto& step : plan.steps) {
        if (const auto* swap = std::get_if<PlannedSwap>(&step))
            steps.push_back(fmt::format("{}{}-{}{}", name(swap->shapeA), swap->seatA, name(swap->shapeB), swap->seatB));
        else
            steps.push_back(fmt::format("{}!", name(std::get<PlannedCompletion>(step).shape)));
    }
    return fmt::format("{}", fmt::join(steps, " "));
}

TEST(SwapPlanner, PlansTheseBoardsExactly) {
    struct Case {
        const char* what;
        const char* board;
        const char* plan;
        PlannerSettings settings{};
    };
    // For "r:g b:y g:b", C0-A0 brings the blue coin into A and completes C with green, then A0-B0
    // passes the blue on and completes B. In the case of the undone completion, A is full after
    // C1-A0 and loses that coin again in A0-B0, yet "A!" stays in the plan.
    const Case cases[] = {
        {"nothing to plan", "", ""},
        {"alone and complete", "r:rr", ""},
        {"both sides win", "r:bb b:rr", "A0-B0 A1-B1 A! B!"},
        {"of two equals the neighbour is filled", "r:rb r:rg", "A0-B1 B!"},
        {"a full purse takes the whole pool", "r:b r:g r:rr", ""},
        {"too few to fill one: the nearest gets them", "r:bbb r:rgg r:rggg", "C0-A0 A0-B1"},
        {"too few, and the dropped purse is nearest", "r:rbb r:rgg", "B0-A1"},
        {"one side gains", "r:bg b:yyb", "A0-B0"},
        {"the dropped purse gains", "r:gy b:rb", "A0-B0"},
        {"a coin travels through the dropped purse", "r:g b:y g:b", "C0-A0 C! A0-B0 B!"},
        {"the fuller purse is served first", "r:b b:yg b:bbby", "A0-C3 C!"},
        {"an empty seat receives", "r:b b:.", "A0-B0 B!"},
        {"a completion stays when it is undone", "p:y p:y p:yp", "C1-A0 A! A0-B0 B!"},
        {"a closed purse gives its coin away", "r:r r:br r:br", "A0-B0 B!"},
        {"a donor with no claim comes first", "r:gy b:bbbp g:b y:bpp", "D0-A1 A1-B3 B! A0-C0 C!"},
        {"unless that is switched off",
         "r:gy b:bbbp g:b y:bpp",
         "C0-A0 C! A0-B3 B! A1-D0",
         {.preferDonorNotTargeted = false}},
    };
    for (const Case& test : cases) {
        VirtualModel model = ParseBoard(test.board);
        EXPECT_EQ(Describe(PlanSwaps(model, test.settings)), test.plan) << test.what;
    }
}

std::string RandomBoard(Random& random) {
    // This bounds the indexes into Palette, so its range must be kept within those five letters.
    const int colors = random.Range(2, 6);
    std::string board;
    for (int purses = random.Range(2, 7); purses > 0; --purses) {
        board += {' ', Palette[random.Range(0, colors)], ':'};
        // Only letters are drawn, never a dot. Every seat therefore holds a coin, and the replay
        // can read coin->color without a check.
        for (int seats = random.Range(1, 9); seats > 0; --seats)
            board += Palette[random.Range(0, colors)];
    }
    return board;
}

TEST(SwapPlanner, EverySwapPassesThroughTheDroppedPurseAndPutsACoinRight) {
    // The fixed seed gives the same boards on each run, and a failure prints its board.
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        const std::string board = RandomBoard(random);
        VirtualModel planned = ParseBoard(board);
        VirtualModel played = planned;
        for (const auto& step : PlanSwaps(planned).steps) {
            if (const auto* swap = std::get_if<PlannedSwap>(&step)) {
                VirtualShape& a = played.shapes[swap->shapeA];
                VirtualShape& b = played.shapes[swap->shapeB];
                std::swap(a.slots[swap->seatA], b.slots[swap->seatB]);
                // Two booleans that differ: exactly one side of each swap is the dropped purse.
                ASSERT_NE(swap->shapeA == 0, swap->shapeB == 0) << board;
                // Checked after the swap. One of the two coins must now match its purse, but the
                // other may still be wrong.
                ASSERT_TRUE(a.slots[swap->seatA].coin->color == a.color || b.slots[swap->seatB].coin->color == b.color)
                    << board;
            } else {
                // Tested at this point of the replay and not at its end, because a later swap may
                // take a coin out of a completed purse.
                ASSERT_TRUE(played.shapes[std::get<PlannedCompletion>(step).shape].IsComplete()) << board;
            }
        }
    }
}

} // namespace
} // namespace Quorvane::SolverSystem
