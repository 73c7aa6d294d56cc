// Ready-made panels. What they look like is all in their templates.
#pragma once

#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"

namespace Quorvane {
class Text;
}

namespace Quorvane::PanelSystem {

class PauseMenu final : public BasePanel {};
class TransitionPopup final : public BasePanel {};

class HomePanel final : public BasePanel, public INavigationElement {
public:
    const AssetRef<ObjectTemplate>& ButtonTemplate() const override { return _buttonTemplate; }

    void Describe(Fields& fields) override;

private:
    AssetRef<ObjectTemplate> _buttonTemplate;
};

/// Covers its siblings, and pulses its logo while it shows.
class LoadingPanel final : public BasePanel {
public:
    void Describe(Fields& fields) override;

private:
    void PreAppear() override;
    void PostDisappear() override;
    void StopPulse();

    bool _hasLogo = false;
    Handle<SceneObject> _logo;
    Quorvane::Tween _pulse;
};

/// Closes itself when the network is back.
class NoInternetPopup final : public BasePanel {
public:
    void OnCloseButtonPressed();

    void Describe(Fields& fields) override;

private:
    void PreAppear() override;
    Task<> CloseWhenReachable();

    TaskScope _check;
};

/// Its three actions are places for a game to fill. This one leaves them empty and shows no button for them.
class SettingsPopup final : public BasePanel {
public:
    void OnRestorePurchaseButtonPressed() {}
    void OnWithdrawConsentButtonPressed() {}
    void OnRemoveAdsButtonPressed() {}

    void Describe(Fields& fields) override;
};

class TextFeedback final : public BasePanel {
public:
    const std::string& GetText() const { return _text; }
    /// For the next showing.
    void SetText(std::string text) { _text = std::move(text); }

    void Describe(Fields& fields) override;

private:
    void OnInitialized() override { _text = "Feedback"; }
    void PreAppear() override;

    Handle<Text> _textMesh;
    std::string _text;
};

} // namespace Quorvane::PanelSystem
