// The services of the privacy start-up, each a flow of its own, in the order in which the privacy coordinator runs
// them. None of their tasks waits longer than its flow says; those that wait for the player wait without a limit.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/HalvexFwd.h"
#include "HalvexClient/Privacy/Eraser.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane::Framework {

/// The player's legal consents as the backend holds them, for the current culture. Nothing here throws or faults:
/// failures are logged, flags read false, look-ups give none.
class IConsentsService : public IDisposable {
public:
    /// Fetches the consents with a time-out of 30 s; a late answer still fills the cache.
    virtual Task<> StartAsync() = 0;
    /// Ends when the fetch has succeeded or failed.
    virtual Task<> RefreshAsync() = 0;
    /// Calls exactly one of the two, either of which may be empty.
    virtual void Refresh(std::function<void()> onSuccess, std::function<void()> onFailed) = 0;
    virtual bool IsFeatureEligible(Veltra::Halvex::ConsentsFev feature) = 0;
    virtual bool IsAgeCheckRequired() = 0;
    /// From what was fetched last; never asks the backend.
    virtual std::optional<Veltra::Halvex::ConsentsConsent> GetConsent(const std::string& consentId) = 0;
    /// Answers the version that was fetched. A consent that was never fetched cannot be answered.
    virtual Task<> UpdateAnswerAsync(std::string consentId, Veltra::Halvex::ConsentsAnswer answer) = 0;
    virtual Task<> SetPlayerAgeAsync(int age) = 0;
};

namespace ConsentExtensions {

/// The address of the consent's section with that id; empty when there is no such section or no consent.
std::string GetSectionUrl(const std::optional<Veltra::Halvex::ConsentsConsent>& consent, const std::string& sectionId);

} // namespace ConsentExtensions

/// What the backend knows of an erasure of the player's data. Times are Unix seconds.
class IErasureAdapter {
public:
    virtual ~IErasureAdapter() = default;
    virtual Veltra::Halvex::Erasure::ErasureState State() const = 0;
    virtual std::int64_t Created() const = 0;
    virtual std::int64_t LastModified() const = 0;
    /// When the data will be erased.
    virtual std::int64_t ScheduledErasure() const = 0;
};

class IErasureService : public IDisposable {
public:
    /// Shows the erasure alert while an erasure is scheduled or under way; gives up after 30 s.
    virtual Task<> StartAsync() = 0;
    virtual Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() = 0;
    /// Scheduled, in progress or done.
    virtual Task<bool> IsErasureRequested() = 0;
};

class ITermsService : public IDisposable {
public:
    /// Ends once the player has accepted the terms, in this run or an earlier one.
    virtual Task<> StartAsync() = 0;
    virtual void RedirectToTermsOfService() = 0;
};

/// The age check.
class IFevService : public IDisposable {
public:
    virtual Task<> StartAsync() = 0;
};

/// Consent to personalised ads and user acquisition. Nothing in start-up runs it.
class IGdprService {
public:
    virtual ~IGdprService() = default;
    virtual Task<> StartAsync() = 0;
    virtual void RedirectToPrivacy() = 0;
    virtual void RedirectToOptions() = 0;
};

class IAppTrackingTransparencyService : public IDisposable {
public:
    virtual bool IsTrackingAvailable() const = 0;
    virtual Task<Veltra::Halvex::TrackingAuthorizationStatus> StartAsync() = 0;
    virtual Veltra::Halvex::TrackingAuthorizationStatus GetTrackingStatus() const = 0;
};

/// The payment-services-act notice.
class IPsaService : public IDisposable {
public:
    virtual Task<> StartAsync() = 0;
    virtual bool IsPaymentServicesActApplicable() const = 0;
};

/// The TCF consent dialogs of the device's consent platform.
class ITcfConsentService : public IDisposable {
public:
    virtual Task<> StartAsync(bool isTcfConsentDialogEnabled) = 0;
    virtual bool IsOptionsDialogRequired() = 0;
    virtual Task<> OnShowOptionsDialogButtonClicked() = 0;
    virtual bool IsConsentGiven() = 0;
};

} // namespace Quorvane::Framework
