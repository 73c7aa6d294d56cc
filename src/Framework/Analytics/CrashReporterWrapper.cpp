/*
 * Passes keys, messages and errors on to the crash-reporter SDK. The SDK is looked up at each use
 * and not stored; only the flag set by Init is kept, and LiveSdk combines the two for the calls
 * that send something.
 */
#include "Framework/Analytics/CrashReporterWrapper.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Runtime.h"
#include "Platform/Analytics/AnalyticsSdks.h"

namespace Quorvane::Framework::CrashReporterWrapper {
namespace {

struct State {
    bool initialized = false;
};

State& Current() {
    return Runtime::Current().Local<State>();
}

Platform::ICrashReporterSdk* Sdk() {
    return Runtime::Current().Services().TryResolve<Platform::ICrashReporterSdk>();
}

/// Null until Init, and where no crash reporter is bound.
Platform::ICrashReporterSdk* LiveSdk() {
    return Current().initialized ? Sdk() : nullptr;
}

} // namespace

void Init() {
    State& state = Current();
    if (state.initialized)
        return;
    if (Platform::ICrashReporterSdk* sdk = Sdk())
        sdk->SetCollectionEnabled(true);
    // Set even when no SDK is bound, so IsInitialized tells that Init has run, not that a reporter
    // exists.
    state.initialized = true;
}

bool IsInitialized() {
    return Current().initialized;
}

void InitKeys(bool consent) {
    if (!consent || !LiveSdk())
        return;
    Runtime::Current().Get<Application>().RequestAdvertisingIdentifier([](const std::optional<std::string>& id) {
        // Looked up again, because the identifier may come after the call has returned. Without an
        // identifier the user id is left alone.
        Platform::ICrashReporterSdk* sdk = LiveSdk();
        if (sdk && id)
            sdk->SetUserId(*id);
    });
}

void SetCustomKey(const std::string& key, const std::string& value) {
    if (Platform::ICrashReporterSdk* sdk = LiveSdk())
        sdk->SetCustomKey(key, value);
}

void SetLevelIdKey(const std::string& levelId) {
    SetCustomKey("levelId", levelId);
}

void SetLevelKey(const std::string& levelNumber) {
    SetCustomKey("levelNumber", levelNumber);
}

void Log(const std::string& message) {
    if (Platform::ICrashReporterSdk* sdk = LiveSdk())
        sdk->Log(message);
}

void LogException(const std::exception& exception) {
    // typeid looks at the actual object behind the reference, so a std::runtime_error is reported
    // under its own type and not as std::exception.
    if (Platform::ICrashReporterSdk* sdk = LiveSdk())
        sdk->RecordError(TypeName(typeid(exception)), exception.what());
}

} // namespace Quorvane::Framework::CrashReporterWrapper
