// Keeps one page of options on the debug panel: the root, with a button for each page, or a page with a button back.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Platform/DebugPanel/IDebugPanel.h"

namespace Quorvane::DebugSystem {

class DebugPage;

class DebugPageManager final : public IInitializable, public IDisposable {
public:
    static constexpr std::string_view BackName = "< BACK";

    explicit DebugPageManager(Platform::IDebugPanel& panel) : _panel(panel) {}

    /// Before the pages, which are bound after it.
    void Initialize() override;
    void Dispose() override { ClearPage(); }

    /// A button on the root page opens it. Shows the root again if it is on the panel.
    void AddPage(const DebugPage& page);
    void ShowPage(std::shared_ptr<Platform::DebugOptionContainer> container, bool isRoot);
    void ClearPage();

    const std::shared_ptr<Platform::DebugOptionContainer>& Current() const { return _current; }
    const std::shared_ptr<Platform::DebugOptionContainer>& Root() const { return _rootContainer; }

private:
    Platform::IDebugPanel& _panel;
    std::shared_ptr<Platform::DebugOptionContainer> _current;
    std::shared_ptr<Platform::DebugOptionContainer> _backOption = std::make_shared<Platform::DebugOptionContainer>();
    std::shared_ptr<Platform::DebugOptionContainer> _rootContainer = std::make_shared<Platform::DebugOptionContainer>();
};

} // namespace Quorvane::DebugSystem
