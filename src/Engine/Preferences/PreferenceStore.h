// Ints, floats and texts by key, kept between runs in a data folder.
//
// Reads and writes touch only memory. `Commit` and `Save` hand all changes made since the last of them to a writer
// thread, which writes them as one transaction: after a kill the file holds the state at some commit, never a part of
// one. Trouble with the disk is reported and never thrown; the store goes on from memory and tries again at the next
// commit that has changes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane {
namespace Detail {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// No value stands for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

class FolderLock;
class PreferenceWriter;

} // namespace Detail

class PreferenceStore {
public:
    /// Called only from within the store's own functions, so never on another thread.
    using ErrorHandler = std::function<void(const std::string& message)>;

    /// With an empty `folder` the store lives in memory. A damaged file is renamed, and the store starts empty.
    /// Throws `InvalidOperationError` when another store, in this process or another, has the folder.
    PreferenceStore(const std::filesystem::path& folder, ErrorHandler onError);
    PreferenceStore(const PreferenceStore&) = delete;
    /// Saves.
    ~PreferenceStore();

    /// A key that is missing, or that holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    /// Adds one to the count under the key, which stops at the largest int, and gives the new count. A key that holds
    /// no int counts from 0.
    int Increment(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Does not wait for the disk.
    void Commit();
    /// Commits and waits until the data is durable. False when the disk did not take it.
    bool Save();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Detail::PreferenceValue value);
    void Load(const std::filesystem::path& file);
    void ReportWriteError();

    ErrorHandler _onError;
    Detail::PreferenceValues _values;
    Detail::PreferenceChanges _changes;
    std::unique_ptr<Detail::FolderLock> _folderLock;
    std::unique_ptr<Detail::PreferenceWriter> _writer; // Null in memory, and when the file could not be read.
    bool _isMeantForDisk;
};

} // namespace Quorvane
