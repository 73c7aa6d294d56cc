/*
 * Switches the panel between the root container and the pages. _current names the container that
 * ClearPage has to remove, so ShowPage keeps it in step with what it adds.
 */
#include "Systems/Core/DebugSystem/DebugPageManager.h"

#include "Systems/Core/DebugSystem/DebugPage.h"

namespace Quorvane::DebugSystem {

void DebugPageManager::Initialize() {
    _backOption->AddOption(
        Platform::ActionOption(std::string(BackName), [this] { ShowPage(_rootContainer, true); }, "Default"));
    // Nothing is shown yet, but the root counts as current, so the first AddPage puts it on the
    // panel.
    _current = _rootContainer;
}

void DebugPageManager::AddPage(const DebugPage& page) {
    _rootContainer->AddOption(Platform::ActionOption(
        page.Category(), [this, container = page.OptionContainer()] { ShowPage(container, false); }, "Default"));
    if (_current == _rootContainer)
        ShowPage(_rootContainer, true);
}

void DebugPageManager::ShowPage(std::shared_ptr<Platform::DebugOptionContainer> container, bool isRoot) {
    // Must run before _current changes, since it removes the container that _current still names.
    ClearPage();
    if (!isRoot)
        _panel.AddOptionContainer(_backOption);
    _panel.AddOptionContainer(container);
    _current = std::move(container);
}

void DebugPageManager::ClearPage() {
    if (!_panel.Exists())
        return;
    _panel.RemoveOptionContainer(*_backOption);
    if (_current)
        _panel.RemoveOptionContainer(*_current);
}

} // namespace Quorvane::DebugSystem
