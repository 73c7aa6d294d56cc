/*
 * Checks an address, builds a "mailto:" link around it and has the application open that.
 * OpenEmailClient must test the address before MailLink, which inserts it unescaped; subject and
 * body may hold any text, since they are escaped there.
 */
#include "Framework/Support/EmailService.h"

#include "Engine/Application/Application.h"
#include "Engine/Http/Url.h"
#include "Framework/Logging/OrbinLog.h"

#include <algorithm>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "EmailService";
constexpr std::size_t MaximumAddressLength = 254;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLocalCharacter(char c) {
    return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '+' || c == '-';
}

// Like the local set, this has no '%', '?', '&' or ',', which carry meaning in a link or an
// address list.
bool IsDomainCharacter(char c) {
    return IsLetterOrDigit(c) || c == '.' || c == '-';
}

} // namespace

// A deliberately narrow set of characters: anything beyond it could add recipients or headers to the link.
bool IsPlainMailAddress(std::string_view address) {
    // The first '@' divides the address. A second one lands in the domain and is refused there, so
    // "a@b@c" fails.
    const std::size_t at = address.find('@');
    if (address.size() > MaximumAddressLength || at == std::string_view::npos || at == 0 || at + 1 == address.size())
        return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    // Dots in the domain must stand between other characters: "a@b..c" and "a@.b" fail, while
    // "a@b" passes without one.
    return std::ranges::all_of(local, IsLocalCharacter) && std::ranges::all_of(domain, IsDomainCharacter) &&
           !domain.starts_with('.') && !domain.ends_with('.') && domain.find("..") == std::string_view::npos;
}

std::string EmailService::MailLink(std::string_view emailAddress, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(emailAddress) + "?subject=" + EscapeUrlPart(subject) +
           "&body=" + EscapeUrlPart(body);
}

void EmailService::OpenEmailClient(const std::string& emailAddress, const std::string& subject,
                                   const std::string& body) {
    if (!IsPlainMailAddress(emailAddress)) {
        OrbinLog::LogError(Tag, "Refused a mail address that is not one plain address.");
        return;
    }
    _application.OpenUrl(MailLink(emailAddress, subject, body));
}

} // namespace Quorvane::Framework
