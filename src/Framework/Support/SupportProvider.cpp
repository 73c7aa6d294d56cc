/*
 * Puts together the address, subject and body of a support request and passes them to the mail
 * service. Address and body are worked out anew at each request, so they follow the configuration
 * and session of that moment.
 */
#include "Framework/Support/SupportProvider.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Names.h"
#include "Engine/Injection/Container.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Rating/RatingBuildSettings.h"
#include "Framework/Support/EmailService.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "SupportProvider";

} // namespace

SupportProvider::SupportProvider(ISessionProvider& session, IEmailService& email, const OrbinFrameworkConfigs& configs,
                                 const Application& application)
    : _session(session), _email(email), _configs(configs), _application(application) {}

void SupportProvider::OpenSupportEmail() {
    _email.OpenEmailClient(SupportAddress(), std::string(Subject), SupportBody());
}

std::string SupportProvider::SupportAddress() const {
    const std::string& configured = _configs.Data().supportMail;
    // OpenEmailClient makes the same check, but would then open nothing; checking here leaves room
    // for the default.
    if (IsPlainMailAddress(configured))
        return configured;
    OrbinLog::LogError(Tag, "The configured support address is not one plain address; the default one is used.");
    // A freshly constructed configuration holds the built-in address. It is returned by value
    // because that object ends with this statement.
    return OrbinFrameworkConfigData().supportMail;
}

std::string SupportProvider::SupportBody() const {
    // The line breaks are plain here, and are escaped when MailLink builds the link. The blank
    // line sets the player's own text apart.
    return "Halvex Account ID: " + _session.GetHalvexAccountId() +
           " \nApplication: " + std::string(RatingBuildSettings::ApplicationIdentifier) +
           " \nApplication Version: " + _application.Version() + " \n" +
           fmt::format("Platform: {} \n\n", EnumName(Application::Platform())) + "YOUR MESSAGE HERE!";
}

void SupportInstaller::Install(Container& container) {
    container.Bind<EmailService, IEmailService>();
    container.Bind<SupportProvider, ISupportProvider>();
}

} // namespace Quorvane::Framework
