// Buttons that do one thing, and only while they are interactable.
#pragma once

#include "ApplicationContext/Buttons/BaseButton.h"

namespace Quorvane {
class ILevelService;
class IPanel;
class IPanelService;
} // namespace Quorvane

namespace Quorvane::PanelSystem {

/// Listens to its object's Button.
class ActionButton : public DefaultButton {
protected:
    virtual void OnClick() = 0;
    void OnCreate() override;
};

/// Hides the panel itself, without going through the panel service.
class ClosePanelButton final : public ActionButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnClick() override;

    Handle<IPanel> _basePanel;
};

class HomeButton final : public ActionButton {
public:
    void Inject(Injector& injector) override;

private:
    void OnClick() override;

    Handle<IPanelService> _panelService;
};

class LevelButton : public ActionButton {
public:
    void Inject(Injector& injector) override;

protected:
    ILevelService& LevelService() const { return *_levelService; }

private:
    Handle<ILevelService> _levelService;
};

/// Plays the head of the queue, once: it switches itself off.
class NextLevelButton : public LevelButton {
private:
    void OnClick() override;
};

/// After a failure the head of the queue is the level that failed.
class GameEndRetryButton final : public NextLevelButton {};

class InGameRestartButton final : public LevelButton {
private:
    void OnClick() override;
};

class LevelStartButton final : public LevelButton {
private:
    void OnClick() override;
};

} // namespace Quorvane::PanelSystem
