#pragma once
// The 3D runner and ride models shown over the 2D UI: the menus' model, the unlock and high-score
// celebrations and the race results. Made from one runner template, placed under fixed anchors with
// per-placement position, scale and rotation, dressed and animated, and destroyed again.
// Only the celebration placements are made here so far; the menu and race placements are not.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/progression/characters.h"

namespace engine {
class AnimationClip;
class GameObject;
class IAnimationPlayer;
class Template;
}  // namespace engine

class CharacterModel;

class UIModelController : public engine::Behaviour {
  public:
    enum class ModelScreen {
        Character = 0,
        GameOver = 1,
        Motos = 2,
        Helms = 3,
        CelebrationCharacterUnlock = 4,
        CelebrationHelmUnlock = 5,
        CelebrationMotoUnlock = 6,
        CelebrationHighScore = 7,
        RaceGameOver = 8,
    };

    // One placement's numbers; each placement reads the vectors that fit its screen.
    struct LPRS {
        glm::vec3 local_characterScreen_position{0.0f};
        glm::vec3 local_motoScreen_position{0.0f};
        glm::vec3 local_position{0.0f};
        glm::vec3 local_rotate{0.0f};  // Euler angles in degrees
        glm::vec3 local_scale{1.0f};
        glm::vec3 local_characteScreen_scale{1.0f};
        glm::vec3 local_motoScreen_scale{1.0f};
    };

    using ClipPtr = std::shared_ptr<engine::AnimationClip>;

    static constexpr float kHighScoreCrossFade = 0.2f;

    // The scene's presenter, found by type on first use and cached; null while there is none.
    static UIModelController* Instance();

    // Designer fields: the anchors, the runner template, the placements and the clips.
    engine::Ref<engine::GameObject> CharacterAnchor;
    engine::Ref<engine::GameObject> GameOverAnchor;
    engine::Ref<engine::GameObject> CelebrationPopupAnchor;
    engine::Ref<engine::GameObject> TutorialPopupAnchor;
    engine::Ref<engine::GameObject> PauseScreenAnchor;
    engine::AssetRef<engine::Template> ModelPrefab;
    LPRS characterPRS;
    LPRS motoPRS;
    LPRS characterUnlockPRS;
    LPRS motoUnlockPRS;
    LPRS celebrationHighScorePRS;
    ClipPtr highScoreStartAnimationClip;
    std::vector<ClipPtr> highScoreAnimationClips;
    std::string raceIdleClip;
    std::string raceConculationClip;

    // State. The menu and race models are set by the menus' placements; the clearing rule reads them.
    engine::Ref<CharacterModel> _cachedActiveModel;
    std::array<engine::Ref<CharacterModel>, 3> _cachedRaceActiveModel;
    ModelScreen _currentActivatedScreenModel = ModelScreen::Character;
    Characters::CharacterType _currentCharacterShownModel{};
    int _currentCThemeShownIndex = 0;
    std::string _currentMotoShown;
    std::string currentCelebrateMoto;
    bool isShownInCelebrate = false;
    bool isShownInRaceGameover = false;
    int raceModelNum = 0;
    bool isPlaying = false;  // the high-score loop goes on while set

    Characters::CharacterType currentCharacterModelShown() const { return _currentCharacterShownModel; }
    int currentCThemeShownIndex() const { return _currentCThemeShownIndex; }
    const std::string& currentMotoModelShown() const { return _currentMotoShown; }

    // A celebration model of the runner in its outfit; null for the placements without a model.
    virtual engine::GameObject* ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                           ModelScreen screen);
    // A ride unlock or high-score celebration model on `moto`.
    virtual void ActivateCelebrationHelmWithStripes(const std::string& moto, ModelScreen screen);
    // Ends the high-score loop and destroys the celebration models.
    virtual void DeactivateCelebrationPopupModels();
    // Destroys the celebration models only.
    virtual void ClearTutorialPopup();
    // Forgets the menu and race models and destroys every anchor's children.
    virtual void ClearModels();

    // Tests hand in a recording player for the high-score loop; null goes back to the model's own.
    void UseClipPlayer(engine::IAnimationPlayer* player) { clipPlayerOverride_ = player; }

  protected:
    // Places a model by the placement table; null when the placement has none or it cannot be made.
    engine::GameObject* _ActivateModel(Characters::CharacterType characterName, int modelIndex,
                                       ModelScreen screen);

  private:
    void ClearForPlacement();
    engine::Routine HighScoreLoop(engine::Ref<CharacterModel> model);
    engine::IAnimationPlayer* ClipPlayerOf(CharacterModel& model) const;

    engine::IAnimationPlayer* clipPlayerOverride_ = nullptr;
};
