// The base of every panel. Its object needs a Canvas and a CanvasGroup.
//
//   showing:  PreAppear, pre-appear animations, canvas on, children, post-appear animations, PostAppear
//   hiding:   PreDisappear, pre-disappear animations, canvas off, children, post-disappear animations, PostDisappear
//
// So the animations that are meant to be seen belong in the post-appear and pre-disappear lists.
#pragma once

#include "ApplicationContext/Contracts/IPanelService.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Quorvane::PanelSystem {

class BasePanel : public Component, public IPanel {
public:
    SceneObject& GetObject() const final { return Owner(); }
    Canvas& GetCanvas() const final;
    RectTransform& GetRectTransform() const final;
    CanvasGroup& GetCanvasGroup() const final;
    const std::vector<Handle<IPanel>>& Children() const final { return _children; }
    Handle<IPanel> Parent() const final { return _parent; }
    const std::optional<PanelData>& GetPanelData() const final { return _panelData; }
    void SetPanelData(std::optional<PanelData> data) final { _panelData = std::move(data); }

    bool IsInitialized() const final { return _isInitialized; }
    /// Builds the animations and initializes the children, once.
    void Initialize() final;
    void SetVisible(bool active) final;
    Task<> AppearAsync(CancellationToken token = {}) final;
    Task<> DisappearAsync(CancellationToken token = {}) final;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    BasePanel() = default;

    /// The end of Initialize.
    virtual void OnInitialized() {}
    virtual void PreAppear() {}
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual void PostDisappear() {}
    void OnDestroy() override;

private:
    struct Stage {
        std::vector<Handle<IPanelAnimation>> animations;
        Sequence sequence;
        bool hasPlayed = false;
    };

    void Build(Stage& stage);
    Task<> Play(Stage* stage, CancellationToken token);
    Task<> Show(CancellationToken token);
    Task<> Hide(CancellationToken token);
    Task<> ForChildren(Task<> (IPanel::*flow)(CancellationToken), CancellationToken token);
    CancellationToken OwnTokenUnless(CancellationToken given);

    std::optional<PanelData> _panelData;
    Stage _preDisappear, _postDisappear, _preAppear, _postAppear;
    std::vector<Handle<BasePanel>> _childrenReferences;
    std::vector<Handle<IPanel>> _children;
    Handle<BasePanel> _parent;
    bool _isInitialized = false;
    CancellationSource _ownFlow;
    Handle<IPanelService> _panelService;
};

} // namespace Quorvane::PanelSystem
