// The crash reporter as the framework uses it. Until the mobile SDK's bootstrap has switched it on, everything is
// dropped. Its state lives in the running engine.
#pragma once

#include <exception>
#include <string>

namespace Quorvane::Framework::CrashReporterWrapper {

/// Switches collection on, once.
void Init();
bool IsInitialized();
/// With consent, asks the engine for the device's advertising identifier, which becomes the user id when it comes.
void InitKeys(bool consent);
void SetCustomKey(const std::string& key, const std::string& value);
/// The key "levelId".
void SetLevelIdKey(const std::string& levelId);
/// The key "levelNumber".
void SetLevelKey(const std::string& levelNumber);
void Log(const std::string& message);
/// As a non-fatal error.
void LogException(const std::exception& exception);

} // namespace Quorvane::Framework::CrashReporterWrapper
