// A page of the debug panel. When the container initialises it, it builds its options and joins the root page.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/TaskScope.h"
#include "Platform/DebugPanel/DebugOption.h"

namespace Quorvane::DebugSystem {

class DebugPageManager;

class IDebugPage {
public:
    virtual ~IDebugPage() = default;
};

class DebugPage : public IDebugPage, public IInitializable {
public:
    explicit DebugPage(DebugPageManager& manager) : _manager(manager) {}

    void Initialize() override;

    /// The page's name on the root page.
    virtual std::string Category() const = 0;
    const std::shared_ptr<Platform::DebugOptionContainer>& OptionContainer() const { return _optionContainer; }

protected:
    virtual std::shared_ptr<Platform::DebugOptionContainer> CreateOptionContainer() = 0;

    /// What the options start and nobody awaits.
    TaskScope _tasks;

private:
    DebugPageManager& _manager;
    std::shared_ptr<Platform::DebugOptionContainer> _optionContainer;
};

} // namespace Quorvane::DebugSystem
