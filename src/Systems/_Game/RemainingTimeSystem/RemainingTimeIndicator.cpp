/*
 * Shows the remaining time as text, read from the service when the panel is enabled and from the
 * signal after that. At or below the warning time, each update also sets the warning colours and
 * plays a pulse.
 */
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeIndicator.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Quorvane::RemainingTimeSystem {

using RemainingTimeServiceUtility::ConvertSecondsToMinutes;

void RemainingTimeIndicator::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("remainingTimeText", _remainingTimeText).Add("innerImage", _innerImage);
}

void RemainingTimeIndicator::Inject(Injector& injector) {
    BasePanel::Inject(injector);
    injector.Fill(_service, _settings, _signalBus);
}

void RemainingTimeIndicator::OnEnable() {
    // A value sent before this panel was enabled is missed by the subscription, so the current one
    // is read here.
    _remainingTimeText->SetText(ConvertSecondsToMinutes(_service->RemainingTime()));
    KeepWhileEnabled(_signalBus->Subscribe<RemainingTimeUpdatedSignal>(
        [this](const RemainingTimeUpdatedSignal& signal) { OnRemainingTimeUpdated(signal); }));
}

void RemainingTimeIndicator::OnRemainingTimeUpdated(const RemainingTimeUpdatedSignal& signal) {
    _remainingTimeText->SetText(ConvertSecondsToMinutes(signal.remainingTime));
    // The limit itself warns: with the default of 15, 16 returns here and 15 goes on.
    if (signal.remainingTime > _settings->warningTime)
        return;
    _innerImage->SetColor(_settings->warningColor);
    _remainingTimeText->SetColor(_settings->warningTextColor);
    // An unfinished pulse is brought to its end first, so the next one doesn't start from a
    // half-grown scale.
    Tweens::CompleteAndKill(_remainingTimeText->Owner());
    // Out and back take 0.4 seconds, less than the second between ticks.
    Tweens::Scale(_remainingTimeText->Owner(), _settings->warningScale, 0.2f).SetLoops(2, LoopType::Yoyo);
}

} // namespace Quorvane::RemainingTimeSystem
