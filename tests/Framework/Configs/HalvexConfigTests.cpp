#include "Engine/Assets/AssetLibrary.h"
#include "Framework/Configs/OrbinConfigValue.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Game/Game.h"
#include "Support/EngineTest.h"

namespace Quorvane::Framework {
namespace {

struct OneEntry final : IAppConfigurationProvider {
    AppConfigStatus CurrentAppConfigStatus() const override { return status; }
    int ConfigHash() const override { return 0; }
    bool IsReady() const override { return true; }
    int GetConfigsHashcode() const override { return 0; }
    const Event<>& OnConfigSet() const override { return configSet; }

    // A DataError from the parser or from the callback ends the read quietly, so unusable text
    // shows up only as values that did not change. For another name the callback is not run at
    // all.
    void ReadEntry(std::string_view name, Lookup, const std::function<void(const JsonReader&)>& read) const override {
        try {
            if (name == "OrbinFrameworkConfigData")
                read(JsonReader(*ParseJsonDocument(entry)));
        } catch (const DataError&) {
        }
    }

    void Deliver(std::string text) {
        entry = std::move(text);
        configSet.Raise();
    }

    // While this is None the configs wait for the event; Fetched makes Init read the entry at
    // once.
    AppConfigStatus status = AppConfigStatus::None;
    std::string entry;
    Event<> configSet;
};

class HalvexConfigTest : public Testing::EngineTest {
protected:
    HalvexConfigTest() {
        RegisterGame(Engine());
        _container.BindInstance<IAppConfigurationProvider>(_remote);
        DebugAdapterInstaller().InstallBindings(_container);
        _container.BindInstance(_settings);
        const auto installer = Engine().Assets().Parse<ConfigInstaller>(
            R"({"configs": [{"type": "OrbinFrameworkConfigs", "data": {"newsFeedMaxCount": 9}}]})");
        installer->InstallBindings(_container);
    }

    OrbinFrameworkConfigs& Configs() { return _container.Resolve<OrbinFrameworkConfigs>(); }

    // The bound objects are declared before the container, so they are destroyed after it.
    OneEntry _remote;
    OrbinFrameworkSettings _settings;
    Container _container;
};

TEST_F(HalvexConfigTest, OnlyAUsableEntryReplacesTheLocalValuesAndItReplacesThemAll) {
    _container.Resolve<IOrbinInitializable>().Init();
    // The reference is taken once and read after each delivery, so new values must arrive in this
    // same object.
    const OrbinFrameworkConfigData& data = Configs().Data();
    // The third text has a good newsFeedMaxCount ahead of a wrongly typed isAdsEnabled. The count
    // staying at 9 instead of 1 shows that a failing entry is not half applied.
    for (const char* unusable : {"", "null", R"({"newsFeedMaxCount": 1, "isAdsEnabled": []})"}) {
        _remote.Deliver(unusable);
        EXPECT_EQ(data.newsFeedMaxCount, 9) << unusable;
    }
    _remote.Deliver(R"({"isAdsEnabled": false, "autoShowBanner": false, "mediationType": 1, "unknown": 0,
                        "sessionBeforeFirstAppOpenColdStartSoftLaunch": 3})");
    // The entry leaves this field out, so it falls to the default 5 and does not keep the local 9.
    EXPECT_EQ(data.newsFeedMaxCount, 5);
    EXPECT_FALSE(data.isAdsEnabled || data.maxAutoShowBanner);
    // The getter can differ from the maxAutoShowBanner field, which is false here.
    EXPECT_TRUE(data.AutoShowBanner());
    // The long key reaches only the cold start getter; the soft launch one gives 1.
    EXPECT_EQ(data.SessionBeforeFirstAppOpenColdStart(), 3);
    EXPECT_EQ(data.SessionBeforeFirstAppOpenSoftLaunch(), 1);
}

TEST_F(HalvexConfigTest, ARestartKeepsTheValuesAndThenLoadsWhatWasFetchedMeanwhile) {
    Configs().Init();
    _remote.Deliver(R"({"newsFeedMaxCount": 1})");
    _container.Resolve<IOrbinDisposable>().Dispose();
    _remote.Deliver(R"({"newsFeedMaxCount": 2})");
    // Nothing listens after Dispose, so the delivered 2 is ignored and the earlier 1 stays.
    EXPECT_EQ(Configs().Data().newsFeedMaxCount, 1);
    _remote.status = AppConfigStatus::Fetched;
    Configs().Init();
    EXPECT_EQ(Configs().Data().newsFeedMaxCount, 2);
}

TEST_F(HalvexConfigTest, DataOfAnotherTypeIsRefused) {
    EXPECT_THROW(Configs().SetConfigData(OrbinStandardSetupConfigData()), ArgumentError);
    // CopyFrom logs a mismatch where SetConfigData throws. With the right type it copies
    // everything, so default data turns 9 into 5.
    Configs().CopyFrom(OrbinStandardSetupConfigData());
    EXPECT_TRUE(WasLogged("Failed to copy config data: incompatible data type."));
    Configs().CopyFrom(OrbinFrameworkConfigData());
    EXPECT_EQ(Configs().Data().newsFeedMaxCount, 5);
}

TEST(OrbinConfigValueTest, ReadsItsTextOrRefusesIt) {
    for (const auto& [text, value] : {std::pair{"YES", true}, {"1", true}, {"Off", false}, {"", false}})
        EXPECT_EQ(OrbinConfigValue(text).BooleanValue(), value) << text;
    EXPECT_THROW(OrbinConfigValue("2").BooleanValue(), DataError);
    // A fraction is refused, not cut down to 1.
    EXPECT_THROW(OrbinConfigValue("1.5").LongValue(), DataError);
    EXPECT_EQ(OrbinConfigValue("1.5").DoubleValue(), 1.5);
}

} // namespace
} // namespace Quorvane::Framework
