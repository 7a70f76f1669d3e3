/*
 * Places celebration models under the tutorial popup anchor. The public calls set
 * isShownInCelebrate, and for helms the moto, and then go through _ActivateModel, which clears
 * earlier models as needed, picks a placement, instantiates the template and dresses the model.
 * For a high score it also starts HighScoreLoop on the model, which plays randomly drawn clips
 * until isPlaying goes off or the presenter is gone.
 */
#include "game/ui/ui_model_controller.h"

#include <utility>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/util/enum_table.h"
#include "engine/util/random.h"
#include "game/common/cached_instance.h"
#include "game/common/utility.h"
#include "game/progression/player_info.h"
#include "game/runner/character_model.h"

ENGINE_FIELDS(UIModelController::LPRS, local_characterScreen_position, local_motoScreen_position,
              local_position, local_rotate, local_scale, local_characteScreen_scale, local_motoScreen_scale);
ENGINE_FIELDS(UIModelController, CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, TutorialPopupAnchor,
              PauseScreenAnchor, ModelPrefab, characterPRS, motoPRS, characterUnlockPRS, motoUnlockPRS,
              celebrationHighScorePRS, highScoreStartAnimationClip, highScoreAnimationClips, raceIdleClip,
              raceConculationClip);

namespace {

void DestroyChildren(engine::GameObject* anchor) {
    if (!anchor) return;
    // Copied first: a destroyed child may leave the list while it is walked.
    const std::vector<engine::Transform*> children(anchor->transform()->children().begin(),
                                                   anchor->transform()->children().end());
    for (engine::Transform* child : children) anchor->world().Destroy(child->gameObject());
}

std::string ModelNameOf(Characters::CharacterType runner, const engine::Object* context) {
    if (const Characters::Model* row = Characters::Find(runner)) return row->modelName;
    const std::string name(engine::EnumName(runner));
    engine::Log::Warning(
        "UIModelController: the runner table has no row for \"" + name + "\": shown by that name", context);
    return name;
}

void AddMissingClip(engine::IAnimationPlayer& player, const UIModelController::ClipPtr& clip) {
    // Clips are matched by name, so one that shares its name with a clip already on the player is
    // not added, and the existing clip is what plays.
    if (clip && !player.GetClip(clip->name())) player.AddClip(clip, clip->name());
}

}  // namespace

UIModelController* UIModelController::Instance() {
    return CachedInstance<UIModelController>();
}

engine::GameObject* UIModelController::ShowCharacterInCelebration(Characters::CharacterType charType,
                                                                  int themeIndex, ModelScreen screen) {
    // Has to be set before _ActivateModel: ClearForPlacement reads the flag to decide whether
    // earlier models stay, and leaves it off afterwards.
    isShownInCelebrate = true;
    return _ActivateModel(charType, themeIndex, screen);
}

void UIModelController::ActivateCelebrationHelmWithStripes(const std::string& moto, ModelScreen screen) {
    isShownInCelebrate = true;
    // Stored before the activation because _ActivateModel takes the moto from this field, not from
    // a parameter.
    currentCelebrateMoto = moto;
    const PlayerInfo& profile = PlayerInfo::Instance();
    // A high score shows the profile's current runner, the other placements the one in
    // _currentCharacterShownModel; the theme index comes from the profile in both cases.
    const Characters::CharacterType runner = screen == ModelScreen::CelebrationHighScore
                                                 ? profile.currentCharacter()
                                                 : _currentCharacterShownModel;
    _ActivateModel(runner, profile.currentThemeIndex(), screen);
}

void UIModelController::DeactivateCelebrationPopupModels() {
    // Makes a running HighScoreLoop stop at its next check, whether or not its model has gone by
    // then.
    isPlaying = false;
    isShownInCelebrate = false;
    DestroyChildren(TutorialPopupAnchor.get());
}

void UIModelController::ClearTutorialPopup() {
    DestroyChildren(TutorialPopupAnchor.get());
}

void UIModelController::ClearModels() {
    // With the cached references dropped here, the tests in ClearForPlacement find no model, even
    // if the objects themselves go later.
    _cachedActiveModel.Reset();
    for (engine::Ref<CharacterModel>& model : _cachedRaceActiveModel) model.Reset();
    isShownInRaceGameover = false;
    raceModelNum = 0;
    for (engine::GameObject* anchor : {CharacterAnchor.get(), GameOverAnchor.get(), TutorialPopupAnchor.get(),
                                       CelebrationPopupAnchor.get()})
        DestroyChildren(anchor);
}

void UIModelController::ClearForPlacement() {
    bool raceModelsCached = false;
    for (const engine::Ref<CharacterModel>& model : _cachedRaceActiveModel) raceModelsCached |= bool(model);
    // Race models survive a celebration and the race game-over. When this does clear, the next
    // test finds _cachedActiveModel empty and falls to the branch that resets the flag.
    if (raceModelsCached && !isShownInCelebrate && !isShownInRaceGameover) ClearModels();
    // A celebration model joins the menu model; any other placement replaces every model.
    if (_cachedActiveModel && !isShownInCelebrate)
        ClearModels();
    else
        isShownInCelebrate = false;
}

engine::GameObject* UIModelController::_ActivateModel(Characters::CharacterType characterName, int modelIndex,
                                                      ModelScreen screen) {
    // Runs ahead of the checks below, so a call that ends in null may already have removed the
    // earlier models.
    ClearForPlacement();
    const std::string modelName = ModelNameOf(characterName, this);
    // Recorded for every request, including those that get no placement below.
    _currentActivatedScreenModel = screen;

    const LPRS* placement = nullptr;
    switch (screen) {
        case ModelScreen::CelebrationCharacterUnlock:
            placement = &characterUnlockPRS;
            break;
        case ModelScreen::CelebrationMotoUnlock:
            placement = &motoUnlockPRS;
            break;
        case ModelScreen::CelebrationHighScore:
            placement = &celebrationHighScorePRS;
            break;
        // These three return null silently, while the menu placements after them also log a
        // warning.
        case ModelScreen::GameOver:
        case ModelScreen::Helms:
        case ModelScreen::CelebrationHelmUnlock:
            return nullptr;
        case ModelScreen::Character:
        case ModelScreen::Motos:
        case ModelScreen::RaceGameOver:
            engine::Log::Warning("UIModelController: placement " + std::to_string(static_cast<int>(screen)) +
                                     " is a menu placement, not made here; no model is placed",
                                 this);
            return nullptr;
    }

    engine::GameObject* anchor = TutorialPopupAnchor.get();
    if (!anchor) {
        engine::Log::Error(
            "UIModelController: TutorialPopupAnchor is not set; no celebration model is placed", this);
        return nullptr;
    }
    const engine::Template* prefab = ModelPrefab.get();
    if (!prefab) {
        engine::Log::Error("UIModelController: the model template \"" + ModelPrefab.path() +
                               "\" cannot be loaded; no model is placed",
                           this);
        return nullptr;
    }
    engine::GameObject* root = engine::InstantiateTemplate(world(), *prefab, anchor->transform());
    CharacterModel* model = root->GetComponent<CharacterModel>();
    if (!model) {
        engine::Log::Error("UIModelController: the model template \"" + ModelPrefab.path() +
                               "\" has no CharacterModel on its root; no model is placed",
                           this);
        // The instance already hangs under the anchor, so it is destroyed rather than left there
        // undressed.
        world().Destroy(root);
        return nullptr;
    }
    engine::Transform* t = root->transform();
    // Local values, set once the model is under its parent, so each placement is relative to the
    // anchor.
    t->SetLocalPosition(placement->local_position);
    t->SetLocalScale(placement->local_scale);
    t->SetLocalEulerAngles(placement->local_rotate);
    // Children are included, so a camera that selects by layer treats the whole model as it treats
    // the anchor.
    Utility::SetLayerRecursively(t, anchor->layer());

    model->ChangeCharacterModel(modelName, modelIndex, false);
    model->HideAllPowerups();
    // A character unlock shows the runner without a moto. The moto unlock and the high score use
    // currentCelebrateMoto, which ShowCharacterInCelebration leaves as it was.
    if (screen == ModelScreen::CelebrationCharacterUnlock) {
        model->HideMoto();
        model->StartIdleAnimations(true);
    } else {
        model->ChangeMotoModel(currentCelebrateMoto);
        if (screen == ModelScreen::CelebrationHighScore)
            model->StartCoroutine(HighScoreLoop(engine::Ref<CharacterModel>(model)));
    }
    return root;
}

engine::IAnimationPlayer* UIModelController::ClipPlayerOf(CharacterModel& model) const {
    // When set, the override is used for every model, and the model's own animation is not asked
    // for.
    if (clipPlayerOverride_) return clipPlayerOverride_;
    return model.GetAnimation();
}

engine::Routine UIModelController::HighScoreLoop(engine::Ref<CharacterModel> model) {
    // The routine runs on the model, which the anchor's clearing may destroy with it; the presenter is
    // asked through a reference for the same reason.
    const engine::Ref<UIModelController> self(this);
    engine::IAnimationPlayer* player = model ? ClipPlayerOf(*model) : nullptr;
    if (!player) {
        engine::Log::Error("UIModelController: the high-score model has no animation player", model.get());
        co_return;
    }
    // Local copies, so the loop does not have to read the presenter's fields after a wait, when
    // the presenter may be gone.
    const ClipPtr start = highScoreStartAnimationClip;
    const std::vector<ClipPtr> victories = highScoreAnimationClips;
    AddMissingClip(*player, start);
    for (const ClipPtr& clip : victories) AddMissingClip(*player, clip);
    if (start) {
        player->Play(start->name());
        co_await engine::WaitForSeconds(start->length());
    }
    // The presenter may have been destroyed during the start clip, so the reference is tested
    // before isPlaying is written through it.
    if (!self) co_return;
    self->isPlaying = true;
    if (victories.empty()) {
        engine::Log::Warning("UIModelController: no high-score clips are set; the model stays still",
                             self.get());
        co_return;
    }
    while (true) {
        // Tested once per clip: switching isPlaying off takes effect when the current wait ends,
        // not in the middle of a clip.
        if (!self || !self->isPlaying) {
            player->Stop();
            co_return;
        }
        // The index must stay below size(), so this relies on Range leaving out its upper bound:
        // three clips need a draw of 0, 1 or 2. The same clip can come up twice running.
        const ClipPtr& next =
            victories[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(victories.size())))];
        if (!next) {
            // An empty slot costs one frame before the next draw; without this wait, a list of
            // nothing but empty slots would spin here and never yield.
            co_await engine::NextFrame();
            continue;
        }
        player->CrossFade(next->name(), kHighScoreCrossFade);
        // Counted from the start of the cross-fade and for the clip's full length, so the next
        // fade begins about when this clip runs out.
        co_await engine::WaitForSeconds(next->length());
    }
}
