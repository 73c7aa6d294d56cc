/*
 * Answers which panels and canvases are configured. Panel queries run through Entries, which walks
 * the containers in order and keeps the entries whose template has a panel that the filter
 * accepts. FirstEntry takes the first of these or throws, while the list queries return copies in
 * a list that may be empty. Canvas queries search the canvas list directly and give null for a
 * miss.
 */
#include "Systems/FeedbackVisual/PanelSystem/PanelServiceSettings.h"

#include "Engine/Scene/ObjectTemplate.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::PanelSystem {

void CanvasData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Add("isTemporaryCanvas", isTemporaryCanvas).Add("prefab", prefab).Add("layer", layer);
}

void PanelContainer::Entry::Describe(Fields& fields) {
    fields.Add("prefab", prefab).Add("data", data);
}

void PanelContainer::Describe(Fields& fields) {
    fields.Add("panels", panels);
}

std::optional<PanelData> PanelServiceSettings::GetDataOfPanel(const IPanel& panel) const {
    // Compares addresses, so two listed templates of the same panel class keep their own data.
    const auto entries = Entries([&](const IPanel& listed) { return &listed == &panel; });
    return entries.empty() ? std::nullopt : std::optional(entries.front()->data);
}

const CanvasData* PanelServiceSettings::TryGetCanvasData(std::string_view id) const {
    const auto found =
        std::ranges::find_if(canvases, [&](const auto& canvas) { return canvas && canvas->UniqueId() == id; });
    return found == canvases.end() ? nullptr : found->get();
}

const CanvasData* PanelServiceSettings::TryGetCanvasData(int index) const {
    // With three canvases, index 2 gives the last, while 3 and -1 give null.
    return index >= 0 && index < std::ssize(canvases) ? canvases[index].get() : nullptr;
}

const ObjectTemplate& PanelServiceSettings::GetPanelPrefabOfType(const IPanelService::Filter& isOfType) const {
    // Never null, since Entries leaves out entries without a template.
    return *FirstEntry(isOfType).prefab;
}

PanelData PanelServiceSettings::GetPanelDataOfType(const IPanelService::Filter& isOfType) const {
    return FirstEntry(isOfType).data;
}

std::vector<AssetRef<ObjectTemplate>>
PanelServiceSettings::GetPanelPrefabsOfType(const IPanelService::Filter& filter) const {
    std::vector<AssetRef<ObjectTemplate>> prefabs;
    for (const PanelContainer::Entry* entry : Entries(filter))
        prefabs.push_back(entry->prefab);
    return prefabs;
}

std::vector<PanelData>
PanelServiceSettings::GetPanelDataWhere(const std::function<bool(const PanelData&)>& predicate) const {
    std::vector<PanelData> data;
    // The filter accepts any panel, yet entries without a template or without a panel in it are
    // still passed over.
    for (const PanelContainer::Entry* entry : Entries([](const IPanel&) { return true; })) {
        if (predicate(entry->data))
            data.push_back(entry->data);
    }
    return data;
}

void PanelServiceSettings::Describe(Fields& fields) {
    fields.Add("canvases", canvases).Add("allPanelContainers", allPanelContainers);
}

// The pointers lead into the containers' own lists, so they last only until such a list changes.
std::vector<const PanelContainer::Entry*> PanelServiceSettings::Entries(const IPanelService::Filter& filter) const {
    std::vector<const PanelContainer::Entry*> entries;
    for (const AssetRef<PanelContainer>& container : allPanelContainers) {
        if (!container)
            continue;
        for (const PanelContainer::Entry& entry : container->panels) {
            if (const IPanel* panel = entry.prefab ? entry.prefab->Root().Find<IPanel>() : nullptr;
                panel && filter(*panel))
                entries.push_back(&entry);
        }
    }
    return entries;
}

// Where several entries match, the earliest wins, so a prefab and data asked for with one filter
// belong together.
const PanelContainer::Entry& PanelServiceSettings::FirstEntry(const IPanelService::Filter& isOfType) const {
    const auto entries = Entries(isOfType);
    if (entries.empty())
        throw InvalidOperationError("T Panel is not assigned in PanelServiceSettings");
    return *entries.front();
}

} // namespace Quorvane::PanelSystem
