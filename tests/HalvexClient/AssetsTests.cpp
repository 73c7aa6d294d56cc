// The asset catalog and the downloads of its files, against the local backend.
#include "Engine/Core/Files.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Text/Strings.h"
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Assets/Assets.h"
#include "HalvexClient/Session/Session.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The backend's catalog has just these two assets. The second has a folder in its name, so the
// tests also cover files below a subfolder.
constexpr std::string_view Greeting = "greeting.txt";
constexpr std::string_view Level = "levels/weekend.json";

/// What came of one call: the paths, or the failure.
struct Outcome {
    Assets::Paths paths;
    Assets::Names missing;
    // Empty after a success, and also while the load is under way, so look at done first.
    std::optional<AssetsErrorCode> code;
    std::string message;
    // The loaded count of each progress call, in order. A failure keeps what was collected so far.
    std::vector<double> loadedBytes;
    bool done = false;
};

class AssetLibrary : public Testing::BackendTest {
protected:
    // The second argument lets a cut download be resumed; one test replaces the object with one
    // that does not resume.
    AssetLibrary() {
        session = LoggedInSession();
        assets = std::make_unique<Assets>(session, true);
    }

    // With no names it loads the whole catalog. Runs the engine until one of the callbacks has
    // come, then returns a copy of the outcome.
    Outcome Load(Assets::Names names = {}) {
        const std::shared_ptr<const Outcome> outcome = StartLoad(std::move(names));
        EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
        return *outcome;
    }

    /// Filled in as the load goes.
    std::shared_ptr<const Outcome> StartLoad(Assets::Names names) {
        // Shared with the callbacks, so it stays valid if the test ends or lets go of the library
        // before they run. Callers get it as const, since only the callbacks fill it in.
        auto outcome = std::make_shared<Outcome>();
        assets->Load(
            std::move(names),
            [outcome](const Assets::Paths& paths) {
                outcome->paths = paths;
                outcome->done = true;
            },
            [outcome](const Assets::Names&, const Assets::Names& missing, AssetsErrorCode code,
                      const std::string& message) {
                *outcome = {{}, missing, code, message, outcome->loadedBytes, true};
            },
            [outcome](const Assets::Paths&, const Assets::Names&, double, double loaded) {
                outcome->loadedBytes.push_back(loaded);
            });
        return outcome;
    }

    // A failure gives an empty catalog. The callbacks write to locals by reference, so the
    // function must not return before one of them has run.
    Assets::Catalog Metadata() {
        Assets::Catalog catalog;
        bool done = false;
        assets->LoadMetadata(
            [&](const Assets::Catalog& received) {
                catalog = received;
                done = true;
            },
            [&](auto&&...) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return catalog;
    }

    // Names the removed assets as the library reports them; a failure gives an empty list.
    Assets::Names RemoveObsolete() {
        Assets::Names removed;
        bool done = false;
        assets->RemoveObsoleteAssets(
            [&](const Assets::Names& names) {
                removed = names;
                done = true;
            },
            [&](AssetsErrorCode, const std::string&) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return removed;
    }

    // The file as the backend serves it, read from its own asset folder, to compare a download or
    // a partial with.
    static std::string Content(std::string_view name) {
        return ReadFile(DefaultOptions().assetFolder / "backend/assets" / name);
    }
    fs::path AssetsFolder() const { return dataFolder.Path() / "Halvex/assets_service"; }
    fs::path PartialsFolder() const { return dataFolder.Path() / "Halvex/assets_partial"; }
    /// The contents of the unfinished downloads, wherever in their folder they lie.
    std::vector<std::string> Partials() const {
        std::vector<std::string> contents;
        // No partial may have been written yet, and iterating over a folder that does not exist
        // throws.
        if (exists(PartialsFolder())) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PartialsFolder())) {
                if (entry.is_regular_file())
                    contents.push_back(ReadFile(entry.path()));
            }
        }
        return contents;
    }
    // Counts the requests for files, including those that were cut or refused, not the files that
    // arrived.
    std::size_t Downloads() { return backend.Received("/files/").size(); }

    /// Rewrites a member of the catalog's entry for the asset.
    void Forge(std::string_view name, std::string member, std::string value) {
        // The fault keeps a copy of the view, not of the characters, so the name has to outlive
        // it; the constants above do. The value is written as a JSON string, so this does not suit
        // the size.
        backend.AddFault("catalog", {.tamper = [=](std::string& body) {
                             Json catalog = ParseJson(body);
                             for (Json& entry : catalog["assets"]) {
                                 if (entry["name"] == name)
                                     entry[member] = value;
                             }
                             body = catalog.dump();
                         }});
    }

    std::shared_ptr<Session> session;
    // Declared after the session and so destroyed before it.
    std::unique_ptr<Assets> assets;
};

TEST_F(AssetLibrary, TheCatalogNamesEachFileWithItsHashAndADownloadPutsItUnderItsName) {
    const Assets::Catalog catalog = Metadata();
    ASSERT_EQ(catalog.size(), 2u);
    const AssetsInfo& greeting = catalog.at(std::string(Greeting));
    EXPECT_EQ(greeting.hash, ToHex(Sha256(Content(Greeting))));
    EXPECT_EQ(greeting.size, std::ssize(Content(Greeting)));
    EXPECT_GT(greeting.modified, 1'600'000'000);
    // Knowing an asset from the catalog is not having it: there is no path until its file has been
    // downloaded.
    EXPECT_EQ(assets->Get(std::string(Greeting)), std::nullopt);

    const Outcome loaded = Load();
    EXPECT_THAT(loaded.paths, ElementsAre(Pair(std::string(Greeting), AssetsFolder() / Greeting),
                                          Pair(std::string(Level), AssetsFolder() / Level)));
    EXPECT_EQ(ReadFile(AssetsFolder() / Level), Content(Level));
    EXPECT_EQ(assets->Get(std::string(Level)), AssetsFolder() / Level);
    // The static helper finds the file without an Assets object and has to agree with Get.
    EXPECT_EQ(HalvexAssetsUtil::AssetFileFullPath(std::string(Level)), AssetsFolder() / Level);
    const double total = static_cast<double>(Content(Greeting).size() + Content(Level).size());
    // Progress counts over the whole load and not per file, so the last call reports the sizes of
    // both files together.
    EXPECT_EQ(loaded.loadedBytes.back(), total);

    // Taken before the second load, so that any new request would show as a difference.
    const std::size_t downloads = Downloads();
    EXPECT_THAT(Load({std::string(Greeting)}).paths,
                ElementsAre(Pair(std::string(Greeting), AssetsFolder() / Greeting)));
    EXPECT_EQ(Downloads(), downloads) << "A file that is here with its hash is not fetched again.";
    EXPECT_EQ(Load({"nowhere"}).code, AssetsErrorCode::ErrorAssetNotFound);
}

TEST_F(AssetLibrary, ADownloadCutInTheMiddleIsResumedWhereItStopped) {
    const std::string content = Content(Greeting);
    // Only the first transfer is cut. The 100 bytes that came stay as a partial, the second
    // request asks for "bytes=100-", and the joined file has to equal the original.
    backend.AddFault("/files/", {.cutAfter = 100, .times = 1});
    const Outcome cut = Load({std::string(Greeting)});
    EXPECT_EQ(cut.code, AssetsErrorCode::ErrorOther);
    EXPECT_EQ(assets->Get(std::string(Greeting)), std::nullopt) << "Half a file is no asset.";
    EXPECT_THAT(Partials(), ElementsAre(content.substr(0, 100)));

    const Outcome resumed = Load({std::string(Greeting)});
    EXPECT_EQ(resumed.code, std::nullopt) << resumed.message;
    EXPECT_EQ(ReadFile(AssetsFolder() / Greeting), content);
    EXPECT_THAT(Partials(), IsEmpty());
    const auto requests = backend.Received("/files/");
    ASSERT_EQ(requests.size(), 2u);
    // A first download asks for the whole file, without a range.
    EXPECT_EQ(requests[0].range, "");
    EXPECT_EQ(requests[1].range, "bytes=100-");

    // Without resuming, what was cut off is thrown away.
    assets = std::make_unique<Assets>(session, false);
    backend.AddFault("/files/", {.cutAfter = 100, .times = 1});
    EXPECT_EQ(Load({std::string(Level)}).code, AssetsErrorCode::ErrorOther);
    EXPECT_THAT(Partials(), IsEmpty());
    EXPECT_EQ(Load({std::string(Level)}).code, std::nullopt);
    // The retry started from the first byte, since nothing of the cut download was kept.
    EXPECT_EQ(backend.Received("/files/").back().range, "");
}

TEST_F(AssetLibrary, TwoLoadsOfOneAssetAtOnceShareItsDownload) {
    // The delay holds the transfer open, so that the second load meets the first one's download
    // and not a finished file.
    backend.AddFault("/files/", {.delay = 0.3});
    const auto first = StartLoad({std::string(Greeting)});
    const auto second = StartLoad({std::string(Greeting)});
    ASSERT_TRUE(RunUntil([&] { return first->done && second->done; }));
    EXPECT_EQ(first->code, std::nullopt) << first->message;
    EXPECT_EQ(second->code, std::nullopt) << second->message;
    EXPECT_EQ(ReadFile(AssetsFolder() / Greeting), Content(Greeting));
    EXPECT_EQ(Downloads(), 1u);
}

// A library object may be let go, without being disposed first, while its downloads are under way.
TEST_F(AssetLibrary, LettingGoOfTheObjectEndsTheDownloadsUnderWay) {
    backend.AddFault("/files/", {.delay = 0.3});
    const auto first = StartLoad({std::string(Greeting)});
    const auto second = StartLoad({std::string(Greeting)});
    // Waits until the request has reached the backend, so that the object goes away in the middle
    // of a download and not before it.
    ASSERT_TRUE(RunUntil([&] { return Downloads() == 1; }));
    assets.reset();
    // Longer than the delay, so an answer that was still being listened for would have come by
    // now.
    RunSeconds(1);
    // Both the success and the failure callback set done, so neither of them was called.
    EXPECT_FALSE(first->done || second->done);
    EXPECT_FALSE(exists(AssetsFolder() / Greeting));
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(AssetLibrary, APartialIsResumedOnlyForTheFileItWasPartOf) {
    // An older greeting, which had the level's bytes, was cut off in the middle.
    const AssetsInfo level = Metadata().at(std::string(Level));
    // Gives the greeting's entry the hash, address and size of the level, so that a load under the
    // greeting's name fetches the level's bytes.
    const auto withTheLevelsBytes = [=](std::string& body) {
        Json catalog = ParseJson(body);
        for (Json& entry : catalog["assets"]) {
            if (entry["name"] == Greeting)
                entry.update({{"hash", level.hash}, {"cdnUrl", level.cdnUrl}, {"size", level.size}});
        }
        body = catalog.dump();
    };
    // Lasts for one answer: the first load sees the changed entry and the second sees the true
    // one.
    backend.AddFault("catalog", {.tamper = withTheLevelsBytes, .times = 1});
    backend.AddFault("/files/", {.cutAfter = 100, .times = 1});
    EXPECT_EQ(Load({std::string(Greeting)}).code, AssetsErrorCode::ErrorOther);
    EXPECT_THAT(Partials(), ElementsAre(Content(Level).substr(0, 100)));

    // The partial has the right name but belongs to another hash. Asking for the rest from byte
    // 100 would join the start of the level to the end of the greeting, so the download has to
    // begin anew, with an empty range.
    const Outcome loaded = Load({std::string(Greeting)});
    EXPECT_EQ(loaded.code, std::nullopt) << loaded.message;
    EXPECT_EQ(ReadFile(AssetsFolder() / Greeting), Content(Greeting));
    EXPECT_EQ(backend.Received("/files/").back().range, "");
}

TEST_F(AssetLibrary, AFileWhoseHashIsWrongLeavesNothingBehind) {
    // The file arrives whole but does not match its entry. Its bytes must go from the partials
    // too, or the next load would build on them.
    Forge(Greeting, "hash", ToHex(Sha256("something else")));
    const Outcome loaded = Load();
    EXPECT_EQ(loaded.code, AssetsErrorCode::ErrorOther);
    // The failure lists just the asset that did not come, though the load as a whole reports an
    // error.
    EXPECT_THAT(loaded.missing, ElementsAre(std::string(Greeting)));
    EXPECT_THAT(loaded.message, testing::HasSubstr("hash"));
    EXPECT_FALSE(exists(AssetsFolder() / Greeting));
    EXPECT_THAT(Partials(), IsEmpty());
    EXPECT_TRUE(exists(AssetsFolder() / Level)) << "The other asset is loaded all the same.";
}

TEST_F(AssetLibrary, ANameThatLeadsOutOfTheFolderIsNoAsset) {
    // Lies beside the assets folder, exactly where "../escaped" leads, so that a read, a write or
    // a removal through such a name would show.
    dataFolder.Write("Halvex/escaped", "kept");
    // A real download address, so that the name is the one thing that can get the entry refused.
    const std::string file = Metadata().at(std::string(Greeting)).cdnUrl;
    // The first three lead out of the folder, by climbing, by an absolute path, and by climbing
    // from a subfolder. The others stay inside but are not the plain name of a file.
    for (const std::string name : {"../escaped", "/tmp/escaped", "a/../../escaped", "./a", ".", "a/"}) {
        // Each round starts from the true catalog; otherwise the entries of the earlier names
        // would still be added.
        backend.ClearFaults();
        backend.AddFault("catalog", {.tamper = [=](std::string& body) {
                             Json catalog = ParseJson(body);
                             catalog["assets"].push_back(
                                 {{"name", name}, {"hash", "x"}, {"cdnUrl", file}, {"size", 1}});
                             body = catalog.dump();
                         }});
        EXPECT_FALSE(Metadata().contains(name)) << name;
        EXPECT_EQ(Load({name}).code, AssetsErrorCode::ErrorAssetNotFound) << name;
        EXPECT_EQ(assets->Get(name), std::nullopt) << name;
        EXPECT_EQ(HalvexAssetsUtil::AssetFileFullPath(name), std::nullopt) << name;
        // Run while the catalog still lists the name. The check after the loop shows that the file
        // outside was not removed.
        RemoveObsolete();
    }
    EXPECT_EQ(assets->Get("../escaped"), std::nullopt);
    EXPECT_EQ(ReadFile(dataFolder.Path() / "Halvex/escaped"), "kept");
    // The names are refused before any file is asked for.
    EXPECT_EQ(Downloads(), 0u);
}

TEST_F(AssetLibrary, ObsoleteDownloadsAreRemovedWholeOrNot) {
    Load({std::string(Greeting)});
    backend.AddFault("/files/", {.cutAfter = 100, .times = 1});
    // Cut after 100 bytes, so the level is listed in the catalog but exists only as a partial.
    Load({std::string(Level)});
    // One finished file and one partial that the catalog does not list; both have to go.
    dataFolder.Write("Halvex/assets_service/levels/old.json", "{}");
    dataFolder.Write("Halvex/assets_partial/gone.txt", "half");
    // The removed partial is not reported, as it never was an asset. That it is gone shows in the
    // next check, where just the level's 100 bytes remain.
    EXPECT_THAT(RemoveObsolete(), ElementsAre("levels/old.json"));
    EXPECT_THAT(Partials(), ElementsAre(Content(Level).substr(0, 100))) << "That of a listed file is kept.";
    EXPECT_EQ(Load({std::string(Level)}).code, std::nullopt);
    EXPECT_TRUE(assets->Get(std::string(Greeting)) && assets->Get(std::string(Level)));
    EXPECT_THAT(RemoveObsolete(), IsEmpty());
}

TEST_F(AssetLibrary, TheTokenGoesOnlyToTheBackendsOwnServer) {
    // The same server under another name counts as another.
    const std::string elsewhere = Strings::ReplaceAll(backend.Url(), "127.0.0.1", "localhost");
    const std::string address = Metadata().at(std::string(Greeting)).cdnUrl;
    // The address still reaches the same backend, so the download fails for want of the token and
    // for no other reason.
    Forge(Greeting, "cdnUrl", Strings::ReplaceAll(address, backend.Url(), elsewhere));
    const Outcome loaded = Load({std::string(Greeting)});
    EXPECT_EQ(loaded.code, AssetsErrorCode::ErrorOther);
    // The backend's own refusal, which shows that the request arrived without a token.
    EXPECT_EQ(loaded.message, "HTTP 401");
}

TEST_F(AssetLibrary, ADisposedObjectRefusesAndTheLibraryGivesTheSessionsEnd) {
    // The end of the session comes through the failure callback, as any failed load does. The end
    // of the Assets object itself is thrown at the caller, as the checks below show.
    session->Dispose();
    EXPECT_EQ(Load().message, "Session was disposed");
    assets->Dispose();
    EXPECT_THROW(assets->Get(std::string(Greeting)), DisposedError);
    EXPECT_THROW(assets->LoadMetadata([](auto&&) {}, [](auto&&...) {}), DisposedError);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
