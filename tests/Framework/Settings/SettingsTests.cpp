#include "Engine/Assets/AssetLibrary.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Settings/SettingsValidator.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

using Texts = OrbinPlatformSpecificString;

class Settings : public Testing::EngineTest {
protected:
    AssetRef<OrbinFrameworkSettings> settings =
        Engine().Assets().Load<OrbinFrameworkSettings>(OrbinFrameworkSettings::AssetPath);
};

TEST_F(Settings, AnImportTakesWhatTheFileHasAndKeepsTheAuthoredIndices) {
    settings->reachLevelEvents = {{5, {}}, {10, {}}, {20, {}}};
    settings->reachDayEvents = {{3, {"i", "a"}}};
    ASSERT_TRUE(settings->ParseFromCsv("Type,Data,Platform,Value\r\n"
                                       "GameAnalytics,Game Key,Android, g \r\n"
                                       "Adjust,orbinevent_1,iOS,i1\r\n"
                                       "Adjust,orbinevent_2,,i2\r\n"
                                       "Adjust,orbinevent_1,Android,a1,surplus\r\n"
                                       "MAX,Rewarded,Android, r\r\n\r\n\n"));
    EXPECT_EQ(settings->gameAnalyticsKeys.gameKey, Texts("", "g"));
    EXPECT_EQ(settings->gadApplicationIdentifier, Texts());
    EXPECT_EQ(ToJsonText(settings->reachLevelEvents), R"([{"levelIndex":5,"eventId":{"iOS":"i1","android":"a1"}},)"
                                                      R"({"levelIndex":10,"eventId":{"iOS":"i2","android":""}}])");
    EXPECT_EQ(settings->reachDayEvents.size(), 1u);
    EXPECT_EQ(settings->MaxSdkAdUnits()->rewardedVideoAdUnit.Value(), "r");
    EXPECT_EQ(settings->MaxSdkAdUnits()->bannerAdUnit.Value(), "test-banner");
}

TEST_F(Settings, AFileWithAShortLineOrNoRowsChangesNothing) {
    const std::string before = ToJsonText(*settings);
    for (const auto& [text, line] : {std::pair("a,b,c,d\nMAX,Banner,Android,x\n\nMAX,Banner,iOS,y", "line 3:"),
                                     std::pair("a,b,c\n1,2,3", "line 1:")})
        EXPECT_THAT([&] { settings->ParseFromCsv(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(line)));
    EXPECT_FALSE(settings->ParseFromCsv("a,b,c,d\n"));
    EXPECT_FALSE(settings->ParseFromCsv(std::nullopt));
    EXPECT_EQ(ToJsonText(*settings), before);
}

TEST_F(Settings, TheReportNamesEveryFieldThatThisBuildLacks) {
    EXPECT_EQ(settings->ClientSecret(), "");
    PopulateFromJsonText(*settings,
                         R"({"maxSdkKey": null, "maxSdkAdUnits": {"BannerAdUnit": {"iOS": "b", "android": ""}}})");
    EXPECT_FALSE(settings->Validate());
    EXPECT_EQ(Logged().back(), "OrbinFrameworkSettings is invalid! Please check\n"
                               "--OrbinFrameworkSettings\n"
                               "----The environmentInfo is null.\n"
                               "----The maxSdkKey is empty or null.\n"
                               "--Object Validation\n"
                               "----Object is null.\n"
                               "--AdUnitDetails\n"
                               "----The BannerAdUnit is empty or null.\n");
    EXPECT_THAT(OrbinValidationExtension::OrbinValidate(settings.get()).Errors(),
                testing::ElementsAre(
                    ValidationResult::Group("OrbinFrameworkSettings", {"The AppleStoreId is empty or null."})));
}

TEST_F(Settings, NumbersAreCheckedAndMarkedFieldsExported) {
    OrbinRequiredIntAttribute rule;
    rule.min = -1;
    rule.max = 10;
    int number = 0;
    std::vector<int> list{1};
    Fields fields;
    fields.Add("number", number, OrbinConfigAttribute{"a"});
    fields.Add("list", list, OrbinConfigAttribute{"a"}, OrbinConfigAttribute{"b", true});
    for (const auto& [value, valid] : {std::pair(-2, false), {-1, true}, {0, false}, {11, false}, {10, true}}) {
        number = value;
        EXPECT_EQ(rule.IsValid(fields.All()[0]), valid) << value;
    }
    EXPECT_FALSE(rule.IsValid(fields.All()[1]));
    EXPECT_EQ(OrbinFrameworkSettingsExtensions::GetConfigValues(fields).dump(), R"({"a":10,"b":"[1]"})");
}

} // namespace
} // namespace Quorvane::Framework
