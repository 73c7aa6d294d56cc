// The remote configuration, as the framework takes it from its cache: any text leaves a configuration whose entries
// the framework's and the game's configs read, or are refused, without a failure; what they read writes and reads back
// unchanged.
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Support/Fuzzing.h"
#include "Systems/Core/LevelSystem/LevelContainer.h"

using namespace Quorvane;
using namespace Quorvane::Framework;

namespace {

constexpr std::string_view CacheKey = "HalvexAppConfiguration.Cache.save";

/// A device that never logs in, so that the configuration comes from its cache alone.
class NoSession final : public ISessionProvider {
public:
    Task<> RetryLogin(bool, bool) override { return CompletedTask(); }
    std::shared_ptr<ISessionAdapter> Get() const override { return nullptr; }
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override {
        return CompletedTask(std::shared_ptr<ISessionAdapter>());
    }
    bool IsReady() const override { return false; }
    std::string GetHalvexAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return false; }
    DateTime GetBannedUntil() const override { return {}; }
    void SetIsLoggedIn(bool) override {}
    void CreateSession() override {}
    Task<> TryToRestoreSession() override { return CompletedTask(); }
};

template <class Data>
std::optional<Data> CheckEntry(const IAppConfigurationProvider& configuration, std::string_view name) {
    const std::optional<Data> entry = configuration.GetConfig<Data>(name);
    Data populated;
    configuration.GetConfig(name, populated);
    if (entry) {
        const std::string written = ToJsonText(*entry);
        Fuzzing::Require(ToJsonText(FromJsonText<Data>(written)) == written,
                         "an entry writes and reads back unchanged");
    }
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Runtime& engine = Fuzzing::Engine();
    Preferences& preferences = engine.Get<Preferences>();
    preferences.SetString(CacheKey, std::string(Fuzzing::TextOf(data, size)));
    NoSession session;
    HalvexAppConfiguration configuration(session, preferences, engine.GetTime());
    Fuzzing::Require(configuration.PreLoadInitAsync().IsDone() && configuration.IsReady(),
                     "without a session the configuration comes from the cache at once");
    Fuzzing::RequireNothingUnhandled();

    CheckEntry<OrbinFrameworkConfigData>(configuration, "OrbinFrameworkConfigData");
    if (const auto setup = CheckEntry<OrbinStandardSetupConfigData>(configuration, "OrbinStandardSetupConfigData")) {
        // The level order comes as JSON text inside the entry, and the level service reads it so.
        Fuzzing::Accepts([&] { FromJsonText<LevelSystem::LevelContainer::LevelsJson>(setup->activeGameSetup); });
    }
    std::string text;
    configuration.TryGetValue("OrbinFrameworkConfigData", text);
    int number = 0;
    configuration.TryGetValue("n", number);
    return 0;
}
