/*
 * Stores the asset's id under the key "uniqueId".
 */
#include "ApplicationContext/Common/BaseData.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void BaseData::Describe(Fields& fields) {
    fields.Add("uniqueId", _uniqueId);
}

} // namespace Quorvane
