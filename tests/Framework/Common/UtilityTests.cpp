/*
 * Checks the small helpers of the framework one by one: screen density, preferences, identifiers,
 * JSON requests, observables, textures, dates and installers. The tests do not build on each
 * other; each sets up the state it needs on the engine's own services or on local objects, calls
 * the helper and reads the result back. Where work is put off to the frame, as with destroying an
 * object, a frame has to run before the result shows.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/Texture.h"
#include "Framework/Common/ApplicationAdapter.h"
#include "Framework/Common/CommonExtensions.h"
#include "Framework/Common/DestroyObserver.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Common/ObservableHelpers.h"
#include "Framework/Common/OrbinPlatformSpecific.h"
#include "Framework/Common/PixelPointUtils.h"
#include "Framework/Common/PlayerPrefsUtils.h"
#include "Framework/Common/StringUtils.h"
#include "Framework/Common/ToolingSupport.h"
#include "Framework/Common/WWWUtils.h"
#include "Support/EngineTest.h"

namespace Quorvane::Framework {
namespace {

using Utilities = Testing::EngineTest;

TEST_F(Utilities, PointsAndTabletsFollowTheDensity) {
    struct Case {
        Vector2Int size;
        float dpi;
        float pixelsPerPoint;
        bool tablet;
    };
    // The factors fit dpi / 160 rounded with halves to the even side: 420 gives 2.625 and so 3,
    // 400 gives 2.5 and so 2, and 240 gives 1.5 and so 2. A density of 0 falls back to 1 and is no
    // tablet. The 1080 by 2400 row is no tablet either, despite its low density.
    for (const Case& test : {Case{{1080, 1920}, 420, 3, false},
                             {{1080, 1920}, 400, 2, false},
                             {{1920, 1080}, 240, 2, true},
                             {{1080, 2400}, 163, 1, false},
                             {{1200, 1600}, 0, 1, false}}) {
        Get<Screen>().SetSize(test.size);
        Get<Screen>().SetDpi(test.dpi);
        EXPECT_EQ(PixelPointUtils::GetPixelsFromPoints(10, 1), Vector2(10, 1) * test.pixelsPerPoint) << test.dpi;
        EXPECT_EQ(PixelPointUtils::IsTablet(), test.tablet) << test.dpi;
    }
}

TEST_F(Utilities, ClearingSparesTheAccount) {
    Preferences& preferences = Get<Preferences>();
    preferences.SetString("HalvexRegistry", "kept");
    preferences.SetInt("Gold", 5);

    PlayerPrefsUtils::ClearPlayerPrefsExceptProtected();

    EXPECT_EQ(preferences.GetString("HalvexRegistry"), "kept");
    // A protected key that was not there before must not appear through the clearing, for example
    // as an empty value written back.
    EXPECT_FALSE(preferences.HasKey("Gold") || preferences.HasKey(PlayerPrefsUtils::ProtectedKeys[0]));
}

TEST_F(Utilities, IdentifiersChangeTheirCase) {
    // Here each capital starts a new word, whereas CamelCaseToUnderlined keeps a run such as ABC
    // together.
    EXPECT_EQ(StringUtils::PascalCaseToSnakeCase("LevelStartABC"), "level_start_a_b_c");
    EXPECT_EQ(StringExtensions::CamelCaseToUnderlined("levelStartABC"), "level_start_abc");
    EXPECT_EQ(StringExtensions::CamelCaseToSpaced("levelStart"), "level start");
    EXPECT_EQ(StringExtensions::SpacedToCamelCase(" mY big  WORLD"), "mYBigWorld");
    EXPECT_EQ(StringExtensions::SpacedToCamelCase("  "), "");
}

TEST_F(Utilities, JsonRequestsAndAnswers) {
    const HttpRequest request = WWWUtils::DeleteJson("http://localhost", OrbinPlatformSpecificString("a", "b"));
    EXPECT_EQ(request.method + request.body + request.headers.at(0).second,
              R"(DELETE{"iOS":"a","android":"b"}application/json)");

    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<OrbinPlatformSpecificString>({.body = request.body})->Value(), "b");
    // Valid JSON of the wrong shape gives an empty result, while JSON that can't be parsed throws.
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<int>({.body = request.body}), std::nullopt);
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse<int>({.body = "{"}), DataError);
}

TEST_F(Utilities, ADestroyObserverCallsBackInTheSameFrame) {
    SceneObject& object = Spawn("{}");
    int calls = 0;
    object.Add<DestroyObserver>().Init([&] { ++calls; });
    object.Destroy();
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Utilities, OnlyTheLatestInnerObservableIsFollowed) {
    Observable<int> choice(0);
    Observable<int> inner[] = {Observable(10), Observable(20)};
    // The lambda returns a reference on purpose: a copy of the inner observable would not see the
    // later SetValue calls.
    const auto followed =
        ObservableHelpers::SelectObservable(choice, [&](int index) -> const auto& { return inner[index]; });
    EXPECT_EQ(followed->Value(), 10);
    choice.SetValue(1);
    inner[1].SetValue(21);
    // The abandoned observable changes last, so 11 would show up if it were still followed.
    inner[0].SetValue(11);
    EXPECT_EQ(followed->Value(), 21);
}

TEST_F(Utilities, CombinedTexturesShareOneRow) {
    Texture target(Bitmap({3, 2})), first(Bitmap({1, 2})), second(Bitmap({3, 1}));
    first.Pixels()->SetPixel({0, 0}, {1, 0, 0, 255});
    first.Pixels()->SetPixel({0, 1}, {2, 0, 0, 255});
    second.Pixels()->SetPixel({1, 0}, {3, 0, 0, 255});

    Common::Extensions::CombineTextures(target, first, second);

    // The results fit textures centred in the width: first starts at (3 - 1) / 2 = 1 and second at
    // 0. At (1, 0) the 1 of first gives way to the 3 of second.
    EXPECT_EQ(target.Pixels()->Pixel({1, 0}).r, 3);
    EXPECT_EQ(target.Pixels()->Pixel({1, 1}).r, 2);
}

TEST_F(Utilities, CollectionsAndTimestamps) {
    using Map = std::map<char, int>;
    // For a key in both maps the second map wins, so b becomes 3.
    EXPECT_EQ(Common::DictionaryExtensions::Merge(Map{{'a', 1}, {'b', 2}}, Map{{'b', 3}}), (Map{{'a', 1}, {'b', 3}}));
    EXPECT_EQ(Common::Extensions::FindIndex(std::vector<int>(), [](int) { return true; }), -1);
    // The fraction is cut towards zero; rounding down would give -2.
    EXPECT_EQ(Common::DateTimeExtensions::ToUnixTimestamp(Common::DateTimeExtensions::FromUnixTimestamp(-1.9)), -1);
}

TEST_F(Utilities, InstallersAreInvokedByTypeAndAdaptersForward) {
    Container& container = GetScene().GetContainer();
    InstallOrbinFrameworkServiceAttribute::InvokeInstaller<GlobalizationInstaller>(container);
    // A type without an installer method is logged and passed over, not thrown on.
    InstallOrbinFrameworkServiceAttribute::InvokeInstaller<DestroyObserver>(container);
    EXPECT_EQ(container.Resolve<ICultureInfo>().Name(), "en-US");
    EXPECT_TRUE(WasLogged("Method of DestroyObserver is missing"));

    container.Create<ApplicationAdapter>()->Quit(3);
    EXPECT_EQ(Get<Application>().ExitCode(), 3);
}

} // namespace
} // namespace Quorvane::Framework
