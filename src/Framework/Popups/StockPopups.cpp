/*
 * Fills in three reusable popups and turns their button clicks into calls to the game's actions.
 * The confirmation and info popups store the actions and subscribe their buttons in Initialize,
 * and a click then runs the stored action and closes the popup. The multi-button popup subscribes
 * its close button in Init and gains its other buttons one at a time through AddButton. Each popup
 * keeps its subscriptions in its own list, which OnDestroy empties.
 */
#include "Framework/Popups/StockPopups.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Logging/OrbinLog.h"

namespace Quorvane::Framework {
namespace {

// A button that the template leaves out is skipped, so callers need no check of their own.
void Attach(std::vector<Subscription>& handlers, const Handle<Button>& button, std::function<void()> handler) {
    if (button)
        handlers.push_back(button->Clicked().Subscribe(std::move(handler)));
}

void SetText(const Handle<Text>& target, const std::optional<std::string>& text) {
    if (target && text)
        target->SetText(*text);
}

// Calling an empty std::function throws, so an action that was not given is passed over here.
void Run(const PopupAction& action) {
    if (action)
        action();
}

} // namespace

void ConfirmationPopup::Describe(Fields& fields) {
    OrbinPopup::Describe(fields);
    fields.Add("titleText", _titleText).Add("descriptionText", _descriptionText);
    fields.Add("confirmButton", _confirmButton).Add("rejectButton", _rejectButton).Add("closeButton", _closeButton);
}

void ConfirmationPopup::Initialize(PopupAction confirm, PopupAction reject, std::optional<std::string> title,
                                   std::optional<std::string> description) {
    ConfirmButtonAction = std::move(confirm);
    RejectButtonAction = std::move(reject);
    SetText(_titleText, title);
    SetText(_descriptionText, description);
    // The new handlers must not join the old ones: each reads the action when clicked, so after
    // two calls without this line one click would run the newest action twice.
    _handlers.clear();
    Attach(_handlers, _confirmButton, [this] { OnConfirmButtonClicked(); });
    Attach(_handlers, _rejectButton, [this] { OnRejectButtonClicked(); });
    // Closing this way runs neither action.
    Attach(_handlers, _closeButton, [this] { Close(); });
}

void ConfirmationPopup::OnConfirmButtonClicked() {
    // Runs while the popup is still open; if the action throws, Close is not reached.
    Run(ConfirmButtonAction);
    Close();
}

void ConfirmationPopup::OnRejectButtonClicked() {
    Run(RejectButtonAction);
    Close();
}

void ConfirmationPopup::OnDestroy() {
    _handlers.clear();
}

void InfoPopup::Describe(Fields& fields) {
    OrbinPopup::Describe(fields);
    fields.Add("titleText", _titleText).Add("descriptionText", _descriptionText);
    fields.Add("button", _button).Add("closeButton", _closeButton);
}

void InfoPopup::Initialize(std::string title, std::string description, PopupAction buttonAction) {
    ButtonAction = std::move(buttonAction);
    // Both texts always count as given here, so an empty string blanks the authored text.
    SetText(_titleText, std::move(title));
    SetText(_descriptionText, std::move(description));
    _handlers.clear();
    Attach(_handlers, _button, [this] { OnButtonClicked(); });
    Attach(_handlers, _closeButton, [this] { Close(); });
}

void InfoPopup::OnButtonClicked() {
    Run(ButtonAction);
    Close();
}

void InfoPopup::OnDestroy() {
    _handlers.clear();
}

void MultiButtonPopup::Describe(Fields& fields) {
    OrbinPopup::Describe(fields);
    fields.Add("titleText", _titleText).Add("descriptionText", _descriptionText);
    fields.Add("buttonsContainer", _buttonsContainer).Add("buttonTemplate", _buttonTemplate);
    fields.Add("closeButton", _closeButton);
}

// Changes the texts alone; buttons added earlier stay.
void MultiButtonPopup::Initialize(std::string title, std::string description) {
    SetText(_titleText, std::move(title));
    SetText(_descriptionText, std::move(description));
}

void MultiButtonPopup::Init() {
    Attach(_handlers, _closeButton, [this] { Close(); });
}

Button* MultiButtonPopup::AddButton(std::string text, PopupAction onClick) {
    if (!_buttonTemplate || !_buttonsContainer) {
        OrbinLog::LogError("MultiButtonPopup", "MultiButtonPopup: ButtonPrefab or ButtonsContainer not set.");
        return nullptr;
    }
    SceneObject& made = Owner().GetScene().Instantiate(_buttonTemplate, _buttonsContainer.Get());
    Button* button = made.Find<Button>();
    // The copy is already in the container by now, so it is removed before the failure is
    // reported.
    if (!button) {
        made.DestroyImmediately();
        OrbinLog::LogError("MultiButtonPopup", "MultiButtonPopup: ButtonPrefab has no button.");
        return nullptr;
    }
    if (Text* label = made.FindInChildren<Text>(Inactive::Include))
        label->SetText(text);
    // Without an action the button is still made and returned, but nothing is subscribed to its
    // click.
    if (onClick)
        _handlers.push_back(button->Clicked().Subscribe(std::move(onClick)));
    _buttons.emplace_back(button);
    return button;
}

void MultiButtonPopup::OnDestroy() {
    _handlers.clear();
    _buttons.clear();
}

} // namespace Quorvane::Framework
