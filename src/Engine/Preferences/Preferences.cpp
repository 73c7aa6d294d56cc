/*
 * Opens the store in the runtime's data folder, sends its errors to the log and commits whenever
 * the commit phase comes.
 */
#include "Engine/Preferences/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quorvane {

Preferences::Preferences(Runtime& runtime)
    : PreferenceStore(runtime.Options().dataFolder, LogError),
      _commit(runtime.OnPhase(Phase::Commit, [this] { Commit(); })) {}

Preferences& Preferences::Current() {
    return Runtime::Current().Get<Preferences>();
}

} // namespace Quorvane
