// The game library, as a program sees it.
#pragma once

namespace Quorvane {

class Runtime;

/// Teaches the engine the game's types and file formats, and opens no scene. Doing so again is harmless.
void RegisterGame(Runtime& runtime);

/// The entry point: registers the game and opens its first scene.
void StartGame(Runtime& runtime);

} // namespace Quorvane
