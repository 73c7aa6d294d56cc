/*
 * Keeps the library's state for each runtime, runs posted callbacks once per tick, and stores the
 * installation id and refresh tokens as one JSON record in the preferences. Initialize must come
 * first: it fills the state and adds the component that empties the queue. The registry functions
 * do not depend on it; each reads the whole record afresh, and a change writes the whole record
 * back.
 */
#include "HalvexClient/Core/Application.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Culture.h"

#include <sys/utsname.h>

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr std::string_view RegistryKey = "HalvexRegistry";

struct Library {
    bool initialized = false;
    std::filesystem::path dataFolder;
    DeviceInfo device;
    std::vector<std::function<void()>> events;
};

// The gate for what needs Initialize. The state belongs to the current runtime, so each new
// runtime starts out uninitialized.
Library& Started() {
    Library& library = Runtime::Current().Local<Library>();
    if (!library.initialized)
        throw InvalidOperationError("Initialize the SDK first!");
    return library;
}

class EventPump final : public Component, public ITickable {
public:
    void Tick() override {
        // The queue is swapped for an empty one before the first callback runs. A callback that
        // posts another therefore adds to the new queue, which waits for the next tick, and does
        // not disturb the vector being walked.
        for (const auto& callback : std::exchange(Started().events, {}))
            CallGuarded(callback);
    }
};

DeviceInfo GatherDeviceInfo(const Quorvane::Application& application) {
    utsname system{};
    uname(&system);
    return {system.machine, EnumName(Quorvane::Application::Platform()), system.release, application.DeviceId(),
            Culture::Current().Name()};
}

struct RegistryRecord {
    std::string installationId;
    /// By the name of their backend.
    std::map<std::string, std::string> refreshTokens;

    void Describe(Fields& fields) { fields.Add("installationId", installationId).Add("refreshTokens", refreshTokens); }
};

/// Signed, so that the name tells nothing of the secret.
std::string NameOf(const IdentitySessionParameters& backend) {
    return Sign(backend, "registry:" + backend.clientId);
}

RegistryRecord ReadRegistry() {
    try {
        return FromJsonText<RegistryRecord>(Preferences::Current().GetString(RegistryKey, "{}"));
    } catch (const DataError&) {
        // The bad text stays stored until the next write, which replaces it with a record built
        // from this empty one.
        LogWarning("The backend registry is unreadable, and is taken as empty.");
        return {};
    }
}

} // namespace

void Application::Initialize() {
    Runtime& runtime = Runtime::Current();
    Library& library = runtime.Local<Library>();
    if (std::exchange(library.initialized, true))
        return;
    const auto& application = runtime.Get<Quorvane::Application>();
    if (!application.DataFolder().empty())
        library.dataFolder = application.DataFolder() / "Halvex";
    library.device = GatherDeviceInfo(application);
    // Without this component nothing would take callbacks out of the queue.
    runtime.Scenes().Persistent().CreateObject("Halvex SDK").Add<EventPump>();
}

const std::filesystem::path& Application::DataFolder() {
    return Started().dataFolder;
}

const DeviceInfo& Application::Device() {
    return Started().device;
}

void Application::Post(std::function<void()> callback) {
    Started().events.push_back(std::move(callback));
}

void Application::Post(const Object& owner, std::function<void()> callback) {
    // The handle is tested when the callback's turn comes, not when it is posted, so an owner that
    // goes in between is noticed.
    Post([alive = Handle<const Object>(owner, owner), callback = std::move(callback)] {
        if (alive)
            callback();
    });
}

std::string Registry::InstallationId() {
    RegistryRecord record = ReadRegistry();
    if (record.installationId.empty()) {
        record.installationId = NewUuid();
        Preferences::Current().SetString(RegistryKey, ToJsonText(record));
    }
    return record.installationId;
}

std::string Registry::RefreshToken(const IdentitySessionParameters& backend) {
    const RegistryRecord record = ReadRegistry();
    const auto found = record.refreshTokens.find(NameOf(backend));
    return found == record.refreshTokens.end() ? "" : found->second;
}

void Registry::SetRefreshToken(const IdentitySessionParameters& backend, const std::string& token) {
    RegistryRecord record = ReadRegistry();
    // Stores the new token and compares the one it replaced, so an unchanged token costs no write.
    // For an unknown backend the lookup adds an empty entry; setting an empty token there counts
    // as unchanged too.
    if (std::exchange(record.refreshTokens[NameOf(backend)], token) == token)
        return;
    Preferences::Current().SetString(RegistryKey, ToJsonText(record));
    Preferences::Current().Save();
}

} // namespace Quorvane::Veltra::Halvex
