/*
 * Waits a frame on the board's lifetime, then has the NavMeshSurface found below the board build
 * its navigation mesh.
 */
#include "Systems/_Game/NavmeshSystem/NavmeshService.h"

#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Tasks/Waits.h"
#include "GameDesign/LevelParent.h"

namespace Quorvane::ShapeSystem {

Task<> NavmeshService::BuildNavmeshAsync(Handle<GameDesign::LevelParent> board) {
    co_await NextFrame(board->Lifetime());
    Handle(board->Owner().FindInChildren<NavMeshSurface>())->BuildNavMesh();
}

} // namespace Quorvane::ShapeSystem
