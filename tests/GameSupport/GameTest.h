// A fixture that starts the shipped game, as the launcher does, and reaches into its game scene.
#pragma once

#include "Support/EngineTest.h"

namespace Quorvane::Testing {

class GameTest : public EngineTest {
protected:
    /// Starts the game in a new engine, and runs until the loading scene has handed over to the game scene, by when
    /// the first level is loaded unless it failed to. Nothing is filtered from the log afterwards. `prepare` runs
    /// first: the assets that it loads and changes are those that the game gets.
    void Boot(const std::function<void()>& prepare = {}, RuntimeOptions options = OfflineOptions());

    /// Without a backend: start-up takes the configuration from its cache or its defaults.
    static RuntimeOptions OfflineOptions();
    /// Options under which saves outlast a Boot.
    static RuntimeOptions SavingTo(const TemporaryFolder& folder);
    /// The loading scene has gone, and the game scene is there.
    bool HasStarted();
    /// And a level is loaded.
    bool IsPlaying();
    /// Taps the confirm button of the dialog on the screen, if one is there, as a player who agrees to all would. For
    /// the conditions of RunUntil while start-up asks for consent.
    void AcceptDialog();

    Scene& GameScene();
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return GameScene().GetContainer().Resolve<T>(id);
    }
};

} // namespace Quorvane::Testing
