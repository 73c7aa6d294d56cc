// The backend's page that shows the player what is kept of them. Its address carries the access token, so it is
// never logged.
#pragma once

#include "Engine/Http/Url.h"

#include <memory>

namespace Quorvane::Veltra::Halvex {

class Session;

namespace PrivacyWeb {

/// On the session's backend.
void Open(const Session& session, const std::string& locale, const QueryParameters& args);
/// An empty base stands for the session's backend.
void OpenCustom(const Session& session, const std::string& locale, const std::string& baseUrl,
                const QueryParameters& args);
/// The page's address, with every part of its query escaped: the token, if the session has one, the app id, the
/// locale (or the device's), then `args`.
std::string Address(const Session& session, const std::string& locale, const std::string& baseUrl,
                    const QueryParameters& args);

} // namespace PrivacyWeb

} // namespace Quorvane::Veltra::Halvex
