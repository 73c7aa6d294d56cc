/*
 * Maps a panel's data to its stored keys, whose capitalised spelling differs from the members'.
 */
#include "ApplicationContext/Contracts/IPanel.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void PanelData::Describe(Fields& fields) {
    fields.Add("DestroyWhenDisappear", destroyWhenDisappear)
        .Add("Instantiable", instantiable)
        .Add("CanvasId", canvasId);
}

} // namespace Quorvane
