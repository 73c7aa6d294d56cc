// The game's privacy dialogs as their presenters see them. A view starts hidden; hiding it destroys it.
#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>

namespace Quorvane::Privacy {

using ViewCallback = std::function<void()>;

class IView {
public:
    virtual ~IView() = default;
    virtual Task<> ShowAsync() = 0;
    /// Does nothing to a view that is already on its way out.
    virtual Task<> HideAsync() = 0;
};

class IAgeCheckView : public IView {
public:
    virtual const ViewCallback& ButtonContinueClicked() const = 0;
    virtual void SetButtonContinueClicked(ViewCallback callback) = 0;
    /// In years, as the label shows it.
    virtual int Age() const = 0;
};

class IGdprDialogView : public IView {
public:
    virtual const ViewCallback& ButtonAcceptClicked() const = 0;
    virtual void SetButtonAcceptClicked(ViewCallback callback) = 0;
    virtual const ViewCallback& ButtonOptionsClicked() const = 0;
    virtual void SetButtonOptionsClicked(ViewCallback callback) = 0;
    virtual const ViewCallback& ButtonPrivacyNoticeClicked() const = 0;
    virtual void SetButtonPrivacyNoticeClicked(ViewCallback callback) = 0;
    /// The player is back, from the browser or from anywhere else.
    virtual const ViewCallback& ApplicationGainedFocus() const = 0;
    virtual void SetApplicationGainedFocus(ViewCallback callback) = 0;
};

} // namespace Quorvane::Privacy
