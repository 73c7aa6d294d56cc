// References in authored data.
//
//   AssetRef<T>    a path below the asset folder, or the asset itself written in place as an object
//   Handle<T>      inside an object template, the name of one of its objects: see ObjectTemplate.h
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Serialization/Codec.h"

namespace Quorvane {
namespace Detail {
AssetRef<Asset> ReadAssetReference(const JsonReader& reader, const AssetType& type);
Object* ReadObjectReference(const JsonReader& reader, std::string_view type, bool (*fits)(Object&));
} // namespace Detail

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& value, const JsonReader& reader) {
        value = std::dynamic_pointer_cast<T>(Detail::ReadAssetReference(reader, AssetType::Of<T>()));
    }

    static void Write(const AssetRef<T>& value, JsonWriter& writer) {
        const auto* asset = dynamic_cast<const Asset*>(value.get());
        if (!asset)
            writer.Null();
        else if (asset->Path().empty())
            Fields::Of(*asset).Write(writer);
        else
            writer.String(asset->Path());
    }
};

template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& value, const JsonReader& reader) {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(Detail::ReadObjectReference(reader, TypeName<T>(), fits));
    }

    /// A handle means nothing outside its tree.
    static void Write(const Handle<T>&, JsonWriter& writer) { writer.Null(); }

    static void Copy(Handle<T>& to, const Handle<T>& from, const Counterparts& counterparts) {
        const auto found = counterparts.find(dynamic_cast<const Object*>(from.Get()));
        to = found == counterparts.end() ? from : Handle<T>(dynamic_cast<T*>(found->second));
    }
};

} // namespace Quorvane
