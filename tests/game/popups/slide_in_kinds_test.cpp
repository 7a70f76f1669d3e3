// What the controller does beside the queue (the sounds, the runner symbols) and the notice kinds that only
// the scene's wiring shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"
#include "game/popups/ui_slide_in_brag.h"
#include "game/popups/ui_slide_in_offer_payout_helper.h"
#include "game/popups/ui_slide_in_spinner.h"
#include "game/progression/player_info.h"
#include "game/progression/statistics.h"
#include "game/startup/strings.h"
#include "slide_in_fixture.h"

namespace SlideInTesting {
namespace {

class SlideInKindsTest : public SlideInFixture {
  protected:
    // Held by the test and not by the world, so both clips outlive the worlds that the sound test
    // rebuilds. The checks tell them apart by name alone.
    std::shared_ptr<engine::AudioClip> plain = engine::AudioClip::Create("slide_in", 800, 1, 8000);
    std::shared_ptr<engine::AudioClip> fanfare = engine::AudioClip::Create("slide_in_fanfare", 800, 1, 8000);
};

// Letters and errors come with the plain sound, everything else with the fanfare.
TEST_F(SlideInKindsTest, EachNoticePlaysItsSound) {
    const struct {
        SlideIn notice;
        bool fanfare;
    } cases[] = {
        {SlideIn(SlideInType::Task, "Jump 10 times"), true},
        {SlideIn(SlideInType::TaskSet), true},
        {SlideIn(SlideInType::Letters), false},
        {SlideIn(SlideInType::LettersCompleteChest), true},
        {SlideIn(SlideInType::LettersCompleteCoins), true},
        {SlideIn(SlideInType::Unlock, "Frizzy"), true},
        {SlideIn(SlideInType::ErrorMessage, "Net Error."), false},
        {SlideIn(SlideInType::TopRunTip, "Top 10!"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.notice.type()));
        // The fixture has already been set up once by gtest, so each case takes that world down
        // before building its own. No earlier notice or voice can then reach the next case, and
        // the last SetUp is matched by the closing TearDown.
        TearDown();
        SetUp();
        // Made again for each case, because it went away with the previous world.
        SoundManager* audio = world().CreateGameObject("Audio")->AddComponent<SoundManager>();
        controller->slideInSound.Clip = plain;
        controller->slideInFanfare.Clip = fanfare;
        Frames(1);
        // No frame is stepped after this, so the sound has to start within the call itself.
        controller->QueueSlideIn(c.notice);
        std::vector<std::string> played;
        for (const std::shared_ptr<SoundInfo>& voice : audio->soundList())
            if (voice->audioSource() && voice->audioSource()->clip)
                played.push_back(voice->audioSource()->clip->name());
        // The whole list is compared, so the right sound played twice, or alongside the other one,
        // fails as well.
        EXPECT_EQ(played, std::vector<std::string>{c.fanfare ? "slide_in_fanfare" : "slide_in"});
    }
}

// A runner is owned once its last symbol is collected; the count of owned runners grows then.
TEST_F(SlideInKindsTest, CollectingARunnersLastSymbolCountsItOwned) {
    Frames(1);
    PlayerInfo& profile = PlayerInfo::Instance();
    // Compared as a difference, since the profile may already count owned runners.
    const int owned = profile.stats().Get(Statistics::Stat::OwnCharacters);
    const int price = Characters::Find(Characters::CharacterType::tirsa)->Price;
    // With a price of 1 the first call below would collect nothing and the check before the last
    // symbol would prove little. At a price of 30, say, it collects 29 and then 1.
    ASSERT_GT(price, 1);
    profile.CollectSymbol(Characters::CharacterType::tirsa, price - 1);
    EXPECT_EQ(profile.stats().Get(Statistics::Stat::OwnCharacters), owned);
    profile.CollectSymbol(Characters::CharacterType::tirsa, 1);
    EXPECT_EQ(profile.stats().Get(Statistics::Stat::OwnCharacters), owned + 1);
    EXPECT_TRUE(controller->queued().empty());
    EXPECT_TRUE(OnScreen().empty()) << "no notice for a symbol";
}

TEST_F(SlideInKindsTest, TheControllerLetsGoOfTheMissionsAndTheProfileWhenDestroyed) {
    Frames(1);
    // Counted after a frame, with the controller already listening, so that its own share can be
    // told from that of other listeners.
    const std::size_t taskListeners = Missions().onTaskComplete.count();
    const std::size_t letterListeners = PlayerInfo::Instance().OnPickedUpLetter.count();
    world().Destroy(controller->gameObject());
    Frames(1);
    EXPECT_EQ(Missions().onTaskComplete.count(), taskListeners - 1);
    // Zero and not one fewer: no one but the controller listens to this event here.
    EXPECT_EQ(Missions().onTaskSetComplete.count(), 0u);
    EXPECT_EQ(PlayerInfo::Instance().OnPickedUpLetter.count(), letterListeners - 1);
    // Stirs the missions and the letter event once more; a listener left behind would be called on
    // a destroyed controller.
    Missions().SkipTask(0);
    PlayerInfo::Instance().OnPickedUpLetter.Invoke();
    EXPECT_TRUE(OnScreen().empty());
}

// Turned one step of -45 degrees each time a tenth of a second of game time has passed: still while paused.
TEST_F(SlideInKindsTest, TheSpinnerTurnsInStepsOnGameTime) {
    engine::GameObject* object = world().CreateGameObject("Spinner");
    auto* spinner = object->AddComponent<UISlideInSpinner>();
    spinner->spinner.Reset(
        world().CreateGameObject("Icon", object->transform())->AddComponent<engine::ui::Sprite>());
    spinner->messageLabel.Reset(
        world().CreateGameObject("Text", object->transform())->AddComponent<engine::ui::Label>());
    // Deliberately not a multiple of the 0.1 frame, so the remainder counts. If the timer went
    // back to zero at each step, the third frame would reach only 0.1 and there would be one step
    // instead of two.
    spinner->_singleStepThreshold = 0.12f;
    spinner->SetupSlidein("Loading");
    EXPECT_EQ(spinner->messageLabel->text, "Loading");
    Frames(3);  // 0.1, 0.2 (a step, 0.08 left), 0.18 (a step)
    EXPECT_EQ(spinner->_currentStep, 2);
    // Two steps of -45 degrees make -90. The roll is the turn about the z axis, which glm gives in
    // radians.
    const float angle = glm::degrees(glm::roll(spinner->spinner->transform()->localRotation()));
    EXPECT_NEAR(angle, -90.0f, 0.01f);
    SetTimeScale(0);
    // At normal speed these ten frames would add a whole second, enough for eight more steps on
    // top of the 0.06 left over.
    Frames(10);
    EXPECT_EQ(spinner->_currentStep, 2);
}

TEST_F(SlideInKindsTest, TheOfferPayoutNoticeSaysWhenItsPriceLabelIsMissing) {
    log().Clear();
    // Added to a live object, the component wakes inside this call and finds no label, so the
    // error is in the log without a frame.
    world().CreateGameObject("Offer")->AddComponent<UISlideInOfferPayoutHelper>();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Price label is not set"));
    // An object under construction does not wake its components until FinishConstruction, which
    // leaves time to set the label first.
    engine::GameObject* wired = world().CreateUnderConstruction("Wired", nullptr);
    auto* offer = wired->AddComponent<UISlideInOfferPayoutHelper>();
    offer->_price.Reset(
        world().CreateUnderConstruction("Price", wired->transform())->AddComponent<engine::ui::Label>());
    // Clears the error provoked above, so that the next check sees only what the wired notice logs
    // on waking.
    log().Clear();
    world().FinishConstruction(*wired);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "Price label is not set"));
    offer->SetupSlideInOffer(1500);
    // The amount appears as plain digits, with no separator for the thousands.
    EXPECT_EQ(offer->_price->text, "1500");
    EXPECT_TRUE(Shown(*offer));
}

TEST_F(SlideInKindsTest, TheBragNoticeTakesItsLinesFromTheStringTables) {
    engine::GameObject* object = world().CreateGameObject("Brag");
    auto* brag = object->AddComponent<UISlideInBrag>();
    brag->firstLine.Reset(
        world().CreateGameObject("First", object->transform())->AddComponent<engine::ui::Label>());
    brag->secondLine.Reset(
        world().CreateGameObject("Second", object->transform())->AddComponent<engine::ui::Label>());
    brag->SetupSlideInBrag();
    EXPECT_EQ(brag->firstLine->text, Strings::Get(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE));
    EXPECT_EQ(brag->secondLine->text, Strings::Get(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE));
    // Guards the comparisons above, which would also hold if the table and the label were both
    // empty.
    EXPECT_FALSE(brag->firstLine->text.empty());
    EXPECT_TRUE(Shown(*brag));
}

}  // namespace
}  // namespace SlideInTesting
