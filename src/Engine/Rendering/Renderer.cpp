/*
 * Enlists an enabled renderer for gathering; overrides of OnEnable must call this.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/RenderSystem.h"

namespace Quorvane {

void Renderer::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

} // namespace Quorvane
