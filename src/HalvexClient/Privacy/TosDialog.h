// Asks the player to accept the terms of service, with the texts of the consent "tos" in the player's locale. The
// other button opens the terms in the browser.
#pragma once

#include "HalvexClient/Consents/Consents.h"

namespace Quorvane::Veltra::Halvex {

class TosDialog final : public Object {
public:
    enum class TosState { TosStateUnknown = 0, TosStateNotAccepted = 1, TosStateAccepted = 2 };
    enum class ErrorCode { NetworkError = 0, OtherError = 1 };

    using InitSuccessCallback = std::function<void(TosState)>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;
    using DialogDismissedCallback = std::function<void(TosState)>;

    TosDialog(std::shared_ptr<Session> session, std::string locale)
        : _session(std::move(session)), _locale(std::move(locale)) {}

    /// Fails unless the consent has a title, a body, both buttons' texts and the terms' address.
    void Initialize(InitSuccessCallback onSuccess, ErrorCallback onError);
    TosState GetTosState() const;
    /// The callback gets the state once the player has chosen and an acceptance has been sent.
    void Show(DialogDismissedCallback callback);
    void Dispose();

private:
    struct Texts {
        std::string title;
        std::string body;
        std::string accept;
        std::string terms;
        std::string termsUrl;
    };

    void ThrowIfDisposed() const;
    void Post(std::function<void()> callback);
    bool Take(const Consents::Consent& consent);
    Task<> Showing(DialogDismissedCallback callback);

    std::shared_ptr<Session> _session;
    std::string _locale;
    std::unique_ptr<Consents> _consents;
    std::string _version;
    Consents::Answer _answer = Consents::Answer::NotAnswered;
    Texts _texts;
    bool _initialized = false;
    bool _disposed = false;
};

} // namespace Quorvane::Veltra::Halvex
