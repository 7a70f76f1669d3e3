#pragma once
// The text block under a revealed reward: a big and a small label in the normal state, and a second pair
// for the mega jackpot. Only the big label of the normal state fades.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/progression/prop_type.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

class CelebrationPopupLabelTemplate : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> bigLabel;
    engine::Ref<engine::ui::Label> subLabel;
    engine::Ref<engine::ui::Label> jackpotBigLabel;
    engine::Ref<engine::ui::Label> jackpotSubLabel;
    engine::Ref<engine::GameObject> normalStateGO;
    engine::Ref<engine::GameObject> megaJackpotStateGO;

    // The big label's alpha; 0 without one. Writes are clamped to [0, 1].
    float Alpha() const;
    void SetAlpha(float alpha);

    // Draws the block just above the popup's background panel.
    void Init(int backgroundDepth);

    // Each shows the normal state faded out with the reward's texts; the popup fades it in.
    void SetupCoins();
    void SetupPowerup(PropType powerup, int amount);
    void SetupKeys(int amount);
    void SetupCharacter(const std::string& charName);
    void SetMoto(const std::string& moto);
    // One step of the coin count-up; a mega jackpot switches to its own state.
    void UpdateCoins(int amount, bool isMegaJackpot);

    static std::string _GetCoinsLabel(int amount);
    static std::string _GetKeysLabel(int amount);
    static std::string _GetPowerupLabel(PropType powerup, int amount);

    void OnEnable() override;

  private:
    void ShowNormalStateFadedOut();
};
