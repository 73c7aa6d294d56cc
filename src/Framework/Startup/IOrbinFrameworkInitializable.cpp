/*
 * Takes one participant through pre-load, load and post-load in turn; a phase that throws ends the
 * restart, so the later ones do not run.
 */
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include "Engine/Core/Handle.h"

namespace Quorvane::Framework {
namespace {

Task<> RunPhases(Handle<IOrbinFrameworkInitializable> participant) {
    co_await participant->PreLoadInitAsync();
    co_await participant->LoadInitAsync();
    co_await participant->PostLoadInitAsync();
}

} // namespace

Task<> IOrbinFrameworkInitializable::RestartAsync() {
    return RunPhases(this);
}

} // namespace Quorvane::Framework
