/*
 * Binds the debug pages and their manager, but only when TUPPENCE_DEBUG_PAGES is defined.
 */
#include "Systems/Core/DebugSystem/DebugServiceInstaller.h"

namespace Quorvane::DebugSystem {

void DebugServiceInstaller::InstallBindings([[maybe_unused]] Container& container) {
#ifdef TUPPENCE_DEBUG_PAGES
    BindPages(container);
#endif
}

void DebugServiceInstaller::BindPages(Container& container) {
    // The manager must be initialised before the pages. A page added earlier would find no current
    // container, and the root would not be shown for it.
    BindEagerSingle<DebugPageManager>(container);
    BindAllImplementationsEager<IDebugPage, DebugLevelOptions, DebugGameOptions, DebugExtraOptions,
                                DebugFrameworkOptions>(container);
}

} // namespace Quorvane::DebugSystem
