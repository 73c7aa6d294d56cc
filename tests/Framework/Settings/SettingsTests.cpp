/*
 * Checks the framework's settings asset: its defaults, the backend credentials laid over it, the
 * import from CSV, the validation report and the export of marked fields. The fixture loads the
 * shipped asset, and the tests then patch it with JSON text, Apply or ParseFromCsv and compare
 * single fields, the whole asset as JSON, or the groups of errors. The shipped asset has no client
 * secret, so Apply must supply one before Validate can succeed. Texts with one value per platform
 * are judged by their android side here, so a filled iOS side does not make up for an empty
 * android one.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Settings/SettingsValidator.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>

namespace Quorvane::Framework {
namespace {

using Texts = OrbinPlatformSpecificString;
using testing::ElementsAre;
using Group = ValidationResult::Group;

class Settings : public Testing::EngineTest {
protected:
    AssetRef<OrbinFrameworkSettings> settings =
        Engine().Assets().Load<OrbinFrameworkSettings>(OrbinFrameworkSettings::AssetPath);
};

TEST_F(Settings, ANewAssetHoldsTheDefaultsAndNoEnvironment) {
    // Constructed directly and not loaded. Without an environment the credentials are absent,
    // which differs from the empty text of a shipped asset that lacks its secret.
    const OrbinFrameworkSettings fresh;
    EXPECT_EQ(fresh.logLevel, OrbinLogLevel::DEBUG);
    EXPECT_EQ(fresh.AuthorizationType(), AuthorizationTypeEnum::AutoWithSession);
    EXPECT_EQ(fresh.SessionCountToAuthorize(), 2);
    EXPECT_TRUE(fresh.PortfolioAdUnits().empty() && fresh.defaultUserProperties.empty());
    EXPECT_EQ(fresh.GradleVersion(), "");
    EXPECT_EQ(fresh.Environment(), std::nullopt);
    EXPECT_EQ(fresh.ClientId(), std::nullopt);
    EXPECT_EQ(fresh.ClientSecret(), std::nullopt);
    EXPECT_TRUE(fresh.NoEnvironmentSelected());
    // This asks for a selected environment that is not the development one, so having none at all
    // gives false.
    EXPECT_FALSE(fresh.NoDevEnvironmentSelected());
}

TEST_F(Settings, TheBackendAccessFillsOnlyTheCredentialsThatItBrings) {
    struct Case {
        bool hasEnvironment;
        BackendAccess access;
        const char* url;
        std::optional<std::string> clientId;
        std::optional<std::string> clientSecret;
    };
    // An empty credential in the access leaves what is there: the first case keeps the asset's own
    // id "tuppence", the second its empty secret. Without an environment, the values stay absent
    // until the access brings them. The slashes at the end of the address are cut, so paths can be
    // joined to it.
    const Case cases[] = {
        {true, {"http://host:1//", "", "s"}, "http://host:1", "tuppence", "s"},
        {true, {"http://host", "id", ""}, "http://host", "id", ""},
        {false, {"", "", ""}, "", std::nullopt, std::nullopt},
        {false, {"", "id", "s"}, "", "id", "s"},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case, so that credentials from one do not stay behind for the
        // next.
        const AssetRef<OrbinFrameworkSettings> applied =
            test.hasEnvironment ? Engine().Assets().Copy(*settings) : std::make_shared<OrbinFrameworkSettings>();
        applied->Apply(test.access);
        EXPECT_EQ(applied->ServerUrl(), test.url) << test.access.url;
        EXPECT_EQ(applied->ClientId(), test.clientId) << test.access.url;
        EXPECT_EQ(applied->ClientSecret(), test.clientSecret) << test.access.url;
    }
    EXPECT_FALSE(settings->NoDevEnvironmentSelected());
    // Only the named member is replaced; the rest of the asset stays as loaded.
    PopulateFromJsonText(*settings, R"({"environmentInfo": {"Environment": "prod"}})");
    EXPECT_TRUE(settings->NoDevEnvironmentSelected());
}

TEST_F(Settings, TheReachLevelSetterTakesTheRowsOfDataThatHasThem) {
    settings->reachLevelEvents = {{5, {"i", "a"}}};
    // Data that exists but has no rows must act like a null pointer: both leave the row of level 5
    // in place.
    const ReachLevelEventsData withoutRows;
    settings->SetReachLevelEvents(nullptr);
    settings->SetReachLevelEvents(&withoutRows);
    EXPECT_EQ(ToJsonText(settings->reachLevelEvents), R"([{"levelIndex":5,"eventId":{"iOS":"i","android":"a"}}])");
    ReachLevelEventsData rows;
    // The rows hold the two platform ids flat beside the level, while the settings nest them under
    // eventId, so the setter has to convert and not just copy.
    PopulateFromJsonText(rows, R"({"reachLevelEventData": [{"levelIndex": 7, "ios": "i7", "android": "a7"}]})");
    settings->SetReachLevelEvents(&rows);
    EXPECT_EQ(ToJsonText(settings->reachLevelEvents), R"([{"levelIndex":7,"eventId":{"iOS":"i7","android":"a7"}}])");
}

TEST_F(Settings, AnImportTakesWhatTheFileHasAndKeepsTheAuthoredIndices) {
    settings->reachLevelEvents = {{5, {}}, {10, {}}, {20, {}}};
    settings->reachDayEvents = {{3, {"i", "a"}}};
    // The number in an event name picks the authored entry by position: orbinevent_1 goes to level
    // 5 and orbinevent_2 to level 10. Level 20 has no row and is dropped. Values are trimmed, a
    // row without a platform counts as iOS, a fifth column is ignored, and blank lines at the end
    // do no harm.
    ASSERT_TRUE(settings->ParseFromCsv("Type,Data,Platform,Value\r\n"
                                       "GameAnalytics,Game Key,Android, g \r\n"
                                       "Adjust,orbinevent_1,iOS,i1\r\n"
                                       "Adjust,orbinevent_2,,i2\r\n"
                                       "Adjust,orbinevent_1,Android,a1,surplus\r\n"
                                       "AppLovin,SDK Key,iOS, k \r\n"
                                       "MAX,Rewarded,Android, r\r\n\r\n \n"));
    EXPECT_TRUE(WasLogged("[OrbinFramework] Csv parse is successful!"));
    EXPECT_EQ(settings->gameAnalyticsKeys.gameKey, Texts("", "g"));
    EXPECT_EQ(settings->gadApplicationIdentifier, Texts());
    EXPECT_EQ(ToJsonText(settings->reachLevelEvents), R"([{"levelIndex":5,"eventId":{"iOS":"i1","android":"a1"}},)"
                                                      R"({"levelIndex":10,"eventId":{"iOS":"i2","android":""}}])");
    // No row speaks of day events, so the authored one stays.
    EXPECT_EQ(settings->reachDayEvents.size(), 1u);
    // The key comes from a row marked iOS and is returned all the same, as this setting has one
    // value for both platforms.
    EXPECT_EQ(settings->MaxSdkKey(), "k");
    EXPECT_EQ(settings->MaxSdkAdUnits()->rewardedVideoAdUnit, Texts("", "r"));
    // Ad units are taken one by one: the rewarded row leaves the banner's placeholder alone.
    EXPECT_EQ(settings->MaxSdkAdUnits()->bannerAdUnit.Value(), "placeholder-banner");
}

TEST_F(Settings, AFileWithoutRowsForAServiceLeavesItsKeys) {
    const std::string before = ToJsonText(*settings);
    ASSERT_TRUE(settings->ParseFromCsv("Type,Data,Platform,Value\nGameAnalytics,Secret Key,iOS,s\n"));
    // A set of rows speaks for both platforms, and the ads app id is always taken.
    EXPECT_EQ(settings->gameAnalyticsKeys.secretKey, Texts("s", ""));
    EXPECT_EQ(settings->gadApplicationIdentifier, Texts());
    // Putting back the two members that the import changed must give the old JSON again, which
    // proves that it touched nothing else.
    settings->gameAnalyticsKeys.secretKey = Texts("", "placeholder-secret-key");
    settings->gadApplicationIdentifier = Texts("", "placeholder-ads-app-id");
    EXPECT_EQ(ToJsonText(*settings), before);
}

TEST_F(Settings, AFileWithAShortLineOrNoRowsChangesNothing) {
    const std::string before = ToJsonText(*settings);
    for (const auto& [text, line] :
         {std::pair("a,b,c,d\nMAX,Banner,Android,x\n\nMAX,Banner,iOS,y", "line 3:"),
          std::pair("a,b,c,d\nMAX,Banner\nMAX,Banner,iOS,y\n\n", "line 2:"), std::pair("a,b,c\n1,2,3", "line 1:")})
        EXPECT_THAT([&] { settings->ParseFromCsv(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(line)));
    // A header without rows and a missing file are no errors: both return false with their own log
    // line.
    EXPECT_FALSE(settings->ParseFromCsv("a,b,c,d\n"));
    EXPECT_TRUE(WasLogged("[OrbinFramework] Csv parse result is empty!"));
    EXPECT_FALSE(settings->ParseFromCsv(std::nullopt));
    EXPECT_TRUE(WasLogged("CSV File is null."));
    EXPECT_EQ(ToJsonText(*settings), before);
}

TEST_F(Settings, TheShippedAssetIsValidOnceTheBackendIsSuppliedAndEachGapIsNamed) {
    struct Case {
        const char* change;
        std::vector<Group> errors;
    };
    // An empty key gives one error, a null key a second group as well, because the missing object
    // is also reported by itself. The Apple store id may be null in this build, and so may the
    // whole set of ad units, but a set that is present must have its banner filled.
    const Case cases[] = {
        {"{}", {}},
        {R"({"AppleStoreId": null})", {}},
        {R"({"maxSdkAdUnits": null})", {}},
        {R"({"maxSdkKey": ""})", {{"OrbinFrameworkSettings", {"The maxSdkKey is empty or null."}}}},
        {R"({"maxSdkKey": null})",
         {{"OrbinFrameworkSettings", {"The maxSdkKey is empty or null."}}, {"Object Validation", {"Object is null."}}}},
        {R"({"maxSdkAdUnits": {"BannerAdUnit": {"iOS": "b", "android": ""}}})",
         {{"AdUnitDetails", {"The BannerAdUnit is empty or null."}}}},
        {R"({"GameAnalyticsKeys": {"SecretKey": {"iOS": "s", "android": ""}}})",
         {{"GameAnalyticsKeys", {"The SecretKey is empty or null."}}}},
    };
    for (const Case& test : cases) {
        // Each patch goes on a new copy, so the gaps do not add up from case to case.
        const AssetRef<OrbinFrameworkSettings> changed = Engine().Assets().Copy(*settings);
        PopulateFromJsonText(*changed, test.change);
        // Supplied after the patch and with an empty address, so that the missing backend secret
        // does not add an error of its own to every case.
        changed->Apply({"", "stand-in-id", "stand-in-secret"});
        EXPECT_THAT(SettingsValidator::Validate(*changed).Errors(), testing::ElementsAreArray(test.errors))
            << test.change;
    }
    settings->Apply({"", "stand-in-id", "stand-in-secret"});
    EXPECT_TRUE(settings->Validate());
    EXPECT_EQ(Logged().back(), "OrbinFrameworkSettings is valid for use.");
}

TEST_F(Settings, TheReportNamesEveryFieldThatThisBuildLacks) {
    // Apply is left out on purpose here. The empty secret is what the report below states as the
    // environmentInfo being null.
    EXPECT_EQ(settings->ClientSecret(), "");
    PopulateFromJsonText(*settings, R"({"AppleStoreId": null, "maxSdkKey": null,)"
                                    R"( "maxSdkAdUnits": {"BannerAdUnit": {"iOS": "b", "android": ""}}})");
    EXPECT_FALSE(settings->Validate());
    EXPECT_EQ(Logged().back(), "OrbinFrameworkSettings is invalid! Please check\n"
                               "--OrbinFrameworkSettings\n"
                               "----The environmentInfo is null.\n"
                               "----The maxSdkKey is empty or null.\n"
                               "--Object Validation\n"
                               "----Object is null.\n"
                               "--AdUnitDetails\n"
                               "----The BannerAdUnit is empty or null.\n");
    // The public members only, of every build.
    EXPECT_THAT(OrbinValidationExtension::OrbinValidate(settings.get()).Errors(),
                ElementsAre(Group("OrbinFrameworkSettings", {"The AppleStoreId is empty or null."}),
                            Group("Object Validation", {"Object is null."})));
    // A null object gives a report with one group, so callers need no check of their own before
    // validating.
    EXPECT_THAT(SettingsValidator::ValidateInternal<OrbinFrameworkSettings>(nullptr).Errors(),
                ElementsAre(Group("Object Validation", {"Object is null."})));
}

TEST_F(Settings, NumbersAreCheckedAndMarkedFieldsExported) {
    // Accepts 1 to 10, both ends included, as the loop below tries.
    OrbinRequiredIntAttribute bounded;
    bounded.min = 1;
    bounded.max = 10;
    OrbinRequiredIntAttribute anything;
    // With zero allowed and the bounds left at their defaults, every number tried below passes,
    // INT_MIN and INT_MAX included.
    anything.canBeZero = true;
    int number = 0;
    std::vector<int> list{1};
    Fields fields;
    // The field refers to the variable, so each number assigned in the loop is seen without adding
    // the field again.
    fields.Add("number", number, OrbinConfigAttribute{"a"});
    fields.Add("list", list, OrbinConfigAttribute{"a"}, OrbinConfigAttribute{"b", true});
    for (const auto& [value, valid] :
         {std::pair(0, false), {11, false}, {-5, false}, {INT_MIN, false}, {INT_MAX, false}, {1, true}, {10, true}}) {
        number = value;
        EXPECT_EQ(bounded.IsValid(fields.All()[0]), valid) << value;
        EXPECT_TRUE(anything.IsValid(fields.All()[0])) << value;
    }
    EXPECT_EQ(bounded.FormatErrorMessage("number"), "The number does not fit given conditions");
    // A field that is not an integer fails under both rules, however wide the bounds are.
    EXPECT_FALSE(bounded.IsValid(fields.All()[1]) || anything.IsValid(fields.All()[1]));
    // The number still holds 10 from the last pass. Both fields claim the key "a" and the first
    // one added keeps it, while the true on "b" has the list written as JSON text and not as an
    // array.
    EXPECT_EQ(OrbinFrameworkSettingsExtensions::GetConfigValues(fields).dump(), R"({"a":10,"b":"[1]"})");
    EXPECT_TRUE(OrbinFrameworkSettingsExtensions::GetConfigValues(Fields::Of(*settings)).empty());
}

} // namespace
} // namespace Quorvane::Framework
