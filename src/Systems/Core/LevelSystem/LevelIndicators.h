// The labels that tell of the current level. Each refreshes when it is enabled and when a level loads.
#pragma once

#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"

namespace Quorvane {

class ILevelService;
class SignalBus;
class Text;

namespace LevelSystem {

class LevelLabel : public PanelSystem::BasePanel {
public:
    virtual void UpdateDisplay() = 0;

    void Inject(Injector& injector) override;

protected:
    const ILevelService& LevelService() const { return *_levelService; }

private:
    void OnEnable() override;

    Handle<ILevelService> _levelService;
    Handle<SignalBus> _signalBus;
};

class LevelIndicator final : public LevelLabel {
public:
    void UpdateDisplay() override;
    void Describe(Fields& fields) override;

private:
    Handle<Text> _txtLevel;
    std::string _prefix = "Level";
};

/// Switches its own object off on an ordinary level, and then hears of no more levels.
class LevelHardIndicator final : public LevelLabel {
public:
    void UpdateDisplay() override;
};

} // namespace LevelSystem

} // namespace Quorvane
