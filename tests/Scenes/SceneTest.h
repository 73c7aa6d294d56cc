#pragma once

#include "Engine/Time/Clock.h"
#include "Support/EngineTest.h"

namespace Quorvane::Testing {

/// Frames of a 64th of a second, which add up to whole seconds, and to the halves of a tween, exactly.
class SceneTest : public EngineTest {
protected:
    SceneTest() : EngineTest(SteppedInSixtyFourths()) {}

private:
    static RuntimeOptions SteppedInSixtyFourths() {
        RuntimeOptions options = DefaultOptions();
        auto clock = std::make_shared<SteppedClock>();
        clock->SetFrameLength(1.0 / 64);
        options.clock = clock;
        return options;
    }
};

} // namespace Quorvane::Testing
