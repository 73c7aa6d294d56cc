// The families of routes, a file each, and what they offer one another.
//
// A family's Add function makes its tables and adds its routes; Backend's constructor lists them. A table that holds
// something of a player's refers to players(id) ON DELETE CASCADE, so that an erasure leaves nothing behind.
#pragma once

#include "LocalBackend/Private/Backend.h"

namespace Quorvane::LocalBackend {

void AddPlayerRoutes(Backend& backend);
/// Gives the new player's id.
std::string CreatePlayer(Database& state);
void ErasePlayer(Database& state, const std::string& playerId);
/// The whole record, as the player may see it.
Json PlayerRecord(Database& state, const std::string& playerId);
/// The player who has the identity in `network`'s "type" and "credentials". Refuses with 404 when nobody has.
std::string PlayerOfNetwork(Database& state, const JsonReader& network);
void SetBan(Database& state, const std::string& playerId, std::optional<std::int64_t> until);
void RefuseIfBanned(Database& state, const std::string& playerId);
/// The player whom the address's first "*" names, who must be the caller.
const std::string& Self(const Call& call);

void AddSessionRoutes(Backend& backend);
/// The id of the token's player. Refuses a token that is unknown or has run out, and a player who is banned.
std::string Authenticate(Database& state, const std::string& accessToken);
void RevokeAccessTokens(Database& state);

void AddConfigurationRoutes(Backend& backend);
inline constexpr const char* ConfigurationFile = "configuration.json";

void AddStorageRoutes(Backend& backend);
void AddAnalyticsRoutes(Backend& backend);
std::vector<AnalyticsEvent> AnalyticsEvents(Database& state);
/// The asset catalogue, the asset files and the event calendars.
void AddContentRoutes(Backend& backend);
inline constexpr const char* AssetFolder = "assets";
inline constexpr const char* CalendarFile = "calendars.json";
/// The player's erasure, and the page that shows what is kept of them.
void AddPrivacyRoutes(Backend& backend);

/// The player's answers to the consents of the content's consents file.
void AddConsentRoutes(Backend& backend);
inline constexpr const char* ConsentsFile = "consents.json";

/// The catalogue of products, the player's wallet, and the store receipts that fill it.
void AddBillingRoutes(Backend& backend);
inline constexpr const char* CatalogueFile = "catalogue.json";
/// The campaigns of the cross-promotion ads.
void AddPromotionRoutes(Backend& backend);
inline constexpr const char* PromotionsFile = "promotions.json";

} // namespace Quorvane::LocalBackend
