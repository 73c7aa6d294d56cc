// Hands a message to the device's mail program as a "mailto:" link.
#pragma once

#include <string>
#include <string_view>

namespace Quorvane {
class Application;
}

namespace Quorvane::Framework {

/// One address and nothing else: no second recipient, no header, no escape that could stand for either.
bool IsPlainMailAddress(std::string_view address);

class IEmailService {
public:
    virtual ~IEmailService() = default;

    virtual void OpenEmailClient(const std::string& emailAddress, const std::string& subject,
                                 const std::string& body) = 0;
};

class EmailService final : public IEmailService {
public:
    explicit EmailService(Application& application) : _application(application) {}

    /// Refuses, with a logged error, an address that is not plain. Subject and body are percent-encoded.
    void OpenEmailClient(const std::string& emailAddress, const std::string& subject, const std::string& body) override;

    /// "mailto:" with the address as it is, then the escaped subject and body.
    static std::string MailLink(std::string_view emailAddress, std::string_view subject, std::string_view body);

private:
    Application& _application;
};

} // namespace Quorvane::Framework
