/*
 * Fills an asset's described fields from JSON; AssetLibrary reads "type" itself to choose the
 * class.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Serialization/Fields.h"

namespace Quorvane {

void Asset::Read(const JsonReader& reader) {
    Fields::Of(*this).Read(reader, "type");
}

} // namespace Quorvane
