// The continue offer drawn by the GL back-end over a run of "Merge" stopped by a fatal hit: the clock's ring
// partly filled around its number, the key button in its colour with the price on it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/save_me_popup.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/startup/global_colors.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/fatal_hit.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"

namespace ContentTesting {
namespace {

class SaveMeScreenshotTest : public SeededWindowedFixture {
  protected:
    SaveMeScreenshotTest() : SeededWindowedFixture("save me screenshot test", "zarvo-save-me") {}

    // The screen rectangle of a widget of `width` x `height` at `object`, as the UI camera draws it.
    struct Box {
        glm::vec2 middle;
        glm::vec2 half;
    };
    Box ScreenBox(const engine::GameObject& object, float width, float height) {
        const engine::Camera* ui = UIScreenController::Instance()->uiCamera->camera();
        const glm::vec3 at = object.transform()->position();
        const glm::vec3 middle = ui->WorldToScreenPoint(at);
        const glm::vec3 corner = ui->WorldToScreenPoint(at + object.transform()->lossyScale() *
                                                                 glm::vec3(width * 0.5f, height * 0.5f, 0));
        return {{middle.x, middle.y}, {std::abs(corner.x - middle.x), std::abs(corner.y - middle.y)}};
    }
};

TEST_F(SaveMeScreenshotTest, TheOfferAfterAFatalHitShowsItsRingAndItsKeyButton) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    // The run's second death: its continue costs two keys.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 2;
    for (int i = 0; i < 900 && !ReadyForAFatalHit(); ++i) Pumped(1);
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    HitFatally();
    ASSERT_TRUE(game->isDead);
    // The fall to the ground and the death wait, which opens the offer and queues its popup.
    for (int i = 0; i < 300 && !SaveMeManager::IsOfferOpen(); ++i) Pumped(1);
    ASSERT_TRUE(SaveMeManager::IsOfferOpen()) << "no continue offered";
    const Character* runner = Character::Instance();
    ASSERT_NE(runner, nullptr);
    const float stoppedAt = runner->z;
    // A little under four seconds of the clock: the ring six tenths full.
    Pumped(235);
    EXPECT_FLOAT_EQ(runner->z, stoppedAt) << "the run went on under the offer";
    auto* popup =
        dynamic_cast<SaveMePopup*>(UIScreenController::Instance()->GetScreenFromCache("SaveMePopup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isActive());
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    engine::GameObject* ring = world().Find("UI Root/Popups/SaveMePopup/Clock/Ring");
    ASSERT_NE(ring, nullptr);
    const float fill = ring->GetComponent<engine::ui::Sprite>()->fillAmount;
    EXPECT_GT(fill, 0.5f);
    EXPECT_LT(fill, 0.7f);
    // The ring's gold at its top (the fill starts there) and the dark track where the emptied part was,
    // a little left of the top (it empties from that side as it counts down).
    const Box clock = ScreenBox(*ring, 260, 260);
    const float radius = clock.half.y * 64.0f / 80.0f;
    int gold = 0, dark = 0;
    for (float angle : {10.0f, 45.0f, 90.0f, 135.0f, 170.0f, 200.0f, 250.0f, 290.0f, 330.0f}) {
        // Clockwise from the top, in screen pixels (origin bottom-left).
        const float rad = angle * 3.14159265f / 180.0f;
        const engine::Color32 p =
            PixelAt(image, clock.middle + radius * glm::vec2(std::sin(rad), std::cos(rad)));
        if (p.r > 200 && p.g > 120 && p.b < 110) ++gold;
        if (p.r < 90 && p.g < 90 && p.b < 120) ++dark;
    }
    EXPECT_GE(gold, 3) << "no ring drawn";
    EXPECT_GE(dark, 2) << "the ring is not partly filled";

    // The key button in the primary colour around its price; the price in light digits.
    engine::GameObject* keys = world().Find("UI Root/Popups/SaveMePopup/UseKeys");
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(keys->activeInHierarchy());
    const Box button = ScreenBox(*keys, 260, 120);
    const engine::Color32 green = GlobalColors::PRIMARY_ACTION_COLOR;
    int inColour = 0, samples = 0;
    for (float fx : {-0.85f, -0.6f, 0.6f, 0.85f})
        for (float fy : {-0.5f, 0.5f}) {
            ++samples;
            const engine::Color32 p = PixelAt(image, button.middle + glm::vec2(fx, fy) * button.half);
            if (Distance(p, green) <= 60) ++inColour;
        }
    EXPECT_GE(inColour, samples / 2) << "key button at " << Text(PixelAt(image, button.middle));
    engine::GameObject* price = world().Find("UI Root/Popups/SaveMePopup/UseKeys/Price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<engine::ui::Label>()->text, "2");
    const Box digits = ScreenBox(*price, 120, 76);
    int light = 0;
    for (int y = static_cast<int>(digits.middle.y - digits.half.y); y < digits.middle.y + digits.half.y; ++y)
        for (int x = static_cast<int>(digits.middle.x - digits.half.x); x < digits.middle.x + digits.half.x;
             ++x) {
            const engine::Color32 p = PixelAt(image, x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
        }
    EXPECT_GT(light, 30) << "no price drawn on the key button";
}

}  // namespace
}  // namespace ContentTesting
