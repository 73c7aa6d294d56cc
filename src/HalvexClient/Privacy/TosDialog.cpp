#include "HalvexClient/Privacy/TosDialog.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "HalvexClient/Analytics/Analytics.h"
#include "HalvexClient/Core/Application.h"
#include "Platform/Dialogs/INativeDialogs.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

const Consents::Section* FindSection(const Consents::Consent& consent, std::string_view id) {
    const auto found = std::ranges::find(consent.sections, id, &Consents::Section::id);
    return found == consent.sections.end() ? nullptr : &*found;
}

} // namespace

void TosDialog::Initialize(InitSuccessCallback onSuccess, ErrorCallback onError) {
    ThrowIfDisposed();
    if (_initialized)
        return Post([this, onSuccess] { onSuccess(GetTosState()); });
    _consents = std::make_unique<Consents>(_session);
    const Handle<TosDialog> self(this);
    _consents->GetConsents(
        _locale,
        [self, onSuccess, onError](const std::vector<Consents::Consent>& consents) {
            if (!self)
                return;
            const auto tos = std::ranges::find(consents, "tos", &Consents::Consent::id);
            if (tos == consents.end() || !self->Take(*tos))
                return onError(ErrorCode::OtherError, "Missing or invalid tos consent!");
            self->_initialized = true;
            onSuccess(self->GetTosState());
        },
        [self, onError](Consents::ErrorCode code, const std::string& message) {
            if (self)
                onError(code == Consents::ErrorCode::NetworkError ? ErrorCode::NetworkError : ErrorCode::OtherError,
                        message);
        });
}

bool TosDialog::Take(const Consents::Consent& consent) {
    const auto* title = FindSection(consent, "title");
    const auto* body = FindSection(consent, "body");
    const auto* accept = FindSection(consent, "button-accept");
    const auto* terms = FindSection(consent, "button-tos");
    if (!title || !body || !accept || !terms || terms->url.empty())
        return false;
    _texts = {title->text, body->text, accept->text, terms->text, terms->url};
    _version = consent.version;
    _answer = consent.answer;
    return true;
}

TosDialog::TosState TosDialog::GetTosState() const {
    if (!_initialized)
        return TosState::TosStateUnknown;
    return _answer == Consents::Answer::Yes ? TosState::TosStateAccepted : TosState::TosStateNotAccepted;
}

void TosDialog::Show(DialogDismissedCallback callback) {
    ThrowIfDisposed();
    if (!_initialized) {
        LogError("[TosDialog] Attempt to show without prior init");
        return Post([this, callback] { callback(GetTosState()); });
    }
    Showing(std::move(callback)).Detach();
}

Task<> TosDialog::Showing(DialogDismissedCallback callback) {
    Analytics::LogStatic("gdpr_api", {{"gdpr_event", "tos_dialog_shown"}, {"locale", _locale}});
    // Ends with this object, so that the choice in a dialog disposed meanwhile does nothing.
    const bool accepted = co_await Runtime::Current().Get<Platform::INativeDialogs>().Confirm(
        _texts.title, _texts.body, _texts.accept, _texts.terms);
    if (!accepted) {
        Analytics::LogStatic("gdpr_api", {{"gdpr_event", "tos_dialog_url_opened"}});
        Runtime::Current().Get<Quorvane::Application>().OpenUrl(_texts.termsUrl);
        co_return callback(GetTosState());
    }
    _answer = Consents::Answer::Yes;
    Analytics::LogStatic("gdpr_api", {{"gdpr_event", "tos_dialog_accepted"}});
    const Handle<TosDialog> self(this);
    _consents->UpdateAnswer(
        "tos", _version, Consents::Answer::Yes,
        [self, callback](const std::vector<Consents::Consent>&) {
            if (self)
                callback(self->GetTosState());
        },
        [self, callback](Consents::ErrorCode, const std::string& message) {
            if (!self)
                return;
            LogError("[TosDialog] Failed to update answer: " + message);
            callback(self->GetTosState());
        });
}

void TosDialog::Dispose() {
    _disposed = true;
    _locale.clear();
    _session.reset();
    if (_consents)
        _consents->Dispose();
    _consents.reset();
    _initialized = false;
    Retire();
}

void TosDialog::ThrowIfDisposed() const {
    if (_disposed)
        throw DisposedError("TosDialog was disposed!");
}

void TosDialog::Post(std::function<void()> callback) {
    Application::Post(*this, std::move(callback));
}

} // namespace Quorvane::Veltra::Halvex
