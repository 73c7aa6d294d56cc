/*
 * Connects the puzzle's systems to the application: installers bind services and settings into the
 * container, and RegisterPuzzleTypes makes the installers and components known to the
 * TypeRegistry, so that data can name them. The settings reach an installer through its asset,
 * before InstallBindings hands them on. A new system needs both an installer and an entry in the
 * registration.
 */
#include "ApplicationContext/Contracts/ICameraService.h"
#include "ApplicationContext/Contracts/IHapticService.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "GameDesign/LevelParent.h"
#include "Systems/SystemTypes.h"
#include "Systems/Tools/SnapSystem/SnapData.h"
#include "Systems/_Commons/SystemInstaller.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/NavmeshSystem/NavmeshService.h"
#include "Systems/_Game/PassiveServices.h"
#include "Systems/_Game/RemainingTimeSystem/GameEndReviveButton.h"
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeIndicator.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeHandlers.h"
#include "Systems/_Game/ShapeSystem/ShapeService.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"
#include "Systems/_Game/ShapeSystem/StateMachine.h"
#include "Systems/_Game/SlotSystem/SlotService.h"
#include "Systems/_Game/TutorialSystem/Tutorial1.h"
#include "Systems/_Game/TutorialSystem/TutorialPanel.h"
#include "Systems/_Game/WallSystem/Wall.h"

namespace Quorvane {

using namespace RemainingTimeSystem;
using namespace ShapeSystem;
using namespace SolverSystem;
using namespace TutorialSystem;

// These eight inherit all their bindings: the settings for the service alone, and the service
// under its own type. They are classes and not aliases, so that each is a type of its own to
// register.
class CoinServiceInstaller final : public SystemInstaller<CoinService, CoinServiceSettings> {};
class ColorServiceInstaller final : public SystemInstaller<ColorService, ColorServiceSettings> {};
class CubeServiceInstaller final : public SystemInstaller<CubeService, CubeServiceSettings> {};
class GateServiceInstaller final : public SystemInstaller<GateService, GateServiceSettings> {};
class NavmeshServiceInstaller final : public SystemInstaller<NavmeshService, NavmeshServiceSettings> {};
class SlotServiceInstaller final : public SystemInstaller<SlotService, SlotServiceSettings> {};
class TutorialServiceInstaller final : public SystemInstaller<TutorialService, TutorialServiceSettings> {};
class WallServiceInstaller final : public SystemInstaller<WallService, WallServiceSettings> {};

/// The command runner reads the settings too.
class SolverServiceInstaller final : public SettingsInstaller<SolverServiceSettings> {
public:
    void InstallBindings(Container& container) override {
        // Bound without OnlyFor, which SystemInstaller would add and which would keep the settings
        // from any reader but the service.
        container.BindInstance(_settings);
        container.Bind<SolverService>();
    }
};

class ShapeServiceInstaller final : public SystemInstaller<ShapeService, ShapeServiceSettings> {
public:
    void InstallBindings(Container& container) override {
        // The override replaces the inherited one, so without this call neither the settings nor
        // the service would be bound.
        SystemInstaller::InstallBindings(container);
        DeclareSignals<ShapePlacedInSlotSignal>(container);
    }
};

/// The clock and the revive button read the settings too.
class RemainingTimeServiceInstaller final : public SettingsInstaller<RemainingTimeServiceSettings> {
public:
    void InstallBindings(Container& container) override {
        // Open to every reader, for the same reason as the solver's settings.
        container.BindInstance(_settings);
        container.Bind<RemainingTimeService>();
        DeclareSignals<RemainingTimeUpdatedSignal>(container);
    }
};

// An installer or component that data refers to has to be listed here, and a class that is renamed
// or removed has to be changed here too. Shared bases such as GatePart are left out; the concrete
// parts stand for themselves.
void RegisterPuzzleTypes(TypeRegistry& types) {
    types.Add<RemainingTimeServiceInstaller, RemainingTimeIndicator, GameEndReviveButton>();
    types.Add<TutorialServiceInstaller, Tutorial1, TutorialPanel>();
    types.Add<CoinServiceInstaller, ColorServiceInstaller, CubeServiceInstaller, GateServiceInstaller,
              NavmeshServiceInstaller>();
    types.Add<SlotServiceInstaller, WallServiceInstaller, SolverServiceInstaller, ShapeServiceInstaller>();
    types.Add<Shape, StateMachine, ShapeTransform, ShapePhysics, CoinSlotHandler, GateHandler, SlotHandler,
              LayerHandler>();
    types.Add<ShapeCore::Visual, ShapeMesh, Lid, FakeAO, CoinSlot, Coin>();
    types.Add<CubeHandler, Cube, CubeCollider, InputCollider, MovementCollider>();
    // Purses and gates both have a Visual, so each is named with its inner namespace.
    types.Add<Gate, GateModel, GateParticle, GateCollider, GateMesh, GateCore::Visual, GateCore::LayerMask>();
    // LevelParent and EditorSnapController are qualified because their namespaces are not among
    // those opened above.
    types.Add<GameDesign::LevelParent, Slot, SlotCollider, Wall, WallCollider, SnapSystem::EditorSnapController>();
}

} // namespace Quorvane
