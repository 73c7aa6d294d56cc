// A reward that a message to the player, such as a link, may carry: its kind and how much of it.
#pragma once

#include <string>

namespace Quorvane::Framework {

struct RewardData {
    std::string type;
    int amount = 0;
};

} // namespace Quorvane::Framework
