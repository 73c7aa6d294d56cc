/*
 * Keeps all values in one map in memory and collects the changes since the last commit in another.
 * Loading reads the whole file and then hands it to the writer, after which the store touches the
 * disk only through that writer. Commit passes the changes on, and Save also waits for them.
 * Errors of the writer are picked up and reported at these two calls.
 */
#include "Engine/Preferences/PreferenceStore.h"

#include "Engine/Core/Errors.h"
#include "Engine/Preferences/Private/FolderLock.h"
#include "Engine/Preferences/Private/PreferenceWriter.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// Returns the new name. Earlier casualties are kept.
fs::path SetAside(const fs::path& file) {
    std::string target = file.string() + ".damaged";
    // The first damaged file becomes preferences.db.damaged, the next preferences.db.damaged-2,
    // and so on.
    for (int number = 2; fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code noJournal;
    // SQLite finds a journal by the name of its database. Left behind, this one could be rolled
    // back into the new file, so it goes first. Usually there is none, and the error is ignored.
    fs::rename(file.string() + "-journal", target + "-journal", noJournal);
    fs::rename(file, target);
    return target;
}

} // namespace

PreferenceStore::PreferenceStore(const fs::path& folder, ErrorHandler onError)
    : _onError(std::move(onError)), _isMeantForDisk(!folder.empty()) {
    if (!_isMeantForDisk)
        return;
    const fs::path file = folder / "preferences.db";
    try {
        _folderLock = std::make_unique<Detail::FolderLock>(folder);
        try {
            Load(fs::absolute(file));
        } catch (const DataError& error) {
            // SetAside runs while the message is being built, so the name is free again for the
            // second Load. If the renaming or that Load fails, the outer handler takes over.
            _onError(fmt::format("The preference file is damaged ({}). It was set aside as {}.", error.what(),
                                 SetAside(file).string()));
            Load(fs::absolute(file));
        }
    } catch (const InvalidOperationError&) {
        throw;
    } catch (const std::runtime_error& error) {
        // Writing to a file that was never read would mix two states, so it is left alone for this run.
        _onError(fmt::format("Cannot open {} ({}). Nothing will be saved in this run.", file.string(), error.what()));
    }
}

PreferenceStore::~PreferenceStore() {
    // Runs while the members still exist. Afterwards the writer is destroyed before the folder
    // lock, being declared after it, so the claim outlasts the writing.
    Save();
}

void PreferenceStore::Load(const fs::path& file) {
    Detail::PreferenceFile opened(file);
    // If this throws, _writer stays null, and nothing can be written to a file that was not read.
    _values = opened.Read();
    _writer = std::make_unique<Detail::PreferenceWriter>(std::move(opened));
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // get_if gives null for a value of another type, which the getters treat like a missing key.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Detail::PreferenceValue value) {
    // Setting an equal value again causes no write. The type counts too: a float 1 replaces an int
    // 1.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value)
        return;
    _changes.insert_or_assign(std::string(key), value);
    _values.insert_or_assign(std::string(key), std::move(value));
}

int PreferenceStore::Increment(std::string_view key) {
    const int count = GetInt(key);
    const int next = count == std::numeric_limits<int>::max() ? count : count + 1;
    SetInt(key, next);
    return next;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _changes.insert_or_assign(found->first, std::nullopt);
        // Erased last, because `key` may view this very entry, as it does when DeleteAll calls.
        _values.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    while (!_values.empty())
        DeleteKey(_values.begin()->first);
}

void PreferenceStore::Commit() {
    if (_writer && !_changes.empty())
        _writer->Submit(std::move(_changes));
    // Puts the moved-from map into a known state. Without a writer it drops the changes, which
    // would otherwise pile up.
    _changes.clear();
    ReportWriteError();
}

bool PreferenceStore::Save() {
    Commit();
    // A store meant for memory has nothing to wait for and succeeds. One that should have a file
    // but could not open it reports false.
    const bool isDurable = _writer ? _writer->Flush() : !_isMeantForDisk;
    ReportWriteError();
    return isDurable;
}

void PreferenceStore::ReportWriteError() {
    if (const std::optional<std::string> error = _writer ? _writer->TakeError() : std::nullopt)
        _onError(fmt::format("Cannot save the preferences ({}). They stay in memory for another try.", *error));
}

} // namespace Quorvane
