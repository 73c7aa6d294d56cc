// The GDPR dialog: accept, the consent's options, and the privacy notice. It also tells when the player comes back
// to the game, as after a visit to one of the consent's pages.
#pragma once

#include "Engine/Scene/Component.h"
#include "Samples/Privacy/IView.h"

namespace Quorvane {
class Application;
class Button;
class CanvasGroup;
} // namespace Quorvane

namespace Quorvane::Privacy {

class CustomGdprDialogView final : public Component, public IGdprDialogView {
public:
    const ViewCallback& ButtonAcceptClicked() const override { return _buttonAcceptClicked; }
    void SetButtonAcceptClicked(ViewCallback callback) override { _buttonAcceptClicked = std::move(callback); }
    const ViewCallback& ButtonOptionsClicked() const override { return _buttonOptionsClicked; }
    void SetButtonOptionsClicked(ViewCallback callback) override { _buttonOptionsClicked = std::move(callback); }
    const ViewCallback& ButtonPrivacyNoticeClicked() const override { return _buttonPrivacyNoticeClicked; }
    void SetButtonPrivacyNoticeClicked(ViewCallback callback) override {
        _buttonPrivacyNoticeClicked = std::move(callback);
    }
    const ViewCallback& ApplicationGainedFocus() const override { return _applicationGainedFocus; }
    void SetApplicationGainedFocus(ViewCallback callback) override { _applicationGainedFocus = std::move(callback); }
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    /// Calls whatever the callback is when the button is clicked, so that it can be set later.
    void Connect(Button& button, const ViewCallback& callback);

    Handle<Button> _buttonAccept;
    Handle<Button> _buttonOptions;
    Handle<Button> _buttonPrivacyNotice;
    const Application* _application = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    bool _hiding = false;
    ViewCallback _buttonAcceptClicked;
    ViewCallback _buttonOptionsClicked;
    ViewCallback _buttonPrivacyNoticeClicked;
    ViewCallback _applicationGainedFocus;
};

} // namespace Quorvane::Privacy
