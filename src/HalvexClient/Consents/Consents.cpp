/*
 * Fetches the player's consents, sends answers to them, and answers questions about them from
 * memory. Requests of both kinds end in Report, which reads the list, replaces the cache of the
 * running engine and stores the raw text under a key for the player. A failed fetch may be served
 * from that stored text, while a failed answer is always reported. The static queries send
 * nothing: they look only at the cache, so what they say changes with each list that Report
 * remembers.
 */
#include "HalvexClient/Consents/Consents.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Http/Url.h"
#include "Engine/Preferences/Preferences.h"
#include "HalvexClient/Core/Members.h"
#include "HalvexClient/Session/Session.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum ConsentsAnswer;
using enum ConsentsErrorCode;

constexpr std::string_view AgeCheckId = "agecheck";

/// How the backend spells the answers, in the order of their values.
constexpr std::array<std::string_view, 4> AnswerNames = {"not-answered", "obsolete", "yes", "no"};

/// The consents of the last fetch or answer that succeeded, for the running engine.
struct ConsentCache {
    // Tells an empty list from no list at all: IsFeatureEligible says false before the first list,
    // but true after a list that has no age check.
    bool loaded = false;
    std::map<std::string, ConsentsConsent, std::less<>> byId;
};

// One cache belongs to the current Runtime, not to a Consents object, so the static queries see
// what any object fetched.
ConsentCache& Cache() {
    return Runtime::Current().Local<ConsentCache>();
}

// The pointer leads into the cache and is void once Remember clears the map. Use it at once or
// copy what it points to.
const ConsentsConsent* Cached(std::string_view id) {
    const auto found = Cache().byId.find(id);
    return found == Cache().byId.end() ? nullptr : &found->second;
}

// A missing answer counts as not answered, but an unknown spelling is an error. The position in
// AnswerNames is the enum's value: "yes" is at index 2, which is Yes.
ConsentsAnswer ReadAnswer(const JsonReader& consent) {
    const std::string name = MemberOr<std::string>(consent, "answer", "not-answered");
    const auto found = std::ranges::find(AnswerNames, name);
    if (found == AnswerNames.end())
        consent.Member("answer").Fail("expected an answer");
    return static_cast<ConsentsAnswer>(found - AnswerNames.begin());
}

// Only the id and the version are required, since an answer cannot be sent without them.
// Everything else has a default.
ConsentsConsent ReadConsent(const JsonReader& consent) {
    ConsentsConsent read{.id = consent.Member("id").AsString(),
                         .version = consent.Member("version").AsString(),
                         .answer = ReadAnswer(consent),
                         .properties = MemberOr<std::map<std::string, std::string>>(consent, "properties"),
                         .answerProperties = MemberOr<std::map<std::string, std::string>>(consent, "answerProperties"),
                         .grants = MemberOr<std::vector<std::string>>(consent, "grants"),
                         .modified = MemberOr<std::int64_t>(consent, "modified"),
                         .answerEnabled = MemberOr<bool>(consent, "answerEnabled", true)};
    if (const auto sections = consent.FindMember("sections"); sections && !sections->IsNull()) {
        for (const JsonReader& section : sections->Elements())
            read.sections.push_back({MemberOr<std::string>(section, "id"), MemberOr<std::string>(section, "text"),
                                     MemberOr<std::string>(section, "locale"), MemberOr<std::string>(section, "url")});
    }
    return read;
}

// Replaces the whole cache, so a consent missing from the new list is forgotten. If an id comes
// twice, emplace keeps the first.
void Remember(const std::vector<ConsentsConsent>& consents) {
    ConsentCache& cache = Cache();
    cache.loaded = true;
    cache.byId.clear();
    for (const ConsentsConsent& consent : consents)
        cache.byId.emplace(consent.id, consent);
}

/// The stored consents of that key, if there are any that can be read.
std::optional<std::vector<ConsentsConsent>> Stored(const std::string& key) {
    const PreferenceStore& preferences = Preferences::Current();
    if (key.empty() || !preferences.HasKey(key))
        return std::nullopt;
    try {
        return ReadConsents(preferences.GetString(key));
    } catch (const DataError&) {
        LogWarning("The consents stored on the device are unreadable.");
        return std::nullopt;
    }
}

} // namespace

// A single unreadable consent fails the whole list, so callers never get part of one.
std::vector<ConsentsConsent> ReadConsents(std::string_view text) {
    std::vector<ConsentsConsent> consents;
    const std::shared_ptr<const Json> document = ParseJsonDocument(text);
    std::ranges::transform(JsonReader(*document).Member("consents").Elements(), std::back_inserter(consents),
                           ReadConsent);
    return consents;
}

void Consents::GetConsents(std::optional<std::string> locale, ConsentsSuccessCallback onSuccess,
                           ErrorCallback onError) {
    Require(onSuccess, onError);
    // Kept for later answers too, and set before LocaleQuery reads it. A fetch without a locale
    // clears an earlier one.
    _locale = std::move(locale);
    Send({"consents", "1", "player/consents" + LocaleQuery(), "", "GET"},
         [=, this](Response& response) { Report(response, true, onSuccess, onError); });
}

void Consents::UpdateAnswer(const std::string& consentId, const std::string& consentVersion, Answer answer,
                            ConsentsSuccessCallback onSuccess, ErrorCallback onError) {
    UpdateAnswer(consentId, consentVersion, answer, {}, std::move(onSuccess), std::move(onError));
}

void Consents::UpdateAnswer(const std::string& consentId, const std::string& consentVersion, Answer answer,
                            Properties properties, ConsentsSuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    // A negative value becomes a huge index in this cast, so the one comparison below catches
    // values outside the enum on both sides. Such a value throws and does not reach onError.
    const auto index = static_cast<std::size_t>(answer);
    if (index >= AnswerNames.size())
        throw ArgumentError("There is no such answer.", "answer");
    const Json body{{"version", consentVersion}, {"answer", AnswerNames[index]}, {"properties", properties}};
    Send({"consents", "1", "player/consents/" + EscapeUrlPart(consentId) + LocaleQuery(), body.dump(), "PUT"},
         [=, this](Response& response) { Report(response, false, onSuccess, onError); });
}

// The id and version come from the cache, so a list with the age check must have arrived first;
// otherwise no request is sent. The age travels as text: 12 becomes "12".
void Consents::SetPlayerAge(int age, ConsentsSuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    const ConsentsConsent* ageCheck = Cached(AgeCheckId);
    if (!ageCheck)
        return Post([onError] { onError(InvalidParameters, "The age check consent has not been fetched."); });
    UpdateAnswer(ageCheck->id, ageCheck->version, Yes, {{"age", std::to_string(age)}}, std::move(onSuccess),
                 std::move(onError));
}

// Tries the response first, then the stored list if mayFallBack allows it, and reports an error
// last. A disposed session ends it before any of these, so the cache and the device stay
// untouched.
void Consents::Report(Response& response, bool mayFallBack, const ConsentsSuccessCallback& onSuccess,
                      const ErrorCallback& onError) const {
    if (response.sessionDisposed) {
        LogError("Can't perform request - session was disposed!");
        return onError(OtherError, response.error);
    }
    const std::string key = StoreKey();
    if (response.IsSuccess()) {
        std::optional<std::vector<ConsentsConsent>> consents;
        try {
            consents = ReadConsents(response.body);
        } catch (const DataError& problem) {
            // The problem becomes the message for onError below. An unreadable answer to a fetch
            // can still fall back on the stored list, just like a failed request.
            response.error = problem.what();
        }
        // What the caller's callback throws is the caller's, and must not turn the answer into a failure as well.
        if (consents) {
            // The cache is filled before the callback runs, so the static queries already agree
            // with the list it receives. The body is stored only after it has been read, so an
            // unreadable one cannot replace a good one.
            Remember(*consents);
            if (!key.empty())
                Preferences::Current().SetString(key, response.body);
            return onSuccess(*consents);
        }
    }
    // A refused answer must not look as if it had been taken, so only a fetch falls back on what is stored.
    if (const auto stored = mayFallBack ? Stored(key) : std::nullopt) {
        Remember(*stored);
        return onSuccess(*stored);
    }
    onError(response.ErrorCode({{400, InvalidParameters}}, NetworkError, OtherError), response.error);
}

// For client "abc" and player "42" this gives "Halvex.Consents.abc.42". The locale is not part of
// the key, so a fallback may bring texts in another locale than the one asked for.
std::string Consents::StoreKey() const {
    const Handle<Session>& session = GetSession();
    const std::optional<std::string> player = session ? session->GetAccountId() : std::nullopt;
    return player ? "Halvex.Consents." + session->Params().clientId + "." + *player : "";
}

std::string Consents::LocaleQuery() const {
    return _locale ? "?locale=" + EscapeUrlPart(*_locale) : "";
}

// The order of the checks matters. With no list the answer is false; with a list but no age check
// it is true, before the feature's own consent is looked at. After that a missing consent means
// false, and a plain yes or no decides. NotAnswered and Obsolete go by the consent's
// "default-answer", where only "answer-yes" allows the feature.
bool Consents::IsFeatureEligible(Fev feature) {
    if (!Cache().loaded)
        return false;
    if (!Cached(AgeCheckId))
        return true;
    const ConsentsConsent* consent = Cached(ConsentIdOf(feature));
    if (!consent)
        return false;
    if (consent->answer == Yes || consent->answer == No)
        return consent->answer == Yes;
    const auto fallback = consent->properties.find("default-answer");
    return fallback != consent->properties.end() && fallback->second == "answer-yes";
}

// Only NotAnswered prompts. An obsolete answer, or no age check in the cache, gives false.
bool Consents::ShouldPromptForAgeCheck() {
    const ConsentsConsent* ageCheck = Cached(AgeCheckId);
    return ageCheck && ageCheck->answer == NotAnswered;
}

// Tells only that some list has come. GetTcfConsent can still return nothing if that list has no
// such consent.
bool Consents::IsTcfConsentReady() {
    return Cache().loaded;
}

std::optional<ConsentsConsent> Consents::GetTcfConsent() {
    const ConsentsConsent* tcf = Cached("tcf");
    // A copy, so the caller's value outlives the next change of the cache.
    return tcf ? std::optional(*tcf) : std::nullopt;
}

// Both an open question and a yes count as applicable. No, Obsolete and a missing notice do not.
bool Consents::IsPaymentServicesActApplicable() {
    const ConsentsConsent* notice = Cached("payment-services-act");
    return notice && (notice->answer == NotAnswered || notice->answer == Yes);
}

// The ids stand in the order of the enum's values, so a new feature needs its id at the matching
// place: Surveys is 7 and finds "agecheck-surveys". A value beyond the table makes at() throw
// std::out_of_range.
std::string_view ConsentIdOf(ConsentsFev feature) {
    constexpr std::array<std::string_view, 11> Ids = {
        "agecheck-account-marketing", "agecheck-account-readable", "agecheck-att",
        "agecheck-login-3rd-party",   "agecheck-push-messages",    "agecheck-ml-experiments",
        "agecheck-social-sharing",    "agecheck-surveys",          "agecheck-text-chat",
        "agecheck-text-input",        "gdpr.personalised-offers"};
    return Ids.at(static_cast<std::size_t>(feature));
}

} // namespace Quorvane::Veltra::Halvex
