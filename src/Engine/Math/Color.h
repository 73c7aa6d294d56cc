// Colours, in sRGB with straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvane {

/// Channels normally run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A byte to a channel, as textures and vertices hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps and rounds.
    static constexpr Color32 From(Color color) {
        constexpr auto toByte = [](float c) {
            return static_cast<std::uint8_t>(c > 0 ? (c < 1 ? c * 255 + 0.5f : 255) : 0);
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    /// From 0xRRGGBBAA.
    static constexpr Color32 FromRgba(std::uint32_t packed) {
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    /// From "RRGGBB" or "RRGGBBAA"; nothing for any other text.
    static std::optional<Color32> FromHex(std::string_view digits);

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Quorvane
