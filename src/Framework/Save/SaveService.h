// The framework's key-value store.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Save/JsonStore.h"

namespace Quorvane::Framework::Save {

// Adds no members to JsonStore; it gives the store a type of its own, which SaveInstaller uses as
// the key of its binding.
class IUserPrefs : public JsonStore {
public:
    using JsonStore::JsonStore;
};

class SaveService final : public IUserPrefs {
public:
    using IUserPrefs::IUserPrefs;

private:
    // Puts the store's messages in the framework log under the SaveService tag.
    void Log(std::string_view message) const override { OrbinLog::Log("SaveService", message); }
};

class SaveInstaller final : public Asset, public IInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<SaveService, IUserPrefs>(); }
};

} // namespace Quorvane::Framework::Save
