// The player's consents against the local backend: fetching, answering, the stored list and the rules over it.
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Consents/Consents.h"
#include "HalvexClient/Session/Session.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum ConsentsAnswer;
using enum ConsentsErrorCode;
using testing::Pair;

/// What came of one call: the list, or the failure.
struct Outcome {
    std::vector<Consents::Consent> consents;
    // Empty means the call succeeded. `Run` sets it only from the error callback, so the tests
    // check success with `ASSERT_FALSE(outcome.code)`.
    std::optional<ConsentsErrorCode> code;
    std::string message;

    // The reference points into this outcome's own list. On a temporary, as in
    // `Fetch(consents).Of("tos").answer`, it lasts only to the end of the full expression, so keep
    // the outcome in a variable to hold on to a consent. A failed call has an empty list, so
    // asking it for any id throws and fails the test.
    const Consents::Consent& Of(std::string_view id) const {
        const auto found = std::ranges::find(consents, id, &Consents::Consent::id);
        if (found == consents.end())
            throw Error("No consent " + std::string(id));
        return *found;
    }
};

class PlayerConsents : public Testing::BackendTest {
protected:
    /// Runs one operation, given its two callbacks, to its end.
    template <class Operation>
    Outcome Run(Operation operation) {
        // Both callbacks share this one outcome, so whichever of them runs fills the object that
        // is returned.
        auto outcome = std::make_shared<Outcome>();
        bool done = false;
        operation(
            [&, outcome](const std::vector<Consents::Consent>& consents) {
                outcome->consents = consents;
                done = true;
            },
            [&, outcome](ConsentsErrorCode code, const std::string& message) {
                outcome->code = code;
                outcome->message = message;
                done = true;
            });
        // An `ASSERT_` macro can't stand here, because it returns without a value. If neither
        // callback came, the test is already marked as failed and the outcome returned looks like
        // a success with an empty list.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return *outcome;
    }

    Outcome Fetch(Consents& consents, std::optional<std::string> locale = std::nullopt) {
        return Run([&](auto onSuccess, auto onError) { consents.GetConsents(locale, onSuccess, onError); });
    }

    // The outcome of a successful answer carries the whole list, not only the consent answered, so
    // other ids can be looked up in it too.
    Outcome Answer(Consents& consents, const std::string& id, const std::string& version, ConsentsAnswer answer,
                   Consents::Properties properties = {}) {
        return Run([&](auto onSuccess, auto onError) {
            consents.UpdateAnswer(id, version, answer, properties, onSuccess, onError);
        });
    }

    /// A consent of the content, in its smallest form.
    static Json Listed(const std::string& id, const std::string& version, const Json& properties = Json::object()) {
        // Each inner pair starts with a string, so the JSON library builds an object from this
        // list and not an array of arrays.
        return {{"id", id}, {"version", version}, {"properties", properties}, {"sections", Json::array()}};
    }
};

TEST_F(PlayerConsents, AFetchGivesTheTextsOfTheLocaleAndAnAnswerIsKeptForItsPlayer) {
    const auto session = LoggedInSession();
    Consents consents(session);
    const Outcome german = Fetch(consents, "de-DE");
    ASSERT_FALSE(german.code) << german.message;
    const Consents::Consent& terms = german.Of("tos");
    EXPECT_EQ(terms.answer, NotAnswered);
    EXPECT_EQ(terms.version, "1");
    // Asked for "de-DE", the list comes with sections marked "de"; without a locale they are
    // marked "en", as checked below.
    EXPECT_EQ(terms.sections.at(0).locale, "de");
    EXPECT_TRUE(std::ranges::any_of(terms.sections, [](const auto& s) { return s.id == "button-privacy"; }));
    EXPECT_EQ(german.Of("personalised-ads-and-ua").properties.at("default-answer"), "answer-no");
    EXPECT_EQ(Fetch(consents).Of("tos").sections.at(0).locale, "en");

    // The space and the slash in the value must come back unchanged.
    const Outcome answered = Answer(consents, "tos", "1", Yes, {{"note", "a b/c"}});
    ASSERT_FALSE(answered.code) << answered.message;
    EXPECT_EQ(answered.Of("tos").answer, Yes);
    EXPECT_THAT(answered.Of("tos").answerProperties, testing::ElementsAre(Pair("note", "a b/c")));
    EXPECT_EQ(answered.Of("personalised-ads-and-ua").answer, NotAnswered);
    EXPECT_EQ(Answer(consents, "personalised-ads-and-ua", "1", No).Of("personalised-ads-and-ua").answer, No);
    EXPECT_EQ(Fetch(consents).Of("tos").answer, Yes);

    Consents others(LoggedInSession());
    EXPECT_EQ(Fetch(others).Of("tos").answer, NotAnswered);
}

TEST_F(PlayerConsents, ANewVersionMakesTheAnswerObsoleteAndRefusesAnswersToTheOld) {
    Consents consents(LoggedInSession());
    ASSERT_FALSE(Answer(consents, "tos", "1", Yes).code);
    // This replaces the whole list, so "tos" now exists only in version 2 while the player's Yes
    // belongs to version 1. The answer then reads as Obsolete, neither Yes nor NotAnswered.
    backend.SetConsents(Json::array({Listed("tos", "2")}).dump());
    EXPECT_EQ(Fetch(consents).Of("tos").answer, Obsolete);
    EXPECT_EQ(Answer(consents, "tos", "1", Yes).code, OtherError);
    EXPECT_EQ(Answer(consents, "tos", "2", No).Of("tos").answer, No);
}

TEST_F(PlayerConsents, FailuresBecomeCodesAndAFetchFallsBackOnTheListStoredForThePlayer) {
    const auto session = LoggedInSession();
    Consents consents(session);
    backend.TakeDown();
    // This has to come before any call succeeds. Once a list is stored for the player, a fetch
    // without a backend returns that list and no code.
    EXPECT_EQ(Fetch(consents).code, NetworkError);
    backend.BringUp();

    // The same code is expected for a fetch and for an answer. The last pair has a successful
    // status, but its body can't be parsed, which gives OtherError.
    const std::pair<int, ConsentsErrorCode> statuses[] = {
        {400, InvalidParameters}, {403, OtherError}, {500, OtherError}, {200, OtherError}}; // No JSON.
    for (const auto& [status, code] : statuses) {
        // Clearing first leaves just one fault in force for each round.
        backend.ClearFaults();
        backend.AddFault("player/consents", {.status = status, .body = "not json"});
        EXPECT_EQ(Fetch(consents).code, code) << status;
        EXPECT_EQ(Answer(consents, "tos", "1", Yes).code, code) << status;
    }
    backend.ClearFaults();
    EXPECT_EQ(Answer(consents, "unknown", "1", Yes).code, OtherError);
    // NotAnswered is a state to read and not an answer to give, so it is refused as a parameter.
    EXPECT_EQ(Answer(consents, "tos", "1", NotAnswered).code, InvalidParameters);

    // No earlier call in this test succeeded, so the list restored below is the one that came with
    // this answer.
    ASSERT_EQ(Answer(consents, "tos", "1", Yes).Of("tos").answer, Yes);
    StartEngine();
    const auto restored = LoggedInSession(true);
    Consents later(restored);
    backend.TakeDown();
    const Outcome stored = Fetch(later);
    // A fetch served from the store counts as a success, with no code to tell it from a fresh one.
    EXPECT_FALSE(stored.code);
    EXPECT_EQ(stored.Of("tos").answer, Yes);
    EXPECT_TRUE(Consents::IsTcfConsentReady());
    // An answer that the backend did not take is never reported as taken.
    EXPECT_EQ(Answer(later, "tos", "1", No).code, NetworkError);
    backend.BringUp();

    // Another player of the same device has nothing stored.
    Consents others(LoggedInSession());
    backend.TakeDown();
    EXPECT_EQ(Fetch(others).code, NetworkError);
    backend.BringUp();
}

TEST_F(PlayerConsents, MistakesAreThrownAndADisposedObjectOrSessionRefuses) {
    const auto session = LoggedInSession();
    Consents consents(session);
    const Consents::ConsentsSuccessCallback none;
    // A missing callback is thrown at once to the caller. Failures of the operation itself go to
    // the error callback instead, as the next check of `SetPlayerAge` shows.
    EXPECT_THROW(consents.GetConsents(std::nullopt, none, [](auto, const auto&) {}), ArgumentError);
    EXPECT_THROW(consents.SetPlayerAge(12, [](const auto&) {}, nullptr), ArgumentError);
    // Nothing fetched, so no version of the age check to accept.
    EXPECT_EQ(Run([&](auto onSuccess, auto onError) { consents.SetPlayerAge(12, onSuccess, onError); }).code,
              InvalidParameters);

    // A disposed session is reported through the error callback, whereas a disposed `Consents`
    // throws DisposedError, as shown at the end of this test.
    session->Dispose();
    const Outcome ended = Fetch(consents);
    EXPECT_EQ(ended.code, OtherError);
    EXPECT_EQ(ended.message, "Session was disposed");
    EXPECT_EQ(TimesHeard("Can't perform request - session was disposed!"), 1);

    consents.Dispose();
    EXPECT_THROW(consents.GetConsents(std::nullopt, [](const auto&) {}, [](auto, const auto&) {}), DisposedError);
    EXPECT_THROW(consents.UpdateAnswer("tos", "1", Yes, [](const auto&) {}, [](auto, const auto&) {}), DisposedError);
}

TEST_F(PlayerConsents, TheRulesReadTheConsentsOfTheLastFetch) {
    using enum ConsentsFev;
    // The rules are static and read shared state, so these three checks must precede the first
    // fetch of the test.
    EXPECT_FALSE(Consents::IsTcfConsentReady());
    EXPECT_FALSE(Consents::IsFeatureEligible(TextChat));
    EXPECT_FALSE(Consents::GetTcfConsent());
    Consents consents(LoggedInSession());
    backend.SetConsents(Json::array({Listed("tos", "1")}).dump());
    Fetch(consents);
    // Ready means that a list has arrived: this one holds no "tcf" consent at all.
    EXPECT_TRUE(Consents::IsTcfConsentReady());
    // Without an age check, every feature is open.
    for (int feature = 0; feature <= static_cast<int>(PersonalizedOffers); ++feature)
        EXPECT_TRUE(Consents::IsFeatureEligible(static_cast<ConsentsFev>(feature))) << feature;
    EXPECT_FALSE(Consents::ShouldPromptForAgeCheck());
    EXPECT_FALSE(Consents::IsPaymentServicesActApplicable());

    const Json yes{{"default-answer", "answer-yes"}};
    backend.SetConsents(Json::array({Listed("agecheck", "1"), Listed("tcf", "3"), Listed("payment-services-act", "1"),
                                     Listed("gdpr.personalised-offers", "1", yes), Listed("agecheck-text-chat", "1"),
                                     Listed("agecheck-surveys", "1", yes), Listed("agecheck-att", "1", yes)})
                            .dump());
    Fetch(consents);
    EXPECT_TRUE(Consents::ShouldPromptForAgeCheck());
    EXPECT_TRUE(Consents::IsPaymentServicesActApplicable());
    EXPECT_EQ(Consents::GetTcfConsent()->version, "3");
    // These answers change what the static rules say without another fetch in between.
    Answer(consents, "agecheck-surveys", "1", No);
    Answer(consents, "agecheck-text-chat", "1", Yes);
    Answer(consents, "payment-services-act", "1", No);
    // With an age check listed, a feature needs a consent of its own. A given answer outranks the
    // default: surveys default to yes but were answered No, so they are closed. Text chat has no
    // default and is opened by its Yes. Push messages have no consent here and are closed, though
    // they were open under the first list, which had no age check.
    const std::pair<ConsentsFev, bool> eligible[] = {
        {PersonalizedOffers, true}, // Unanswered, and yes by default.
        {ATT, true},
        {Surveys, false},
        {TextChat, true},
        {PushMessages, false}, // Not listed.
    };
    for (const auto& [feature, expected] : eligible)
        EXPECT_EQ(Consents::IsFeatureEligible(feature), expected) << ConsentIdOf(feature);
    // The act applies while unanswered or answered Yes, and not once it is answered No or the
    // answer is obsolete.
    EXPECT_FALSE(Consents::IsPaymentServicesActApplicable());

    // This works now because the last fetch listed "agecheck" in version 1. The age is kept as
    // text in the properties of a Yes answer.
    const Outcome aged = Run([&](auto onSuccess, auto onError) { consents.SetPlayerAge(12, onSuccess, onError); });
    ASSERT_FALSE(aged.code) << aged.message;
    EXPECT_EQ(aged.Of("agecheck").answer, Yes);
    EXPECT_EQ(aged.Of("agecheck").answerProperties.at("age"), "12");
    EXPECT_FALSE(Consents::ShouldPromptForAgeCheck());

    // A new version of the age check is obsolete, not unanswered, so it prompts nobody; neither does the act.
    backend.SetConsents(Json::array({Listed("agecheck", "2"), Listed("payment-services-act", "2")}).dump());
    Answer(consents, "payment-services-act", "2", Yes);
    EXPECT_TRUE(Consents::IsPaymentServicesActApplicable());
    backend.SetConsents(Json::array({Listed("agecheck", "3"), Listed("payment-services-act", "3")}).dump());
    // `SetConsents` changes only the backend, so the rules follow the new versions after this
    // fetch. The age was given for version 1 and the list now has version 3.
    const Outcome obsolete = Fetch(consents);
    EXPECT_EQ(obsolete.Of("agecheck").answer, Obsolete);
    EXPECT_FALSE(Consents::ShouldPromptForAgeCheck());
    EXPECT_FALSE(Consents::IsPaymentServicesActApplicable());
}

TEST_F(PlayerConsents, WhatTheSuccessCallbackThrowsIsNoFailureOfTheFetch) {
    Consents consents(LoggedInSession());
    int successes = 0;
    int failures = 0;
    consents.GetConsents(
        std::nullopt,
        [&](const std::vector<Consents::Consent>&) {
            // Counted before the throw, or the wait below would never end in success.
            ++successes;
            throw DataError("the caller's own fault");
        },
        [&](ConsentsErrorCode, const std::string&) { ++failures; });
    EXPECT_TRUE(RunUntil([&] { return successes > 0; }));
    // A few more frames give a wrongly reported failure or a second success time to show up.
    RunFrames(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // The exception surfaces as one unhandled error and is not turned into a code for the error
    // callback.
    EXPECT_EQ(TakeUnhandledErrors(), 1);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
