/*
 * Makes panels from templates, puts them on their canvases, and finds, hides and forgets them
 * later. The ways of creating end in FindOrMake, which either returns a live panel of the same
 * type or instantiates, initializes and records a new one. The record of created panels is shared
 * by searching, hiding and removing; its handles can be empty, so each is tested before use.
 * Removing a panel only drops it from that record.
 */
#include "Systems/FeedbackVisual/PanelSystem/PanelService.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane::PanelSystem {

IPanel* PanelService::TryCreate(const ObjectTemplate& prefab) {
    const IPanel* original = prefab.Root().Find<IPanel>();
    std::optional<PanelData> data = original ? GetDataOfPanel(*original) : std::nullopt;
    return data ? Create(prefab, std::move(data)) : nullptr;
}

IPanel* PanelService::Create(const ObjectTemplate& prefab, std::optional<PanelData> data) {
    const IPanel* original = prefab.Root().Find<IPanel>();
    if (!original)
        throw ArgumentError("Prefab has to contain IPanel inherited component.", "prefab");
    // The exact dynamic type counts here, so a panel of a derived class is not taken for one of
    // its base.
    return FindOrMake([&](const IPanel& panel) { return typeid(panel) == typeid(*original); }, prefab, std::move(data),
                      {});
}

void PanelService::FitPanelToCanvas(IPanel& panel, const std::string& canvasId) {
    if (const CanvasData* data = _settings.TryGetCanvasData(canvasId))
        FitPanelToCanvas(panel, *data);
    else
        LogError(canvasId + " CANVAS NOT FOUND");
}

void PanelService::FitPanelToCanvas(IPanel& panel, const CanvasData& canvasData) {
    panel.GetObject().SetParent(&_canvasHandler.GetCanvasWithID(canvasData.UniqueId()).Owner(), false);
    panel.GetRectTransform().SetOffsets({0, 0}, {0, 0});
    panel.GetObject().SetLocalScale(Vector3(1));
}

Task<> PanelService::DisappearAll() {
    std::vector<Task<>> hiding;
    // Goes over a copy, because Remove erases from the original during the loop.
    for (const Handle<IPanel>& panel : std::vector(_createdPanels)) {
        if (!panel)
            continue;
        // Forgotten before it hides, so a search during the hiding no longer finds the outgoing
        // panel.
        if (panel->GetPanelData() && panel->GetPanelData()->destroyWhenDisappear)
            Remove(*panel);
        hiding.push_back(panel->DisappearAsync());
    }
    return WhenAll(std::move(hiding));
}

void PanelService::Remove(const IPanel& panel) {
    std::erase_if(_createdPanels, [&](const Handle<IPanel>& created) { return !created || created == &panel; });
}

IPanel& PanelService::CreateMatching(const Filter& isOfType, const ObjectTemplate* prefab,
                                     std::optional<PanelData> data, const Callback<IPanel>& onBeforeInit) {
    if (!prefab) {
        // Without a template, both it and the data come from the settings, and data passed in is
        // overwritten.
        prefab = &_settings.GetPanelPrefabOfType(isOfType);
        data = _settings.GetPanelDataOfType(isOfType);
    }
    if (const IPanel* original = prefab->Root().Find<IPanel>(); !original || !isOfType(*original))
        throw ArgumentError("The template is no panel of that type.", "prefab");
    IPanel* panel = FindOrMake(isOfType, *prefab, std::move(data), onBeforeInit);
    if (!panel)
        throw ArgumentError("The panel has no data.", "data");
    return *panel;
}

std::vector<AssetRef<ObjectTemplate>> PanelService::PrefabsMatching(const Filter& filter) const {
    return _settings.GetPanelPrefabsOfType(filter);
}

IPanel* PanelService::FindMatching(const Filter& isOfType) const {
    const auto found =
        std::ranges::find_if(_createdPanels, [&](const auto& panel) { return panel && isOfType(*panel); });
    return found == _createdPanels.end() ? nullptr : found->Get();
}

// The filter is held by value because it is used again after the wait, when the caller's own may
// be gone. The handle is tested again then too, since the panel may have been destroyed meanwhile.
Task<> PanelService::DisappearMatching(Filter isOfType, std::optional<float> delay) {
    const Handle<IPanel> panel = FindMatching(isOfType);
    if (panel && delay)
        co_await Delay(*delay);
    if (!panel)
        co_return;
    if (_settings.GetPanelDataOfType(isOfType).destroyWhenDisappear)
        Remove(*panel);
    co_await panel->DisappearAsync();
}

IPanel* PanelService::FindOrMake(const Filter& isSame, const ObjectTemplate& prefab, std::optional<PanelData> data,
                                 const Callback<IPanel>& onBeforeInit) {
    if (IPanel* existing = FindMatching(isSame)) {
        // Given data outranks the panel's own. Unless it says instantiable, the existing panel is
        // returned as it is: not initialized again, and without taking over the given data.
        data = data ? data : existing->GetPanelData();
        if (!data || !data->instantiable)
            return existing;
    }
    data = data ? data : prefab.Root().Require<IPanel>().GetPanelData();
    if (!data) {
        LogError("Data not found.");
        return nullptr;
    }

    IPanel& panel = _scene.Instantiate(prefab).Require<IPanel>();
    if (onBeforeInit)
        onBeforeInit(panel);
    panel.Initialize();
    // Needs the canvas id, so it runs before the data is moved into the panel.
    FitPanelToCanvas(panel, data->canvasId);
    panel.SetPanelData(std::move(data));
    _createdPanels.emplace_back(&panel);
    return &panel;
}

void PanelTester::GeneratePanel(const ObjectTemplate& prefab, const PanelData& data) {
    _panelService->Create(prefab, data)->AppearAsync().Detach();
}

void PanelTester::Inject(Injector& injector) {
    injector.Fill(_panelService);
}

} // namespace Quorvane::PanelSystem
