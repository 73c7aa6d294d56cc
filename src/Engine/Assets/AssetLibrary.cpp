/*
 * Loads files into shared assets and keeps them, so that a second request gets the same object.
 * Load looks in the cache, and LoadFile then hands the file to the loader whose pattern fits or,
 * with none, parses it as JSON. For JSON, Create picks the class and Read fills its fields. The
 * list of loads in progress catches files that refer back to themselves.
 */
#include "Engine/Assets/AssetLibrary.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/JsonReader.h"
#include "Engine/Serialization/TypeRegistry.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

namespace Quorvane {
namespace {

// Null when the registered type is not an asset; both callers check for that.
AssetRef<Asset> CreateAsset(const TypeInfo& type) {
    return std::dynamic_pointer_cast<Asset>(std::shared_ptr(type.create()));
}

} // namespace

std::filesystem::path AssetLibrary::FileOf(const std::string& path) const {
    if (!StaysInside(path))
        throw DataError("is not a path inside the asset folder");
    return _folder / path;
}

bool AssetLibrary::Exists(const std::string& path) const {
    // With an error code, a failed look at the disk counts as "no" and does not throw.
    std::error_code ignored;
    return StaysInside(path) && std::filesystem::is_regular_file(_folder / path, ignored);
}

// A use count of 1 means that only the library still holds the asset.
void AssetLibrary::UnloadUnused() {
    // Letting go of one asset can leave those that it referred to unused.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void AssetLibrary::Clear() {
    // The cache is emptied before the first Retire, and the old map keeps each asset alive until
    // the loop is over. Assets still referred to elsewhere live on, but retired.
    for (const auto& [key, asset] : std::exchange(_loaded, {}))
        asset->Retire();
}

AssetRef<Asset> AssetLibrary::Load(const std::string& path, const AssetType& type) {
    const Format* format = FormatOf(path, type);
    // The key holds the loader's product and not the type asked for, so a JSON file asked for as
    // two types is still one asset.
    const std::pair key(path, format ? format->product : std::string_view());
    try {
        auto found = _loaded.find(key);
        // Stored only once LoadFile has returned, so a failed load leaves no entry and the next
        // request tries again.
        if (found == _loaded.end())
            found = _loaded.emplace(key, LoadFile(path, type, format)).first;
        // Checked for cached assets too, as the first request may have been for another type.
        if (!type.fits(*found->second))
            throw DataError(fmt::format("is no {}", type.name));
        return found->second;
    } catch (const Error& error) {
        // Each enclosing load puts its own path in front, so the message leads from the outer file
        // to the inner one.
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

AssetRef<Asset> AssetLibrary::Read(const JsonReader& reader, const AssetType& type) {
    AssetRef<Asset> asset = Create(reader, type);
    const ReadContext context{.assets = this};
    asset->Read(reader.WithContext(context));
    return asset;
}

const AssetLibrary::Format* AssetLibrary::FormatOf(const std::string& path, const AssetType& type) const {
    const Format* chosen = nullptr;
    for (const Format& format : _loaders) {
        // The first match stands unless a later one makes exactly the type asked for. Without
        // flags, * also matches slashes, so "*.png" takes "ui/a.png".
        if (fnmatch(format.pattern.c_str(), path.c_str(), 0) == 0 && (!chosen || format.product == type.name))
            chosen = &format;
    }
    return chosen;
}

AssetRef<Asset> AssetLibrary::LoadFile(const std::string& path, const AssetType& type, const Format* format) {
    // A loader may ask for its own file as another type, as a sprite asks for its picture.
    const std::string job = fmt::format("{} {}", path, format ? format->product : "");
    if (std::ranges::find(_loading, job) != _loading.end())
        throw DataError("refers to itself");
    _loading.push_back(job);
    // Runs on a throw as well; a job left behind would make the next try claim that the file
    // refers to itself.
    const ScopeExit done([this] { _loading.pop_back(); });

    AssetRef<Asset> asset = format ? format->load(path) : Parse(ReadFile(FileOf(path)), type);
    asset->_path = path;
    // A name that loading has set wins; otherwise "ui/gold.json" is named "gold".
    if (asset->_name.empty())
        asset->_name = std::filesystem::path(path).stem();
    return asset;
}

AssetRef<Asset> AssetLibrary::Parse(std::string_view text, const AssetType& type) {
    // The parsed document is a temporary that lasts until Read returns, so an asset must not keep
    // the reader.
    return Read(JsonReader(*ParseJsonDocument(text)), type);
}

AssetRef<Asset> AssetLibrary::Copy(const Asset& asset, const AssetType& type) const {
    const TypeInfo* registered = _types.Find(typeid(asset));
    AssetRef<Asset> copy = registered ? CreateAsset(*registered) : type.create ? type.create() : nullptr;
    const Asset* made = copy.get();
    // The exact class is required: type.create may make a base class, whose fields would not cover
    // the original's. The copy's path stays empty.
    if (!made || typeid(*made) != typeid(asset))
        throw ArgumentError(TypeName(typeid(asset)) + " is not in the type registry.", "asset");
    copy->_name = asset._name;
    Fields::Of(*copy).CopyFrom(Fields::Of(asset));
    return copy;
}

AssetRef<Asset> AssetLibrary::Create(const JsonReader& reader, const AssetType& type) const {
    // Data without "type" gets the class asked for; an abstract kind has no create, so there the
    // member is needed.
    if (type.create && !reader.FindMember("type"))
        return type.create();

    const JsonReader member = reader.Member("type");
    const std::string& name = member.AsString();
    AssetRef<Asset> asset;
    member.Blame([&] { asset = CreateAsset(_types.Get(name)); });
    if (!asset || !type.fits(*asset))
        member.Fail(fmt::format("{} is no {}", name, type.name));
    return asset;
}

} // namespace Quorvane
