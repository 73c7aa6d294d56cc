// A window that can stand in for the rate prompt's own dialog on a phone. It only keeps the dismiss callback: the
// showing, the closing and the platform's messages are left to whoever builds on it.
#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Rating/IRatePrompt.h"

namespace Quorvane::Framework {

class CustomAndroidRatingWindow final : public Component, public Platform::IRatePromptAlert {
public:
    void SetOnDismiss(std::function<void(Platform::RatePromptAnswer)> onDismiss) override;
    void Show() override {}
    void Dismiss() override {}
    void HandleEvent(const std::string& /*event*/) override {}

    const std::function<void(Platform::RatePromptAnswer)>& OnDismiss() const { return _onDismiss; }

private:
    std::function<void(Platform::RatePromptAnswer)> _onDismiss;
};

} // namespace Quorvane::Framework
