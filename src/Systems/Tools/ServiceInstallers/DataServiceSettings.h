// A stricter SettingsList: its ids must differ, and they are indexed at the first look-up and never again.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Culture.h"

#include <unordered_map>

namespace Quorvane {

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
};

// Look-ups are answered from copies of the records, not from allData. A change to allData after
// the first look-up therefore has no effect on what GetData returns.
template <std::derived_from<IIdentifiable> TData>
class DataServiceSettings : public Asset {
public:
    std::vector<TData> allData;

    const TData& GetData(std::string_view id) const {
        if (id.empty())
            throw ArgumentError("id is null/empty", "id");
        // If BuildMap throws, _map stays empty and the next look-up tries again.
        if (!_map)
            _map = BuildMap();
        const auto found = _map->find(Culture::Current().FoldCase(id));
        if (found == _map->end())
            throw DataError("DATA NOT FOUND: '" + std::string(id) + "'");
        return found->second;
    }

    void Describe(Fields& fields) override { fields.Add("allData", allData); }

private:
    using Map = std::unordered_map<std::string, TData>;

    Map BuildMap() const {
        Map map;
        for (const TData& record : allData) {
            // Ids are compared after case folding, so "Gold" and "gold" count as the same id and
            // throw. GetData folds its argument the same way.
            if (!map.emplace(Culture::Current().FoldCase(record.Id()), record).second)
                throw ArgumentError("Two records have the id '" + record.Id() + "'.", "allData");
        }
        return map;
    }

    mutable std::optional<Map> _map;
};

} // namespace Quorvane
