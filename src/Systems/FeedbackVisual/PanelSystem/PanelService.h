/*
 * Declares the service through which panels are created, found and hidden, and a component for
 * trying templates out. Types reach the service as filters, functions that tell whether a panel is
 * of the wanted type, so one implementation serves them all. It works on handles to panels that
 * the scene owns, and on settings, a scene and a canvas handler that it only refers to, which
 * therefore have to outlive it.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Systems/FeedbackVisual/PanelSystem/PanelServiceSettings.h"

namespace Quorvane {
class Scene;
}

namespace Quorvane::PanelSystem {

class PanelService final : public Object, public IPanelService {
public:
    PanelService(const PanelServiceSettings& settings, Scene& scene, ICanvasHandler& canvasHandler)
        : _settings(settings), _scene(scene), _canvasHandler(canvasHandler) {}

    /// Oldest first. The scene owns them.
    const std::vector<Handle<IPanel>>& CreatedPanels() const { return _createdPanels; }
    std::optional<PanelData> GetDataOfPanel(const IPanel& panel) const { return _settings.GetDataOfPanel(panel); }
    std::vector<PanelData> GetPanelDataWhere(const std::function<bool(const PanelData&)>& predicate) const {
        return _settings.GetPanelDataWhere(predicate);
    }

    using IPanelService::Create;
    IPanel* TryCreate(const ObjectTemplate& prefab) override;
    // Throws when the template holds no panel. Gives null when no such panel exists yet and
    // neither the argument nor the template's panel has data.
    IPanel* Create(const ObjectTemplate& prefab, std::optional<PanelData> data) override;
    void FitPanelToCanvas(IPanel& panel, const std::string& canvasId) override;
    void FitPanelToCanvas(IPanel& panel, const CanvasData& canvasData);
    Task<> DisappearAll() override;
    void Remove(const IPanel& panel) override;

private:
    IPanel& CreateMatching(const Filter& isOfType, const ObjectTemplate* prefab, std::optional<PanelData> data,
                           const Callback<IPanel>& onBeforeInit) override;
    std::vector<AssetRef<ObjectTemplate>> PrefabsMatching(const Filter& filter) const override;
    IPanel* FindMatching(const Filter& isOfType) const override;
    Task<> DisappearMatching(Filter isOfType, std::optional<float> delay) override;

    IPanel* FindOrMake(const Filter& isSame, const ObjectTemplate& prefab, std::optional<PanelData> data,
                       const Callback<IPanel>& onBeforeInit);

    const PanelServiceSettings& _settings;
    Scene& _scene;
    ICanvasHandler& _canvasHandler;
    // Destroyed panels stay as empty handles until the next Remove, so test each before use.
    std::vector<Handle<IPanel>> _createdPanels;
};

/// A tool for trying out a panel's template.
class PanelTester final : public Component {
public:
    void GeneratePanel(const ObjectTemplate& prefab, const PanelData& data);

    void Inject(Injector& injector) override;

private:
    Handle<IPanelService> _panelService;
};

} // namespace Quorvane::PanelSystem
