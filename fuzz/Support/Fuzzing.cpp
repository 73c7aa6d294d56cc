/*
 * Keeps the one engine that the fuzz targets share and turns a broken rule into an abort. The
 * engine's log outlives each input, so its count of unhandled errors must still be zero after
 * every check.
 */
#include "Support/Fuzzing.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Subsystems.h"
#include "Platform/DesktopPlatform.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace Quorvane::Fuzzing {

Runtime& Engine() {
    static const std::unique_ptr<Runtime> runtime = [] {
        auto made = std::make_unique<Runtime>(RuntimeOptions{.seed = 1, .culture = "en-US", .version = "1.0.0"});
        // Before the subsystems are added, so that what they log while starting is not echoed
        // either.
        made->GetLog().SetEchoed(false);
        AddSubsystems(*made);
        AddDesktopPlatform(*made);
        return made;
    }();
    return *runtime;
}

void Require(bool holds, std::string_view what) {
    if (holds)
        return;
    fmt::print(stderr, "Broken: {}\n", what);
    std::abort();
}

void RequireNothingUnhandled() {
    Require(Engine().GetLog().UnhandledErrorCount() == 0, "no error went unhandled");
}

} // namespace Quorvane::Fuzzing
