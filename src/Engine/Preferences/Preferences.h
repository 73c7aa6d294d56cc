// The engine's preference store. It lies in the data folder, commits at the very end of each frame, and logs its
// troubles, so a game needs no `Save` to keep its data.
//
// `Save` is for what must not be lost even if the process dies in the next instant. It waits for the disk, and it is a
// commit of its own in the middle of the frame, so call it only when the values are consistent.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Preferences/PreferenceStore.h"

namespace Quorvane {

class Runtime;

class Preferences final : public PreferenceStore {
public:
    explicit Preferences(Runtime& runtime);

    /// For static interfaces. All else gets it by injection.
    static Preferences& Current();

private:
    Subscription _commit;
};

} // namespace Quorvane
