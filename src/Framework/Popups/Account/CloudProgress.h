// Which progress a player keeps when the local one and that of a linked account differ.
#pragma once

#include <cstdint>

namespace Quorvane::Framework {

enum class CloudProgress : std::int32_t { NotFound = 0, Error = 1, Cancel = 2, Remote = 3, Local = 4 };

} // namespace Quorvane::Framework
