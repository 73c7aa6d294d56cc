// The backend's answers, read by the client library as it reads each kind: every reader takes any body, and either
// reads it or refuses it with a DataError, which Response::Read turns into a failed read. A player's data that was
// read writes and reads back unchanged.
#include "HalvexClient/Assets/Assets.h"
#include "HalvexClient/Billing/BillingWire.h"
#include "HalvexClient/Consents/Consents.h"
#include "HalvexClient/Privacy/Eraser.h"
#include "HalvexClient/Session/PlayerRecords.h"
#include "Support/Fuzzing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

using namespace Quorvane;
using namespace Quorvane::Veltra::Halvex;

namespace {

void CheckPlayer(const JsonReader& record) {
    const PlayerRecord player = PlayerRecord::Read(record);
    const Json written{{"data", player.data.ToJson()}};
    Fuzzing::Require(PlayerRecord::Read(JsonReader(written)).data == player.data,
                     "a player's data writes and reads back unchanged");
}

void ReadCatalog(const JsonReader& answer) {
    for (const auto& [name, info] : Assets::ReadCatalog(answer)) {
        const std::filesystem::path path(name);
        Fuzzing::Require(name == info.name && path.is_relative() && std::ranges::count(path, "..") == 0,
                         "an asset's name stays inside the folder");
    }
}

/// Each as the client reads the body of its answer.
const std::function<void(const JsonReader&)> Readers[] = {
    [](const JsonReader& answer) { CheckPlayer(answer.Member("player")); },
    [](const JsonReader& answer) {
        for (const auto& [id, record] : answer.Member("players").Members())
            CheckPlayer(record);
    },
    [](const JsonReader& answer) { answer.Member("playerId").AsString(); },
    [](const JsonReader& answer) {
        for (const JsonReader& product : answer.Member("products").Elements())
            BillingWire::ReadProduct(product);
        for (const JsonReader& campaign : answer.Member("campaigns").Elements())
            BillingWire::ReadCampaign(campaign);
    },
    [](const JsonReader& answer) { BillingWire::ReadWallet(answer); },
    [](const JsonReader& answer) { BillingWire::ReadDetails(answer.Member("purchase")); },
    [](const JsonReader& answer) { BillingWire::ReadItems(answer.Member("consumed")); },
    ReadCatalog,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = Fuzzing::TextOf(data, size);
    Fuzzing::Accepts<DataError>([&] { ReadConsents(body); });
    Fuzzing::Accepts<DataError>([&] { ParseErasure(body); });
    // Parsed once for all the others, as Response::Read would parse it for each.
    std::shared_ptr<const Json> document;
    if (!Fuzzing::Accepts<DataError>([&] { document = JSON::Parse(body); }))
        return 0;
    for (const auto& read : Readers)
        Fuzzing::Accepts<DataError>([&] { read(JsonReader(*document)); });
    return 0;
}
