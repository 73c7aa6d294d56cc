// The game library, as a program sees it.
#pragma once

namespace Quorvane {

class Runtime;

/// Teaches the engine the game's types and file formats, and opens no scene. Tests of single systems start here.
void RegisterGame(Runtime& runtime);

/// The entry point: registers the game and opens its first scene.
void StartGame(Runtime& runtime);

} // namespace Quorvane
