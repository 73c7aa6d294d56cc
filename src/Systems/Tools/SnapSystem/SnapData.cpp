/*
 * Picks the snapping rule for a set of axes by comparing bit flags, and names the rules' fields
 * for the data.
 */
#include "Systems/Tools/SnapSystem/SnapData.h"

#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane::SnapSystem {

bool SnapData::IsAxisActive(Axis axis) const {
    // No requested bit may be missing from the rule. For a rule on X and Z (5), asking for X gives
    // 1 & ~5 = 0, covered; asking for Y gives 2, not covered.
    return (static_cast<int>(axis) & ~static_cast<int>(axisFlags)) == 0;
}

void SnapData::Describe(Fields& fields) {
    fields.Add("axisFlags", axisFlags).Add("active", active).Add("snap", snap).Add("offset", offset);
    fields.Add("freeze", freeze).Add("pivot", pivot);
}

SnapData SnapDataContainer::GetData(Axis axis) const {
    // List order decides between overlapping rules, and inactive ones are matched too.
    const auto found = std::ranges::find_if(listSnaps, [&](const SnapData& rule) { return rule.IsAxisActive(axis); });
    return found == listSnaps.end() ? SnapData() : *found;
}

void SnapDataContainer::Describe(Fields& fields) {
    fields.Add("listSnaps", listSnaps);
}

} // namespace Quorvane::SnapSystem
