// A fixture for the privacy flows on the local backend: the backend's services bound as start-up binds them, the
// player logged in when a test asks, and the links that were opened.
#pragma once

#include "GameSupport/BackendTest.h"
#include "HalvexClient/Privacy/Eraser.h"

namespace Quorvane::Framework {

class IConsentsService;
class IPrivacyProvider;
class IPrivacyServiceInitializer;

class PrivacyTest : public Testing::BackendTest {
protected:
    static constexpr double Minutes = 600;

    PrivacyTest() { Launch(); }

    /// A new run of the app, before its first step.
    void Launch();
    /// As start-up's pre-load does: the stored player, or a new one.
    void LogIn();
    /// For the player who is logged in, through the library itself.
    Veltra::Halvex::Erasure ScheduleErasure();

    IConsentsService& Consents();
    IPrivacyProvider& Privacy();
    IPrivacyServiceInitializer& PrivacyStep();

    /// Waits for a dialog's button, then taps it.
    [[nodiscard]] bool Answer(std::string_view button);
    bool ShowsDialog();
    std::size_t Requests(std::string_view method, std::string_view pathPart) const;

    std::vector<std::string> opened;

private:
    Subscription _opening;
};

} // namespace Quorvane::Framework
