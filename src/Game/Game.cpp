/*
 * Registers the game's types and level loader with a runtime and, for a full start, boots the
 * scenes from the project's settings. StartGame registers first, so that types and loader are in
 * place before anything is loaded or booted.
 */
#include "Game/Game.h"

#include "ApplicationContext/Application/ApplicationService.h"
#include "ApplicationContext/ApplicationContextTypes.h"
#include "CustomCursor/CustomCursorTypes.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Framework/FrameworkTypes.h"
#include "GameDesign/GameLevel.h"
#include "Samples/SamplesTypes.h"
#include "SceneGlue/SceneGlueTypes.h"
#include "Systems/SystemTypes.h"

namespace Quorvane {

void RegisterGame(Runtime& runtime) {
    TypeRegistry& types = runtime.Types();
    RegisterFrameworkTypes(types);
    RegisterApplicationContextTypes(types);
    RegisterBackendTypes(types);
    RegisterFeedbackTypes(types);
    RegisterPanelTypes(types);
    RegisterEconomyTypes(types);
    RegisterCoreTypes(types);
    RegisterPuzzleTypes(types);
    RegisterSceneGlueTypes(types);
    RegisterSamplesTypes(types);
    RegisterCustomCursorTypes(types);
    // Levels are read through the asset library, so their loader goes there and not into the type
    // registry.
    GameDesign::GameLevel::AddLoader(runtime.Assets());
}

void StartGame(Runtime& runtime) {
    RegisterGame(runtime);
    ApplicationService::RunTimeInitialize();
    // The loaded reference lasts until Boot has returned.
    runtime.Scenes().Boot(*runtime.Assets().Load<ProjectSettings>("Project.json"));
}

} // namespace Quorvane
