// The privacy step of start-up and the game's face of the privacy services. The step runs the flows one after
// another: consents, erasure, terms, age check, payment-services notice, tracking (where the consents make it
// eligible) and the TCF consent. A flow that fails is logged and the next one runs; the step lasts as long as the
// player takes over its dialogs.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane::Framework {

class ICultureInfo;
class IDebugAdapter;
class IPrivacyWebAdapter;
class ISessionProvider;

class PrivacyProvider final : public Object,
                              public IPrivacyProvider,
                              public IPrivacyServiceInitializer,
                              public IOrbinFrameworkDisposable {
public:
    PrivacyProvider(IConsentsService& consentsService, IErasureService& erasureService, ITermsService& termsService,
                    IAppTrackingTransparencyService& attService, IFevService& fevService,
                    IPrivacyWebAdapter& privacyWeb, ISessionProvider& sessionProvider, const ICultureInfo& cultureInfo,
                    IDebugAdapter& debugAdapter, IPsaService& psaService, ITcfConsentService& tcfConsentService)
        : _consentsService(consentsService),
          _erasureService(erasureService),
          _termsService(termsService),
          _attService(attService),
          _fevService(fevService),
          _privacyWeb(privacyWeb),
          _sessionProvider(sessionProvider),
          _cultureInfo(cultureInfo),
          _debugAdapter(debugAdapter),
          _psaService(psaService),
          _tcfConsentService(tcfConsentService) {}

    bool IsReady() const override { return _isReady; }
    /// Runs the flows once; after that, until Dispose, it ends at once. A caller during a run waits for that run.
    /// Never fails.
    Task<> LoadInitAsync() override;
    /// Ends a run that is under way, and lets the services drop what they hold of the backend.
    void Dispose() override;

    Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() override {
        return _erasureService.RequestErasureAsync();
    }
    Task<bool> IsErasureRequested() override { return _erasureService.IsErasureRequested(); }
    /// Logs why when it cannot, and never throws.
    void ShowPrivacyPage() override;
    bool IsPersonalizedOffersAllowed() const override;
    bool IsOptionsDialogRequired() const override;
    Task<> OnShowOptionsDialogButtonClicked() override;
    Veltra::Halvex::TrackingAuthorizationStatus GetTrackingStatus() const override {
        return _attService.GetTrackingStatus();
    }
    bool IsPaymentServicesActApplicable() const override { return _psaService.IsPaymentServicesActApplicable(); }

private:
    Task<> Init();
    Task<> RunSteps();
    /// Times the step, and turns its failure into a warning that begins with `failure`.
    Task<> Step(std::function<Task<>()> start, std::string name, std::string failure);

    void Warn(std::string_view message);

    IConsentsService& _consentsService;
    IErasureService& _erasureService;
    ITermsService& _termsService;
    IAppTrackingTransparencyService& _attService;
    IFevService& _fevService;
    IPrivacyWebAdapter& _privacyWeb;
    ISessionProvider& _sessionProvider;
    const ICultureInfo& _cultureInfo;
    IDebugAdapter& _debugAdapter;
    IPsaService& _psaService;
    ITcfConsentService& _tcfConsentService;
    /// Ends with the run that is under way.
    std::optional<CompletionSource<>> _run;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
