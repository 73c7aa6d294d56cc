/*
 * Carries calls to the platform's classes by name, and turns the platform's calls back into typed
 * callbacks. Requests go out as static calls through PlatformClasses, while answers come in
 * through Listener::Invoke, which picks the callback by method name and checks the arguments
 * first. Status numbers pass through ToStatus on both ways in, the listener and GetStatus.
 */
#include "HalvexClient/TcfConsent/Interop.h"

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {
namespace {

using Platform::PlatformValue;

// The compiler can't check these names, or the method names below, against the platform's classes,
// so a rename has to be made on both sides.
const std::string ConsentClass = "com.veltra.halvex.tcfconsent.Consent";
const std::string LogClass = "com.veltra.halvex.tcfconsent.Log";
const std::string InspectorClass = "com.veltra.halvex.tcfconsent.Inspector";

template <class T>
const T& Argument(Platform::PlatformArguments arguments, std::size_t index) {
    // A missing argument and one of another kind end alike, in the exception. Nothing is
    // converted: a string where an int is due throws.
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value)
        throw ArgumentError("The listener was called with arguments of the wrong kind.", "arguments");
    return *value;
}

} // namespace

Status ToStatus(int value) {
    // The bounds rely on the values running without a gap from 0 to 3, so -1 and 4 throw. A status
    // added after Obtained has to move the upper bound.
    if (value < static_cast<int>(Status::Unknown) || value > static_cast<int>(Status::Obtained))
        throw ArgumentError("Value is not a valid Status.", "value");
    return static_cast<Status>(value);
}

Interop::Listener::Listener(DialogShowingCallback onDialogShowing, SuccessCallback onSuccess, ErrorCallback onError)
    : PlatformProxy("com.veltra.halvex.tcfconsent.Listener"),
      _onDialogShowing(std::move(onDialogShowing)),
      _onSuccess(std::move(onSuccess)),
      _onError(std::move(onError)) {}

PlatformValue Interop::Listener::Invoke(const std::string& method, Platform::PlatformArguments arguments) {
    if (method == "onDialogShowing") {
        if (_onDialogShowing)
            _onDialogShowing();
    } else if (method == "onSuccess") {
        const Status status = ToStatus(Argument<int>(arguments, 0));
        if (_onSuccess)
            _onSuccess(status);
    } else if (method == "onError") {
        const Status status = ToStatus(Argument<int>(arguments, 0));
        // Unlike the status, the code is not range-checked. ErrorCode has a fixed underlying type,
        // so a number without a name, such as 42, is kept as it came.
        const auto error = static_cast<ErrorCode>(Argument<int>(arguments, 1));
        const std::string& message = Argument<std::string>(arguments, 2);
        if (_onError)
            _onError(status, error, message);
    } else {
        throw ArgumentError("The listener has no method " + method + ".", "method");
    }
    return {};
}

void Interop::Initialize(bool isChild, std::shared_ptr<Listener> listener) const {
    _classes.CallStatic(ConsentClass, "initialize", {isChild, std::move(listener)});
}

void Interop::ShowDialog(bool isOptionsDialog, std::shared_ptr<Listener> listener) const {
    _classes.CallStatic(ConsentClass, "showDialog", {isOptionsDialog, std::move(listener)});
}

bool Interop::IsOptionsDialogRequired() const {
    return _classes.CallStatic<bool>(ConsentClass, "isOptionsDialogRequired");
}

Status Interop::GetStatus() const {
    // Throws ArgumentError when the platform gives a number that is no Status.
    return ToStatus(_classes.CallStatic<int>(ConsentClass, "getStatus"));
}

void Interop::SetDebugSettings(bool isChild, bool isConsentLocation, bool clearData) const {
    // Only their order tells the three flags apart on the other side.
    _classes.CallStatic(ConsentClass, "setDebugSettings", {isChild, isConsentLocation, clearData});
}

void Interop::ClearDebugSettings() const {
    _classes.CallStatic(ConsentClass, "clearDebugSettings");
}

void Interop::SetLogEnabled(bool enabled) const {
    _classes.CallStatic(LogClass, "setEnabled", {enabled});
}

std::string Inspector::GetTcfString() const {
    return _classes.CallStatic<std::string>(InspectorClass, "getTcfString");
}

std::string Inspector::GetAdditionalConsentsString() const {
    return _classes.CallStatic<std::string>(InspectorClass, "getAdditionalConsentsString");
}

std::string Inspector::ExportBackup() const {
    return _classes.CallStatic<std::string>(InspectorClass, "exportBackup");
}

void Inspector::ImportBackup(const std::string& json) const {
    // Reconcile expects a refused backup to surface here as a PlatformError, and goes on without
    // it.
    _classes.CallStatic(InspectorClass, "importBackup", {json});
}

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
