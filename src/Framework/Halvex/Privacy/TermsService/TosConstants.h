#pragma once

#include <string_view>

namespace Quorvane::Framework::TosConstants {

inline constexpr std::string_view Tag = "TosDialog";
/// The consent of the terms of service.
inline constexpr std::string_view TosId = "tos";
/// Its section that holds the address of the terms.
inline constexpr std::string_view TosButtonLinkSectionId = "button-tos";

} // namespace Quorvane::Framework::TosConstants
