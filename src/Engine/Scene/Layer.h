// Layers sort objects for rays, collisions and drawing. In data a layer is its name, and a mask is a list of
// names or the text "Everything".
#pragma once

#include "Engine/Serialization/Codec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane {

struct Layer {
    std::uint8_t number = 0; ///< Below 32.

    /// The running engine's layer of that name.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;
};

inline constexpr Layer DefaultLayer{0};       ///< "Default"
inline constexpr Layer IgnoreRaycastLayer{1}; ///< "IgnoreRaycast"

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.number}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

class Layers {
public:
    /// A name gets its number when it is first used. The thirty-third is an ArgumentError.
    Layer Named(std::string_view name);
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names{"Default", "IgnoreRaycast"};
};

template <>
struct Codec<Layer> {
    static void Read(Layer& value, const JsonReader& reader);
    static void Write(const Layer& value, JsonWriter& writer);
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const JsonReader& reader);
    static void Write(const LayerMask& value, JsonWriter& writer);
};

} // namespace Quorvane
