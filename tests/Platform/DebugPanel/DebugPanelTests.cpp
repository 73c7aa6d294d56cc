/*
 * Checks how the panel merges the options of several containers into one ordered list, and how a
 * typed option reaches the value behind it.
 */
#include "Platform/DebugPanel/DebugPanel.h"

#include <gtest/gtest.h>

namespace Quorvane::Platform {
namespace {

std::shared_ptr<DebugOptionContainer> Holding(std::vector<DebugOption> options) {
    auto container = std::make_shared<DebugOptionContainer>();
    for (DebugOption& option : options)
        container->AddOption(std::move(option));
    return container;
}

std::vector<std::string> Shown(const DebugPanel& panel) {
    std::vector<std::string> names;
    for (const DebugOption* option : panel.ShownOptions())
        names.push_back(option->name);
    return names;
}

// Ads comes first because "a" is met first. Inside it "c" leads with priority 0, while "a" and "d"
// tie at 1 and keep their order. In Game, -1 puts "e" before "b", although its container came
// later.
TEST(DebugPanel, OptionsAreGroupedByCategoryInOrderOfAppearanceThenByPriority) {
    DebugPanel panel;
    const auto first = Holding(
        {ActionOption(
             "a", [] {}, "Ads", 1),
         ActionOption("b", [] {}, "Game"), ActionOption("c", [] {}, "Ads", 0), ActionOption("d", [] {}, "Ads", 1)});
    const auto second = Holding({ActionOption("e", [] {}, "Game", -1), ActionOption("f", [] {}, "Debug")});
    panel.AddOptionContainer(first);
    panel.AddOptionContainer(second);
    panel.AddOptionContainer(first);
    EXPECT_EQ(panel.Containers().size(), 2u) << "a container is there once";
    EXPECT_EQ(Shown(panel), (std::vector<std::string>{"c", "a", "d", "e", "b", "f"}));

    panel.RemoveOptionContainer(*first);
    // Removing a container that is already gone does nothing.
    panel.RemoveOptionContainer(*first);
    EXPECT_EQ(Shown(panel), (std::vector<std::string>{"e", "f"}));
}

TEST(DebugPanel, ValueOptionsReadAndWriteThroughTheirFunctions) {
    int level = 3;
    const DebugOption number = ValueOption<int>("Level", [&] { return level; }, [&](int value) { level = value; }, "L");
    number.setter(7);
    EXPECT_EQ(number.getter(), DebugValue(7));
    // The value must hold the option's own type; text isn't converted to a number.
    EXPECT_THROW(number.setter(std::string("7")), std::bad_variant_access);

    // An empty setter is what makes the option read-only.
    const DebugOption shown = ValueOption<std::string>("ID", [] { return std::string("one"); }, {}, "L");
    EXPECT_TRUE(shown.IsReadOnly());
    EXPECT_FALSE(shown.IsAction());
}

} // namespace
} // namespace Quorvane::Platform
