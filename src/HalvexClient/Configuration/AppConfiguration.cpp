/*
 * Asks the backend for this player's configuration and hands it over once its signature has been
 * checked. FetchDetailed sends the session's profile fields as the request's variables, and Report
 * turns the response into one call of either callback. The text stays encoded until the signature
 * has been compared, and is decoded only for the success callback.
 */
#include "HalvexClient/Configuration/AppConfiguration.h"

#include "Engine/Core/Log.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Text/Strings.h"
#include "HalvexClient/Core/Members.h"
#include "HalvexClient/Session/Session.h"

namespace Quorvane::Veltra::Halvex {
namespace {

std::string TextOfMember(const JsonReader& record, std::string_view name) {
    const auto member = record.FindMember(name);
    return member && !member->IsNull() ? ToJsonText(member->Document()) : "";
}

// Underscores are dropped before the name is matched, so "Variant_Event" is looked up as
// "VariantEvent". A name that matches nothing gives Unknown and does not fail the whole answer.
ManageRule ReadRule(const JsonReader& rule) {
    const std::string type = Strings::ReplaceAll(MemberOr<std::string>(rule, "type"), "_", "");
    return {ParseEnum<ManageRule::RuleType>(type).value_or(ManageRule::RuleType::Unknown),
            MemberOr<std::string>(rule, "id"),
            MemberOr<std::int64_t>(rule, "eventFinishTime"),
            MemberOr<std::string>(rule, "recommendationId"),
            TextOfMember(rule, "labels"),
            TextOfMember(rule, "schedule")};
}

} // namespace

void AppConfiguration::FetchDetailed(SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    // The fields are already JSON text and are spliced into the body as they are. Without a
    // session an empty object keeps the body well-formed.
    const std::string fields = GetSession() ? GetSession()->GetProfileFieldsAsJsonString() : "{}";
    Send({"configmaster", "1", "config", R"({"request":{"variables":{"app":)" + fields + "}}}"},
         [=, this](Response& response) { Report(response, onSuccess, onError); });
}

void AppConfiguration::Report(Response& response, const SuccessCallback& onSuccess,
                              const ErrorCallback& onError) const {
    using enum ErrorCode;
    if (response.sessionDisposed) {
        LogError("Can't perform request - session was disposed!");
        return onError(ErrorOther, response.error);
    }
    if (!response.IsSuccess())
        return onError(response.status == 400 ? ErrorInvalidParameters : ErrorNetwork, response.error);

    std::string encoded;
    ConfigurationDetails details;
    const bool readable = response.Read([&](const JsonReader& answer) {
        encoded = answer.Member("configuration").AsString();
        details.signature = MemberOr<std::string>(answer, "signature");
        if (const auto rules = answer.FindMember("ruleMatchDetails"); rules && !rules->IsNull())
            std::ranges::transform(rules->Elements(), std::back_inserter(details.manageRules), ReadRule);
    });
    // The signature covers the encoded text, so it is checked before decoding. An answer that
    // could not be read skips this check and ends as a parse error below.
    if (readable && !IsSigned(GetSession()->Params(), encoded, details.signature))
        return onError(ErrorSignatureMismatch, "Signature didn't match");
    const std::optional<std::string> text = FromBase64Url(encoded);
    if (!readable || !text)
        return onError(ErrorOther, "Parse error");
    details.configuration = *text;
    onSuccess(details);
}

} // namespace Quorvane::Veltra::Halvex
