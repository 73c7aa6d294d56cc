/*
 * Brings files that the backend's catalog names onto disk and hands out their paths. Loading and
 * removing each begin with a fresh catalog, as none is kept between calls, and run as detached
 * coroutines that report through the caller's callbacks. A load takes its files one after another:
 * the bytes are appended to a partial file, the whole is hashed, and a match is renamed into the
 * assets' folder. Loads that overlap meet in _downloading, where the later one waits. Removing
 * compares both folders with the catalog, while look-ups read the disk alone.
 */
#include "HalvexClient/Assets/Assets.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Text/Strings.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Core/Members.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <fstream>
#include <ranges>
#include <set>

namespace Quorvane::Veltra::Halvex {
namespace {

namespace fs = std::filesystem;

using enum AssetsErrorCode;

/// Downloads under way, beside the assets' folder so that a finished one moves into place in one step.
fs::path PartialsFolder() {
    const fs::path& data = Application::DataFolder();
    return data.empty() ? fs::path() : data / "assets_partial";
}

/// Where the download of this file goes while it is under way: in a folder named for its hash, so that what is left
/// of one version of a file is never continued with the bytes of another. None for a hash that no file can have.
std::optional<fs::path> PartialPath(const AssetsInfo& info) {
    // The hash becomes a folder's name, so letting through hexadecimal digits alone keeps
    // separators and dots out of the path, and the limit bounds its length. A SHA-256 has 64
    // digits; another length up to 128 passes here and fails at the comparison after the download.
    constexpr std::size_t LongestHash = 128;
    const bool hex =
        !info.hash.empty() && info.hash.size() <= LongestHash && std::ranges::all_of(info.hash, [](char digit) {
            return std::isxdigit(static_cast<unsigned char>(digit)) != 0;
        });
    if (!hex)
        return std::nullopt;
    // Lower case, because hashes are compared without regard to case: "AB12" and "ab12" must lead
    // to the same partial file. The name is joined unchecked, which relies on ReadCatalog having
    // dropped those that lead outside.
    return PartialsFolder() / Strings::ToLower(info.hash) / info.name;
}

/// The name as a path below the asset folder, if it is one: relative, in normal form and naming a file.
std::optional<fs::path> RelativePathOf(std::string_view name) {
    const fs::path path(name);
    // Only the normal form passes, so that one file has one name: "ui/../logo.png" is refused, as
    // it would reach the file of "logo.png" under another key. "ui/" names no file, and "." is its
    // own normal form, so it needs a test of its own.
    if (!StaysInside(path) || path.lexically_normal() != path || !path.has_filename() || path.filename() == ".")
        return std::nullopt;
    return path;
}

std::optional<std::string> HashOfFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    Sha256Hasher hasher;
    std::string buffer(64 << 10, '\0');
    // The last read usually comes up short and fails, yet its bytes count. A file of 100 KiB gives
    // 64, then a failed read with 36 that are still hashed, then one with none, which ends the
    // loop.
    while (stream.read(buffer.data(), std::ssize(buffer)) || stream.gcount() > 0)
        hasher.Add(std::string_view(buffer.data(), static_cast<std::size_t>(stream.gcount())));
    return ToHex(hasher.Finish());
}

bool HasHash(const fs::path& file, std::string_view hash) {
    const std::optional<std::string> actual = HashOfFile(file);
    return actual && Strings::EqualsIgnoringCase(*actual, hash);
}

/// Removes the files below the folder that the catalog does not name, and gives their names.
Assets::Names RemoveUnlisted(const fs::path& folder, const Assets::Catalog& catalog) {
    Assets::Names unlisted;
    if (folder.empty() || !fs::is_directory(folder))
        return unlisted;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        if (!entry.is_directory() && !catalog.contains(name))
            unlisted.push_back(std::move(name));
    }
    // Removed after the walk, since a recursive iterator gives no promise about entries that go
    // while it runs. Folders that this empties stay.
    for (const std::string& name : unlisted)
        fs::remove(folder / name);
    return unlisted;
}

/// Removes the unfinished downloads that are part of no file of the catalog, and the folders that this empties.
void RemoveStalePartials(const Assets::Catalog& catalog) {
    const fs::path folder = PartialsFolder();
    if (folder.empty() || !fs::is_directory(folder))
        return;
    std::set<fs::path> current;
    for (const auto& [name, info] : catalog) {
        if (std::optional<fs::path> partial = PartialPath(info))
            current.insert(std::move(*partial));
    }
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (!current.contains(entry.path()))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale)
        fs::remove(path);
    for (const fs::path& path : folders | std::views::reverse) { // Each after the folders inside it.
        if (fs::is_empty(path))
            fs::remove(path);
    }
}

/// A download's file, appended to as the pieces come.
class PartialFile {
public:
    /// With `resume`, keeps what an earlier download left.
    PartialFile(fs::path path, bool resume) : _path(std::move(path)) {
        fs::create_directories(_path.parent_path());
        std::error_code missing;
        _size = resume ? fs::file_size(_path, missing) : 0;
        Open(resume && !missing ? std::ios::app : std::ios::trunc);
    }

    const fs::path& Path() const { return _path; }
    std::uint64_t Size() const { return _size; }

    void Write(const HttpChunk& chunk) {
        // Without this, 400 kept bytes followed by a whole file of 1000 would make 1400.
        if (chunk.offset == 0 && _size > 0) // The server sent the whole file after all.
            Reset();
        _stream.write(chunk.bytes.data(), std::ssize(chunk.bytes));
        if (!_stream)
            throw Error("The download cannot be written.");
        _size += chunk.bytes.size();
    }

    void Reset() {
        Open(std::ios::trunc);
        _size = 0;
    }

    void Close() { _stream.close(); }

    void Discard() {
        _stream.close();
        fs::remove(_path);
        _size = 0;
    }

private:
    void Open(std::ios::openmode mode) {
        // A stream that is already open cannot be opened again, hence the close. Closing one that
        // was not open marks it as failed, but a successful open clears that, so the test below
        // sees this open alone.
        _stream.close();
        _stream.open(_path, std::ios::binary | std::ios::out | mode);
        if (!_stream)
            throw Error("The download cannot be written.");
    }

    fs::path _path;
    std::ofstream _stream;
    std::uint64_t _size = 0;
};

} // namespace

Assets::Catalog Assets::ReadCatalog(const JsonReader& answer) {
    Assets::Catalog catalog;
    for (const JsonReader& entry : answer.Member("assets").Elements()) {
        AssetsInfo info{MemberOr<std::string>(entry, "name"), MemberOr<std::string>(entry, "hash"),
                        MemberOr<std::string>(entry, "cdnUrl"), MemberOr<std::int64_t>(entry, "size"),
                        MemberOr<std::int64_t>(entry, "modified")};
        // Later code joins these names to folders without a check of its own, so they have to be
        // sorted out here. Of two entries with one name the first is kept, as emplace leaves an
        // existing key alone.
        if (RelativePathOf(info.name))
            catalog.emplace(info.name, std::move(info));
        else
            LogWarning("An asset of the catalog is left out, as its name leads out of the asset folder.");
    }
    return catalog;
}

// The account of one call to Load, shared with the callbacks that get the pieces. A name moves
// from loading to downloaded when its file is in place; one that failed stays in loading.
struct Assets::Progress {
    ProgressCallback callback;
    Paths downloaded;
    Names loading;
    double totalBytes = 0;
    double loadedBytes = 0;

    void Report() const {
        if (callback)
            callback(downloaded, loading, totalBytes, loadedBytes);
    }

    void Finish(const Info& info, const fs::path& file, double bytesBefore) {
        downloaded.emplace(info.name, file);
        std::erase(loading, info.name);
        // Set from the amount before the file, not added to, because the pieces have been counted
        // already. With 300 bytes before and a size of 200 this gives 500, whether the pieces had
        // brought it there or the file was on disk from the start.
        loadedBytes = bytesBefore + static_cast<double>(info.size);
        Report();
    }
};

void Assets::LoadMetadata(MetadataCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    LoadingMetadata(std::move(onSuccess), std::move(onError)).Detach();
}

void Assets::Load(Names names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress) {
    Require(onSuccess, onError);
    Loading(std::move(names), std::move(onSuccess), std::move(onError), std::move(onProgress)).Detach();
}

void Assets::RemoveObsoleteAssets(RemovedCallback onComplete, RemovalFailedCallback onFailed) {
    Require(onComplete, onFailed);
    Removing(std::move(onComplete), std::move(onFailed)).Detach();
}

std::optional<fs::path> Assets::Get(const std::string& name) const {
    Require();
    return HalvexAssetsUtil::AssetFileFullPath(name);
}

Task<> Assets::LoadingMetadata(MetadataCallback onSuccess, ErrorCallback onError) {
    auto fetched = co_await FetchCatalog({});
    if (const auto* failure = std::get_if<Failure>(&fetched))
        co_return onError({}, {}, failure->code, failure->message);
    onSuccess(std::get<Catalog>(fetched));
}

Task<> Assets::Loading(Names names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress) {
    auto fetched = co_await FetchCatalog(names);
    if (const auto* failure = std::get_if<Failure>(&fetched))
        co_return onError(names, names, failure->code, failure->message);
    const Catalog& catalog = std::get<Catalog>(fetched);
    Names missing;
    // One unknown name fails the whole call before a byte is fetched. An empty request leaves
    // nothing missing, and goes on to load all that the catalog holds.
    std::ranges::copy_if(names, std::back_inserter(missing), [&](const auto& name) { return !catalog.contains(name); });
    if (!missing.empty())
        co_return onError(names, missing, ErrorAssetNotFound, fmt::format("Not in the catalog: {}", missing));

    const auto progress = std::make_shared<Progress>(std::move(onProgress));
    for (const auto& [name, info] : catalog) {
        progress->loading.push_back(name);
        progress->totalBytes += static_cast<double>(info.size);
    }
    std::string problem;
    for (const auto& [name, info] : catalog) {
        // A failure does not end the loop: the other files are still fetched and stay on disk,
        // where the next load finds them, and the first reason is the one reported.
        if (std::optional<std::string> failed = co_await Download(info, progress)) {
            missing.push_back(name);
            problem = problem.empty() ? *failed : problem;
        }
    }
    if (!missing.empty())
        co_return onError(names, missing, ErrorOther, problem);
    onSuccess(progress->downloaded);
}

Task<> Assets::Removing(RemovedCallback onComplete, RemovalFailedCallback onFailed) {
    auto fetched = co_await FetchCatalog({});
    if (const auto* failure = std::get_if<Failure>(&fetched))
        co_return onFailed(failure->code, failure->message);
    const Catalog& catalog = std::get<Catalog>(fetched);
    Names removed;
    try {
        removed = RemoveUnlisted(HalvexAssetsUtil::AssetsFolder(), catalog);
        RemoveStalePartials(catalog);
    } catch (const fs::filesystem_error& error) {
        // What was removed before the error stays removed, though its names are not reported.
        co_return onFailed(ErrorOther, error.what());
    }
    onComplete(removed);
}

Task<std::variant<Assets::Catalog, Assets::Failure>> Assets::FetchCatalog(Names names) {
    Response response = co_await Send({"assets", "1", "catalog", R"({"names":)" + ToJsonText(names) + "}"});
    Catalog catalog;
    if (!response.IsSuccess() || !response.Read([&](const JsonReader& answer) { catalog = ReadCatalog(answer); }))
        co_return Failure{ErrorOther, response.error};
    co_return catalog;
}

// The files of a download are its name's, so a second download of the name waits for the first to end, and then
// finds the file in place unless the first failed.
Task<std::optional<std::string>> Assets::Download(Info info, std::shared_ptr<Progress> progress) {
    // Looked up anew after each wait: of two that waited, the first to go on enters the name
    // again, and the other has to wait for it as well.
    for (auto running = _downloading.find(info.name); running != _downloading.end();
         running = _downloading.find(info.name))
        co_await running->second.Wait();
    const CompletionSource<> done;
    _downloading.emplace(info.name, done);
    // Erased before it is completed, so that a waiter which goes on at once finds the name free.
    // The name is copied, as info is moved from below while this still needs it.
    const ScopeExit finished([this, name = info.name, done] {
        _downloading.erase(name);
        done.TrySetResult();
    });
    co_return co_await DownloadAlone(std::move(info), std::move(progress));
}

Task<std::optional<std::string>> Assets::DownloadAlone(Info info, std::shared_ptr<Progress> progress) {
    const fs::path folder = HalvexAssetsUtil::AssetsFolder();
    if (folder.empty())
        co_return "The engine keeps no files.";
    const std::optional<fs::path> partial = PartialPath(info);
    if (!partial)
        co_return fmt::format("No file can match the hash of {}.", info.name);
    const fs::path target = folder / info.name;
    const double bytesBefore = progress->loadedBytes;
    // A negative size becomes 0; converted as it is, -1 would turn into the largest unsigned
    // number.
    const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(info.size, 0));
    try {
        if (HasHash(target, info.hash)) {
            progress->Finish(info, target, bytesBefore);
            co_return std::nullopt;
        }
        const auto file = std::make_shared<PartialFile>(*partial, _resume);
        // For a size of 1000, 400 kept bytes are continued from 400, 1000 good ones skip the
        // fetch, and 1000 bad ones are cut to none and fetched anew.
        if (file->Size() >= size && !HasHash(file->Path(), info.hash))
            file->Reset(); // Whole yet wrong, so nothing to resume.
        if (file->Size() < size) {
            const Response response = co_await Fetch(
                {.url = info.cdnUrl,
                 .timeout = 0, // A large file on a slow line takes as long as it takes, while bytes flow.
                 .maxResponseSize = size,
                 .rangeStart = file->Size(),
                 .onChunk = [file, progress, bytesBefore](const HttpChunk& chunk) {
                     file->Write(chunk);
                     progress->loadedBytes = bytesBefore + static_cast<double>(file->Size());
                     progress->Report();
                 }});
            if (!response.IsSuccess()) {
                // A refusal, as of a range that the file on the server no longer has, leaves nothing to resume.
                if (response.IsAnswered() || !_resume)
                    file->Discard();
                co_return response.error;
            }
        }
        // Flushes what the stream still buffers; hashed before that, the file could come up short.
        file->Close();
        if (!HasHash(file->Path(), info.hash)) {
            file->Discard();
            co_return fmt::format("The download of {} does not match its hash.", info.name);
        }
        fs::create_directories(target.parent_path());
        fs::rename(file->Path(), target);
    } catch (const std::exception& error) { // Of the file system, or of writing the download.
        co_return error.what();
    }
    progress->Finish(info, target, bytesBefore);
    co_return std::nullopt;
}

namespace HalvexAssetsUtil {

fs::path AssetsFolder() {
    const fs::path& data = Application::DataFolder();
    return data.empty() ? fs::path() : data / "assets_service";
}

std::optional<fs::path> AssetFileFullPath(const std::string& name) {
    const fs::path folder = AssetsFolder();
    const std::optional<fs::path> relative = RelativePathOf(name);
    // The folder is tested first, as the relative path alone would be looked up in the working
    // directory. A directory of that name is no asset.
    if (folder.empty() || !relative || !fs::is_regular_file(folder / *relative))
        return std::nullopt;
    return folder / *relative;
}

} // namespace HalvexAssetsUtil

} // namespace Quorvane::Veltra::Halvex
