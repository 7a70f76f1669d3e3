// A box opened in the reward celebration, drawn by the GL back-end over the front screen of "Merge": a
// tap on the bobbing box, and a little over two seconds later the coin has grown out of it in gold, the
// ray glow shines round the coin and the box lies low on the stage where it dropped; then the count-up's
// amount reads in black over the glow.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/celebration_popup.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/reward_manager.h"
#include "game/run/start_button.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"

namespace ContentTesting {
namespace {

class CelebrationScreenshotTest : public WindowedContentFixture {
  protected:
    CelebrationScreenshotTest()
        : WindowedContentFixture("celebration screenshot test", "zarvo-celebration") {}

    static glm::vec2 OnScreen(const engine::Camera& camera, glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Screen pixels per stage unit: the stage is drawn by the overlay camera without perspective.
    static float PixelsPerUnit(const engine::Camera& camera, const engine::Transform& at) {
        const glm::vec3 origin = at.position();
        return std::abs(camera.WorldToScreenPoint(origin + glm::vec3(0, 100, 0)).y -
                        camera.WorldToScreenPoint(origin).y) /
               100.0f;
    }
    static int Luminance(engine::Color32 p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }
    // The mean luminance over the upper half of a ring round `middle` (the lower half holds the label
    // block and, before the opening, the box).
    static float UpperRingLuminance(const engine::DecodedImage& image, glm::vec2 middle, float inner,
                                    float outer) {
        long total = 0;
        int samples = 0;
        for (float radius = inner; radius <= outer; radius += (outer - inner) / 4)
            for (float angle = 10; angle <= 170; angle += 10) {
                const float rad = angle * 3.14159265f / 180.0f;
                total += Luminance(PixelAt(image, middle + radius * glm::vec2(std::cos(rad), std::sin(rad))));
                ++samples;
            }
        return static_cast<float>(total) / static_cast<float>(samples);
    }
};

TEST_F(CelebrationScreenshotTest, AnOpenedBoxShowsItsGrownCoinInGoldWithTheGlowRoundIt) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(FramesUntil([] { return FrontScreenStartButtonPoint().has_value(); }, 15.0f))
        << "the front screen never showed";
    // A box of coins won in the menus: queued, and the celebration asked for, as a win does it.
    CelebrationReward box;
    box.CelebrationRewardOrigin = CelebrationRewardOrigin::Chest;
    box.rewardType = CelebrationRewardType::coins;
    box.amount = 1000;
    RewardManager::AddRewardToUnlock(box, true);
    UIScreenController* screens = UIScreenController::Instance();
    screens->QueueChest();
    CelebrationPopup* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            popup = dynamic_cast<CelebrationPopup*>(screens->GetScreenFromCache("CelebrationPopup"));
            return popup && popup->isActive() && popup->boxOf(0);
        },
        5.0f))
        << "no box on the stage";
    Pumped(30);
    const engine::Camera* overlay = screens->CameraOverlay2d.get();
    const engine::Camera* ui = screens->uiCamera ? screens->uiCamera->camera() : nullptr;
    ASSERT_TRUE(overlay && ui);
    const engine::DecodedImage before = Capture();
    ASSERT_GT(before.width, 0);

    // The tap on the box, as a player gives it.
    ASSERT_TRUE(popup->openButton);
    const glm::vec2 tap = OnScreen(*ui, popup->openButton->transform()->position());
    Touch(tap, tap);
    ASSERT_TRUE(FramesUntil([&] { return popup->prize() != nullptr; }, 2.0f)) << "the box never opened";
    engine::GameObject* coin = popup->prize();
    ASSERT_TRUE(
        FramesUntil([&] { return popup->prize() && coin->transform()->localScale().x >= 5.99f; }, 4.0f))
        << "the coin never grew to its end scale";
    Pumped(6);
    ASSERT_EQ(popup->prize(), coin);
    const engine::DecodedImage after = Capture();
    ASSERT_GT(after.width, 0);

    // Gold over the coin's upper middle (its lower edge meets the label block).
    const glm::vec2 middle = OnScreen(*overlay, coin->transform()->position());
    const float coinRadius =
        20.0f * coin->transform()->localScale().x * PixelsPerUnit(*overlay, *coin->transform());
    int gold = 0, samples = 0;
    for (float fx = -0.5f; fx <= 0.5f; fx += 0.125f)
        for (float fy = 0.0f; fy <= 0.5f; fy += 0.125f) {
            ++samples;
            const engine::Color32 p = PixelAt(after, middle + coinRadius * glm::vec2(fx, fy));
            if (p.r > 190 && p.g > 120 && p.b < 100 && p.r > p.b + 120) ++gold;
        }
    EXPECT_GE(gold, samples * 2 / 3) << "the coin at " << Text(PixelAt(after, middle));

    // The glow: the ring round the coin much brighter than before the opening, when the glow was black.
    const float glowBefore = UpperRingLuminance(before, middle, coinRadius * 1.25f, coinRadius * 2.2f);
    const float glowAfter = UpperRingLuminance(after, middle, coinRadius * 1.25f, coinRadius * 2.2f);
    EXPECT_GT(glowAfter, glowBefore + 30) << "before " << glowBefore << ", after " << glowAfter;

    // The box, dropped low on the stage and still in view, in its orange.
    engine::GameObject* dropped = popup->boxOf(0);
    ASSERT_NE(dropped, nullptr);
    const glm::vec2 boxAt = OnScreen(*overlay, dropped->transform()->position());
    ASSERT_GT(boxAt.y, 0.0f) << "the box fell out of view";
    EXPECT_LT(boxAt.y, middle.y - coinRadius) << "the box did not drop away from the coin";
    const float boxHalf =
        20.0f * dropped->transform()->localScale().x * PixelsPerUnit(*overlay, *dropped->transform());
    int orange = 0;
    for (float fx = -0.8f; fx <= 0.8f; fx += 0.1f)
        for (float fy = -0.8f; fy <= 0.8f; fy += 0.1f) {
            const engine::Color32 p = PixelAt(after, boxAt + boxHalf * glm::vec2(fx, fy));
            if (p.r > 150 && p.g > 50 && p.g < 170 && p.b < 90) ++orange;
        }
    EXPECT_GT(orange, 20) << "no box drawn at " << Text(PixelAt(after, boxAt));

    // The count-up's amount in the label block: black letters over the glow, which is drawn first.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const CelebrationPopupLabelTemplate* block = popup->labelBlock();
            return block && block->bigLabel && block->bigLabel->text.find("1,000") != std::string::npos;
        },
        5.0f))
        << "the count-up never showed the amount";
    const engine::ui::Label& amount = *popup->labelBlock()->bigLabel;
    const engine::DecodedImage counted = Capture();
    ASSERT_GT(counted.width, 0);
    const glm::vec2 labelAt = OnScreen(*overlay, amount.transform()->position());
    const float labelScale = PixelsPerUnit(*overlay, *amount.transform());
    // Only where the letters lie over the glow, clear of the coin (which the glow is behind).
    int dark = 0, around = 0;
    for (float fx = -0.4f; fx <= 0.4f; fx += 0.005f)
        for (float fy = -0.3f; fy <= 0.3f; fy += 0.05f) {
            const glm::vec2 at = labelAt + labelScale * glm::vec2(fx * amount.width, fy * amount.height);
            if (glm::distance(at, middle) < coinRadius * 1.1f) continue;
            ++around;
            if (Luminance(PixelAt(counted, at)) < 50) ++dark;
        }
    // Black letters cover about a fifth of their line; added glow over them leaves well under half that.
    EXPECT_GT(dark, around / 7) << "letters at " << Text(PixelAt(counted, labelAt)) << " of " << amount.text;
}

}  // namespace
}  // namespace ContentTesting
