// The names of the game's sounds. The buttons name theirs in their own data.
#pragma once

namespace Quorvane::SoundSystem::SoundType {

inline constexpr const char* ShapeHold = "ShapeHold";
inline constexpr const char* ShapeRelease = "ShapeRelease";
inline constexpr const char* SwapCoin = "SwapCoin";
inline constexpr const char* LidAppear = "LidAppear";
inline constexpr const char* LidClose = "LidClose";
inline constexpr const char* OpenGate = "OpenGate";
inline constexpr const char* ShapePasses = "ShapePasses";
inline constexpr const char* GateCoin = "GateCoin";
inline constexpr const char* Confetti = "Confetti";
inline constexpr const char* Lose = "Lose";

} // namespace Quorvane::SoundSystem::SoundType
