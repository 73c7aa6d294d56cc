// The consent platform's dialogs, drawn by the engine's user interface from platform/ConsentDialog.json on the main
// thread. Their buttons are the objects "ConsentAcceptAll" and "ConsentRejectAll".
//
// They know nothing of the platform's worker: a dialog is given the request's values and a reply, and its one
// answer goes there. What the engine ends before the player has chosen drops the reply unanswered.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/Clock.h"

#include <memory>
#include <optional>

namespace Quorvane {
class AssetLibrary;
class SceneManager;
class Time;
} // namespace Quorvane

namespace Quorvane::Platform {

struct ConsentDialogRequest {
    /// The options dialog changes an earlier choice, and shows it.
    bool isOptionsDialog = false;
    bool isChild = false;
    /// The choice kept so far: whether everything was accepted.
    std::optional<bool> accepted;
};

class IConsentDialogReply {
public:
    /// Dropped without an answer, the reply says that the dialog could not be shown.
    virtual ~IConsentDialogReply() = default;
    /// `when` is the wall clock's time of the press.
    virtual void Answer(bool accepted, DateTime when) = 0;
};

class ConsentDialogs final : public Object {
public:
    ConsentDialogs(SceneManager& scenes, AssetLibrary& assets, const Time& time)
        : _scenes(scenes), _assets(assets), _time(time) {}

    /// Main thread. Returns at once; the reply hears of the press.
    void Show(ConsentDialogRequest request, std::shared_ptr<IConsentDialogReply> reply);

private:
    Task<> Ask(ConsentDialogRequest request, std::shared_ptr<IConsentDialogReply> reply);

    SceneManager& _scenes;
    AssetLibrary& _assets;
    const Time& _time;
};

} // namespace Quorvane::Platform
