/*
 * Checks how the model controller stands a runner model under the tutorial anchor for a
 * celebration, which older models it clears on the way, and how the high-score animation loop
 * starts and ends. The first tests work on a fixture whose model records its dressing calls as
 * strings, so the expected calls are compared as plain lists. They set the controller's cached
 * handles and flags by hand, then call one entry point and read the same state back. The last
 * tests load the main scene and ask whether the model, seen through the overlay camera, fits the
 * viewport and plays the scene's own clips.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/ui/model_controller_fixture.h"

ENGINE_FIELDS(RecordingCharacterModel);

namespace {

using ModelTesting::ModelControllerFixture;
using Screen = UIModelController::ModelScreen;

// The scale is spread evenly over the three axes. The two menu vectors get values far from the
// celebration ones, so code that took them would show a position of 999 or a scale of 0.5 where 19
// to 23 is expected.
UIModelController::LPRS Record(glm::vec3 position, glm::vec3 rotation, float scale) {
    UIModelController::LPRS record;
    record.local_position = position;
    record.local_rotate = rotation;
    record.local_scale = glm::vec3(scale);
    // Vectors of the menu placements, which a celebration must not read.
    record.local_characterScreen_position = glm::vec3(999.0f);
    record.local_characteScreen_scale = glm::vec3(0.5f);
    return record;
}

// A quaternion and its negative are the same turn, so the sign of the dot product is dropped. The
// limit of 0.9999 allows about 1.6 degrees between the two, well below the roughly 11 degrees that
// part the two closest records used here.
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// ---- Placing a celebration model ----

struct PlacementCase {
    const char* name;
    Screen screen;
    // A pointer to a member, so a row can name its record before a controller exists; the test
    // applies it to the live controller.
    UIModelController::LPRS UIModelController::*record;
    // The exact calls the model must receive, in order. An extra, missing or swapped call fails
    // the row.
    std::vector<std::string> dressing;
};

class CelebrationPlacementTest : public ModelControllerFixture,
                                 public testing::WithParamInterface<PlacementCase> {};

// Each row goes through the entry point that serves its screen, then compares the placed model
// with the record, the layer and the dressing the row names.
TEST_P(CelebrationPlacementTest, PutsTheDressedModelUnderTheTutorialAnchorByItsRecord) {
    const PlacementCase& c = GetParam();
    // Each record differs, so a row reading another row's record shows.
    controller->characterUnlockPRS = Record({-85, -110, -200}, {0, 170, 0}, 21);
    controller->motoUnlockPRS = Record({268, -100, -220}, {10, 60, 0}, 19);
    controller->celebrationHighScorePRS = Record({505, -100, -83}, {0, 60, 5}, 23);
    controller->_currentCharacterShownModel = Characters::CharacterType::kemmet;
    // The outfit is the profile's in every row, never the one on show.
    controller->_currentCThemeShownIndex = 3;
    // Three runners are in play: kemmet on show, ovela in the profile and tirsa asked for. The
    // name in the recorded call therefore tells which source the controller used.
    PlayerInfo::Instance().SetCurrentCharacter(Characters::CharacterType::ovela);

    // Only the runner unlock names a runner and an outfit and hands back the placed object. The
    // other two screens take a ride name, so their model is looked up under the anchor afterwards.
    if (c.screen == Screen::CelebrationCharacterUnlock) {
        engine::GameObject* placed =
            controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 2, c.screen);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->transform()->parent(), controller->TutorialPopupAnchor->transform());
    } else {
        controller->ActivateCelebrationHelmWithStripes("Comet", c.screen);
    }

    RecordingCharacterModel* model = CelebrationModel();
    ASSERT_NE(model, nullptr);
    const UIModelController::LPRS& record = controller->*c.record;
    const engine::Transform* t = model->transform();
    EXPECT_EQ(t->localPosition(), record.local_position);
    EXPECT_EQ(t->localScale(), record.local_scale);
    // Turns are compared as quaternions because different Euler angles can describe the same turn;
    // the angles are printed only to make a failure readable.
    EXPECT_TRUE(SameTurn(t->localRotation(), engine::EulerToQuaternion(record.local_rotate)))
        << "turned " << t->localEulerAngles().x << ", " << t->localEulerAngles().y << ", "
        << t->localEulerAngles().z;
    // The whole model draws with the anchor's camera.
    EXPECT_EQ(model->gameObject()->layer(), ModelTesting::kTutorialLayer);
    // A node two levels down is checked as well, since a layer set on the root alone would leave
    // the body on its old one.
    engine::Transform* head = t->Find("Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject()->layer(), ModelTesting::kTutorialLayer);
    EXPECT_EQ(model->calls, c.dressing);
    // The screen is noted on the controller as part of the placement, and the placements without a
    // model below rely on the same field.
    EXPECT_EQ(controller->_currentActivatedScreenModel, c.screen);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and free
// of spaces. In the two ride rows the outfit is expected as 0, although the index on show was set
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, CelebrationPlacementTest,
    testing::Values(
        // The unlocked runner in the asked outfit, without a ride.
        PlacementCase{
            "RunnerUnlock",
            Screen::CelebrationCharacterUnlock,
            &UIModelController::characterUnlockPRS,
            {"ChangeCharacterModel tirsa 2 false", "HideAllPowerups", "HideMoto", "StartIdleAnimations"}},
        // The runner on show rides the unlocked ride.
        PlacementCase{"RideUnlock",
                      Screen::CelebrationMotoUnlock,
                      &UIModelController::motoUnlockPRS,
                      {"ChangeCharacterModel kemmet 0 false", "HideAllPowerups", "ChangeMotoModel Comet"}},
        // The runner played, not the one on show.
        PlacementCase{"HighScore",
                      Screen::CelebrationHighScore,
                      &UIModelController::celebrationHighScorePRS,
                      {"ChangeCharacterModel ovela 0 false", "HideAllPowerups", "ChangeMotoModel Comet"}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Both entry points are tried on one controller with screens that have no celebration model. The
// result is null and the anchor stays empty, yet the screen is still noted as current.
TEST_F(ModelControllerFixture, PlacementsWithoutAModelReturnNothingAndPlaceNothing) {
    for (Screen screen : {Screen::GameOver, Screen::Helms, Screen::CelebrationHelmUnlock}) {
        SCOPED_TRACE(static_cast<int>(screen));
        EXPECT_EQ(controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 0, screen),
                  nullptr);
        controller->ActivateCelebrationHelmWithStripes("Comet", screen);
        EXPECT_TRUE(LiveChildren(controller->TutorialPopupAnchor.get()).empty());
        EXPECT_EQ(controller->_currentActivatedScreenModel, screen);
    }
}

// Each row breaks one precondition and leaves the others whole, so the logged text points at a
// single cause.
TEST_F(ModelControllerFixture, AMissingTemplateOrAnchorIsLoggedAndPlacesNothing) {
    struct Case {
        const char* name;
        const char* prefab;
        bool anchor;
        const char* logged;
    };
    for (const Case& c :
         {Case{"no such template", "Prefabs/Missing", true, "cannot be loaded"},
          Case{"no runner model on the root", "Prefabs/NoModel", true, "has no CharacterModel"},
          Case{"no tutorial anchor", "Prefabs/TestModel", false, "TutorialPopupAnchor is not set"}}) {
        SCOPED_TRACE(c.name);
        // The raw pointer is taken before the handle may be reset: the children must still be
        // counted in the row without an anchor, and the handle is restored from it for the next
        // round.
        engine::GameObject* anchor = controller->TutorialPopupAnchor.get();
        controller->ModelPrefab = engine::AssetRef<engine::Template>(c.prefab);
        if (!c.anchor) controller->TutorialPopupAnchor.Reset();
        EXPECT_EQ(controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 0,
                                                         Screen::CelebrationCharacterUnlock),
                  nullptr);
        // The three texts differ, so an entry left by an earlier row cannot satisfy a later one.
        EXPECT_TRUE(log().Contains(c.logged));
        // This matters most for the template without a runner model: it loads, but nothing made
        // from it may stay under the anchor.
        EXPECT_TRUE(LiveChildren(anchor).empty());
        controller->TutorialPopupAnchor.Reset(anchor);
    }
}

// ---- The clearing rule ----

TEST_F(ModelControllerFixture, ARunnerUnlockOverTheRunnerScreenKeepsTheMenuModel) {
    // A menu placement is imitated in two steps, a model under the character anchor and the cached
    // handle pointing at it. Without the handle the controller would have no record of a menu
    // model.
    RecordingCharacterModel* menu = PlaceByHand(controller->CharacterAnchor.get(), "MenuModel");
    controller->_cachedActiveModel.Reset(menu);

    ASSERT_NE(controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 1,
                                                     Screen::CelebrationCharacterUnlock),
              nullptr);

    EXPECT_FALSE(menu->gameObject()->destroyed());
    // The celebration model must not take over the menu's handle, or the menu would lose track of
    // the model it still shows.
    EXPECT_EQ(controller->_cachedActiveModel.get(), menu);
    EXPECT_NE(CelebrationModel(), nullptr);
    // Spent by this placement: the next one that is no celebration clears again.
    EXPECT_FALSE(controller->isShownInCelebrate);
}

// The first four flags set up the state and the call, the last two give the outcome. An outcome is
// looked at only if its models were placed, so it stands as false in rows without them.
struct ClearingCase {
    const char* name;
    bool menuModel;
    bool raceModels;
    bool inRaceResults;
    bool celebration;  // placed through the celebration call, else as a menu placement would be
    bool menuKept;
    bool raceKept;
};

class ClearingRuleTest : public ModelControllerFixture, public testing::WithParamInterface<ClearingCase> {};

// The state is built by hand, one placement is made, and the survivors are compared with the row.
TEST_P(ClearingRuleTest, ClearsTheOtherModelsUnlessACelebrationJoinsThem) {
    const ClearingCase& c = GetParam();
    RecordingCharacterModel* menu = nullptr;
    std::vector<RecordingCharacterModel*> race;
    if (c.menuModel) {
        menu = PlaceByHand(controller->CharacterAnchor.get(), "MenuModel");
        controller->_cachedActiveModel.Reset(menu);
    }
    if (c.raceModels) {
        // Three slots are filled and the count is set to match, so the handles and the number
        // agree before the call.
        for (int i = 0; i < 3; ++i) {
            race.push_back(PlaceByHand(controller->GameOverAnchor.get(), "RaceModel" + std::to_string(i)));
            controller->_cachedRaceActiveModel[static_cast<std::size_t>(i)].Reset(race.back());
        }
        controller->raceModelNum = 3;
    }
    controller->isShownInRaceGameover = c.inRaceResults;

    // A placement without a model still clears, so the rule shows alone.
    if (c.celebration)
        controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 0,
                                               Screen::CelebrationHelmUnlock);
    else
        controller->_ActivateModel(Characters::CharacterType::tirsa, 0, Screen::GameOver);

    // Null in the rows without a menu model, which have nothing to compare.
    if (menu) {
        EXPECT_EQ(!menu->gameObject()->destroyed(), c.menuKept);
    }
    for (RecordingCharacterModel* model : race) EXPECT_EQ(!model->gameObject()->destroyed(), c.raceKept);
    // Destroying the objects is not enough: the count must return to 0 and the handle must be
    // empty, so that later code does not reach for models that are gone.
    if (c.raceModels && !c.raceKept) {
        EXPECT_EQ(controller->raceModelNum, 0);
        EXPECT_FALSE(controller->_cachedRaceActiveModel[0]);
    }
    if (c.menuModel && !c.menuKept) {
        EXPECT_FALSE(controller->_cachedActiveModel);
    }
}

// The last two rows differ only in the menu model. With the race results showing and no menu model
// the race models stay; with a cached menu model as well, both kinds go in spite of the flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClearingRuleTest,
    testing::Values(ClearingCase{"MenuPlacementOverTheMenuModel", true, false, false, false, false, false},
                    ClearingCase{"CelebrationBesideRaceModels", false, true, false, true, false, true},
                    ClearingCase{"PlacementAfterTheRaceResults", false, true, false, false, false, false},
                    ClearingCase{"PlacementWhileTheRaceResultsShow", false, true, true, false, false, true},
                    ClearingCase{"MenuModelOverTheRaceResults", true, true, true, false, false, false}),
    [](const testing::TestParamInfo<ClearingCase>& info) { return std::string(info.param.name); });

// ---- Taking the models down ----

TEST_F(ModelControllerFixture, ClearingTheTutorialPopupDestroysOnlyTheTutorialAnchorsChildren) {
    std::vector<RecordingCharacterModel*> others;
    for (engine::GameObject* anchor :
         {controller->CharacterAnchor.get(), controller->GameOverAnchor.get(),
          controller->CelebrationPopupAnchor.get(), controller->PauseScreenAnchor.get()})
        others.push_back(PlaceByHand(anchor, "Other"));
    // A cached menu model is set so that a clearing that reached too far would show in the handle
    // as well as in the object.
    controller->_cachedActiveModel.Reset(others.front());
    controller->ShowCharacterInCelebration(Characters::CharacterType::tirsa, 0,
                                           Screen::CelebrationCharacterUnlock);
    // The anchor now holds one model placed by the controller and one it knows nothing of. Both
    // must go, so clearing has to work through the anchor's children and not through a remembered
    // model.
    PlaceByHand(controller->TutorialPopupAnchor.get(), "Second");
    ASSERT_EQ(LiveChildren(controller->TutorialPopupAnchor.get()).size(), 2u);

    controller->ClearTutorialPopup();

    EXPECT_TRUE(LiveChildren(controller->TutorialPopupAnchor.get()).empty());
    for (RecordingCharacterModel* other : others) EXPECT_FALSE(other->gameObject()->destroyed());
    EXPECT_EQ(controller->_cachedActiveModel.get(), others.front());
    EXPECT_FALSE(controller->TutorialPopupAnchor->destroyed());
}

// One model stands under each of five anchors, and the cached handles, the count and the
// race-results flag are set beforehand, so the checks below prove a reset and not merely untouched
// defaults.
TEST_F(ModelControllerFixture, ClearingTheModelsEmptiesFourAnchorsButNotThePauseScreens) {
    RecordingCharacterModel* menu = PlaceByHand(controller->CharacterAnchor.get(), "Menu");
    RecordingCharacterModel* race = PlaceByHand(controller->GameOverAnchor.get(), "Race");
    RecordingCharacterModel* box = PlaceByHand(controller->CelebrationPopupAnchor.get(), "Box");
    RecordingCharacterModel* tutorial = PlaceByHand(controller->TutorialPopupAnchor.get(), "Tutorial");
    RecordingCharacterModel* pause = PlaceByHand(controller->PauseScreenAnchor.get(), "Pause");
    controller->_cachedActiveModel.Reset(menu);
    controller->_cachedRaceActiveModel[0].Reset(race);
    controller->raceModelNum = 1;
    controller->isShownInRaceGameover = true;

    controller->ClearModels();

    for (RecordingCharacterModel* gone : {menu, race, box, tutorial})
        EXPECT_TRUE(gone->gameObject()->destroyed());
    EXPECT_FALSE(pause->gameObject()->destroyed());
    EXPECT_FALSE(controller->_cachedActiveModel);
    EXPECT_FALSE(controller->_cachedRaceActiveModel[0]);
    EXPECT_EQ(controller->raceModelNum, 0);
    EXPECT_FALSE(controller->isShownInRaceGameover);
}

// ---- The high-score loop ----

TEST_F(ModelControllerFixture, TheHighScoreModelPlaysItsStartClipThenCrossFadesAmongTheVictoryClips) {
    controller->ActivateCelebrationHelmWithStripes("Comet", Screen::CelebrationHighScore);
    ASSERT_NE(CelebrationModel(), nullptr);

    // Every clip is there to play, the start clip first.
    for (const char* name : {"hs_start", "win_a", "win_b", "win_c"})
        EXPECT_NE(clips.GetClip(name), nullptr) << name;
    EXPECT_EQ(clips.lastStarted(), "hs_start");
    // Stops a tenth of a second short of the clip's end, where no fade may have begun and the
    // loop's flag must still be down.
    Seconds(ModelTesting::kStartClipLength - 0.1f);
    EXPECT_TRUE(CrossFaded().empty()) << "the start clip plays to its end";
    EXPECT_FALSE(controller->isPlaying);

    Seconds(20.0f);
    EXPECT_TRUE(controller->isPlaying);
    const std::vector<engine::AnimationCall> fades = clips.CallsOf(engine::AnimationVerb::CrossFade);
    // Each clip plays its length before the next: 19 s of clips between 0.5 and 1 s long.
    EXPECT_GE(fades.size(), 19u);
    // The bounds come from the clip lengths: 19 fades if each clip lasted a full second, about 39
    // if each lasted half. A loop that faded on each frame would go far past the upper one.
    EXPECT_LE(fades.size(), 39u);
    std::set<std::string> chosen;
    for (const engine::AnimationCall& fade : fades) {
        EXPECT_FLOAT_EQ(fade.fadeLength, UIModelController::kHighScoreCrossFade);
        chosen.insert(fade.name);
    }
    // Comparing whole sets asks two things: each victory clip gets its turn within the run, and
    // the start clip is not faded to again.
    EXPECT_EQ(chosen, (std::set<std::string>{"win_a", "win_b", "win_c"}));
    EXPECT_TRUE(clips.CallsOf(engine::AnimationVerb::Stop).empty());
}

TEST_F(ModelControllerFixture, TheHighScoreLoopEndsWhenTheCelebrationTakesItsModelsDown) {
    controller->ActivateCelebrationHelmWithStripes("Comet", Screen::CelebrationHighScore);
    Seconds(3.0f);
    // Shows that the loop was running; otherwise an unchanged number of fades below would prove
    // nothing.
    ASSERT_FALSE(CrossFaded().empty());

    controller->DeactivateCelebrationPopupModels();
    // Counted after the models are taken down, so only fades made later can change the number.
    const std::size_t fadesBefore = CrossFaded().size();
    Seconds(5.0f);

    EXPECT_EQ(CrossFaded().size(), fadesBefore);
    EXPECT_FALSE(controller->isPlaying);
    EXPECT_FALSE(controller->isShownInCelebrate);
    EXPECT_TRUE(LiveChildren(controller->TutorialPopupAnchor.get()).empty());
}

// Here the model stays alive and only the flag drops. The loop must notice that by itself and stop
// the player once, whereas the running loop above makes no stop call.
TEST_F(ModelControllerFixture, TheHighScoreLoopStopsThePlayerWhenTheFlagIsClearedUnderALiveModel) {
    controller->ActivateCelebrationHelmWithStripes("Comet", Screen::CelebrationHighScore);
    Seconds(3.0f);
    ASSERT_TRUE(controller->isPlaying);

    controller->isPlaying = false;
    const std::size_t fadesBefore = CrossFaded().size();
    Seconds(2.0f);

    EXPECT_EQ(CrossFaded().size(), fadesBefore);
    EXPECT_EQ(clips.CallsOf(engine::AnimationVerb::Stop).size(), 1u);
}

// With an empty clip list there is nothing to choose from after the start clip, so the loop must
// end there and not retry on later frames.
TEST_F(ModelControllerFixture, AHighScoreLoopWithoutVictoryClipsPlaysTheStartClipAndWarnsOnce) {
    controller->highScoreAnimationClips.clear();
    controller->ActivateCelebrationHelmWithStripes("Comet", Screen::CelebrationHighScore);
    Seconds(4.0f);

    EXPECT_EQ(clips.CallsOf(engine::AnimationVerb::Play, "hs_start").size(), 1u);
    EXPECT_TRUE(CrossFaded().empty());
    int warnings = 0;
    // Entries are counted because a plain search of the log could not tell one warning from one
    // repeated on each frame of the four seconds.
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("no high-score clips") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// ---- The main scene's celebration placements ----

class MergeModelsTest : public ContentTesting::ContentFixture {
  protected:
    // The assertions stop the setup at the first thing the scene lacks, and the framework then
    // skips the test body, so the tests can use both pointers without checking them again.
    void SetUp() override {
        ContentFixture::SetUp();
        ASSERT_TRUE(LoadMerge());
        models = UIModelController::Instance();
        ASSERT_NE(models, nullptr) << "the main scene has no model presenter";
        const UIScreenController* screens = UIScreenController::Instance();
        ASSERT_NE(screens, nullptr);
        overlay = screens->CameraOverlay2d.get();
        ASSERT_NE(overlay, nullptr);
    }

    // The shown renderers' box seen through the overlay camera: x and y in the viewport, z the depth.
    struct View {
        // The box starts inside out, so the first corner seen sets both ends. With no renderer it
        // stays that way, which is why the renderer count is checked before the box is used.
        glm::vec3 min{1e9f}, max{-1e9f};
        int renderers = 0;
    };
    // Projects the eight corners of each enabled renderer's world bounds and keeps the extremes.
    // Such a box encloses the mesh, so it can come out somewhat larger than the figure drawn.
    View Seen(engine::GameObject& model) const {
        View view;
        for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!r->enabled()) continue;
            ++view.renderers;
            const engine::Bounds b = r->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the counter choose the larger or smaller end on x, y and z.
                // Corner 5, binary 101, takes the largest x, the smallest y and the largest z.
                const glm::vec3 at((corner & 1) ? b.max().x : b.min().x, (corner & 2) ? b.max().y : b.min().y,
                                   (corner & 4) ? b.max().z : b.min().z);
                const glm::vec3 p = overlay->WorldToViewportPoint(at);
                view.min = glm::min(view.min, p);
                view.max = glm::max(view.max, p);
            }
        }
        return view;
    }

    void ExpectDrawnOverThePopups(engine::GameObject& model) const {
        // The mask holds one bit for each layer, so a model on layer 5 needs the bit of value 32.
        EXPECT_NE(overlay->cullingMask() & (1 << model.layer()), 0) << "the overlay camera does not draw it";
        const View view = Seen(model);
        // A failed assertion in a helper leaves only the helper; the calling test goes on with its
        // own checks.
        ASSERT_GT(view.renderers, 3) << "the runner shows no body";
        EXPECT_GE(view.min.x, 0.0f);
        EXPECT_LE(view.max.x, 1.0f);
        EXPECT_GE(view.min.y, 0.0f);
        EXPECT_LE(view.max.y, 1.0f);
        // The whole depth range must lie between the clip planes, or part of the figure would be
        // cut away even though it fits the viewport.
        EXPECT_GT(view.min.z, overlay->nearClipPlane());
        EXPECT_LT(view.max.z, overlay->farClipPlane());
        // A figure a player sees: a fifth of the screen's height at least.
        EXPECT_GT(view.max.y - view.min.y, 0.2f);
    }

    UIModelController* models = nullptr;
    const engine::Camera* overlay = nullptr;
};

TEST_F(MergeModelsTest, TheSceneHoldsTheAnchorsTheTemplateTheRecordsAndTheClips) {
    ASSERT_TRUE(models->TutorialPopupAnchor);
    ASSERT_TRUE(models->CelebrationPopupAnchor);
    EXPECT_EQ(models->TutorialPopupAnchor->name(), "TutorialPopupAnchor");
    EXPECT_EQ(models->CelebrationPopupAnchor->name(), "CelebrationPopupAnchor");
    for (engine::GameObject* anchor :
         {models->TutorialPopupAnchor.get(), models->CelebrationPopupAnchor.get()})
        EXPECT_NE(overlay->cullingMask() & (1 << anchor->layer()), 0) << anchor->name();

    const engine::Template* prefab = models->ModelPrefab.get();
    ASSERT_NE(prefab, nullptr);
    for (const UIModelController::LPRS* record :
         {&models->characterUnlockPRS, &models->motoUnlockPRS, &models->celebrationHighScorePRS}) {
        // The scales must enlarge the model, and do so evenly, since unequal axes would distort
        // the figure.
        EXPECT_GT(record->local_scale.x, 1.0f);
        EXPECT_EQ(record->local_scale.x, record->local_scale.y);
        EXPECT_EQ(record->local_scale.x, record->local_scale.z);
    }

    // Every clip drives nodes the runner's model has.
    engine::GameObject* figure = engine::InstantiateTemplate(world(), *prefab);
    // A copy, so that adding the start clip for the shared checks leaves the controller's own list
    // of victory clips alone.
    std::vector<UIModelController::ClipPtr> clips = models->highScoreAnimationClips;
    EXPECT_GE(clips.size(), 2u);
    clips.push_back(models->highScoreStartAnimationClip);
    std::set<std::string> names;
    for (const UIModelController::ClipPtr& clip : clips) {
        ASSERT_NE(clip, nullptr);
        names.insert(clip->name());
        EXPECT_GT(clip->length(), 0.3f) << clip->name();
        // A clip without tracks would pass the loop below without testing anything.
        ASSERT_FALSE(clip->tracks().empty()) << clip->name();
        for (const engine::AnimationClip::Track& track : clip->tracks())
            EXPECT_NE(figure->transform()->Find(track.path), nullptr) << clip->name() << ": " << track.path;
    }
    // Clips are asked for by name, as the ride test below does with the player, so two clips
    // sharing a name could not be told apart.
    EXPECT_EQ(names.size(), clips.size()) << "clips share a name";
}

TEST_F(MergeModelsTest, AnUnlockedRunnerStandsDressedOverThePopupsAndGoesOnContinue) {
    engine::GameObject* placed = models->ShowCharacterInCelebration(
        Characters::CharacterType::tirsa, 0, UIModelController::ModelScreen::CelebrationCharacterUnlock);
    ASSERT_NE(placed, nullptr);
    Frames(2);
    EXPECT_EQ(placed->transform()->parent(), models->TutorialPopupAnchor->transform());
    ExpectDrawnOverThePopups(*placed);
    CharacterModel* model = placed->GetComponent<CharacterModel>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->currentHead);
    // The head object's name carries the runner's, which shows that the dressing reached the model
    // and that it is the unlocked runner.
    EXPECT_NE(model->currentHead->gameObject()->name().find("tirsa"), std::string::npos)
        << model->currentHead->gameObject()->name();

    models->DeactivateCelebrationPopupModels();
    // The plain child count is read only after a frame has run, which leaves room for a removal
    // completed at the frame's end.
    Frames(1);
    EXPECT_EQ(models->TutorialPopupAnchor->transform()->childCount(), 0);
}

TEST_F(MergeModelsTest, TheHighScoreRunnerRidesOverThePopupsAndCheersThroughItsClips) {
    models->ActivateCelebrationHelmWithStripes(PlayerInfo::Instance().currentMoto(),
                                               UIModelController::ModelScreen::CelebrationHighScore);
    // This call's result is not used, so the model is fetched as the anchor's only child. The
    // count is asserted first because fetching child 0 depends on it.
    ASSERT_EQ(models->TutorialPopupAnchor->transform()->childCount(), 1);
    engine::GameObject* placed = models->TutorialPopupAnchor->transform()->GetChild(0)->gameObject();
    Frames(2);
    ExpectDrawnOverThePopups(*placed);
    engine::Animation* player = placed->GetComponent<CharacterModel>()->GetAnimation();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying(models->highScoreStartAnimationClip->name()));

    // The flag rises once the start clip has played out, so waiting for it marks the change to the
    // victory clips without relying on the clip's length. Three seconds is the most the test
    // waits.
    ASSERT_TRUE(FramesUntil([&] { return models->isPlaying; }, 3.0f));
    Frames(3);
    bool victory = false;
    // Which victory clip comes first is left open, so any one of them playing is enough.
    for (const UIModelController::ClipPtr& clip : models->highScoreAnimationClips)
        victory |= player->IsPlaying(clip->name());
    EXPECT_TRUE(victory) << "no victory clip plays after the start clip";

    models->DeactivateCelebrationPopupModels();
    Frames(1);
    EXPECT_EQ(models->TutorialPopupAnchor->transform()->childCount(), 0);
    EXPECT_FALSE(models->isPlaying);
}

}  // namespace
