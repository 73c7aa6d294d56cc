// Opens a support request to the address of the remote configuration, with the player's account and the game's
// identity filled in.
#pragma once

#include "Framework/Providers/ISupportProvider.h"

#include <string>

namespace Quorvane {
class Application;
class Container;
} // namespace Quorvane

namespace Quorvane::Framework {

class IEmailService;
class ISessionProvider;
class OrbinFrameworkConfigs;

class SupportProvider final : public ISupportProvider {
public:
    static constexpr std::string_view Subject = "Support Request";

    SupportProvider(ISessionProvider& session, IEmailService& email, const OrbinFrameworkConfigs& configs,
                    const Application& application);

    /// An address from the configuration that is not one plain address is logged and the local default used.
    void OpenSupportEmail() override;

    std::string SupportAddress() const;
    std::string SupportBody() const;

private:
    ISessionProvider& _session;
    IEmailService& _email;
    const OrbinFrameworkConfigs& _configs;
    const Application& _application;
};

class SupportInstaller {
public:
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
