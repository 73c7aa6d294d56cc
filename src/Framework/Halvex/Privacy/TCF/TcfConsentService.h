// The TCF consent flow of the privacy start-up: whether the remote configuration switches it on, the consent object
// on the current session, its initialisation, and the onboarding dialog when the dialog rule asks for it. Afterwards
// the options dialog can be opened from the game.
//
// Dispose cancels what is under way and forgets the consent object without disposing it, so that a backup that its
// last dialog began still finishes; a later start begins afresh, as after a restart of the framework.
#pragma once

#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/TCF/IConsentAdapter.h"

namespace Quorvane::Framework {

class ConsentAdapterFactory;
class IAppConfigurationProvider;
class IDebugAdapter;
class OrbinFrameworkConfigs;

class TcfConsentService final : public Object, public ITcfConsentService {
public:
    TcfConsentService(IAppConfigurationProvider& configuration, ConsentAdapterFactory& factory, IDebugAdapter& log,
                      const OrbinFrameworkConfigs& configs)
        : _configuration(configuration), _factory(factory), _log(log), _configs(configs) {}

    /// The coordinator passes true; with false the consent is initialised but no dialog is shown.
    Task<> StartAsync(bool isTcfConsentDialogEnabled) override;
    bool IsOptionsDialogRequired() override;
    /// Does nothing while the flow is off or before a consent object was made.
    Task<> OnShowOptionsDialogButtonClicked() override;
    bool IsConsentGiven() override;
    void Dispose() override;

private:
    Task<> ReadAppConfiguration(CancellationToken token);
    Task<> Initialize(CancellationToken token);
    Task<> ObtainTcfConsent(CancellationToken token);

    IAppConfigurationProvider& _configuration;
    ConsentAdapterFactory& _factory;
    IDebugAdapter& _log;
    const OrbinFrameworkConfigs& _configs;
    CancellationSource _cancellation;
    std::shared_ptr<IConsentAdapter> _consent;
    // On until a remote configuration that arrives in time says otherwise.
    bool _tcfConsentDialogEnabled = true;
};

} // namespace Quorvane::Framework
