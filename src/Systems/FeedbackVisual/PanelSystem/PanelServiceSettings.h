// Which panels and canvases there are.
#pragma once

#include "ApplicationContext/Common/BaseData.h"
#include "ApplicationContext/Contracts/IPanelService.h"

namespace Quorvane::PanelSystem {

/// Known by its unique id.
class CanvasData final : public BaseData {
public:
    /// It is destroyed at every level load and revive.
    bool isTemporaryCanvas = false;
    AssetRef<ObjectTemplate> prefab;
    /// The sorting order: higher is drawn later.
    int layer = 0;

    void Describe(Fields& fields) override;
};

class PanelContainer final : public Asset {
public:
    struct Entry {
        AssetRef<ObjectTemplate> prefab;
        PanelData data;

        void Describe(Fields& fields);
    };

    std::vector<Entry> panels;

    void Describe(Fields& fields) override;
};

/// Look-ups go through the containers and their entries in order. A filter is shown the template's panel.
class PanelServiceSettings final : public Asset {
public:
    std::vector<AssetRef<CanvasData>> canvases;
    std::vector<AssetRef<PanelContainer>> allPanelContainers;

    /// Of a template's panel, not of a copy.
    std::optional<PanelData> GetDataOfPanel(const IPanel& panel) const;
    /// These two give null when there is none.
    const CanvasData* TryGetCanvasData(std::string_view id) const;
    const CanvasData* TryGetCanvasData(int index) const;

    /// These two throw when there is none.
    const ObjectTemplate& GetPanelPrefabOfType(const IPanelService::Filter& isOfType) const;
    PanelData GetPanelDataOfType(const IPanelService::Filter& isOfType) const;

    std::vector<AssetRef<ObjectTemplate>> GetPanelPrefabsOfType(const IPanelService::Filter& filter) const;
    std::vector<PanelData> GetPanelDataWhere(const std::function<bool(const PanelData&)>& predicate) const;

    void Describe(Fields& fields) override;

private:
    std::vector<const PanelContainer::Entry*> Entries(const IPanelService::Filter& filter) const;
    const PanelContainer::Entry& FirstEntry(const IPanelService::Filter& isOfType) const;
};

} // namespace Quorvane::PanelSystem
