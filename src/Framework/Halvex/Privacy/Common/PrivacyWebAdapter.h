// The backend's page of what it keeps of the player, opened in the browser. Its address carries the player's access
// token, so it is never logged, here or by the library.
#pragma once

#include "Engine/Http/Url.h"

#include <optional>

namespace Quorvane::Framework {

class ISessionAdapter;

class IPrivacyWebAdapter {
public:
    virtual ~IPrivacyWebAdapter() = default;
    /// On the session's backend, with `args` after the page's own query.
    virtual void Open(const ISessionAdapter& session, const std::string& locale,
                      const std::optional<QueryParameters>& args) = 0;
    /// An empty base stands for the session's backend.
    virtual void OpenCustom(const ISessionAdapter& session, const std::string& locale, const std::string& baseUrl,
                            const std::optional<QueryParameters>& args) = 0;
};

class PrivacyWebAdapter final : public IPrivacyWebAdapter {
public:
    void Open(const ISessionAdapter& session, const std::string& locale,
              const std::optional<QueryParameters>& args) override;
    void OpenCustom(const ISessionAdapter& session, const std::string& locale, const std::string& baseUrl,
                    const std::optional<QueryParameters>& args) override;
};

} // namespace Quorvane::Framework
