// A desktop keeps no advertising identifier, and says so.
#pragma once

#include "Engine/Application/AdvertisingIdSource.h"
#include "Engine/Tasks/MainThread.h"

namespace Quorvane::Platform {

class DesktopAdvertisingId final : public AdvertisingIdSource {
public:
    explicit DesktopAdvertisingId(MainThread mainThread) : _mainThread(std::move(mainThread)) {}

    /// The answer, that there is none, comes at the start of the next frame.
    void Request(Answer answer) override;

private:
    MainThread _mainThread;
};

} // namespace Quorvane::Platform
