// The shipped start-up with every privacy flow on, while the backend refuses one kind of the flow's requests: each
// step after the failing one still runs, and the game starts.
#include "Engine/Core/Files.h"
#include "Engine/Serialization/Json.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

struct Refused {
    std::string name;
    /// Of the request's address, query included.
    std::string pathPart;
    /// The step whose warning the failure leaves, if it is one that fails the step.
    std::string warning;
};

class PrivacyUnderFailure : public Testing::BackendTest, public testing::WithParamInterface<Refused> {
protected:
    PrivacyUnderFailure() {
        Json configuration = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/configuration.json"));
        for (const char* flow : {"forceFevEnabled", "tcfConsentDialogEnabled"})
            configuration["OrbinFrameworkConfigData"][flow] = true;
        backend.SetConfiguration(configuration.dump());
    }

    /// Yes to the terms, the age check and the TCF consent.
    static void Agree() {
        for (const char* button : {"DialogConfirm", "AgeContinue", "ConsentAcceptAll"})
            static_cast<void>(Testing::Tap(button));
    }
};

TEST_P(PrivacyUnderFailure, TheLaterStepsRunAndTheGameStarts) {
    backend.AddFault(GetParam().pathPart, {.status = 500});
    StartGame(Engine());
    ASSERT_TRUE(RunUntil(
        [&] {
            Agree();
            return IsPlaying();
        },
        600));
    EXPECT_FALSE(backend.Received(GetParam().pathPart).empty()) << "The flow asked, and was refused.";
    for (const char* step : {"PsaService took", "HandleShowTcf took"})
        EXPECT_EQ(TimesHeard(step), 1) << step;
    if (!GetParam().warning.empty())
        EXPECT_EQ(TimesHeard(GetParam().warning), 1);
}

std::string NameOf(const testing::TestParamInfo<Refused>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    EachRequest, PrivacyUnderFailure,
    testing::Values(Refused{"ConsentsFetch", "player/consents?locale", "Error starting terms service: "},
                    Refused{"ErasureState", "erasure/1/apps/tuppence/player", "Error starting erasure service: "},
                    Refused{"TermsAnswer", "player/consents/tos", ""},
                    Refused{"AgeAnswer", "player/consents/agecheck", ""},
                    Refused{"TcfBackup", "player/consents/tcf", ""}),
    NameOf);

} // namespace
} // namespace Quorvane::Framework
