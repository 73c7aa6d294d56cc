// What the backend knows of a player, and the outside networks whose identities can be linked to one.
#pragma once

#include "Engine/Serialization/JsonReader.h"

#include <map>
#include <string>

namespace Quorvane::Veltra::Halvex {

enum class NetworkProvider {
    ProviderFacebook = 0,
    ProviderGameCenter = 1,
    ProviderDummy = 2,
    ProviderVeltraAccount = 3,
    ProviderGoogle = 4,
    ProviderGooglePlayGames = 5,
    ProviderGameserver = 6,
    ProviderSignInWithApple = 7,
    ProviderSteam = 8,
};

/// Its name in requests. Throws ArgumentError for the game server, which only the backend can link.
std::string NetworkName(NetworkProvider provider);

struct NetworkCredentials {
    NetworkProvider provider = NetworkProvider::ProviderDummy;
    std::string credentials;

    Json ToJson() const;
};

/// The player's id on each linked network.
using Networks = std::map<NetworkProvider, std::string>;

struct PlayerData {
    enum class Gender { GenderUnknown = 0, GenderMale = 1, GenderFemale = 2 };

    std::string birthday{};
    Gender gender = Gender::GenderUnknown;
    /// Other players can read these.
    std::map<std::string, std::string> publicData{};
    std::map<std::string, std::string> privateData{};

    Json ToJson() const;
    bool operator==(const PlayerData&) const = default;
};

struct OtherPlayer {
    std::string playerId;
    std::map<std::string, std::string> publicData;
    Networks networks;
};

struct PlayerRecord {
    std::string id;
    std::string customerId;
    bool migrated = false;
    std::int64_t created = 0;
    Networks networks;
    PlayerData data;

    /// Throws DataError for a record that is empty or malformed.
    static PlayerRecord Read(const JsonReader& record);
};

} // namespace Quorvane::Veltra::Halvex
