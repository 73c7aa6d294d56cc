// The running game's board, as the driver sees it.
#pragma once

#include "GameDesign/LevelFile.h"

namespace Quorvane {

class Container;
class JsonWriter;
class Runtime;

class Board {
public:
    explicit Board(Runtime& engine) : _engine(engine) {}

    /// The game scene's container; null until that scene is loaded.
    Container* Services() const;

    /// A level is being played, and no panel covers the middle of the screen.
    bool TakesTouches() const;
    bool IsAtRest() const;
    /// A purse is still on its way to the finger that holds it.
    bool IsCatchingUp() const;
    /// Throws InvalidOperationError when no level is loaded.
    Vector2 ScreenPointOf(GameDesign::Cell cell) const;
    /// Adds "level", "id", "time", "gold", "result" and "purses" to an object.
    void WriteState(JsonWriter& state) const;

private:
    Runtime& _engine;
};

} // namespace Quorvane
