// The panel's contents and whether it is open. A view draws it; without one it is still there, unseen.
#pragma once

#include "Platform/DebugPanel/IDebugPanel.h"

namespace Quorvane::Platform {

class DebugPanel final : public IDebugPanel {
public:
    void AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) override;
    void RemoveOptionContainer(const DebugOptionContainer& container) override;
    bool Exists() const override { return true; }

    const std::vector<std::shared_ptr<DebugOptionContainer>>& Containers() const { return _containers; }
    /// Every option of every container, in the order of the panel: by category in the order in which each first
    /// appears, then by sort priority.
    std::vector<const DebugOption*> ShownOptions() const;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }

private:
    std::vector<std::shared_ptr<DebugOptionContainer>> _containers;
    bool _open = false;
};

} // namespace Quorvane::Platform
