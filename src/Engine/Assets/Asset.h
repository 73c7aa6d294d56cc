// Authored data that belongs to no scene: settings, tuning, templates, pictures, sounds.
//
// Everyone who refers to one file shares one asset, so assets compare by identity. An asset lives for as long as
// it is referred to or the library keeps it.
#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Serialization/Serializable.h"

#include <memory>
#include <string>

namespace Quorvane {

class JsonReader;

template <class T>
using AssetRef = std::shared_ptr<T>;

class Asset : public Serializable {
public:
    /// The file's name without its extension, unless it has been set.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Below the asset folder. Empty for an asset that was written in place or made in code.
    const std::string& Path() const { return _path; }

    /// Reads the described fields. An asset that must check them, or work something out from them, does so after
    /// calling this, and complains through the reader.
    virtual void Read(const JsonReader& reader);

private:
    friend class AssetLibrary;

    std::string _name;
    std::string _path;
};

/// The kind of asset that a reference asks for: a class or an interface.
struct AssetType {
    std::string_view name;
    bool (*fits)(const Asset& asset);
    /// Makes one for data that names no "type". Null when the kind is abstract.
    AssetRef<Asset> (*create)();

    template <class T>
    static AssetType Of() {
        AssetType type{TypeName<T>(), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
                       nullptr};
        if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>)
            type.create = []() -> AssetRef<Asset> { return std::make_shared<std::remove_const_t<T>>(); };
        return type;
    }
};

} // namespace Quorvane
