// The outfit switcher: which runner and outfit show, what the model keeps as its head and avatar, the
// race opponents' material copies, the bone rest values and the frozen pose of a runner.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "tests/game/runner/model_fixture.h"

namespace {

using ModelTesting::BuildModel;
using ModelTesting::BuiltModel;
using ModelTesting::ModelOptions;
using ModelTesting::RunnerParts;

// The one outfit whose body, head and eyelids all show; nothing when none shows; -2 when the outfits
// are mixed (a body of one with the head of another, or half a body).
int ShownOutfit(const RunnerParts& runner) {
    // Stays empty until a fully shown outfit is met, so a second one can be told from the first.
    // With three outfits and only the last shown, indexes 0 and 1 are skipped and the result is 2;
    // with none shown it is -1.
    std::optional<int> shown;
    for (std::size_t i = 0; i < runner.skins.size(); ++i) {
        const bool body = runner.skins[i]->IsShown();
        const bool head = runner.heads[i]->enabled();
        const bool eyelids = runner.eyelids[i]->enabled();
        bool anyPiece = false;
        // Looks at the renderers themselves as well as at what the set reports. A set that calls
        // itself hidden while one of its renderers is still enabled makes the outfit count as
        // mixed.
        for (const engine::Ref<engine::Renderer>& piece : runner.skins[i]->renderers)
            anyPiece = anyPiece || piece->enabled();
        // Body, head and eyelids must agree for every outfit, the hidden ones too, so a head left
        // on from the outfit before gives -2 even when the wanted outfit is complete.
        if (body != head || head != eyelids || anyPiece != body) return -2;
        if (!body) continue;
        // Two complete outfits at once are as wrong as half of one, so they share the -2 result.
        if (shown) return -2;
        shown = static_cast<int>(i);
    }
    return shown.value_or(-1);
}

// Each test gets a fixture object of its own, and the scene in it is there before the body builds
// a model in its world.
class ModelOutfitsTest : public ::testing::Test {
  protected:
    ModelTesting::ModelScene scene_;
};

// Every case starts from outfit 1, which is no case's target. A kept head can then be told from a
// newly chosen one: index 3 must leave heads[1] as the current head, while index 2 must replace it
// with heads[2].
TEST_F(ModelOutfitsTest, AnOutfitIndexShowsThatOutfitOrNothingAndTheModelKeepsItsLastHead) {
    struct Case {
        int index;
        int shown;  // -1: no outfit shows
    };
    // Three outfits: below 0, the first, the last, one past the end and far past it.
    const std::vector<Case> cases = {{-1, -1}, {0, 0}, {2, 2}, {3, -1}, {8, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("outfit " + std::to_string(c.index));
        // A new model for each case keeps the outfit and the recorded eyelids of one case out of
        // the next.
        BuiltModel built = BuildModel(scene_.world());
        const RunnerParts& ovela = built.runners.at("ovela");
        built.model->ChangeCharacterModel("ovela", 1, false);
        ASSERT_EQ(built.model->currentHead.get(), ovela.heads[1]);
        // Switching to outfit 1 has already handed its eyelids to the recorder. Without this
        // clear, the list below would hold more than the single entry expected for a valid index,
        // and would not be empty for an invalid one.
        ovela.eyes->closedEyes.clear();

        built.model->ChangeCharacterModel("ovela", c.index, false);
        EXPECT_EQ(ShownOutfit(ovela), c.shown);
        if (c.shown >= 0) {
            EXPECT_EQ(built.model->currentHead.get(), ovela.heads[static_cast<std::size_t>(c.shown)]);
            // Compares the whole list, so handing over the eyelids twice, or those of another
            // outfit, fails as well.
            EXPECT_EQ(ovela.eyes->closedEyes,
                      std::vector<engine::MeshRenderer*>{ovela.eyelids[static_cast<std::size_t>(c.shown)]});
        } else {
            EXPECT_EQ(built.model->currentHead.get(), ovela.heads[1])
                << "an outfit without a head keeps the last";
            EXPECT_TRUE(ovela.eyes->closedEyes.empty());
        }
        // Asks the runner's control directly for the same index. It returns null for an index
        // without an outfit, whereas the model, asked above, still holds the head it had before.
        const engine::MeshRenderer* returned = ovela.control->ChangeSkin(c.index);
        EXPECT_EQ(returned, c.shown >= 0 ? ovela.heads[static_cast<std::size_t>(c.shown)] : nullptr);
    }
}

TEST_F(ModelOutfitsTest, ARunnerWithoutBodiesIsLeftAlone) {
    ModelOptions options;
    options.adjustRunner = [](const std::string& name, CustomizeControl& control) {
        // Runs before the model wakes, so the control has no body sets from the start, while its
        // heads and eyelids still exist.
        if (name == "tirsa") control.Skins.clear();
    };
    BuiltModel built = BuildModel(scene_.world(), options);
    const RunnerParts& tirsa = built.runners.at("tirsa");
    // Head 2 is turned off and head 0 left on so that both kinds of interference show: a switch to
    // outfit 2 that went ahead would enable the former and disable the latter.
    tirsa.heads[2]->SetEnabled(false);
    EXPECT_EQ(tirsa.control->ChangeSkin(2), nullptr);
    EXPECT_FALSE(tirsa.heads[2]->enabled());
    EXPECT_TRUE(tirsa.heads[0]->enabled()) << "nothing is hidden either";
}

TEST_F(ModelOutfitsTest, OneRunnerShowsAndAnUnknownNameHidesAllButKeepsHeadAndAvatar) {
    BuiltModel built = BuildModel(scene_.world());
    const RunnerParts& ovela = built.runners.at("ovela");
    const RunnerParts& tirsa = built.runners.at("tirsa");
    // The wake has already shown ovela, the runner of the profile, so the switch to tirsa below
    // has a runner to hide and an avatar to stop.
    ASSERT_TRUE(built.Shows("ovela"));
    ASSERT_EQ(built.model->avatarAnimations.get(), ovela.avatar);

    built.model->ChangeCharacterModel("tirsa", 2, false);
    EXPECT_FALSE(built.Shows("ovela"));
    EXPECT_TRUE(built.Shows("tirsa"));
    EXPECT_EQ(ShownOutfit(tirsa), 2);
    EXPECT_EQ(built.model->avatarAnimations.get(), tirsa.avatar);
    EXPECT_EQ(built.model->currentHead.get(), tirsa.heads[2]);
    // The list must hold this one call and nothing else, so waking the model may not have recorded
    // any idle call on this avatar either.
    EXPECT_EQ(ovela.avatar->calls, std::vector<std::string>{"stop"}) << "the idles of the runner before stop";

    // An unknown name hides the runners but finds nothing to take a head or avatar from, so both
    // fields go on pointing at tirsa's parts although tirsa is no longer shown.
    built.model->ChangeCharacterModel("nobody", 0, false);
    EXPECT_FALSE(built.Shows("ovela"));
    EXPECT_FALSE(built.Shows("tirsa"));
    EXPECT_EQ(built.model->avatarAnimations.get(), tirsa.avatar);
    EXPECT_EQ(built.model->currentHead.get(), tirsa.heads[2]);
}

TEST_F(ModelOutfitsTest, TheOpponentsLookCopiesTheMaterialsOfBodiesAndHeadsOnly) {
    ModelOptions options;
    options.adjustRunner = [](const std::string&, CustomizeControl& control) {
        // The shader for the copies comes from the runner's control. Setting it here lets the test
        // recognise it on the materials afterwards.
        control.shader = engine::ShaderKind::Unlit;
    };
    BuiltModel built = BuildModel(scene_.world(), options);
    const RunnerParts& tirsa = built.runners.at("tirsa");
    // Taken before the switch, bodies first and then heads. The list of changed meshes below is
    // joined in the same order, so before[i] is the old material of changed[i].
    std::vector<engine::MaterialPtr> before;
    for (const engine::MeshRenderer* piece : tirsa.bodyPieces) before.push_back(piece->sharedMaterial());
    for (const engine::MeshRenderer* head : tirsa.heads) before.push_back(head->sharedMaterial());

    // Outfit 1 is the one shown, yet the loop below expects copies on the bodies and heads of all
    // outfits, hidden ones included.
    built.model->ChangeCharacterOfPlayById(Characters::CharacterType::tirsa, 1);
    EXPECT_TRUE(built.Shows("tirsa"));
    EXPECT_EQ(ShownOutfit(tirsa), 1);
    std::vector<const engine::MeshRenderer*> changed(tirsa.bodyPieces.begin(), tirsa.bodyPieces.end());
    changed.insert(changed.end(), tirsa.heads.begin(), tirsa.heads.end());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        SCOPED_TRACE(changed[i]->gameObject()->name());
        const engine::MaterialPtr now = changed[i]->sharedMaterial();
        // Stops the test here if the material was not replaced, since the checks after it only
        // make sense on a copy.
        ASSERT_NE(now, before[i]) << "a copy, not the shared material";
        EXPECT_EQ(now->shader(), engine::ShaderKind::Unlit);
        EXPECT_FLOAT_EQ(now->GetFloat("_Factor"), 0.33f);
        EXPECT_EQ(now->GetColor("_MainColor"), engine::Color(0.3f, 0.3f, 0.3f, 0.0f));
        EXPECT_EQ(now->name(), changed[i]->gameObject()->name()) << "copied from the mesh's own material";
        // Had the values been written to the shared material instead of the copy, the old material
        // would now have this float.
        EXPECT_FALSE(before[i]->HasFloat("_Factor")) << "the shared material stays as it was";
    }
    // Eyelids are left out of the copying, so their materials must not have gained the float.
    for (const engine::MeshRenderer* eyelids : tirsa.eyelids)
        EXPECT_FALSE(eyelids->sharedMaterial()->HasFloat("_Factor")) << eyelids->gameObject()->name();
    for (const engine::MeshRenderer* piece : built.runners.at("ovela").bodyPieces)
        EXPECT_FALSE(piece->sharedMaterial()->HasFloat("_Factor")) << "another runner keeps its look";

    const engine::MaterialPtr first = tirsa.heads[0]->sharedMaterial();
    built.model->ChangeCharacterOfPlayById(Characters::CharacterType::tirsa, 1);
    EXPECT_NE(tirsa.heads[0]->sharedMaterial(), first) << "each call makes fresh copies";

    // This path shows the runner of the profile, ovela, with its own materials. The look of the
    // opponents must not leak into it after the two calls above.
    built.model->ChangeCharacterOfPlayByPlayerInfo();
    EXPECT_TRUE(built.Shows("ovela"));
    EXPECT_FALSE(built.runners.at("ovela").heads[0]->sharedMaterial()->HasFloat("_Factor"))
        << "the profile's runner is shown without copies";
}

TEST_F(ModelOutfitsTest, EachBoneRestNameReplacesOneComponentOfTheNodesPose) {
    struct Case {
        const char* property;
        glm::vec3 position;
        glm::quat rotation;  // w, x, y, z
        glm::vec3 scale;
    };
    // All ten rest values differ from 9 and, within each vector or quaternion, from one another,
    // so a value written to the wrong component cannot go unnoticed. The rotation is deliberately
    // compared as plain numbers: it is not of unit length, and normalising it on the way would
    // fail the exact comparison.
    const glm::vec3 restPosition(1.0f, 2.0f, 3.0f);
    const glm::quat restRotation(0.4f, 0.1f, 0.2f, 0.3f);
    const glm::vec3 restScale(4.0f, 5.0f, 6.0f);
    const float v = 9.0f;
    // The quaternion constructor takes w first. The row for rotation x therefore puts 9 in the
    // second place, giving w 0.4, x 9, y 0.2, z 0.3, and the row for w puts it in the first.
    const std::vector<Case> cases = {
        {"m_LocalRotation.x", restPosition, {0.4f, v, 0.2f, 0.3f}, restScale},
        {"m_LocalRotation.y", restPosition, {0.4f, 0.1f, v, 0.3f}, restScale},
        {"m_LocalRotation.z", restPosition, {0.4f, 0.1f, 0.2f, v}, restScale},
        {"m_LocalRotation.w", restPosition, {v, 0.1f, 0.2f, 0.3f}, restScale},
        {"m_LocalPosition.x", {v, 2.0f, 3.0f}, restRotation, restScale},
        {"m_LocalPosition.y", {1.0f, v, 3.0f}, restRotation, restScale},
        {"m_LocalPosition.z", {1.0f, 2.0f, v}, restRotation, restScale},
        {"m_LocalScale.x", restPosition, restRotation, {v, 5.0f, 6.0f}},
        {"m_LocalScale.y", restPosition, restRotation, {4.0f, v, 6.0f}},
        {"m_LocalScale.z", restPosition, restRotation, {4.0f, 5.0f, v}},
        // Names that are no pose property change nothing.
        {"", restPosition, restRotation, restScale},
        {"m_LocalEulerAngles.x", restPosition, restRotation, restScale},
        {"localPosition.x", restPosition, restRotation, restScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        ModelOptions options;
        // Captures the case by reference, which holds because the callback runs inside BuildModel,
        // while the case is still alive.
        options.adjustRunner = [&](const std::string& name, CustomizeControl& control) {
            if (name == "ovela") control.clipdata.datas = {{v, "Skeleton/hips/spine", c.property}};
        };
        BuiltModel built = BuildModel(scene_.world(), options);
        engine::Transform* spine = built.skeleton->Find("hips/spine");
        // The wake has already applied the entry once, so the whole pose is overwritten here to
        // give a known start.
        spine->SetLocalPosition(restPosition);
        spine->SetLocalRotation(restRotation);
        spine->SetLocalScale(restScale);
        // The rest values are applied when a runner is shown. Going to tirsa and back makes ovela
        // apply its entry again, this time over the pose set above.
        built.model->ChangeCharacterModel("tirsa", 0, false);
        built.model->ChangeCharacterModel("ovela", 0, false);
        EXPECT_EQ(spine->localPosition(), c.position);
        EXPECT_EQ(spine->localRotation(), c.rotation);
        EXPECT_EQ(spine->localScale(), c.scale);
    }
}

TEST_F(ModelOutfitsTest, ABoneRestEntryWithoutItsNodeIsSkippedWithAWarning) {
    ModelOptions options;
    options.adjustRunner = [](const std::string& name, CustomizeControl& control) {
        if (name != "ovela") return;
        // The entry without a node stands in the middle, so the last entry proves that the loop
        // goes on after the warning instead of ending there.
        control.clipdata.datas = {{7.0f, "Skeleton/hips", "m_LocalPosition.y"},
                                  {8.0f, "Skeleton/tail", "m_LocalPosition.y"},
                                  {6.0f, "Skeleton/hips/spine", "m_LocalScale.x"}};
    };
    // Ovela is shown by the wake itself, so the warning and both values are there without any
    // further switch.
    BuiltModel built = BuildModel(scene_.world(), options);
    EXPECT_TRUE(scene_.log().Contains(engine::LogLevel::Warning, "Skeleton/tail"));
    EXPECT_FLOAT_EQ(built.skeleton->Find("hips")->localPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(built.skeleton->Find("hips/spine")->localScale().x, 6.0f) << "the entries after it apply";
}

TEST_F(ModelOutfitsTest, APoseClipHoldsTheShownRunnerAndGoesWhenItIsHidden) {
    struct Case {
        int frame;
        int totalFrame;
        float seconds;
    };
    // The frozen time is frame divided by totalFrame, on a clip of one second: 3 of 4 gives 0.75,
    // where an integer division would give 0. A total of zero or below gives time 0 instead of a
    // division.
    const std::vector<Case> cases = {{3, 4, 0.75f}, {3, 0, 0.0f}, {2, -1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + "/" + std::to_string(c.totalFrame));
        // The clip moves the hips along x only, so x tells which moment of the clip is held and z
        // stays free to reveal whether the rest values were applied.
        const auto pose = ModelTesting::MakeClip("ovela_pose", "Skeleton/hips");
        ModelOptions options;
        options.adjustRunner = [&](const std::string& name, CustomizeControl& control) {
            if (name != "ovela") return;
            control.adjustAnimation = true;
            control.animClip = pose;
            control.frame = c.frame;
            control.totalFrame = c.totalFrame;
            // Ignored with a pose clip.
            control.clipdata.datas = {{5.0f, "Skeleton/hips", "m_LocalPosition.z"}};
        };
        BuiltModel built = BuildModel(scene_.world(), options);
        engine::Animation& anim = *built.animation;
        ASSERT_EQ(anim.GetClip("ovela_pose"), pose);
        EXPECT_EQ(anim.clip, pose) << "the pose is the default clip";
        engine::AnimationState* state = anim.GetState("ovela_pose");
        // The state is dereferenced below, so the test must end here if the clip has none.
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(anim.IsPlaying("ovela_pose"));
        EXPECT_FLOAT_EQ(state->speed(), 0.0f);
        // Three steps of 0.25 add up to 0.75 seconds, enough to move a running clip visibly. At
        // speed 0 the time stays put, and a held 0.75 seconds puts the hips at x 7.5.
        for (int i = 0; i < 3; ++i) anim.Advance(0.25f);
        EXPECT_FLOAT_EQ(state->time(), c.seconds) << "frozen";
        EXPECT_FLOAT_EQ(built.skeleton->Find("hips")->localPosition().x, 10.0f * c.seconds);
        // The ignored rest entry would have set z to 5.
        EXPECT_FLOAT_EQ(built.skeleton->Find("hips")->localPosition().z, 0.0f);

        // Hiding the runner must take the pose off the player and clear the default clip too, or
        // the player would still refer to a pose that belongs to a hidden runner.
        built.model->ChangeCharacterModel("tirsa", 0, false);
        EXPECT_EQ(anim.GetClip("ovela_pose"), nullptr);
        EXPECT_EQ(anim.clip, nullptr) << "the next runner does not get the pose back";
        built.model->ChangeCharacterModel("ovela", 0, false);
        EXPECT_EQ(anim.GetClip("ovela_pose"), pose) << "shown again, posed again";
    }
}

}  // namespace
