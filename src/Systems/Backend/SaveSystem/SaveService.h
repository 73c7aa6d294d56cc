/*
 * Takes its whole behaviour and its constructors from IUserPrefs, and adds only where log messages
 * go: the debug log, under this service's prefix.
 */
#pragma once

#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Preferences/Preferences.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane::SaveSystem {

class SaveService final : public IUserPrefs {
public:
    using IUserPrefs::IUserPrefs;

private:
    void Log(std::string_view message) const override {
        PrefixedLogger<"Quorvane.SaveSystem.SaveService:">::DebugLog(message);
    }
};

} // namespace Quorvane::SaveSystem
