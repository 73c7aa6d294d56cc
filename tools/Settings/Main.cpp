// tuppence-settings: imports a game-keys file into the framework's settings, and validates them.
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Game/Game.h"
#include "Launcher/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane {
namespace {

using Framework::OrbinFrameworkSettings;

// Gives false when the settings do not accept the keys, and the asset on disk is then left as it
// was. Errors in the data are thrown on with the name of the keys file in front.
bool Import(OrbinFrameworkSettings& settings, const std::filesystem::path& keys, const std::filesystem::path& asset) {
    try {
        if (!settings.ParseFromCsv(ReadFile(keys)))
            return false;
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", keys.string(), error.what()));
    }
    // Written beside the asset first, so that a full disk cannot leave half of one.
    const std::filesystem::path draft = std::filesystem::path(asset) += ".new";
    // The endl flushes before the stream is tested, so a failed write shows here and not after the
    // rename. Parsing the text again serves only to indent it by two spaces. The stream is a
    // temporary, closed by the time the condition has been decided.
    if (!(std::ofstream(draft) << ParseJson(ToJsonText(settings)).dump(2) << std::endl))
        throw Error(draft.string() + " cannot be written");
    // Replaces the old asset. The draft lies in the same folder, so this is a change of name and
    // not a copy between disks.
    std::filesystem::rename(draft, asset);
    return true;
}

/// As the game would find it at run time. Says which credential the environment lacks, and never what one is.
bool Validate(OrbinFrameworkSettings& settings) {
    const auto access = Framework::BackendAccess::FromEnvironment({});
    for (const auto& [variable, value] : {std::pair("TUPPENCE_CLIENT_ID", &access.clientId),
                                          std::pair("TUPPENCE_CLIENT_SECRET", &access.clientSecret)}) {
        if (value->empty())
            fmt::print(stderr, "tuppence-settings: {} is not set, so the asset's own value is checked\n", variable);
    }
    // Changes only the settings in memory; nothing on this path writes the asset.
    settings.Apply(access);
    return settings.Validate();
}

int Run(int argc, char** argv) {
    std::filesystem::path assetFolder = "assets";
    std::filesystem::path keys;
    CLI::App parser("Edits and checks the framework's settings.", "tuppence-settings");
    parser.add_option("--assets", assetFolder, "The asset folder [assets]")->type_name("DIR");
    CLI::App* import = parser.add_subcommand("import", "Takes the keys of a comma-separated file into the asset");
    import->add_option("FILE", keys, "Lines of type, data, platform and value, under a header")->required();
    parser.add_subcommand("validate", "Checks the asset, with TUPPENCE_CLIENT_ID and TUPPENCE_CLIENT_SECRET applied");
    // Exactly one subcommand must be given, so below, whatever is not import is validate.
    parser.require_subcommand(1);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The parser's exit prints the help or the error. It gives 0 for a request for help, and
        // any other outcome becomes the one status for bad usage.
        return parser.exit(error) == 0 ? 0 : BadUsage;
    }

    RuntimeOptions options;
    options.assetFolder = assetFolder;
    Runtime runtime(options);
    RegisterGame(runtime);
    const auto settings = runtime.Assets().Load<OrbinFrameworkSettings>(OrbinFrameworkSettings::AssetPath);
    // A refused import and a failed validation both end with 1, the same status that main gives
    // for an exception.
    if (import->parsed())
        return Import(*settings, keys, runtime.Assets().FileOf(OrbinFrameworkSettings::AssetPath)) ? 0 : 1;
    return Validate(*settings) ? 0 : 1;
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) try { return Quorvane::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "tuppence-settings: {}\n", error.what());
    return 1;
}
