/*
 * Wipes the preferences but carries the protected entries across the wipe in memory.
 */
#include "Framework/Common/PlayerPrefsUtils.h"

#include "Engine/Preferences/Preferences.h"

namespace Quorvane::Framework::PlayerPrefsUtils {

void ClearPlayerPrefsExceptProtected() {
    Preferences& preferences = Preferences::Current();
    std::vector<std::pair<std::string_view, std::string>> kept;
    for (const std::string_view key : ProtectedKeys) {
        // A key that is absent is not kept, so the wipe does not leave it behind as a new, empty
        // entry.
        if (preferences.HasKey(key))
            kept.emplace_back(key, preferences.GetString(key));
    }
    // The values must have been copied out by now, because this removes the protected entries too.
    // They are written back as strings, the type they were read as.
    preferences.DeleteAll();
    for (const auto& [key, value] : kept)
        preferences.SetString(key, value);
    preferences.Save();
}

} // namespace Quorvane::Framework::PlayerPrefsUtils
