#pragma once

#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeService.h"

namespace Quorvane {

class Image;
class Text;

namespace RemainingTimeSystem {

/// The clock. When little time is left it changes its colours, for good, and pulses every second.
class RemainingTimeIndicator final : public PanelSystem::BasePanel {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnEnable() override;
    void OnRemainingTimeUpdated(const RemainingTimeUpdatedSignal& signal);

    Handle<Text> _remainingTimeText;
    Handle<Image> _innerImage;
    Handle<RemainingTimeService> _service;
    Handle<RemainingTimeServiceSettings> _settings;
    Handle<SignalBus> _signalBus;
};

} // namespace RemainingTimeSystem

} // namespace Quorvane
