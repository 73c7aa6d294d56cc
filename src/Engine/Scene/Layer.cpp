/*
 * Numbers layers by name and converts layers and masks to and from data. Names get their numbers
 * from the running engine's Layers in order of first use, so reading data can add layers. Data
 * holds names, not numbers, since a name's number may differ from run to run.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr std::size_t MaxLayers = 32;
constexpr std::string_view EveryLayer = "Everything";

Layers& CurrentLayers() {
    return Runtime::Current().Get<Layers>();
}

} // namespace

Layer Layer::Named(std::string_view name) {
    return CurrentLayers().Named(name);
}

Layer Layers::Named(std::string_view name) {
    // A name that is not found gives the size of the list, which is just the next free number:
    // with two names, a new one becomes number 2. The result can equal MaxLayers only when all 32
    // are taken and the name is not among them.
    const auto number = static_cast<std::size_t>(std::ranges::find(_names, name) - _names.begin());
    if (number == MaxLayers)
        throw ArgumentError("There is no room for another layer.", "name");
    if (number == _names.size())
        _names.emplace_back(name);
    return {static_cast<std::uint8_t>(number)};
}

void Codec<Layer>::Read(Layer& value, const JsonReader& reader) {
    const std::string& name = reader.AsString();
    reader.Blame([&] { value = Layer::Named(name); });
}

void Codec<Layer>::Write(const Layer& value, JsonWriter& writer) {
    // Throws std::out_of_range for a number that has no name yet.
    writer.String(CurrentLayers().Names().at(value.number));
}

void Codec<LayerMask>::Read(LayerMask& value, const JsonReader& reader) {
    if (reader.IsString() && reader.AsString() == EveryLayer) {
        value = LayerMask::Everything();
        return;
    }
    value = {};
    for (const JsonReader& element : reader.Elements()) {
        Layer layer;
        Codec<Layer>::Read(layer, element);
        value = value.With(layer);
    }
}

void Codec<LayerMask>::Write(const LayerMask& value, JsonWriter& writer) {
    // Written as one word, because a list of the present names would leave out layers that are
    // named later.
    if (value == LayerMask::Everything())
        return writer.String(EveryLayer);
    writer.BeginArray();
    for (const std::string& name : CurrentLayers().Names()) {
        // Looking up a name that is in the list adds nothing, so the vector does not change during
        // the loop.
        if (value.Contains(Layer::Named(name)))
            writer.String(name);
    }
    writer.EndArray();
}

} // namespace Quorvane
