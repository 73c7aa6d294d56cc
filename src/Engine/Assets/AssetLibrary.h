// Loads assets from the asset folder, each file once.
//
// A JSON asset is an object of its type's described fields. Its member "type" names a registered type; it can be
// left out where the reference asks for exactly that type. Other formats have loaders.
// Whatever is wrong with an asset is a DataError that names the file and the field.
#pragma once

#include "Engine/Assets/Asset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace Quorvane {

class TypeRegistry;

class AssetLibrary {
public:
    /// Given the path below the asset folder. The library puts that path before any Error that it throws.
    using Loader = std::function<AssetRef<Asset>(const std::string& path)>;

    AssetLibrary(std::filesystem::path folder, const TypeRegistry& types) : _folder(std::move(folder)), _types(types) {}

    template <class T>
    AssetRef<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, AssetType::Of<T>()));
    }

    /// An asset from JSON text, read as a file's would be.
    template <class T>
    AssetRef<T> Parse(std::string_view text) {
        return std::dynamic_pointer_cast<T>(Parse(text, AssetType::Of<T>()));
    }

    /// A new asset of the same type, name and described fields, for whoever keeps state in one.
    template <class T>
    AssetRef<T> Copy(const T& asset) const {
        return std::dynamic_pointer_cast<T>(Copy(asset, AssetType::Of<T>()));
    }

    /// Has `loader` make a T of the files that match a pattern such as "*.png" or "levels/*.json". Of several
    /// loaders for one file, that of the type asked for is used, or else the first.
    template <class T>
    void AddLoader(std::string pattern, Loader loader) {
        _loaders.push_back({std::move(pattern), TypeName<T>(), std::move(loader)});
    }

    /// Throws DataError for a path that leads out of the asset folder.
    std::filesystem::path FileOf(const std::string& path) const;
    bool Exists(const std::string& path) const;
    const TypeRegistry& Types() const { return _types; }

    /// Lets go of the assets that nothing else refers to.
    void UnloadUnused();
    void Clear();

    AssetRef<Asset> Load(const std::string& path, const AssetType& type);
    /// An asset that is written in place.
    AssetRef<Asset> Read(const JsonReader& reader, const AssetType& type);

private:
    struct Format {
        std::string pattern;
        std::string_view product;
        Loader load;
    };

    const Format* FormatOf(const std::string& path, const AssetType& type) const;
    AssetRef<Asset> LoadFile(const std::string& path, const AssetType& type, const Format* format);
    AssetRef<Asset> Parse(std::string_view text, const AssetType& type);
    AssetRef<Asset> Copy(const Asset& asset, const AssetType& type) const;
    AssetRef<Asset> Create(const JsonReader& reader, const AssetType& type) const;

    std::filesystem::path _folder;
    const TypeRegistry& _types;
    std::vector<Format> _loaders;
    std::map<std::pair<std::string, std::string_view>, AssetRef<Asset>> _loaded; // By path and loader's product.
    std::vector<std::string> _loading;
};

} // namespace Quorvane
