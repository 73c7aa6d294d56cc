// The framework's log, for those who get it by injection.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Logging/OrbinLog.h"

namespace Quorvane::Framework {

class IDebugAdapter {
public:
    virtual ~IDebugAdapter() = default;

    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void LogError(std::string_view tag, std::string_view message) = 0;
};

// Keeps no state of its own: injected users and direct callers of OrbinLog share one hook and one
// level, and their lines look the same.
class DebugAdapter final : public IDebugAdapter {
public:
    // Building an adapter reaches beyond the object, since SetLogLevel changes the state that
    // direct calls to OrbinLog in the same runtime use too.
    explicit DebugAdapter(OrbinLogLevel level) { OrbinLog::SetLogLevel(level); }

    void Log(std::string_view tag, std::string_view message) override { OrbinLog::Log(tag, message); }
    void LogWarning(std::string_view tag, std::string_view message) override { OrbinLog::LogWarning(tag, message); }
    void LogError(std::string_view tag, std::string_view message) override { OrbinLog::LogError(tag, message); }
};

class DebugAdapterInstaller final : public Asset, public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Quorvane::Framework
