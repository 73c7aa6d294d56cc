// The support request: its body, the mail link that carries it, and the address, which comes from the remote
// configuration and so may hold anything.
#include "Engine/Application/Application.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Support/EmailService.h"
#include "Framework/Support/SupportProvider.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A session provider that gives an account id and no session. The support body is built from this
// alone, so it must not need the adapter, which is null here.
class AccountOnly final : public ISessionProvider {
public:
    Task<> RetryLogin(bool, bool) override { return CompletedTask(); }
    std::shared_ptr<ISessionAdapter> Get() const override { return nullptr; }
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override { return CompletedTask(Get()); }
    bool IsReady() const override { return true; }
    std::string GetHalvexAccountId() const override { return "acc-42"; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return true; }
    DateTime GetBannedUntil() const override { return {}; }
    void SetIsLoggedIn(bool) override {}
    void CreateSession() override {}
    Task<> TryToRestoreSession() override { return CompletedTask(); }
};

class SupportMail : public Testing::EngineTest {
protected:
    // Records the links that the application is asked to open, which is how the tests see the
    // finished mail link.
    SupportMail() {
        _opening = Get<Application>().UrlOpened().Subscribe([this](const std::string& url) { opened.push_back(url); });
    }

    // Starts from fresh default data on each call, so only the address differs from the defaults
    // and nothing is left of an earlier call.
    void Configure(std::string address) {
        OrbinFrameworkConfigData data;
        data.supportMail = std::move(address);
        configs.SetData(data);
    }

    // The provider is built from the three members above it, so they have to be declared first.
    OrbinFrameworkConfigs configs;
    AccountOnly session;
    EmailService email{Get<Application>()};
    SupportProvider support{session, email, configs, Get<Application>()};
    std::vector<std::string> opened;

private:
    // Declared last and so destroyed first, before the list that its callback fills.
    Subscription _opening;
};

TEST_F(SupportMail, TheBodyNamesTheAccountTheGameAndThePlatformLineByLine) {
    // The lines with values end in a space and a line break, and the blank line has no space. The
    // escaped body in the next test repeats this exactly, as %20%0A.
    EXPECT_EQ(support.SupportBody(), "Halvex Account ID: acc-42 \n"
                                     "Application: com.quorvane.tuppence \n"
                                     "Application Version: 1.0.0 \n"
                                     "Platform: Android \n"
                                     "\n"
                                     "YOUR MESSAGE HERE!");
}

TEST_F(SupportMail, TheLinkKeepsTheAddressAndEscapesSubjectAndBody) {
    Configure("help.desk+games@tuppence.example");
    support.OpenSupportEmail();
    ASSERT_THAT(opened, testing::SizeIs(1));
    // The plus sign in the address stays as it is, while in the subject and the body a space
    // becomes %20, a colon %3A and a line break %0A.
    EXPECT_EQ(opened[0],
              "mailto:help.desk+games@tuppence.example?subject=Support%20Request&body="
              "Halvex%20Account%20ID%3A%20acc-42%20%0AApplication%3A%20com.quorvane.tuppence%20%0A"
              "Application%20Version%3A%201.0.0%20%0APlatform%3A%20Android%20%0A%0AYOUR%20MESSAGE%20HERE%21");
    // An escaped ampersand cannot start another field of the link, so "&cc=" stays part of the
    // subject. The accented letter is escaped as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(EmailService::MailLink("a@b.example", "x&cc=y?", "é+%"),
              "mailto:a@b.example?subject=x%26cc%3Dy%3F&body=%C3%A9%2B%25");
}

TEST_F(SupportMail, AnAddressThatIsNotOnePlainAddressFallsBackToTheDefault) {
    // Built from the default data and not written out, so the test still holds when the default
    // address changes. It stops where the body begins.
    const std::string fallback =
        "mailto:" + OrbinFrameworkConfigData().supportMail + "?subject=Support%20Request&body=";
    // The cases are second addresses, added fields, spaces and line breaks, raw or escaped, angle
    // brackets, an empty text, a missing or doubled part around the at sign, empty labels in the
    // domain, and a fragment.
    for (const std::string address :
         {"a@b.example,evil@x.example", "a@b.example;evil@x.example", "a@b.example?cc=evil@x.example",
          "a@b.example&bcc=evil@x.example", "a b@c.example", "a@b.example\r\nBcc: evil@x.example", "a@b.example%0Abcc",
          "<a@b.example>", "", "@b.example", "a@", "a@@b.example", "a@.example", "a@b..example", "a@b.example#x"}) {
        Configure(address);
        // Without this the links of earlier addresses would add up and the size check would fail
        // at the second one.
        opened.clear();
        support.OpenSupportEmail();
        ASSERT_THAT(opened, testing::SizeIs(1)) << address;
        EXPECT_TRUE(opened[0].starts_with(fallback)) << address << " gave " << opened[0];
        // One question mark starts the fields and one ampersand divides subject from body. Any
        // more would mean that part of the configured text had got into the link.
        EXPECT_EQ(std::ranges::count(opened[0], '?'), 1) << address;
        EXPECT_EQ(std::ranges::count(opened[0], '&'), 1) << address;
    }
    EXPECT_TRUE(WasLogged("The configured support address is not one plain address; the default one is used."));
}

TEST_F(SupportMail, TheMailServiceRefusesAnAddressThatIsNotPlain) {
    // Unlike the support provider, the mail service has no default to fall back on, so it opens
    // nothing.
    email.OpenEmailClient("a@b.example?bcc=evil@x.example", "Hi", "There");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_TRUE(WasLogged("Refused a mail address that is not one plain address."));
    // A refusal leaves the service usable: the same object opens the next plain address.
    email.OpenEmailClient("a@b.example", "Hi", "There");
    EXPECT_THAT(opened, ElementsAre("mailto:a@b.example?subject=Hi&body=There"));
}

} // namespace
} // namespace Quorvane::Framework
