// The screen stack: activation, switching, going back, the background panel, the interstitial visits and
// the run's ends, driven through the controller's verbs over recording screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

class ScreenStackTest : public ScreenFixture {};

TEST_F(ScreenStackTest, TheSceneStartsAndEveryFixtureTemplateLoadsCleanly) {
    MakeScene();
    Frame(2);
    const char* paths[] = {"Prefabs/screens/FrontUI",
                           "Prefabs/screens/IngameUI",
                           "Prefabs/screens/PauseUI",
                           "Prefabs/screens/GameoverUI",
                           "Prefabs/screens/RankScreen",
                           "Prefabs/screens/CharacterScreen",
                           "Prefabs/screens/CoinsUI_shop",
                           "Prefabs/screens/UpgradesUI_shop",
                           "Prefabs/screens/MotoScreen",
                           "Prefabs/screens/SearchingUI",
                           "Prefabs/screens/MatchIngameUI",
                           "Prefabs/screens/MatchGameoverUI",
                           "Prefabs/screens/FooterScreen",
                           "Prefabs/screens/FooterInInitScreen",
                           "Prefabs/screens/CoinboxScreen",
                           "Prefabs/popups/PopupA",
                           "Prefabs/popups/PopupB",
                           "Prefabs/popups/CelebrationPopup",
                           "Prefabs/popups/SaveMePopup",
                           "Prefabs/Screens/NotebookPanel",
                           "Prefabs/Footer",
                           "Prefabs/DynamicLoad/CoinboxQuick"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_NE(engine::Template::Load(path), nullptr);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0) << LoggedErrors();
}

}  // namespace
}  // namespace ScreenTesting
