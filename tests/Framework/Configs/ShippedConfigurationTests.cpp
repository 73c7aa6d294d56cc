// The remote configurations that the local backend can serve, as the game reads them.
#include "Engine/Core/Files.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvane::Framework {
namespace {

std::filesystem::path Shipped(std::string_view name) {
    return Testing::SourceFolder() / "assets/backend" / name;
}

/// A misspelt switch would be dropped without a word, and leave its flow off.
template <class Data>
Data Read(const nlohmann::json& configuration, std::string_view section) {
    // A section that is absent is allowed and leaves the defaults of Data in place.
    Data data;
    if (!configuration.contains(section))
        return data;
    const Fields fields = Fields::Of(data);
    // Each key is looked up among the mapped field names. EXPECT lets the loop go on, so one run
    // reports all unknown keys of the section.
    for (const auto& [key, value] : configuration[section].items()) {
        EXPECT_TRUE(std::ranges::any_of(fields.All(), [&](const Field& field) { return field.name == key; }))
            << section << '.' << key;
    }
    // The section is turned back into text so that the engine's own mapping fills the data, as
    // opposed to the JSON library used for the key check.
    PopulateFromJsonText(data, configuration[section].dump());
    return data;
}

struct Configuration {
    OrbinFrameworkConfigData framework;
    OrbinStandardSetupConfigData setup;
};

Configuration Load(std::string_view name) {
    const nlohmann::json configuration = nlohmann::json::parse(ReadFile(Shipped(name)));
    // Read takes an unknown section for an absent one and returns defaults, so a misspelt section
    // name has to be caught here.
    for (const auto& [section, value] : configuration.items())
        EXPECT_TRUE(section == "OrbinFrameworkConfigData" || section == "OrbinStandardSetupConfigData") << section;
    return {Read<OrbinFrameworkConfigData>(configuration, "OrbinFrameworkConfigData"),
            Read<OrbinStandardSetupConfigData>(configuration, "OrbinStandardSetupConfigData")};
}

TEST(ShippedConfigurations, TheDefaultOneLeavesTheBannerAndTheAppOpenAdsOff) {
    const Configuration shipped = Load("configuration.json");
    // AutoShowBanner() is asked instead of a field, because the getter is what decides which value
    // counts.
    EXPECT_FALSE(shipped.framework.AutoShowBanner());
    EXPECT_FALSE(shipped.framework.appOpenAdOnColdStart || shipped.framework.appOpenAdOnSoftLaunch);
}

TEST(ShippedConfigurations, TheEverythingOnesSwitchOnEveryAdAndPrivacyFlow) {
    struct Case {
        std::string_view file;
        bool appOpenOnReturn; // The pause interstitial is skipped while it is on.
    };
    // The two files are held to the same expectations except for the app open ad on soft launch,
    // which is on in the first and off in the second.
    for (const Case& test :
         {Case{"configuration-everything.json", true}, Case{"configuration-everything-pause-ad.json", false}}) {
        const auto [framework, setup] = Load(test.file);
        EXPECT_TRUE(framework.isAdsEnabled && framework.AutoShowBanner() && framework.appOpenAdOnColdStart)
            << test.file;
        EXPECT_EQ(framework.appOpenAdOnSoftLaunch, test.appOpenOnReturn) << test.file;
        // Both thresholds must be written as 0 in the files, or at least come out so: the soft
        // launch getter, for one, can give 1 when its key is left out.
        EXPECT_EQ(framework.SessionBeforeFirstAppOpenColdStart(), 0) << test.file;
        EXPECT_EQ(framework.SessionBeforeFirstAppOpenSoftLaunch(), 0) << test.file;
        EXPECT_TRUE(framework.forceFevEnabled && framework.fevEnabled && framework.tcfConsentDialogEnabled)
            << test.file;
        // The switch is on in both files, but by itself it is not enough: the interstitial can
        // appear only with the second file, where appOpenOnReturn is false.
        EXPECT_TRUE(setup.hasAdOnApplicationPause) << test.file;
        EXPECT_EQ(setup.applicationPauseAdWaitDuration, 10) << test.file;
    }
}

} // namespace
} // namespace Quorvane::Framework
