// The library's key-value storage against the local backend, and its packing of values.
#include "Engine/Core/Files.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Http/Url.h"
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Storage/Storage.h"
#include "HalvexClient/Storage/StorageCoding.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using namespace Framework::SessionExtensions;
using testing::ElementsAre;
using testing::Pair;
using enum StorageErrorCode;
using enum StorageUploadMode;

/// Some text that packs well, with bytes of every kind.
const std::string Sample =
    R"({"coins": [1, 2, 3], "name": "Zoë \"the\" best", "list": [)" + std::string(500, '7') + "]}";

// The fixture plays three parts: the player's own `Storage`, a second device that writes past it,
// and the xz tool as an independent judge of the packing.
class ClientStorage : public Testing::BackendTest {
protected:
    /// What another device of the same player writes, straight to the backend.
    int PutElsewhere(const Session& session, const std::string& key, const Json& body) const {
        // The key is built as the client-wide scope builds it, so this meets the values of a
        // `Storage` with that scope. The storage object learns nothing of the write, which is how
        // the tests bring about conflicts.
        return HttpClient::SendBlocking(
                   {.url = backend.Url() + "/storage/1/apps/tuppence/values/" + EscapeUrlPart(ClientWideKey(key)),
                    .method = "PUT",
                    .headers = {{"Veltra-Access-Token", session.AccessTokenString()},
                                {"Content-Type", "application/json"}},
                    .body = body.dump()})
            .status;
    }

    /// Runs xz over the file `in`, with its options, and gives what it wrote.
    std::string Xz(const std::string& options, std::string_view input) const {
        // Needs the xz program on the machine. Both files have fixed names, so the output is read
        // into a string before another run can replace it.
        const auto in = folder.Write("in", input);
        const auto out = folder.Path() / "out";
        const std::string command = "xz --format=lzma " + options + " --stdout " + in.string() + " > " + out.string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadFile(out);
    }

    GetStorageResult Get(Storage& storage, std::string key) { return Finish(storage.GetAsync(std::move(key))); }
    // Passes `keep` as the conflict callback, so each conflict met by a write made through here
    // lands in `conflicts`.
    SetStorageResult Set(Storage& storage, std::string key, std::string value, StorageUploadMode mode = ModeRaw) {
        return Finish(storage.SetAsync(std::move(key), std::move(value), keep, mode));
    }

    Testing::TemporaryFolder folder;
    std::vector<std::string> conflicts;
    /// Records each conflict and keeps what `resolution` says.
    Storage::DataSetConflictCallback keep = [this](const std::string& key, const std::string& local,
                                                   const std::string& remote) {
        // The local value comes first, then the remote one.
        conflicts.push_back(key + ": " + local + " / " + remote);
        return resolution;
    };
    // Read when a conflict happens, not when the write starts, so a test can change it between
    // writes. Empty means that the local value is given up.
    std::string resolution;
};

TEST_F(ClientStorage, KeysGoInTheirOwnSpaceInLettersDigitsAndEscapes) {
    // Letters and digits stay, and each other byte becomes an underscore and two hex digits: "."
    // is `_2E`, and "é" with its two UTF-8 bytes is `_C3_A9`. The underscore is escaped too, as
    // `_5F`, or a key that looks like an escape could collide with another one.
    EXPECT_EQ(ClientWideKey("save.1 é/_"), "[my]/[client]/save_2E1_20_C3_A9_2F_5F");
    EXPECT_EQ(ClientWideKey(""), "[my]/[client]/");

    const auto session = LoggedInSession();
    Storage clientWide(session, Storage::Scope::ScopeClientWide);
    Storage raw(session, Storage::Scope::ScopeRawKeys);
    EXPECT_EQ(Set(clientWide, "a b", "1").errorCode, NoError);
    // The raw scope adds nothing, so the full name reaches the value that was written through the
    // client-wide scope, while the short name is a different key.
    EXPECT_EQ(Get(raw, "[my]/[client]/a_20b").value, "1");
    EXPECT_EQ(Get(raw, "a b").errorCode, ErrorNoSuchKey);
    // A raw key is only escaped for the address, with "%20" for the space, and gets no underscore
    // escapes.
    EXPECT_THAT(backend.Received("storage/").back().path, testing::EndsWith("/values/a%20b"));
}

TEST_F(ClientStorage, ValuesComeBackAsTheyWentInEitherMode) {
    const auto session = LoggedInSession();
    Storage storage(session, Storage::Scope::ScopeClientWide);
    EXPECT_EQ(Get(storage, "save").errorCode, ErrorNoSuchKey);
    // Raw comes twice so that the mode changes in both directions over an existing value. Each
    // write knows the version before it, hence no conflicts.
    for (const StorageUploadMode mode : {ModeRaw, ModeCompressed, ModeRaw}) {
        const SetStorageResult written = Set(storage, "save", Sample, mode);
        EXPECT_EQ(written.errorCode, NoError);
        EXPECT_EQ(written.value, Sample);
        const GetStorageResult read = Get(storage, "save");
        EXPECT_EQ(read.errorCode, NoError);
        EXPECT_EQ(read.value, Sample);
    }
    EXPECT_TRUE(conflicts.empty());
    // Request 0 is the read of the missing key, 1 and 2 are the raw write and its read, so 3 is
    // the compressed write.
    const Json sent = ParseJson(backend.Received("storage/")[3].body);
    EXPECT_EQ(sent["mode"], "SDKv2");
    // Still less than half the size, although Base64 adds a third to the packed bytes.
    EXPECT_LT(sent["value"].get<std::string>().size(), Sample.size() / 2);
}

TEST_F(ClientStorage, ACompressedValueIsTheStandAloneLzmaLayoutBothWays) {
    const auto session = LoggedInSession();
    Storage storage(session, Storage::Scope::ScopeClientWide);
    Set(storage, "save", Sample, ModeCompressed);
    const std::string packed =
        *FromBase64(ParseJson(backend.Received("storage/").back().body)["value"].get<std::string>());
    // The first byte is (2 * 5 + 0) * 9 + 3 = 93, or 0x5D. The other four are the dictionary size,
    // lowest byte first: 0x4000 is 16384.
    EXPECT_EQ(packed.substr(0, 5), std::string("\x5D\x00\x40\x00\x00", 5)); // lc 3, lp 0, pb 2; 16384 bytes.
    // The unpacked length takes eight bytes, lowest first. The sample is longer than 255 bytes and
    // far shorter than 65536, so the first two bytes hold it and the rest stay zero.
    std::string length(8, '\0');
    length[0] = static_cast<char>(Sample.size() & 0xFF);
    length[1] = static_cast<char>(Sample.size() >> 8);
    EXPECT_EQ(packed.substr(5, 8), length);
    EXPECT_EQ(Xz("--decompress", packed), Sample);

    // The options vary the dictionary size, so the reader must take it from the header and not
    // expect its own 16 KiB. Values from xz also leave the length open and end with a marker.
    for (const std::string& options : {"", "-9 --extreme", "--lzma1=dict=16KiB"}) {
        ASSERT_EQ(PutElsewhere(*session, "theirs",
                               {{"value", ToBase64(Xz(options, Sample))}, {"mode", "SDKv2"}, {"force", true}}),
                  200);
        const GetStorageResult read = Get(storage, "theirs");
        EXPECT_EQ(read.errorCode, NoError) << options;
        EXPECT_EQ(read.value, Sample) << options;
    }
}

TEST_F(ClientStorage, ADamagedOrOversizedCompressedValueIsUndecodable) {
    const std::string good = *FromBase64(PackValue(Sample));
    // Overwrites the eight length bytes after the five bytes of properties and dictionary size,
    // and leaves the packed data alone. For 1 << 40, for example, only the byte at 5 + 5 is set,
    // to 1.
    const auto withLength = [&](std::uint64_t length) {
        std::string packed = good;
        for (int i = 0; i < 8; ++i)
            packed[5 + i] = static_cast<char>(length >> (8 * i));
        return ToBase64(packed);
    };
    // In turn: no Base64, a header cut one byte short of its 13, a missing end, a length one too
    // long and one too short, two lengths over the limit, a huge dictionary and an impossible
    // properties byte.
    const std::string cases[] = {
        "not base64!",
        ToBase64(good.substr(0, 12)),
        ToBase64(good.substr(0, good.size() - 4)),
        withLength(Sample.size() + 1),
        withLength(Sample.size() - 1),
        withLength(MaxUnpackedValueSize + 1),
        withLength(std::uint64_t{1} << 62),
        ToBase64(std::string("\x5D\x00\x00\x00\xF0", 5) + good.substr(5)), // A 4 GiB dictionary.
        ToBase64(std::string("\xFF", 1) + good.substr(1)),
    };
    // The untouched value must unpack, or a reader that refuses everything would pass the cases
    // below. An empty value makes the round trip as well.
    EXPECT_EQ(UnpackValue(PackValue(Sample)), Sample);
    EXPECT_EQ(UnpackValue(PackValue("")), "");
    for (const std::string& packed : cases)
        EXPECT_EQ(UnpackValue(packed), std::nullopt) << packed;

    // Unknown lengths are bounded too.
    const std::string huge = Xz("", std::string(MaxUnpackedValueSize + 1, 'x'));
    // This header declares no length to check beforehand, so the limit has to hold while the data
    // is being unpacked.
    EXPECT_EQ(UnpackValue(ToBase64(huge)), std::nullopt);

    const auto session = LoggedInSession();
    Storage storage(session, Storage::Scope::ScopeClientWide);
    // Declares a terabyte. The read has to end in its own error code, with an empty value, and not
    // try to reserve that much.
    ASSERT_EQ(PutElsewhere(*session, "save", {{"value", withLength(1ull << 40)}, {"mode", "SDKv2"}, {"force", true}}),
              200);
    const GetStorageResult read = Get(storage, "save");
    EXPECT_EQ(read.errorCode, ErrorUndecodableCompressedData);
    EXPECT_EQ(read.value, "");
    // Having seen it, the player can write over it.
    EXPECT_EQ(Set(storage, "save", "1").errorCode, NoError);
    EXPECT_TRUE(conflicts.empty());
}

TEST_F(ClientStorage, AConflictIsSettledByTheCallback) {
    const auto session = LoggedInSession();
    Storage storage(session, Storage::Scope::ScopeClientWide);
    ASSERT_EQ(Set(storage, "save", "1").errorCode, NoError);
    // A forced write moves the backend's version past the one this storage knows, so the next
    // `Set` must conflict.
    ASSERT_EQ(PutElsewhere(*session, "save", {{"value", "2"}, {"mode", "SDKv1"}, {"force", true}}), 200);

    // Neither the local 4 nor the remote 2, so the result can only come from the callback. The
    // write then reports the value that was stored, not the one it was given.
    resolution = "3";
    const SetStorageResult resolved = Set(storage, "save", "4", ModeCompressed);
    EXPECT_EQ(resolved.errorCode, NoError);
    EXPECT_EQ(resolved.value, "3");
    EXPECT_EQ(Get(storage, "save").value, "3");
    EXPECT_EQ(TimesHeard("Forcing update of key with resolved value"), 1);

    // The other device is behind now, and its compressed value reaches the callback unpacked.
    ASSERT_EQ(PutElsewhere(*session, "save", {{"value", "x"}, {"mode", "SDKv1"}, {"version", 1}}), 409);
    // Forced, since the same device was refused just above with its old version. Packed, to show
    // that the callback is handed "5" and not the Base64 text.
    ASSERT_EQ(PutElsewhere(*session, "save", {{"value", PackValue("5")}, {"mode", "SDKv2"}, {"force", true}}), 200);
    resolution = "";
    const SetStorageResult dropped = Set(storage, "save", "6");
    // Giving up the local value leaves the remote 5 in place, and the caller learns from the code
    // that its 6 was not written.
    EXPECT_EQ(dropped.errorCode, ErrorConflict);
    EXPECT_EQ(Get(storage, "save").value, "5");
    EXPECT_EQ(TimesHeard("Resolved value is empty, deleting local key"), 1);
    EXPECT_THAT(conflicts, ElementsAre("save: 4 / 2", "save: 6 / 5"));

    // Read, it is known again, and a write goes through.
    EXPECT_EQ(Set(storage, "save", "7").errorCode, NoError);
    // Still the two from before, so the last write did not go through the callback.
    EXPECT_EQ(conflicts.size(), 2u);
    // Without a read the local copy stays forgotten, so writing over a value never seen is a conflict.
    ASSERT_EQ(PutElsewhere(*session, "other", {{"value", "8"}, {"mode", "SDKv1"}}), 200);
    // The callback is asked here too, and its answer is still empty, so the conflict stands.
    EXPECT_EQ(Set(storage, "other", "9").errorCode, ErrorConflict);
}

TEST_F(ClientStorage, OtherPlayersValuesAreReadByAccount) {
    const auto mine = LoggedInSession();
    const auto theirs = LoggedInSession();
    Storage storage(mine, Storage::Scope::ScopeClientWide);
    Storage other(theirs, Storage::Scope::ScopeClientWide);
    Set(other, "best", Sample, ModeCompressed);
    const std::string me = *mine->GetAccountId();
    const std::string them = *theirs->GetAccountId();

    // Asks for the same key in three accounts at once. An account without a value gets an empty
    // string, and an unknown account is missing from the map.
    const GetAccountStorageResult read = Finish(storage.GetAsync({me, them, "nobody"}, "best"));
    EXPECT_EQ(read.errorCode, NoError);
    EXPECT_EQ(read.key, "best");
    EXPECT_THAT(read.accountToValueMap, testing::UnorderedElementsAre(Pair(me, ""), Pair(them, Sample)));
}

TEST_F(ClientStorage, FailuresOfTheBackendBecomeCodes) {
    const auto session = LoggedInSession();
    Storage storage(session, Storage::Scope::ScopeClientWide);
    // The codes hold for all three operations: reading, reading by account and writing. Statuses
    // without a code of their own become `ErrorServiceNotAvailable`, as does a success whose body
    // cannot be parsed.
    const std::pair<int, StorageErrorCode> statuses[] = {{400, ErrorMalformedRequest},
                                                         {404, ErrorNoSuchKey},
                                                         {409, ErrorConflict},
                                                         {403, ErrorServiceNotAvailable},
                                                         {500, ErrorServiceNotAvailable},
                                                         {200, ErrorServiceNotAvailable}}; // With no JSON.
    for (const auto& [status, code] : statuses) {
        // The fault has no limit and serves the three calls of its round, so it must be cleared
        // before the next status is set.
        backend.ClearFaults();
        backend.AddFault("values/", {.status = status, .body = "not json"});
        EXPECT_EQ(Get(storage, "save").errorCode, code) << status;
        EXPECT_EQ(Finish(storage.GetAsync({"a"}, "save")).errorCode, code) << status;
        EXPECT_EQ(Set(storage, "save", "1").errorCode, code) << status;
    }
    // The bare 409 brought no remote value to settle, so it became a code without the callback
    // being asked.
    EXPECT_TRUE(conflicts.empty());
    backend.ClearFaults();
    backend.TakeDown();
    EXPECT_EQ(Get(storage, "save").errorCode, ErrorNetworkFailure);
    backend.BringUp();

    // Wrong arguments and a disposed storage throw from the call itself, so no task exists to wait
    // for. The casts merely drop the returned task.
    EXPECT_THROW(static_cast<void>(storage.SetAsync("", "1", keep, ModeRaw)), ArgumentError);
    EXPECT_THROW(static_cast<void>(storage.SetAsync("save", "1", nullptr, ModeRaw)), ArgumentError);
    storage.Dispose();
    EXPECT_THROW(static_cast<void>(storage.SetAsync("save", "1", keep, ModeRaw)), DisposedError);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
