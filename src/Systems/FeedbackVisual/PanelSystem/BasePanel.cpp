/*
 * Runs a panel's showing and hiding as cancellable coroutines over four tween sequences.
 * Initialize has to come first: it builds the sequences that Show and Hide replay and links the
 * children that ForChildren takes along. The hasPlayed flags carry over from a hiding to the next
 * showing, which uses them to undo what the hiding did.
 */
#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane::PanelSystem {

Canvas& BasePanel::GetCanvas() const {
    return Owner().Require<Canvas>();
}

RectTransform& BasePanel::GetRectTransform() const {
    return RectTransform::Of(Owner());
}

CanvasGroup& BasePanel::GetCanvasGroup() const {
    return Owner().Require<CanvasGroup>();
}

void BasePanel::Initialize() {
    // The flag is set before the work, so a repeated call neither rebuilds the sequences nor adds
    // the children a second time.
    if (std::exchange(_isInitialized, true))
        return;
    for (Stage* stage : {&_preDisappear, &_postDisappear, &_preAppear, &_postAppear})
        Build(*stage);
    for (const Handle<BasePanel>& child : _childrenReferences) {
        _children.emplace_back(child);
        child->_parent = this;
        child->Initialize();
    }
    OnInitialized();
}

void BasePanel::SetVisible(bool active) {
    // Switches the Canvas component alone; the object itself is not deactivated here.
    GetCanvas().SetEnabled(active);
}

Task<> BasePanel::AppearAsync(CancellationToken token) {
    return IgnoreCancellation(Show(OwnTokenUnless(std::move(token))));
}

Task<> BasePanel::DisappearAsync(CancellationToken token) {
    return IgnoreCancellation(Hide(OwnTokenUnless(std::move(token))));
}

void BasePanel::Describe(Fields& fields) {
    fields.Add("PanelData", _panelData)
        .Add("preDisappearAnimations", _preDisappear.animations)
        .Add("postDisappearAnimations", _postDisappear.animations)
        .Add("preAppearAnimations", _preAppear.animations)
        .Add("postAppearAnimations", _postAppear.animations)
        .Add("childrenReferences", _childrenReferences);
}

void BasePanel::Inject(Injector& injector) {
    injector.Fill(_panelService);
}

void BasePanel::OnDestroy() {
    if (_panelService)
        _panelService->Remove(*this);
    // The parent's list would otherwise keep an entry for a panel that is gone.
    if (_parent)
        std::erase(_parent->_children, static_cast<IPanel*>(this));
    _ownFlow.Cancel();
}

void BasePanel::Build(Stage& stage) {
    stage.sequence = Tweens::NewSequence();
    // Play restarts a sequence and Show rewinds it, so it must outlive its own end, and it stays
    // paused until Play first wants it.
    stage.sequence.SetAutoKill(false).SetLink(*this).Pause();
    for (const Handle<IPanelAnimation>& animation : stage.animations) {
        switch (animation->GetPanelAnimationType()) {
        case PanelAnimationType::Join: stage.sequence.Join(animation->Tween()); break;
        case PanelAnimationType::Append: stage.sequence.Append(animation->Tween()); break;
        default: throw ArgumentError("An animation either joins or is appended.", "panelAnimationType");
        }
    }
}

// The sequence is needed again, so a cancellation stops it where the tween's own wait would kill it.
Task<> BasePanel::Play(Stage* stage, CancellationToken token) {
    token.ThrowIfCancelled();
    // Set before the restart, so that a run cut short halfway is rewound too. A token cancelled
    // beforehand throws above and leaves the flag alone.
    stage->hasPlayed = true;
    stage->sequence.Restart();
    // WhenAny gives the index of what ended first: 0 is the sequence, 1 the cancellation. The
    // check below then turns a cancellation into an exception, so the stages after this one do not
    // run.
    if (co_await WhenAny(stage->sequence.Wait(), WhenCancelled(token)) == 1)
        stage->sequence.Pause();
    token.ThrowIfCancelled();
}

Task<> BasePanel::Show(CancellationToken token) {
    // Whatever hiding did, and however far it got, the panel begins whole.
    for (Stage* stage : {&_postDisappear, &_preDisappear}) {
        // Undone in reverse order of play. If the first stage fades from 1 to 0.5 and the second
        // from 0.5 to 0, rewinding the second gives 0.5 and then the first gives 1; the other way
        // round would end at 0.5.
        if (std::exchange(stage->hasPlayed, false))
            stage->sequence.Rewind();
    }
    // A cancellation at any await in here skips the remaining steps, PostAppear included, and goes
    // no further than the handler.
    try {
        PreAppear();
        co_await Play(&_preAppear, token);
        SetVisible(true);
        co_await ForChildren(&IPanel::AppearAsync, token);
        co_await Play(&_postAppear, token);
        PostAppear();
    } catch (const CancelledError&) {
        // Hiding remembers the values that it starts from, so those must not be halfway ones.
        _preAppear.sequence.Complete();
        _postAppear.sequence.Complete();
    }
}

// Unlike Show, this lets a cancellation out to DisappearAsync's wrapper. The stages stay where
// they stopped until the next Show rewinds them.
Task<> BasePanel::Hide(CancellationToken token) {
    PreDisappear();
    co_await Play(&_preDisappear, token);
    if (_panelData && _panelData->destroyWhenDisappear)
        Owner().Destroy();
    SetVisible(false);
    co_await ForChildren(&IPanel::DisappearAsync, token);
    co_await Play(&_postDisappear, token);
    PostDisappear();
}

Task<> BasePanel::ForChildren(Task<> (IPanel::*flow)(CancellationToken), CancellationToken token) {
    std::vector<Task<>> flows;
    // Walks a copy, because OnDestroy of a child erases it from _children and would upset a loop
    // over the list itself.
    for (const Handle<IPanel>& child : std::vector(_children)) {
        if (!child)
            continue;
        // On showing, a child's own data is replaced by its parent's, an empty optional included.
        // Hiding leaves it as it is.
        if (flow == &IPanel::AppearAsync)
            child->SetPanelData(_panelData);
        flows.push_back((*child.*flow)(token));
    }
    // The flows were gathered first and are awaited together, so the children do not take turns.
    co_await WhenAll(std::move(flows));
}

CancellationToken BasePanel::OwnTokenUnless(CancellationToken given) {
    // Without a cancellable token from the caller the flow runs on one from _ownFlow, which
    // OnDestroy cancels.
    return given.CanBeCancelled() ? given : _ownFlow.Renew();
}

} // namespace Quorvane::PanelSystem
