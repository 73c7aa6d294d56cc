/*
 * Keeps a map from full names to shared classes, which Register fills under an exclusive lock and
 * Open reads under a shared one.
 */
#include "Platform/Bridge/PlatformClasses.h"

#include <mutex>

namespace Quorvane::Platform {

void PlatformClasses::Register(std::string fullName, std::shared_ptr<IPlatformClass> platformClass) {
    if (!platformClass)
        throw ArgumentError("A platform class cannot be null.", "platformClass");
    const std::unique_lock lock(_mutex);
    // Tested first because emplace would silently keep the old class under a taken name.
    if (_classes.contains(fullName))
        throw InvalidOperationError("The platform class " + fullName + " is registered already.");
    _classes.emplace(std::move(fullName), std::move(platformClass));
}

std::shared_ptr<IPlatformClass> PlatformClasses::Open(const std::string& fullName) const {
    const std::shared_lock lock(_mutex);
    const auto found = _classes.find(fullName);
    if (found == _classes.end())
        throw PlatformError("ClassNotFoundException", fullName);
    return found->second;
}

PlatformValue PlatformClasses::CallStatic(const std::string& fullName, const std::string& method,
                                          std::vector<PlatformValue> arguments) const {
    // Open's lock is released before the method runs, so the method may itself open or register
    // classes. The temporary pointer keeps the class alive during the call.
    return Open(fullName)->CallStatic(method, arguments);
}

} // namespace Quorvane::Platform
