#pragma once
// The endless game-over screen "GameoverUI": adds the run's coins to the score, records and celebrates a
// new best score, banks the run's coins, counts score and coins up with a ticking sound, then offers to
// double the coins for a rewarded video and asks for a rating after the second run.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"
#include "game/run/game_neighbours.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class GameObject;
class Transform;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

class ScoreCounterSoundPlayer;
class UIButtonOverlayOff;

class GameOverScreen : public UIBaseScreen {
  public:
    // Designer fields.
    engine::Ref<engine::ui::Label> scoreLabel;
    engine::Ref<engine::ui::Label> collectedCoinLabel;
    engine::Ref<engine::BoxCollider> doubleBtnBox;
    engine::Ref<engine::ui::Sprite> playButtonFill;
    engine::Ref<UIButtonOverlayOff> playButtonOverlayOff;
    engine::Ref<engine::ui::Label> playButtonLabel;
    engine::Ref<engine::GameObject> iconsParrent;
    engine::Ref<engine::Transform> foot;
    float footOriginePosY = -100;
    engine::Ref<engine::BoxCollider> ClickCatcherBox;
    std::shared_ptr<engine::AudioClip> doubleAmiSound;
    float volume = 0.3f;
    engine::Color yellow{1.0f, 0.8745098f, 0.04705882f, 1.0f};

    // Raised on every Show.
    static inline engine::Event<> OnGameOverScreenShown;

    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override {}
    void LooseFocus() override {}

    // Shown with the run's results, before any celebration of pending rewards.
    virtual void SetupBeforeChest();
    // After the celebration closed (or at once without pending rewards): banks the run's coins and starts
    // the coin count-up.
    virtual void SetupAfterChest();
    // Ends a running count-up at once with the final numbers.
    void StopCoinsCountUp();
    bool IsCountingUpCoins() const { return countingUpCoins; }
    void DoubleOnClick();
    // Pays the double: the video's success callback.
    void DoubleCoinsSet();
    void SetDoubleBtnActive(bool isActive, bool isCanView);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Save points: a run's coins still waiting for the celebration are banked and saved.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // What the tests read.
    int scoreTargetValue() const { return scoreTo; }
    bool setUpAfterAGame() const { return hasBeenSetupAfterAGame; }

    ENGINE_MESSAGES(GameOverScreen, UIBaseScreen, DoubleOnClick)

  protected:
    engine::Color originColor{1, 1, 1, 1};
    int scoreFrom = 0;
    int scoreTo = 0;
    int collectedCoinsFrom = 0;
    int collectedCoinsTo = 0;
    bool countingUpCoins = false;
    bool hasBeenSetupAfterAGame = false;
    engine::Ref<ScoreCounterSoundPlayer> scoreCounterSoundPlayer;
    engine::Ref<engine::AudioSource> doubleAmiSource;
    engine::Coroutine countUp_;
    GameNeighbours neighbours_;

  private:
    // Counts score and coins up, slides the bottom bar in, then offers the double and asks for a rating.
    static engine::Routine CountUpCoins(engine::Ref<GameOverScreen> self);
    void ResetPlayButton();
    // Adds the run's coins to the purse once per run.
    void BankRunCoins();
    void BankAtSavePoint();
    // The count-up's end: final numbers, ticking stopped.
    void ShowFinalCount();

    bool runCoinsBanked_ = false;
};
