// The player's consents: the texts of the content's consents file, in the locale asked for, with the player's answers.
// An answer belongs to the version that it was given to; when the content has a newer one, the answer is obsolete.
#include "Engine/Text/Strings.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

constexpr std::string_view FallbackLocale = "en";

/// The content names the pages of this backend by "{backend}", which stands for its address.
Json WithAddress(Json section, const std::string& address) {
    // A section without a url, or with one that is not text, passes unchanged.
    if (const auto url = section.find("url"); url != section.end() && url->is_string())
        *url = Strings::ReplaceAll(url->get<std::string>(), "{backend}", address);
    return section;
}

/// The sections of the locale asked for, else of its language, else of the fallback.
Json SectionsFor(const Json& sections, const std::string& locale, const std::string& address) {
    // "pt-BR" and "pt_BR" both give "pt". Without a separator the search gives npos and the
    // language is the whole locale, so the second round merely repeats the first.
    const std::string language = locale.substr(0, locale.find_first_of("-_"));
    // The first locale with at least one section wins, and sections of different locales are never
    // mixed. Matching is exact: "pt-BR" tries "pt-BR", "pt" and "en", but not "pt-PT".
    for (const std::string_view wanted : {std::string_view(locale), std::string_view(language), FallbackLocale}) {
        Json chosen = Json::array();
        for (const Json& section : sections) {
            if (section.value("locale", "") == wanted)
                chosen.push_back(WithAddress(section, address));
        }
        if (!chosen.empty())
            return chosen;
    }
    return Json::array();
}

std::string LocaleOf(const Call& call) {
    const auto asked = std::ranges::find(call.query, "locale", &QueryParameters::value_type::first);
    return asked == call.query.end() ? std::string(FallbackLocale) : asked->second;
}

// Starts from "not-answered" and overwrites that when a row exists. `modified` is set from the row
// alone, so a consent that was never answered gets none here.
Json WithAnswer(Json consent, Database& state, const std::string& playerId) {
    consent["answer"] = "not-answered";
    consent["answerProperties"] = Json::object();
    const auto rows = state.Run("SELECT version, answer, properties, modified FROM consent_answers "
                                "WHERE player = ? AND consent = ?",
                                {playerId, consent.at("id").get<std::string>()});
    if (rows.empty())
        return consent;
    const Database::Row& row = rows[0];
    // An answer "yes" to version "1" reads as "obsolete" once the content says "2". Its properties
    // and time are still given.
    consent["answer"] = row[0] == consent.at("version").get<std::string>() ? row[1] : "obsolete";
    consent["answerProperties"] = ParseJson(row[2]);
    consent["modified"] = std::stoll(row[3]);
    return consent;
}

Json List(const Backend& backend, Database& state, const Call& call) {
    const std::string locale = LocaleOf(call);
    Json consents = Json::array();
    for (Json consent : ParseJson(backend.Content(ConsentsFile))) {
        // The chosen sections take the place of the full list, so the client sees one locale only.
        consent["sections"] = SectionsFor(consent.value("sections", Json::array()), locale, backend.Url());
        consents.push_back(WithAnswer(std::move(consent), state, call.playerId));
    }
    return {{"consents", consents}};
}

// Every check comes before the write, so a refused call leaves the earlier answer as it was. The
// reply is the whole list, read after the write, so it already holds the new answer.
Json Answer(const Backend& backend, Database& state, const Call& call) {
    const Json content = ParseJson(backend.Content(ConsentsFile));
    const auto consent =
        std::ranges::find_if(content, [&](const Json& entry) { return entry.value("id", "") == call.arguments.at(0); });
    if (consent == content.end())
        throw Refusal(404, "There is no such consent.");
    if (!consent->value("answerEnabled", true))
        throw Refusal(403, "This consent cannot be answered.");
    // The client names the version it showed. If it showed "1" and the content now has "2", the
    // answer is refused instead of being stored for a text that the player did not see.
    if (call.body.Member("version").AsString() != consent->at("version").get<std::string>())
        throw Refusal(409, "The consent has a newer version.");
    const std::string& answer = call.body.Member("answer").AsString();
    if (answer != "yes" && answer != "no")
        throw Refusal(400, "An answer is yes or no.");
    Json properties = Json::object();
    // Missing and null properties both mean none.
    if (const auto given = call.body.FindMember("properties"); given && !given->IsNull()) {
        for (const auto& [name, value] : given->Members())
            properties[name] = value.AsString();
    }
    // The key is player and consent, so a new answer replaces the old one along with its
    // properties and version. The values go by position and must follow the table's column order.
    state.Run("INSERT OR REPLACE INTO consent_answers VALUES (?, ?, ?, ?, ?, ?)",
              {call.playerId, call.arguments.at(0), consent->at("version").get<std::string>(), answer,
               properties.dump(), UnixMilliseconds()});
    return List(backend, state, call);
}

} // namespace

void AddConsentRoutes(Backend& backend) {
    Database& state = backend.State();
    state.Run(R"(CREATE TABLE IF NOT EXISTS consent_answers (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        consent TEXT NOT NULL,
        version TEXT NOT NULL,
        answer TEXT NOT NULL,
        properties TEXT NOT NULL,
        modified INTEGER NOT NULL,
        PRIMARY KEY (player, consent)))");

    const PlayerRoutes add{backend, "consents"};
    add("GET", "player/consents", List);
    add("PUT", "player/consents/*", Answer);
}

} // namespace Quorvane::LocalBackend
