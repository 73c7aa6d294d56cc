// The platform's own classes, reached by their full names, as a phone's system classes are reached from native code.
//
// A class is registered once, on the main thread, before the game starts, and can then be opened and called from
// any thread. Each class guards its own state. A call hands values in and out; a proxy of ours that a platform class
// keeps may be called back later, on a thread of the platform's choosing.
#pragma once

#include "Engine/Core/Errors.h"

#include <map>
#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Platform {

class PlatformProxy;

/// Nothing, a boolean, an int, a float, a text or one of our proxies.
using PlatformValue = std::variant<std::monostate, bool, int, float, std::string, std::shared_ptr<PlatformProxy>>;
using PlatformArguments = std::span<const PlatformValue>;

/// What a platform class raised. Its type is the platform's name for the failure, such as "IllegalStateException".
class PlatformError : public Error {
public:
    PlatformError(std::string type, const std::string& message)
        : Error(type + ": " + message), _type(std::move(type)) {}
    const std::string& Type() const { return _type; }

private:
    std::string _type;
};

/// An object of ours that implements one of the platform's interfaces, named by its full name.
class PlatformProxy {
public:
    explicit PlatformProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~PlatformProxy() = default;

    const std::string& InterfaceName() const { return _interfaceName; }
    /// Called by the platform, on any thread. Throws ArgumentError for a method that the interface lacks.
    virtual PlatformValue Invoke(const std::string& method, PlatformArguments arguments) = 0;

private:
    std::string _interfaceName;
};

class IPlatformClass {
public:
    virtual ~IPlatformClass() = default;
    /// Throws PlatformError for what the platform raises, "NoSuchMethodError" among them for an unknown method or
    /// arguments of the wrong kind.
    virtual PlatformValue CallStatic(const std::string& method, PlatformArguments arguments) = 0;
};

class PlatformClasses {
public:
    /// Throws InvalidOperationError for a name that is taken.
    void Register(std::string fullName, std::shared_ptr<IPlatformClass> platformClass);
    /// Throws PlatformError "ClassNotFoundException". The handle keeps the class while it is held; drop it when done.
    std::shared_ptr<IPlatformClass> Open(const std::string& fullName) const;

    /// Opens the class, calls the method and lets go of the class before what it raised goes on to the caller.
    PlatformValue CallStatic(const std::string& fullName, const std::string& method,
                             std::vector<PlatformValue> arguments = {}) const;
    /// The same, for a result of a known kind. Throws PlatformError "ClassCastException" for another kind.
    template <class Result>
    Result CallStatic(const std::string& fullName, const std::string& method,
                      std::vector<PlatformValue> arguments = {}) const {
        PlatformValue result = CallStatic(fullName, method, std::move(arguments));
        if (Result* value = std::get_if<Result>(&result))
            return std::move(*value);
        throw PlatformError("ClassCastException", fullName + "." + method + " returned another kind of value");
    }

private:
    mutable std::shared_mutex _mutex;
    std::map<std::string, std::shared_ptr<IPlatformClass>, std::less<>> _classes;
};

} // namespace Quorvane::Platform
