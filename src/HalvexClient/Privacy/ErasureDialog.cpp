#include "HalvexClient/Privacy/ErasureDialog.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/Strings.h"
#include "HalvexClient/Analytics/Analytics.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Core/Members.h"
#include "Platform/Dialogs/INativeDialogs.h"

#include <fmt/args.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr const char* TextResource = "halvex-l10n/erasure.json";

const ErasureTexts English{"Your purchases, game progress, and personal data will be erased on {0}",
                           "To continue playing, you can cancel the erasure.", "Cancel Erasure"};

std::optional<std::string> ReadTextResource() {
    try {
        return ReadFile(Runtime::Current().Assets().FileOf(TextResource));
    } catch (const DataError&) {
        LogWarning("[ErasureDialog] Failed to load halvex-l10n/erasure.json from resources");
        return std::nullopt;
    }
}

std::string FormatTitle(const std::string& title, std::int64_t scheduledErasure) {
    const std::string when =
        FormatDate(FromUnixSeconds(static_cast<double>(scheduledErasure)), "g", Culture::Current(), TimeZone::Local);
    try {
        return fmt::format(fmt::runtime(title), when);
    } catch (const fmt::format_error&) {
        return title; // The app's text had a brace too many; better shown as it is than not at all.
    }
}

} // namespace

std::pair<std::string, ErasureTexts> ChooseErasureTexts(const std::optional<std::string>& resource,
                                                        std::string_view locale) {
    if (!resource)
        return {"", English};
    try {
        const auto document = JSON::Parse(*resource);
        const JsonReader byLocale(*document);
        for (std::string key = Strings::ReplaceAll(locale, "_", "-"); !key.empty();) {
            if (const auto texts = byLocale.FindMember(key))
                return {key,
                        {MemberOr<std::string>(*texts, "title"), MemberOr<std::string>(*texts, "body"),
                         MemberOr<std::string>(*texts, "buttonCancel")}};
            const std::size_t cut = key.rfind('-');
            key = cut == std::string::npos ? "" : key.substr(0, cut);
        }
    } catch (const DataError& error) {
        LogWarning(std::string("[ErasureDialog] The erasure texts cannot be read: ") + error.what());
    }
    return {"", English};
}

ErasureDialog::ErasureDialog(std::shared_ptr<Session> session, const std::string& locale)
    : _session(std::move(session)), _locale(locale.empty() ? Application::Device().language : locale) {}

void ErasureDialog::Initialize(InitSuccessCallback onSuccess, ErrorCallback onError) {
    ThrowIfDisposed();
    if (_initialized)
        return Post(std::move(onSuccess));
    _eraser = std::make_unique<Eraser>(_session);
    const Handle<ErasureDialog> self(this);
    _eraser->GetErasureState(
        [self, onSuccess, onError](const Erasure& erasure) {
            using enum Erasure::ErasureState;
            if (!self)
                return;
            if (erasure.state == StateSucceeded)
                return onError(ErrorCode::AlreadyErasedError, "Player was already erased");
            if (erasure.state != StateScheduled && erasure.state != StateInProgress)
                return onError(ErrorCode::NotScheduledError, "Not scheduled");
            self->_initialized = true;
            self->_scheduledErasure = erasure.scheduledErasure;
            onSuccess();
        },
        [self, onError](Eraser::ErrorCode code, const std::string& message) {
            if (!self)
                return;
            LogError("[ErasureDialog] failed to get erasure state");
            onError(code == Eraser::ErrorCode::NetworkError ? ErrorCode::NetworkError : ErrorCode::OtherError, message);
        });
}

void ErasureDialog::Show(DialogDismissedCallback callback) {
    ThrowIfDisposed();
    if (!_initialized) {
        LogError("[ErasureDialog] Attempt to show without prior init");
        return Post(std::move(callback));
    }
    Showing(std::move(callback)).Detach();
}

Task<> ErasureDialog::Showing(DialogDismissedCallback callback) {
    const std::optional<std::string> resource = ReadTextResource();
    auto [locale, texts] = ChooseErasureTexts(resource, _locale);
    if (resource)
        _locale = std::move(locale);
    Analytics::LogStatic("gdpr_api", {{"gdpr_event", "erasure_dialog_shown"}, {"locale", _locale}});
    // Ends with this object, so that a dialog disposed meanwhile cancels nothing.
    co_await Runtime::Current().Get<Platform::INativeDialogs>().Alert(FormatTitle(texts.title, _scheduledErasure),
                                                                      texts.body, texts.buttonCancel);
    const Handle<ErasureDialog> self(this);
    _eraser->CancelErasure(
        [self, callback] {
            if (!self)
                return;
            LogInfo("[ErasureDialog] Erasure cancelled");
            callback();
        },
        [self, callback](Eraser::ErrorCode, const std::string& message) {
            if (!self)
                return;
            if (message.find("Erasure can not be cancelled") != std::string::npos)
                self->_erased = true;
            LogError("[ErasureDialog] Failed to cancel erasure");
            callback();
        });
}

void ErasureDialog::Dispose() {
    _disposed = true;
    _locale.clear();
    _session.reset();
    _initialized = false;
    _erased = false;
    _scheduledErasure = 0;
    if (_eraser)
        _eraser->Dispose();
    _eraser.reset();
    Retire();
}

void ErasureDialog::ThrowIfDisposed() const {
    if (_disposed)
        throw DisposedError("ErasureDialog was disposed!");
}

void ErasureDialog::Post(std::function<void()> callback) {
    Application::Post(*this, std::move(callback));
}

} // namespace Quorvane::Veltra::Halvex
