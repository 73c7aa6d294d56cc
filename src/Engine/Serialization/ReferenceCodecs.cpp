/*
 * Turns JSON values into asset and object pointers with the help of the reader's context. Null is
 * answered before the context is looked at, so it is accepted anywhere; every other value needs
 * the matching part of the context.
 */
#include "Engine/Serialization/ReferenceCodecs.h"

#include "Engine/Assets/AssetLibrary.h"

#include <fmt/format.h>

namespace Quorvane::Detail {

AssetRef<Asset> ReadAssetReference(const JsonReader& reader, const AssetType& type) {
    if (reader.IsNull())
        return nullptr;
    // Fail must not return, since the lines below dereference the context without another test.
    if (!reader.Context() || !reader.Context()->assets)
        reader.Fail("only authored data may refer to an asset");

    AssetLibrary& assets = *reader.Context()->assets;
    if (reader.IsObject())
        return assets.Read(reader, type);
    // Neither null nor an object is left here, so the value has to be a path.
    const std::string& path = reader.AsString();
    AssetRef<Asset> asset;
    reader.Blame([&] { asset = assets.Load(path, type); });
    return asset;
}

Object* ReadObjectReference(const JsonReader& reader, std::string_view type, bool (*fits)(Object&)) {
    if (reader.IsNull())
        return nullptr;
    if (!reader.Context() || !reader.Context()->findObject)
        reader.Fail("only an object template may refer to an object");

    const std::string& reference = reader.AsString();
    Object* object = nullptr;
    reader.Blame([&] { object = reader.Context()->findObject(reference, fits); });
    if (!object)
        reader.Fail(fmt::format("there is no object \"{}\" with a {}", reference, type));
    return object;
}

} // namespace Quorvane::Detail
