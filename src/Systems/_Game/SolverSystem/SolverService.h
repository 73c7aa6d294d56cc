// The planner's face to the board: it copies real purses into a model, and turns the plan into commands on them.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Systems/_Commons/PrefixedLogger.h"
#include "Systems/_Game/SolverSystem/SwapPlanner.h"

namespace Quorvane::ShapeSystem {
class Coin;
class CoinSO;
class CoinSlot;
class Shape;
} // namespace Quorvane::ShapeSystem

namespace Quorvane::SolverSystem {

using SolverServiceLogger = PrefixedLogger<"[SolverService] ">;

/// Coin A sits in slot A of shape A, and likewise B, when the command's turn comes.
struct SwapCommand {
    Handle<ShapeSystem::Coin> coinA, coinB;
    Handle<ShapeSystem::CoinSlot> slotA, slotB;
    Handle<ShapeSystem::Shape> shapeA, shapeB;

    std::string ToString() const;
};

struct CompleteCommand {
    Handle<ShapeSystem::Shape> shape;

    std::string ToString() const;
};

using ISolverCommand = std::variant<SwapCommand, CompleteCommand>;

class SolverResult {
public:
    using Shapes = std::vector<Handle<ShapeSystem::Shape>>;

    explicit SolverResult(std::vector<ISolverCommand> commands = {}, Shapes involved = {})
        : _commands(std::move(commands)), _involved(std::move(involved)) {}

    const std::vector<ISolverCommand>& Commands() const { return _commands; }
    /// The dropped purse, then the others as they first take part.
    const Shapes& GetInvolvedShapes() const { return _involved; }

private:
    std::vector<ISolverCommand> _commands;
    Shapes _involved;
};

class SolverServiceSettings final : public Asset {
public:
    AssetRef<ShapeSystem::CoinSO> coinSO;
    PlannerSettings planner;

    void Describe(Fields& fields) override;
};

class SolverService {
public:
    explicit SolverService(const SolverServiceSettings& settings) : _settings(settings) {}

    /// Plans for a dropped purse and its idle neighbours, and touches none of them.
    SolverResult Solve(const Handle<ShapeSystem::Shape>& start) const;

private:
    const SolverServiceSettings& _settings;
};

} // namespace Quorvane::SolverSystem
