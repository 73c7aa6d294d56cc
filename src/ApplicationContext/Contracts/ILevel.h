#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Quorvane {

enum class CompleteType { None = 0, Won = 1, Fail = 2, Restart = 3 };

/// One level. The level service calls its hooks: load, start, complete, perhaps revive and complete again, unload.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual Task<> LoadLevel() = 0;
    virtual Task<> StartLevel() = 0;
    virtual Task<> CompleteLevel(CompleteType completeType) = 0;
    virtual Task<> UnloadLevel() = 0;
    virtual Task<> ReviveLevel() = 0;

    virtual bool IsHard() const = 0;
    virtual void SetIsHard(bool isHard) = 0;
    /// Played in the first round only.
    virtual bool ExcludeLoop() const = 0;
    /// What the saved queue knows the level by.
    virtual std::string GetID() const = 0;
};

} // namespace Quorvane
