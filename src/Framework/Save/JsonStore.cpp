/*
 * Checks keys, reports outcomes through the derived class's Log and leaves the keeping of the
 * texts to the preferences.
 */
#include "Framework/Save/JsonStore.h"

#include "Engine/Preferences/Preferences.h"

#include <fmt/format.h>

namespace Quorvane::Framework {

bool JsonStore::Has(std::string_view key) const {
    return !key.empty() && _preferences.HasKey(key);
}

void JsonStore::Delete(std::string_view key) {
    if (Has(key)) {
        _preferences.DeleteKey(key);
        Log(fmt::format("Key deleted successfully: {}", key));
    } else if (!key.empty()) {
        // An empty key is passed over without a message.
        Log(fmt::format("Key does not exist: {}", key));
    }
}

void JsonStore::DeleteSave() {
    _preferences.DeleteAll();
    // The message depends on Save, which reports whether the deletion reached the disk.
    Log(_preferences.Save() ? "Save deleted successfully." : "Deleting error: The disk did not take the change.");
}

std::string JsonStore::TextOf(std::string_view key) const {
    return _preferences.GetString(key);
}

void JsonStore::Write(std::string_view key, const std::function<std::string()>& serialize) {
    if (key.empty()) {
        Log("Set error: Key is null or empty.");
        return;
    }
    try {
        // The text is made before SetString is entered, so a value that fails to serialize leaves
        // the earlier entry in place.
        _preferences.SetString(key, serialize());
    } catch (const Error&) {
        Log("Set error: Serialization error.");
    }
}

} // namespace Quorvane::Framework
