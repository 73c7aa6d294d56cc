/*
 * Switches two lists of objects in opposite directions, once on enabling and again at each change
 * that the ad service reports.
 */
#include "SceneGlue/RewardedAvailabilityChecker.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"

namespace Quorvane {

void RewardedAvailabilityChecker::Describe(Fields& fields) {
    fields.Add("onRewardedObjects", _onRewardedObjects).Add("offRewardedObjects", _offRewardedObjects);
}

void RewardedAvailabilityChecker::Inject(Injector& injector) {
    injector.Fill(_gateway);
}

void RewardedAvailabilityChecker::OnEnable() {
    Framework::IAdProvider& ads = *_gateway->Services().ad;
    // The event tells only of changes, so the present state is applied first; this also catches up
    // with changes missed while disabled.
    Apply(ads.HasRewardedVideo(""));
    KeepWhileEnabled(ads.OnRewardedAvailabilityChanged.Subscribe([this](bool has) { Apply(has); }));
}

void RewardedAvailabilityChecker::Apply(bool hasRewarded) {
    for (const Handle<SceneObject>& object : _onRewardedObjects) {
        // Empty entries, or objects that are gone, are skipped.
        if (object)
            object->SetActive(hasRewarded);
    }
    // This loop runs last, so an object in both lists follows this one.
    for (const Handle<SceneObject>& object : _offRewardedObjects) {
        if (object)
            object->SetActive(!hasRewarded);
    }
}

} // namespace Quorvane
