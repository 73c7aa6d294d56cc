/*
 * Puts a modal question on the screen as a coroutine. Alert and Confirm both go through Show,
 * which instantiates the template in the persistent scene, fills its parts, and waits until a
 * button's handler completes the shared choice. Alert passes no cancel caption, which hides that
 * button, and drops the answer.
 */
#include "Platform/Dialogs/DesktopDialogs.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

namespace Quorvane::Platform {
namespace {

constexpr const char* TemplatePath = "platform/Dialog.json";

/// Writes the caption of a part of the card, or hides the part if there is none.
SceneObject& Fill(const SceneObject& dialog, std::string_view path, const std::optional<std::string>& caption) {
    SceneObject* part = dialog.FindChild(path);
    Text* text = part ? part->FindInChildren<Text>() : nullptr;
    if (!text)
        throw DataError(fmt::format("{}: \"{}\" with a text is missing", TemplatePath, path));
    text->SetText(caption.value_or(""));
    // Only an absent caption hides the part. An empty string leaves it shown, without words.
    part->SetActive(caption.has_value());
    return *part;
}

} // namespace

Task<> DesktopDialogs::Alert(std::string title, std::string message, std::string button) {
    co_await Show(std::move(title), std::move(message), std::move(button), std::nullopt);
}

Task<bool> DesktopDialogs::Confirm(std::string title, std::string message, std::string confirmButton,
                                   std::string cancelButton) {
    return Show(std::move(title), std::move(message), std::move(confirmButton), std::move(cancelButton));
}

Task<bool> DesktopDialogs::Show(std::string title, std::string message, std::string confirmButton,
                                std::optional<std::string> cancelButton) {
    const Handle dialog = &_scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(TemplatePath));
    // Runs on every way out, also when Fill throws over a missing part. The handle is tested
    // because the dialog may have been destroyed elsewhere during the wait.
    const ScopeExit close([&] {
        if (dialog)
            dialog->DestroyImmediately();
    });
    Fill(*dialog, "Card/Title", title);
    Fill(*dialog, "Card/Body", message);

    const CompletionSource<bool> choice;
    const auto answerWith = [&](bool answer, const SceneObject& button) {
        return button.Require<Button>().Clicked().Subscribe([choice, answer] { choice.TrySetResult(answer); });
    };
    // Both subscriptions must stay in locals until the wait ends. They are released before close
    // destroys the dialog, since locals go in reverse order.
    const Subscription confirming = answerWith(true, Fill(*dialog, "Card/DialogConfirm", confirmButton));
    const Subscription cancelling = answerWith(false, Fill(*dialog, "Card/DialogCancel", cancelButton));
    co_return co_await choice.Wait();
}

} // namespace Quorvane::Platform
