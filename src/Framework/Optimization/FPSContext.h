// Names a stretch of the game, such as a menu or a level, whose frame rate is measured by itself.
#pragma once

#include "Engine/Core/Errors.h"

#include <functional>
#include <string>

namespace Quorvane::Framework {

class FPSContext {
public:
    /// Throws ArgumentError for an empty name.
    explicit FPSContext(std::string name) : _name(std::move(name)), _hash(std::hash<std::string>()(_name)) {
        if (_name.empty())
            throw ArgumentError("Context name cannot be null or empty", "name");
    }

    static FPSContext Create(std::string name) { return FPSContext(std::move(name)); }

    const std::string& Name() const { return _name; }
    /// Worked out once, since contexts are looked up in every frame.
    std::size_t GetHashCode() const { return _hash; }

    bool operator==(const FPSContext& other) const { return _name == other._name; }

private:
    std::string _name;
    std::size_t _hash;
};

} // namespace Quorvane::Framework

template <>
struct std::hash<Quorvane::Framework::FPSContext> {
    std::size_t operator()(const Quorvane::Framework::FPSContext& context) const { return context.GetHashCode(); }
};
