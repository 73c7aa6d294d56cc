/*
 * Posts the empty answer to the main thread instead of calling back inside Request.
 */
#include "Platform/AdvertisingId/DesktopAdvertisingId.h"

namespace Quorvane::Platform {

void DesktopAdvertisingId::Request(Answer answer) {
    _mainThread.Post([answer = std::move(answer)] { answer(std::nullopt); });
}

} // namespace Quorvane::Platform
