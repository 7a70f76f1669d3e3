#pragma once
// The 3D runner and ride models shown by the menus, the celebration and the race results. Declared with
// what the popup queue reads; the presenter itself comes with the menu models.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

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

    // The scene's presenter, found by type on first use and cached; null while there is none.
    static UIModelController* Instance();

    // Designer fields: the placements' anchors and the race results clips.
    engine::Ref<engine::GameObject> CharacterAnchor;
    engine::Ref<engine::GameObject> GameOverAnchor;
    engine::Ref<engine::GameObject> CelebrationPopupAnchor;
    engine::Ref<engine::GameObject> PauseScreenAnchor;
    std::string raceIdleClip;
    std::string raceConculationClip;
};
