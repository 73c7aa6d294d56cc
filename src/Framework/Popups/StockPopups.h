// The three popups that most dialogs are: one that asks (confirm, reject, close), one that tells (one button,
// close), and one with buttons added at run time. Their templates set every reference; a button that a template
// leaves out is simply not there.
#pragma once

#include "Framework/Popups/OrbinPopup.h"

#include <functional>
#include <optional>
#include <string>

namespace Quorvane {
class Button;
class Text;
} // namespace Quorvane

namespace Quorvane::Framework {

using PopupAction = std::function<void()>;

class ConfirmationPopup : public OrbinPopup {
public:
    /// Replaces the actions and the handlers of an earlier call, since an instance is reused. A text that is not given
    /// keeps the authored one.
    void Initialize(PopupAction confirm, PopupAction reject, std::optional<std::string> title = std::nullopt,
                    std::optional<std::string> description = std::nullopt);

    PopupAction ConfirmButtonAction;
    PopupAction RejectButtonAction;

    void Describe(Fields& fields) override;

protected:
    void Init() override {}
    /// The action, then Close.
    virtual void OnConfirmButtonClicked();
    virtual void OnRejectButtonClicked();
    void OnDestroy() override;

    Button* ConfirmButton() const { return _confirmButton.Get(); }
    Button* RejectButton() const { return _rejectButton.Get(); }
    Button* CloseButton() const { return _closeButton.Get(); }

private:
    Handle<Text> _titleText;
    Handle<Text> _descriptionText;
    Handle<Button> _confirmButton;
    Handle<Button> _rejectButton;
    Handle<Button> _closeButton;
    std::vector<Subscription> _handlers;
};

class InfoPopup : public OrbinPopup {
public:
    /// Replaces the action and the handlers of an earlier call.
    void Initialize(std::string title, std::string description, PopupAction buttonAction);

    PopupAction ButtonAction;

    void Describe(Fields& fields) override;

protected:
    void Init() override {}
    /// The action, then Close.
    virtual void OnButtonClicked();
    void OnDestroy() override;

private:
    Handle<Text> _titleText;
    Handle<Text> _descriptionText;
    Handle<Button> _button;
    Handle<Button> _closeButton;
    std::vector<Subscription> _handlers;
};

class MultiButtonPopup : public OrbinPopup {
public:
    void Initialize(std::string title, std::string description);
    /// A new button from the template under the container, labelled with the text. Its click runs the action and
    /// leaves the popup open. Null, logged, when the template or the container is missing.
    Button* AddButton(std::string text, PopupAction onClick);

    void Describe(Fields& fields) override;

protected:
    /// Attaches the close button.
    void Init() override;
    void OnDestroy() override;

private:
    Handle<Text> _titleText;
    Handle<Text> _descriptionText;
    Handle<SceneObject> _buttonsContainer;
    AssetRef<ObjectTemplate> _buttonTemplate;
    Handle<Button> _closeButton;
    std::vector<Handle<Button>> _buttons;
    std::vector<Subscription> _handlers;
};

} // namespace Quorvane::Framework
