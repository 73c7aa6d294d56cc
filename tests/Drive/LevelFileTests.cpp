/*
 * Loads one sound level through the driver and then variants of it that are each broken in one
 * place, and expects construction of the driver to throw an ArgumentError for each variant. The
 * table pairs every edit with the field and the reason that the message must name. The unbroken
 * level is tried first, so a later refusal can be put down to the edit.
 */
#include "Drive/Driver.h"
#include "Engine/Core/Errors.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Testing {
namespace {

TEST(LevelFiles, ABadOneIsRefusedWithItsFileAndField) {
    // Rows run from the top down while y counts up from the bottom: the # in the second string is
    // cell (0, 0), and the blue purse at (0, 1) stands above it.
    const auto sound = nlohmann::json::parse(R"({
        "floor": ["...", "#.."],
        "gates": [{"colour": "red", "cells": [[3, 0]], "direction": "right"}],
        "purses": [{"colour": "red", "cells": [[1, 0], [2, 0]], "coins": ["red", "blue"]},
                   {"colour": "blue", "cells": [[0, 1]], "coins": ["red"]}]})");
    // The pointer says where the value is written, and the field is what the message must contain.
    // They can differ: moving a cell to (2, 1) leaves it only diagonal to (1, 0), and the whole
    // cells list is blamed.
    const struct {
        const char* at;
        nlohmann::json value;
        const char* field;
        const char* reason;
    } faults[] = {
        {"/purses/1/cells/0", {2, 0}, "purses[1].cells[0]", "overlaps"},
        {"/purses/0/cells/1", {2, 1}, "purses[0].cells", "not connected"},
        {"/purses/1/cells/0", {0, 0}, "purses[1].cells[0]", "off the floor"},
        {"/purses/1/cells", nlohmann::json::array(), "purses[1].cells", "no cell"},
        {"/purses/1/colour", "mauve", "purses[1].colour", "unknown colour"},
        {"/purses/0/coins/1", "", "purses[0].coins[1]", "unknown colour"},
        {"/purses/0/coins/2", "red", "purses[0].coins", "expected 2, 4 or 8"},
        {"/gates/0/cells/0", {5, 0}, "gates[0].cells", "borders no slot"},
        {"/gates/0/direction", "up", "gates[0].direction", "expected left"},
        {"/floor/0", std::string(33, '.'), "floor[0]", "32 by 32"},
        {"/floor", std::vector<std::string>(33, "..."), "floor", "32 by 32"},
        {"/floor/0", "..x", "floor[0]", "holds only"},
        {"/time", -1, "time", "negative"},
        {"/extras", {{"components", {{"Nonsense", nlohmann::json::object()}}}}, "extras.components", "Nonsense"},
    };
    const TemporaryFolder folder;
    const auto open = [&](const nlohmann::json& level) {
        const Driver driver(
            {.launch = {.dataFolder = folder.Path() / "data"}, .levelFile = folder.Write("board.json", level.dump())});
    };
    EXPECT_NO_THROW(open(sound));
    for (const auto& fault : faults) {
        // A fresh copy for each row keeps the faults from adding up.
        nlohmann::json level = sound;
        // The pointer may name something absent: time is created, and coins/2 lengthens a list of
        // two to three, which is not an accepted count.
        level[nlohmann::json::json_pointer(fault.at)] = fault.value;
        using ::testing::HasSubstr;
        EXPECT_THAT([&] { open(level); },
                    ::testing::ThrowsMessage<ArgumentError>(
                        ::testing::AllOf(HasSubstr("board.json"), HasSubstr(fault.field), HasSubstr(fault.reason))));
    }
}

} // namespace
} // namespace Quorvane::Testing
