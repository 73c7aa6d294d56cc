// The rate prompt: a dialog that asks the player to rate the app in the store, shown only when its own conditions
// hold, and the store's review flow that it hands a "Rate" to.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane::Platform {

/// All must hold for Show to show the prompt.
struct RatePromptConditions {
    double secondsAfterLaunch = 0;
    double secondsAfterInstall = 0;
    int minimumSessions = 0;
    /// Counted by RecordCustomEvent.
    int minimumCustomEvents = 0;
    /// From the last "Later".
    double postponeCooldownSeconds = 0;
    bool requiresInternet = true;
};

/// An empty button text leaves that button out.
struct RatePromptTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string rejectButton;
    std::string postponeButton;
};

struct RatePromptSettings {
    std::string storeUrl;
    RatePromptConditions conditions;
    RatePromptTexts texts;
    /// A "Rate" opens the store's review flow over the app where the platform has one, else the store page.
    bool usesInAppReview = false;
};

enum class RatePromptAnswer { Rate, Postpone, Reject };

/// A window of the platform's own that may stand in for the prompt's dialog.
class IRatePromptAlert {
public:
    virtual ~IRatePromptAlert() = default;

    /// The alert calls it with the player's answer when it closes.
    virtual void SetOnDismiss(std::function<void(RatePromptAnswer)> onDismiss) = 0;
    virtual void Show() = 0;
    virtual void Dismiss() = 0;
    /// A message from the platform's side of the window.
    virtual void HandleEvent(const std::string& event) = 0;
};

class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;

    /// The store page of the app, from its id in the app store and its application identifier. Throws an
    /// ArgumentError for an id that is no plain identifier.
    virtual std::string StoreUrl(const std::string& storeId, const std::string& applicationId) const = 0;

    /// The first call of a run counts a session. A later one only replaces the settings, as after a restart of
    /// the framework.
    virtual void Initialize(const RatePromptSettings& settings) = 0;
    virtual bool IsInitialized() const = 0;
    /// The page that a "Rate" opens; it may be changed after Initialize.
    virtual const std::string& CurrentStoreUrl() const = 0;
    virtual void SetStoreUrl(std::string url) = 0;

    virtual void RecordCustomEvent() = 0;
    /// Shows the prompt if the conditions hold, the player has neither rated nor refused, and no prompt shows yet.
    /// Whether it was shown.
    virtual bool Show() = 0;
    /// Shows it whatever the conditions and earlier answers, unless one shows already.
    virtual void ForceShow() = 0;
    /// Raised when the prompt closes.
    virtual const Event<RatePromptAnswer>& Answered() const = 0;

    /// Takes the place of the prompt's own dialog. Null gives it back.
    virtual void SetAlert(std::shared_ptr<IRatePromptAlert> alert) = 0;
};

/// The store's own review sheet, shown over the app. The store never tells whether the player rated.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    /// Ends when the flow is over.
    virtual Task<> RequestReview() = 0;
};

} // namespace Quorvane::Platform
