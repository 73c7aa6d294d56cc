#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/MainThread.h"

namespace Quorvane::Framework {

void ReleaseNextFrame(std::shared_ptr<const void> adapter) {
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && adapter)
        runtime->Get<MainThread>().Post([adapter = std::move(adapter)] {});
}

} // namespace Quorvane::Framework
