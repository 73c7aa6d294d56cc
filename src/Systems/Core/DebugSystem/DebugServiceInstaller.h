// The installer of the debug panel's pages. A build made with TUPPENCE_DEBUG_PAGES binds the page manager and every
// page; any other binds nothing, and the panel shows none of them.
#pragma once

#include "ApplicationContext/Contracts/IServiceInstaller.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Injection/Container.h"
#include "Systems/Core/DebugSystem/DebugPageManager.h"
#include "Systems/Core/DebugSystem/DebugPages.h"

#include <type_traits>

namespace Quorvane::DebugSystem {

class DebugServiceInstaller final : public Asset, public IServiceInstaller {
public:
    void InstallBindings(Container& container) override;

    /// The manager, then the pages in the order of their buttons.
    static void BindPages(Container& container);

    /// T under itself and the contracts, built when the container starts.
    template <class T, class... Contracts>
    static void BindEagerSingle(Container& container) {
        container.Bind<T, T, Contracts...>().Eager();
    }

    /// Each candidate that is a T and can be made, as BindEagerSingle does, under T too.
    template <class T, class... Candidates>
    static void BindAllImplementationsEager(Container& container) {
        (BindIfImplementation<T, Candidates>(container), ...);
    }

private:
    template <class T, class Candidate>
    static void BindIfImplementation(Container& container) {
        if constexpr (std::is_base_of_v<T, Candidate> && !std::is_abstract_v<Candidate>) {
            if constexpr (std::is_same_v<T, Candidate>)
                BindEagerSingle<Candidate>(container);
            else
                BindEagerSingle<Candidate, T>(container);
        }
    }
};

} // namespace Quorvane::DebugSystem
