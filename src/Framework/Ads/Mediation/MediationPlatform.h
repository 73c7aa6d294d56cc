// The names under which this build's ad mediation appears in logs and analytics.
#pragma once

namespace Quorvane::Framework::MediationPlatform {

/// In log lines and failure texts.
inline constexpr const char* Name = "Mediation";
/// In impression records and the "mediation_type" user property.
inline constexpr const char* ShortName = "mediation";
/// The "ad_platform" of "ad_impression".
inline constexpr const char* Vendor = "Mediation";

} // namespace Quorvane::Framework::MediationPlatform
