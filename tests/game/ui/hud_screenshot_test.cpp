// The run's screens of the packaged game drawn by the GL back-end under a real (or virtual) X display: the
// HUD over the world, the pause screen on the paper with its green resume button (grey for the first
// second after the window comes back), the game-over screen after a fatal hit with its count-up done, and,
// with ads on, the stand-in video after a tap on the double-coins button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/ad_client.h"
#include "engine/device/http.h"
#include "engine/device/player_prefs.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/screen.h"
#include "engine/ui/ad_stand_in.h"
#include "engine/ui/ad_stand_in_view.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/services/ads_controller.h"
#include "game/startup/global_colors.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/fatal_hit.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/screen_points.h"
#include "tests/game/run/windowed_content_fixture.h"

namespace ContentTesting {
namespace {

using engine::Color32;

class HudScreenshotTest : public WindowedContentFixture {
  protected:
    HudScreenshotTest() : WindowedContentFixture("hud screenshot test", "zarvo-hud") {}

    bool PumpedUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Pumped(1);
        }
        return done();
    }

    // Merge up to a run started by the front screen's start button, its intro over; whether it got there.
    bool UpToARun() {
        if (!LoadMerge()) return false;
        std::optional<glm::vec2> start;
        if (!PumpedUntil([&] { return (start = FrontScreenStartButtonPoint()).has_value(); }, 15.0f))
            return false;
        Touch(*start, *start);
        // It dodges while the run goes on; a tap of the test's own stops it.
        autoplayer_ = Autoplayer::Create(world(), AutoplayerOptions{});
        Game* game = Game::Instance();
        return game && PumpedUntil([game] { return game->GetCharacterState() == game->GetRunning(); }, 10.0f);
    }

    // Switched off in the middle of a swipe, the autoplayer would leave its touch down and the next tap
    // would not be one: the touch is let go in the middle of the world, away from every button.
    void StopAutoplayer() {
        if (!autoplayer_ || !autoplayer_->enabled()) return;
        autoplayer_->SetEnabled(false);
        engine::InputEvent up;
        up.kind = engine::InputEvent::Kind::PointerUp;
        up.position = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        world().GetSystem<engine::InputSystem>().Push(up);
        Pumped(1);
    }

    // Taps the object at `path` of `screen` once that screen is in front; whether it was.
    bool TapOn(const std::string& screen, const std::string& path) {
        StopAutoplayer();
        std::optional<glm::vec2> at;
        if (!PumpedUntil([&] { return (at = ShownScreenPoint(screen, path)).has_value(); }, 5.0f))
            return false;
        Touch(*at, *at);
        return true;
    }

    // A fatal hit, then the game-over screen up to the end of its count-up.
    const GameOverScreen* ToTheEndOfTheCountUp() {
        StopAutoplayer();
        // A run the runner ended itself goes on to the game-over screen as well.
        if (!PumpedUntil(ReadyForAFatalHit, 15.0f)) return nullptr;
        HitFatallyWithNoContinueLeft();
        if (!PumpedUntil([this] { return controller().GetTopScreenName() == "GameoverUI"; }, 8.0f))
            return nullptr;
        if (!TapThroughTheCelebration()) return nullptr;
        const auto* over = dynamic_cast<const GameOverScreen*>(controller().GetScreenFromCache("GameoverUI"));
        if (!over || !PumpedUntil([over] { return over->IsCountingUpCoins(); }, 3.0f)) return nullptr;
        if (!PumpedUntil([over] { return !over->IsCountingUpCoins() && !over->ClickCatcherBox->enabled(); },
                         8.0f))
            return nullptr;
        return over;
    }

    void WindowEvent(engine::InputEvent::Kind kind) {
        engine::InputEvent event;
        event.kind = kind;
        world().GetSystem<engine::InputSystem>().Push(event);
        Pumped(1);
    }

    UIScreenController& controller() { return *UIScreenController::Instance(); }

    // Where a point `offset` UI units from an object's origin is drawn, in screen pixels.
    glm::vec2 OnScreen(const engine::Transform& at, glm::vec2 offset = {0.0f, 0.0f}) {
        const engine::Camera* camera = controller().uiCamera->camera();
        const glm::vec3 p = camera->WorldToScreenPoint(at.position() + glm::vec3(offset, 0.0f));
        return {p.x, p.y};
    }
    const engine::Transform& Part(const std::string& screen, const std::string& path) {
        const engine::Transform* found = controller().GetScreenFromCache(screen)->transform()->Find(path);
        EXPECT_NE(found, nullptr) << screen << "/" << path;
        return found ? *found : *controller().transform();
    }

    // The pixels of a label's box that pass `test`.
    int CountInLabel(const engine::DecodedImage& image, const engine::ui::Label& label,
                     const std::function<bool(Color32)>& test) {
        const glm::vec2 middle = OnScreen(*label.transform());
        const glm::vec2 corner = OnScreen(*label.transform(), {label.width * 0.5f, label.height * 0.5f});
        const glm::vec2 half = glm::abs(corner - middle);
        int count = 0;
        for (int y = static_cast<int>(middle.y - half.y); y < static_cast<int>(middle.y + half.y); ++y)
            for (int x = static_cast<int>(middle.x - half.x); x < static_cast<int>(middle.x + half.x); ++x)
                count += test(PixelAt(image, {x + 0.5f, y + 0.5f}));
        return count;
    }

    static bool Light(Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    Autoplayer* autoplayer_ = nullptr;
};

TEST_F(HudScreenshotTest, TheHudShowsTheScoreAtTheTopAndThePauseButtonOverTheWorld) {
    ASSERT_TRUE(UpToARun()) << "no run\n" << Complaints();
    Pumped(60);
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);
    const auto* hud = dynamic_cast<const IngameScreen*>(controller().GetScreenFromCache("IngameUI"));
    ASSERT_NE(hud, nullptr);

    // The score's digits, light on the dark box near the top edge.
    EXPECT_GT(OnScreen(*hud->scoreLabel->transform()).y, image.height * 0.85f)
        << "the score is not at the top";
    EXPECT_GT(CountInLabel(image, *hud->scoreLabel, Light), 150) << "no digits in the score's box";

    // The pause button: its light face with the two dark bars.
    const engine::Transform& pause = *hud->pauseButton->transform();
    const Color32 face = PixelAt(image, OnScreen(pause));
    EXPECT_TRUE(Light(face)) << "pause button face " << Text(face);
    for (float x : {-12.0f, 12.0f}) {
        const Color32 bar = PixelAt(image, OnScreen(pause, {x, 0.0f}));
        EXPECT_TRUE(bar.r < 80 && bar.g < 80 && bar.b < 100) << "pause bar " << Text(bar);
    }

    // The world drawn behind: the world camera on, and many colours across the middle of the screen.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_TRUE(engine::Camera::main()->enabled());
    std::set<std::uint32_t> colours;
    for (int y = image.height / 4; y < image.height * 3 / 4; y += 7)
        for (int x = 0; x < image.width; x += 7) {
            const Color32 p = PixelAt(image, {x + 0.5f, y + 0.5f});
            colours.insert((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b);
        }
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(HudScreenshotTest, PauseIsOnThePaperWithAGreenResumeButtonThatIsGreyForASecondAfterARestore) {
    ASSERT_TRUE(UpToARun()) << "no run\n" << Complaints();
    Pumped(30);
    ASSERT_TRUE(TapOn("IngameUI", "TopLeft/Pause"));
    ASSERT_EQ(controller().GetTopScreenName(), "PauseUI");
    Pumped(10);
    const engine::DecodedImage paused = Capture();
    ASSERT_GT(paused.width, 0);

    const engine::Transform& resume = Part("PauseUI", "Resume");
    const glm::vec2 fill = OnScreen(resume, {175.0f, -40.0f});
    EXPECT_LE(Distance(PixelAt(paused, fill), GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR), 8)
        << "resume button " << Text(PixelAt(paused, fill));

    // Paper, its rules and its margin above the title, between title and resume button, and below the
    // menu button: not one pixel of the world.
    const Color32 paper{250, 246, 232, 255};
    const Color32 rule{150, 186, 226, 255};
    const Color32 margin{227, 97, 97, 255};
    const int titleTop = static_cast<int>(OnScreen(Part("PauseUI", "Title"), {0.0f, 70.0f}).y);
    const int titleBottom = static_cast<int>(OnScreen(Part("PauseUI", "Title"), {0.0f, -70.0f}).y);
    const int resumeTop = static_cast<int>(OnScreen(resume, {0.0f, 80.0f}).y);
    const int menuBottom = static_cast<int>(OnScreen(Part("PauseUI", "Menu"), {0.0f, -60.0f}).y);
    int strays = 0;
    int looked = 0;
    Color32 firstStray{};
    for (int y = 0; y < paused.height; ++y) {
        const bool empty = y > titleTop || (y < titleBottom && y > resumeTop) || y < menuBottom;
        if (!empty) continue;
        for (int x = 0; x < paused.width; ++x) {
            ++looked;
            const Color32 pixel = PixelAt(paused, {x + 0.5f, y + 0.5f});
            if (BlendOf(pixel, paper, rule, 6) || BlendOf(pixel, paper, margin, 6)) continue;
            if (strays++ == 0) firstStray = pixel;
        }
    }
    EXPECT_GT(looked, paused.width * paused.height / 4);
    EXPECT_EQ(strays, 0) << "pixels that are not paper, first " << Text(firstStray);

    // The window minimised and restored as the window back-end reports it: for a second the button is
    // grey and a tap on it stays on the pause screen.
    WindowEvent(engine::InputEvent::Kind::FocusLost);
    WindowEvent(engine::InputEvent::Kind::Minimised);
    Pumped(30);
    WindowEvent(engine::InputEvent::Kind::Restored);
    WindowEvent(engine::InputEvent::Kind::FocusGained);
    ASSERT_EQ(controller().GetTopScreenName(), "PauseUI");
    const engine::DecodedImage waiting = Capture();
    EXPECT_LE(Distance(PixelAt(waiting, fill), GlobalColors::FOOTER_BIG_WAIT_COLOR), 8)
        << "resume button after the restore " << Text(PixelAt(waiting, fill));
    ASSERT_TRUE(TapOn("PauseUI", "Resume"));
    EXPECT_EQ(controller().GetTopScreenName(), "PauseUI") << "resumed within the second";

    Pumped(60);
    const engine::DecodedImage ready = Capture();
    EXPECT_LE(Distance(PixelAt(ready, fill), GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR), 8)
        << "resume button a second later " << Text(PixelAt(ready, fill));
    ASSERT_TRUE(TapOn("PauseUI", "Resume"));
    EXPECT_EQ(controller().GetTopScreenName(), "IngameUI");
}

TEST_F(HudScreenshotTest, AFatalHitEndsOnTheGameOverScreenWithTheScoreThePlayButtonAndTheCoins) {
    ASSERT_TRUE(UpToARun()) << "no run\n" << Complaints();
    Pumped(60);
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 12);
    const GameOverScreen* over = ToTheEndOfTheCountUp();
    ASSERT_NE(over, nullptr) << "no game-over screen with a finished count-up\n" << Complaints();
    // Read at the end: the runner may take coins on its way to the fatal hit.
    const int runCoins = GameStats::Instance().coins();
    ASSERT_GE(runCoins, 12);
    Pumped(10);
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    // The score: dark digits on the light panel, so its box is not one colour.
    const Color32 ink = engine::ToColor32(over->scoreLabel->color);
    const int digits =
        CountInLabel(image, *over->scoreLabel, [ink](Color32 p) { return Distance(p, ink) <= 24; });
    const int panel = CountInLabel(image, *over->scoreLabel, Light);
    EXPECT_GT(digits, 150) << "no digits in the score's box";
    EXPECT_GT(panel, 150) << "no panel around the score";

    // The play button in the play-and-resume green, beside its caption.
    const glm::vec2 play = OnScreen(*over->playButtonFill->transform(), {150.0f, -40.0f});
    EXPECT_LE(Distance(PixelAt(image, play), GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR), 8)
        << "play button " << Text(PixelAt(image, play));

    // The run's coins, counted up.
    EXPECT_EQ(over->collectedCoinLabel->text, std::to_string(runCoins));
    EXPECT_GT(CountInLabel(image, *over->collectedCoinLabel, Light), 80) << "no coin figure drawn";
}

class HudAdsScreenshotTest : public HudScreenshotTest {
  protected:
    // Ads switched on and the desktop stand-in installed, as the app does for "--ads on"; the network
    // counts as reachable, which this machine need not be.
    void BeforeWindow() override {
        engine::PlayerPrefs::SetInt("key_no_ads", 0);
        engine::AdClient::SetCurrent(std::make_shared<engine::ui::AdStandIn>());
        engine::Http::SetNetworkReachableForTests(true);
    }
    void AfterWindow() override {
        engine::Http::SetNetworkReachableForTests(std::nullopt);
        engine::AdClient::SetCurrent(nullptr);
    }
};

TEST_F(HudAdsScreenshotTest, ATapOnDoubleCoinsPlaysTheStandInVideo) {
    ASSERT_TRUE(UpToARun()) << "no run\n" << Complaints();
    Pumped(60);
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 5);
    const GameOverScreen* over = ToTheEndOfTheCountUp();
    ASSERT_NE(over, nullptr) << "no game-over screen with a finished count-up\n" << Complaints();
    ASSERT_TRUE(PumpedUntil([over] { return over->doubleBtnBox->enabled(); }, 2.0f)) << "no double button";
    const ADSController* ads = ADSController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(PumpedUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f)) << "no video loaded";
    ASSERT_FALSE(engine::ui::AdStandInView::InCurrentWorld().fullScreenShown());

    ASSERT_TRUE(TapOn("GameoverUI", "Double"));
    Pumped(20);
    EXPECT_TRUE(engine::ui::AdStandInView::InCurrentWorld().fullScreenShown());
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);
    // The video's dark backdrop over the whole window, the game-over screen hidden behind it.
    const Color32 backdrop{20, 20, 26, 255};
    for (const glm::vec2 at : {glm::vec2{10.0f, 10.0f}, glm::vec2{image.width - 10.0f, image.height - 10.0f},
                               glm::vec2{image.width * 0.5f, image.height * 0.9f},
                               OnScreen(*over->playButtonFill->transform(), {150.0f, -40.0f})})
        EXPECT_LE(Distance(PixelAt(image, at), backdrop), 6)
            << "at (" << at.x << ", " << at.y << "): " << Text(PixelAt(image, at));
}

}  // namespace
}  // namespace ContentTesting
