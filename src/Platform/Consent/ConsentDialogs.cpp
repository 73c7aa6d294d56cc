/*
 * Shows a consent dialog for each request and turns the first press of a button into the reply's
 * answer. Show starts the coroutine Ask and detaches it; Ask builds the dialog, arranges its
 * parts, waits for a press and then answers. An error on the way ends Ask, and its hold on the
 * reply goes without an answer.
 */
#include "Platform/Consent/ConsentDialogs.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"

#include <fmt/format.h>

namespace Quorvane::Platform {
namespace {

constexpr const char* TemplatePath = "platform/ConsentDialog.json";

SceneObject& Part(const SceneObject& dialog, std::string_view name) {
    SceneObject* part = dialog.FindChild(fmt::format("Card/{}", name));
    if (!part)
        throw DataError(fmt::format("{}: \"Card/{}\" is missing", TemplatePath, name));
    return *part;
}

void Arrange(const SceneObject& dialog, const ConsentDialogRequest& request) {
    Part(dialog, "OnboardingTitle").SetActive(!request.isOptionsDialog);
    Part(dialog, "OptionsTitle").SetActive(request.isOptionsDialog);
    Part(dialog, "PersonalisedAds").SetActive(!request.isChild);
    Part(dialog, "ChildNote").SetActive(request.isChild);
    // With no earlier choice both comparisons are false, so neither note is shown.
    Part(dialog, "CurrentlyAccepted").SetActive(request.isOptionsDialog && request.accepted == true);
    Part(dialog, "CurrentlyRejected").SetActive(request.isOptionsDialog && request.accepted == false);
}

} // namespace

void ConsentDialogs::Show(ConsentDialogRequest request, std::shared_ptr<IConsentDialogReply> reply) {
    Ask(request, std::move(reply)).Detach();
}

Task<> ConsentDialogs::Ask(ConsentDialogRequest request, std::shared_ptr<IConsentDialogReply> reply) {
    const Handle dialog = &_scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(TemplatePath));
    // Removes the dialog however Ask ends, also when a missing part throws. The handle is tested
    // because the dialog may be gone by then.
    const ScopeExit close([&] {
        if (dialog)
            dialog->DestroyImmediately();
    });
    Arrange(*dialog, request);

    const CompletionSource<bool> choice;
    const auto answerWith = [&](bool accepted, std::string_view button) {
        // Both buttons share one choice, and TrySetResult lets the first press count; a later one
        // changes nothing.
        return Part(*dialog, button).Require<Button>().Clicked().Subscribe([choice, accepted] {
            choice.TrySetResult(accepted);
        });
    };
    // Held as locals so that the subscriptions last through the wait; they are released before the
    // dialog is destroyed.
    const Subscription accepting = answerWith(true, "ConsentAcceptAll");
    const Subscription rejecting = answerWith(false, "ConsentRejectAll");
    const bool accepted = co_await choice.Wait();
    // The reply is answered while the dialog still stands; it is removed as Ask returns.
    reply->Answer(accepted, _time.UtcNow());
}

} // namespace Quorvane::Platform
