#include "HalvexClient/Session/PlayerRecords.h"

#include "Engine/Core/Errors.h"
#include "HalvexClient/Core/Members.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum NetworkProvider;
using enum PlayerData::Gender;

struct Network {
    NetworkProvider provider;
    std::string_view name;
    std::string_view idMember;
};

constexpr std::array<Network, 9> AllNetworks{{
    {ProviderFacebook, "facebook", "facebookNetworkId"},
    {ProviderGameCenter, "gamecenter", "gameCenterNetworkId"},
    {ProviderDummy, "dummy", "dummyNetworkId"},
    {ProviderVeltraAccount, "veltraid", "veltraNetworkId"},
    {ProviderGoogle, "google", "googleNetworkId"},
    {ProviderGooglePlayGames, "googleplaygames", "googlePlayGamesNetworkId"},
    {ProviderGameserver, "", "gameServerNetworkId"},
    {ProviderSignInWithApple, "signinwithapple", "signInWithAppleNetworkId"},
    {ProviderSteam, "steam", "steamNetworkId"},
}};

PlayerData ReadData(const JsonReader& data) {
    using Texts = std::map<std::string, std::string>;
    const auto gender = MemberOr<std::string>(data, "gender");
    return {MemberOr<std::string>(data, "birthday"),
            gender == "male" ? GenderMale : (gender == "female" ? GenderFemale : GenderUnknown),
            MemberOr<Texts>(data, "public"), MemberOr<Texts>(data, "private")};
}

} // namespace

std::string NetworkName(NetworkProvider provider) {
    const auto found = std::ranges::find(AllNetworks, provider, &Network::provider);
    if (found == AllNetworks.end() || found->name.empty())
        throw ArgumentError("Invalid network", "provider");
    return std::string(found->name);
}

Json NetworkCredentials::ToJson() const {
    return {{"type", NetworkName(provider)}, {"credentials", credentials}};
}

Json PlayerData::ToJson() const {
    Json data{{"birthday", birthday}};
    if (gender != GenderUnknown)
        data["gender"] = gender == GenderMale ? "male" : "female";
    data["public"] = publicData;
    data["private"] = privateData;
    return data;
}

PlayerRecord PlayerRecord::Read(const JsonReader& record) {
    if (record.Document().empty())
        throw DataError("Player's JSON payload is empty");
    PlayerRecord player;
    player.id = MemberOr<std::string>(record, "id");
    player.customerId = MemberOr<std::string>(record, "customerId");
    player.migrated = MemberOr<bool>(record, "migrated");
    player.created = MemberOr<std::int64_t>(record, "created");
    for (const Network& network : AllNetworks) {
        if (auto id = MemberOr<std::string>(record, network.idMember); !id.empty())
            player.networks[network.provider] = std::move(id);
    }
    if (const auto data = record.FindMember("data"); data && !data->IsNull())
        player.data = ReadData(*data);
    return player;
}

} // namespace Quorvane::Veltra::Halvex
