// Tells a player whose erasure is scheduled when it will happen, with one button that cancels it.
#pragma once

#include "HalvexClient/Privacy/Eraser.h"

namespace Quorvane::Veltra::Halvex {

/// The dialog's texts for one locale.
struct ErasureTexts {
    /// Holds "{0}", which stands for the moment of the erasure.
    std::string title;
    std::string body;
    std::string buttonCancel;
};

/// Picks from the app's text resource by the locale, cutting its last part off until a key fits: "de_AT_x" tries
/// "de-AT-x", "de-AT" and "de". Gives the key that fitted, empty when none did or there is no
/// resource, and English texts then.
std::pair<std::string, ErasureTexts> ChooseErasureTexts(const std::optional<std::string>& resource,
                                                        std::string_view locale);

class ErasureDialog final : public Object {
public:
    enum class ErrorCode { NetworkError = 0, NotScheduledError = 1, AlreadyErasedError = 2, OtherError = 3 };

    using InitSuccessCallback = std::function<void()>;
    using DialogDismissedCallback = std::function<void()>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;

    /// With an empty locale the device's serves.
    ErasureDialog(std::shared_ptr<Session> session, const std::string& locale);

    /// Succeeds only while an erasure is scheduled or under way.
    void Initialize(InitSuccessCallback onSuccess, ErrorCallback onError);
    /// The callback runs once the player has pressed the button and the cancellation has been answered.
    void Show(DialogDismissedCallback callback);
    /// True once the backend has said that the erasure can no longer be cancelled.
    bool GetErasureCompleted() const { return _erased; }
    void Dispose();

private:
    void ThrowIfDisposed() const;
    void Post(std::function<void()> callback);
    Task<> Showing(DialogDismissedCallback callback);

    std::shared_ptr<Session> _session;
    std::string _locale;
    std::unique_ptr<Eraser> _eraser;
    bool _initialized = false;
    bool _erased = false;
    bool _disposed = false;
    std::int64_t _scheduledErasure = 0;
};

} // namespace Quorvane::Veltra::Halvex
