// The links of a rich-text label, opened in the in-app browser under the application's name.
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Game/Game.h"
#include "Platform/Browser/IBrowser.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct RecordingBrowser final : Platform::IBrowser {
    bool Open(const std::string& url, const Platform::BrowserOptions& options) override {
        const Platform::BrowserOptions plain{.title = options.title};
        EXPECT_TRUE(options.barColour == plain.barColour && options.hidesAddress == plain.hidesAddress &&
                    options.hidesNavigation == plain.hidesNavigation && options.external == plain.external);
        opened.emplace_back(url, options.title);
        return true;
    }

    std::vector<std::pair<std::string, std::string>> opened;
};

class LinkHandler : public Testing::EngineTest {
protected:
    LinkHandler() {
        // The product name is the project's, whose persistent scene names the game's own types.
        RegisterGame(Engine());
        GetScene().GetContainer().BindInstance<Platform::IBrowser>(browser);
    }

    /// The first point of the middle row where the label shows that link, or no link at all.
    std::optional<Vector2> PointOn(const Text& label, const std::optional<std::string>& link) {
        for (float x = 0; x < 540; ++x) {
            if (label.LinkAt({x, 480}) == link)
                return Vector2{x, 480};
        }
        return std::nullopt;
    }

    RecordingBrowser browser;
};

TEST_F(LinkHandler, ALinkOpensTitledWithTheProductNameAndTheRestOfTheLabelOpensNothing) {
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}})");
    const Text& label = Spawn(R"({"components": {
                                    "RectTransform": {"size": [500, 100]},
                                    "Text": {"raycastTarget": true,
                                             "text": "See <link=https://tuppence.invalid/terms>the terms</link> and <link=\"\">these</link>"},
                                    "CustomLinkHandler": {}}})",
                              &canvas)
                            .Require<Text>();
    RunFrames();
    const auto onTerms = PointOn(label, "https://tuppence.invalid/terms");
    const auto onEmpty = PointOn(label, "");
    const auto beside = PointOn(label, std::nullopt);
    ASSERT_TRUE(onTerms && onEmpty && beside);

    Testing::TapAt(*beside);
    Testing::TapAt(*onEmpty);
    EXPECT_TRUE(browser.opened.empty());
    Testing::TapAt(*onTerms);
    EXPECT_THAT(browser.opened, ElementsAre(Pair("https://tuppence.invalid/terms", "Tuppence")));
}

} // namespace
} // namespace Quorvane::Framework
