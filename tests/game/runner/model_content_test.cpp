// The shipped runner model, loaded through the real template loader: every runner of the runner table in
// every outfit of the theme table, every ride of the ride table with its parts, clips and effect slots, and
// the anchors the rendering, effects and power-ups reach for, all standing where the camera expects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/runner/character_customization.h"
#include "game/runner/character_model.h"
#include "game/runner/customize_control.h"
#include "game/runner/moto_customize.h"
#include "game/runner/renderer_set.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The assets folder comes from the build as a string literal, which the compiler joins with the
// suffix.
const fs::path kShipped = ZARVO_ASSETS_DIR "/Resources";
constexpr const char* kModel = "Prefabs/Runner/CharacterModel";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped resources seen through links, with a one-key stand-in for every runner clip the model names
// that is not there yet: those clips are content of their own, and the loader refuses a template naming a
// missing clip. Everything else the model names must load as it ships.
class ResourcesWithRunnerClips {
  public:
    // Builds the linked resource tree in three stages: collect the clip names from the model's
    // text, link what ships, then write a clip for each name that has no file. The tree must be
    // complete before the scene is pointed at root().
    ResourcesWithRunnerClips() {
        fs::create_directories(root());
        const fs::path model = kShipped / (std::string(kModel) + ".yaml");
        const std::string text = ReadFile(model);
        // Matches a whole double-quoted path and captures it without the quotes, so
        // "Animations/Runner/stumble" in the yaml yields Animations/Runner/stumble. A further
        // slash is outside the character class, so clips in deeper folders are not picked up.
        const std::regex clip("\"(Animations/Runner/[A-Za-z0-9_]+)\"");
        // A clip can be named several times in the model; the set keeps each path once, so
        // missing_ has no duplicates.
        std::set<std::string> named;
        for (std::sregex_iterator it(text.begin(), text.end(), clip), end; it != end; ++it)
            named.insert((*it)[1].str());
        for (const std::string& path : named)
            if (!fs::exists(kShipped / (path + ".yaml"))) missing_.push_back(path);

        // Top-level entries are linked whole, except Animations. That one has to be a real folder
        // in the overlay, since files are going to be written beneath it.
        for (const fs::directory_entry& entry : fs::directory_iterator(kShipped))
            if (entry.path().filename() != "Animations") Link(entry.path(), root() / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(kShipped / "Animations"))
            if (entry.path().filename() != "Runner")
                Link(entry.path(), root() / "Animations" / entry.path().filename());
        // Runner is a real folder too, with its shipped clips linked one by one. Linking the
        // folder itself would send the files written below straight into the shipped assets.
        fs::create_directories(root() / "Animations" / "Runner");
        if (fs::exists(kShipped / "Animations" / "Runner"))
            for (const fs::directory_entry& entry :
                 fs::directory_iterator(kShipped / "Animations" / "Runner"))
                Link(entry.path(), root() / "Animations" / "Runner" / entry.path().filename());
        // Each stream is a temporary, so its file is flushed and closed at the end of the
        // statement. The clip holds the skeleton's height at 0 from time 0 to 0.1, which parses as
        // a clip without moving anything.
        for (const std::string& path : missing_)
            std::ofstream(root() / (path + ".yaml"))
                << "wrapMode: Once\ncurves:\n  - {path: Skeleton, property: localPosition.y, keys: [[0, 0], "
                   "[0.1, 0]]}\n";
    }

    fs::path root() const { return folder_ / "Resources"; }
    // Paths relative to the resources folder and without the .yaml extension, in the sorted order
    // of the set they came from.
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    // Creates the parent folder first, because the link call does not; this is how the overlay's
    // Animations folder comes into being. Folders and files take separate calls since some
    // platforms distinguish the two kinds of symlink.
    static void Link(const fs::path& target, const fs::path& link) {
        fs::create_directories(link.parent_path());
        if (fs::is_directory(target))
            fs::create_directory_symlink(target, link);
        else
            fs::create_symlink(target, link);
    }

    engine::test::TempFolder folder_;
    std::vector<std::string> missing_;
};

// Starts from the shipped options and swaps the resources path alone, so every other setting stays
// that of the shipped game.
GameTesting::GameTestSceneOptions OverlayContent(const fs::path& resources) {
    GameTesting::GameTestSceneOptions options = GameTesting::ShippedContent();
    options.resources = resources;
    return options;
}

// Walks up the parent chain and counts the node itself as below. A null node, or a null ancestor,
// gives false, so an unset anchor shows up as a failed expectation instead of a crash.
bool Below(const engine::Transform* node, const engine::Transform* ancestor) {
    for (const engine::Transform* t = node; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Loads a fresh model for each test and keeps raw pointers to its root, its CharacterModel and its
// Skeleton node. The pointers belong to the scene's world and must not be used once scene_ is
// reset.
class ModelContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Records the generated clips in the test report, so a passing run still tells which clips
        // have no shipped content behind them.
        for (const std::string& path : resources_.missing())
            RecordProperty("stand-in clip " + path, "not shipped yet");
        scene_.emplace(OverlayContent(resources_.root()));
        // The three tables are loaded before the model because the tests walk them for the
        // expected runners, outfits and rides. A fatal assertion in SetUp makes gtest skip the
        // test body, so the bodies can use these tables and pointers unchecked.
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
        ASSERT_TRUE(MotoDatas::Load());
        // Drops whatever the table loading logged, so the log afterwards speaks for the template's
        // loading and instantiation.
        scene_->log().Clear();
        auto source = engine::Template::Load(kModel);
        // The first log entry is quoted as the likely reason for a failed load; the empty check
        // keeps front() from being called on an empty list.
        ASSERT_TRUE(source) << (scene_->log().entries().empty() ? std::string("no log")
                                                                : scene_->log().entries().front().message);
        root_ = engine::InstantiateTemplate(scene_->world(), *source);
        ASSERT_NE(root_, nullptr);
        model_ = root_->GetComponent<CharacterModel>();
        ASSERT_NE(model_, nullptr);
        skeleton_ = root_->transform()->Find("Skeleton");
        ASSERT_NE(skeleton_, nullptr);
    }
    // Ends the scene while resources_ is still alive, so the linked files outlast everything
    // loaded from them.
    void TearDown() override { scene_.reset(); }

    engine::LogCapture& log() { return scene_->log(); }

    // A drawable renderer: a mesh beside it and a material that loaded.
    static void ExpectDrawable(const engine::Renderer* renderer, const std::string& what) {
        // A fatal assertion leaves this helper alone and not the calling test, so callers still
        // have to check for null before they dereference the same renderer.
        ASSERT_NE(renderer, nullptr) << what;
        const auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
        EXPECT_TRUE(filter && filter->sharedMesh()) << what << ": no mesh";
        EXPECT_TRUE(renderer->sharedMaterial()) << what << ": no material";
    }
    // Runners and rides take the scene's light, so they read as solid shapes from the running camera.
    static void ExpectLit(const engine::Renderer* renderer, const std::string& what) {
        // Returns quietly on a null renderer or material, because ExpectDrawable, called just
        // before on the same renderer, has already reported it.
        if (!renderer || !renderer->sharedMaterial()) return;
        EXPECT_EQ(renderer->sharedMaterial()->shader(), engine::ShaderKind::Lit) << what;
    }

    ResourcesWithRunnerClips resources_;
    std::optional<GameTesting::GameTestScene> scene_;
    engine::GameObject* root_ = nullptr;
    CharacterModel* model_ = nullptr;
    engine::Transform* skeleton_ = nullptr;
};

// Fails once per offending entry instead of at the first, so one run lists every problem. Entries
// below warning level pass.
TEST_F(ModelContentTest, LoadsWithoutErrorsOrWarnings) {
    for (const auto& entry : log().entries())
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Warning)
            ADD_FAILURE() << entry.message;
}

TEST_F(ModelContentTest, EveryAnchorIsSetAndWhereItsUsersLookForIt) {
    // The anchors have different types, so they are held as pointers to the common engine::Object
    // base, each with its field name for the failure message.
    const std::vector<std::pair<const char*, const engine::Object*>> anchors = {
        {"meshCoinMagnet", model_->meshCoinMagnet.get()},
        {"meshFlypack", model_->meshFlypack.get()},
        {"meshBlobShadow", model_->meshBlobShadow.get()},
        {"shadow", model_->shadow.get()},
        {"characterAnimation", model_->characterAnimation.get()},
        {"spineTransform", model_->spineTransform.get()},
        {"shoulderTransform", model_->shoulderTransform.get()},
        {"flypackCloudPositionL", model_->flypackCloudPositionL.get()},
        {"flypackCloudPositionR", model_->flypackCloudPositionR.get()},
        {"springjumpCloudPosition", model_->springjumpCloudPosition.get()},
        {"headJoint", model_->headJoint.get()},
        {"rightHand", model_->rightHand.get()},
        {"jiangBei", model_->jiangBei.get()},
        {"motoRoot", model_->motoRoot.get()},
        {"focus", model_->focus.get()},
        {"stumbleTrans", model_->stumbleTrans.get()},
    };
    for (const auto& [name, target] : anchors) EXPECT_NE(target, nullptr) << name;
    // The loop above uses non-fatal checks so that every unset anchor is reported. The test must
    // stop here, though, because the rest dereferences the anchors without looking.
    if (::testing::Test::HasFailure()) return;

    EXPECT_EQ(model_->characterAnimation->gameObject(), root_);
    // Playback has to be started by the game's code; a clip starting by itself would move the
    // bones away from the pose whose positions are checked below.
    EXPECT_FALSE(model_->characterAnimation->playAutomatically);
    // The bones clips move, and the gear they carry.
    EXPECT_EQ(model_->headJoint->gameObject()->name(), "head");
    EXPECT_EQ(model_->rightHand->gameObject()->name(), "rightHand");
    EXPECT_EQ(model_->spineTransform->gameObject()->name(), "spine");
    EXPECT_EQ(model_->shoulderTransform->gameObject()->name(), "shoulderR");
    for (const engine::Transform* bone : {model_->headJoint.get(), model_->rightHand.get(),
                                          model_->spineTransform.get(), model_->shoulderTransform.get()})
        EXPECT_TRUE(Below(bone, skeleton_)) << bone->gameObject()->name();
    // The gear must hang under the bone that carries it, or it would stay behind when a clip moves
    // the spine or the hand.
    EXPECT_TRUE(Below(model_->meshFlypack->transform(), model_->spineTransform.get()));
    EXPECT_TRUE(Below(model_->meshCoinMagnet->transform(), model_->rightHand.get()));
    ExpectDrawable(model_->meshFlypack.get(), "jetpack");
    ExpectDrawable(model_->meshCoinMagnet.get(), "magnet");
    ExpectDrawable(model_->meshBlobShadow.get(), "blob shadow");
    ExpectDrawable(model_->shadow.get(), "shadow");
    // The power-ups show their meshes; the trophy waits for the menus.
    EXPECT_FALSE(model_->meshFlypack->enabled());
    EXPECT_FALSE(model_->meshCoinMagnet->enabled());
    EXPECT_TRUE(model_->meshBlobShadow->enabled());
    EXPECT_FALSE(model_->jiangBei->gameObject()->activeSelf());
    // Checked apart from the loop, which would pass on an empty list without testing anything.
    EXPECT_FALSE(model_->flypackThrusters.empty());
    for (const auto& thruster : model_->flypackThrusters) EXPECT_TRUE(thruster) << "a thruster";

    // Above the head, on the body, at the feet: where the stars, the runner's copy and the clouds sit.
    EXPECT_GT(model_->stumbleTrans->position().y, 20.0f);
    // Allows 7 to 13. The outfit test expects a top between 19.5 and 22.5, so the focus sits
    // around the middle of the body.
    EXPECT_NEAR(model_->focus->position().y, 10.0f, 3.0f);
    EXPECT_LT(model_->springjumpCloudPosition->position().y, 3.0f);
    // The model's left is negative x, so swapped left and right anchors fail here.
    EXPECT_LT(model_->flypackCloudPositionL->position().x, 0.0f);
    EXPECT_GT(model_->flypackCloudPositionR->position().x, 0.0f);
    // The model's own clips carry what the rendering plays besides its lists.
    std::set<std::string> clips;
    // Null clip slots are skipped, so they neither crash the test nor count as one of the required
    // names.
    for (const auto& clip : model_->characterAnimation->clips)
        if (clip) clips.insert(clip->name());
    for (const char* name : {"caught", "stumble", "stumbleCornerLeft", "stumbleCornerRight", "introRun",
                             "show_up", "hold_magnet"})
        EXPECT_TRUE(clips.count(name)) << name;
}

// Walks from the runner table to the model: each runner's modelName picks a Customs entry, whose
// Skins, Heads and Yanpis are parallel lists indexed by outfit. Every outfit is then checked for
// drawable pieces, place on the skeleton, size and a look of its own.
TEST_F(ModelContentTest, EveryRunnerHasItsOutfitsOnTheSkeleton) {
    auto* customization = root_->GetComponent<CharacterCustomization>();
    ASSERT_NE(customization, nullptr);
    ASSERT_FALSE(Characters::characterOrder().empty());
    // Both maps live outside the runner loop, so sharing is caught across runners as well as
    // between the outfits of one runner.
    std::map<const engine::Renderer*, std::string> owner;
    std::map<std::vector<const engine::Material*>, std::string> palettes;
    for (Characters::CharacterType runner : Characters::characterOrder()) {
        const std::string& name = Characters::Find(runner)->modelName;
        SCOPED_TRACE(name);
        // The entry is found by name, so the order of Customs need not follow the runner table.
        auto entry =
            std::find_if(customization->Customs.begin(), customization->Customs.end(),
                         [&](const CharacterCustomization::CustomControl& c) { return c.name == name; });
        ASSERT_NE(entry, customization->Customs.end()) << "no Customs entry";
        CustomizeControl* control = entry->customSets.get();
        ASSERT_NE(control, nullptr);
        const auto* themes = CharacterThemes::TryGetCustomThemesForChar(runner);
        // Outfit 0 is the runner's default look and each theme adds one. A runner with two themes
        // needs three slots, 0 to 2; a runner without a theme list gets a null pointer and needs
        // one.
        const std::size_t outfits = 1 + (themes ? themes->size() : 0);
        // Fatal, because the outfit loop indexes all three lists with the same i and a short one
        // would be read out of bounds.
        ASSERT_EQ(control->Skins.size(), outfits);
        ASSERT_EQ(control->Heads.size(), outfits);
        ASSERT_EQ(control->Yanpis.size(), outfits);
        EXPECT_FALSE(control->clipdata.datas.empty()) << "no bone rest values";
        // The rest values are addressed by path from the model's root, so a renamed or moved bone
        // leaves an entry pointing at nothing.
        for (const ClipData& data : control->clipdata.datas)
            EXPECT_NE(root_->transform()->Find(data.path), nullptr) << data.path;

        for (std::size_t i = 0; i < outfits; ++i) {
            const std::string outfit = name + " outfit " + std::to_string(i);
            ASSERT_TRUE(control->Skins[i]) << outfit;
            const auto& body = control->Skins[i]->renderers;
            EXPECT_GE(body.size(), 10u) << outfit << ": a body is torso, arms, legs and feet";
            std::vector<const engine::Material*> palette;
            engine::Bounds bounds;
            bool first = true;
            // Starts far above any foot. If no piece hangs on a foot node, the value stays huge
            // and the check on the soles fails instead of passing by default.
            float soles = 1e9f;
            std::vector<const engine::Renderer*> all;
            for (const auto& r : body) all.push_back(r.get());
            // Head and eyelids may be null here; ExpectDrawable reports that and the loop then
            // moves on to the next piece.
            all.push_back(control->Heads[i].get());
            all.push_back(control->Yanpis[i].get());
            for (const engine::Renderer* r : all) {
                ExpectDrawable(r, outfit);
                ExpectLit(r, outfit);
                if (!r) continue;
                EXPECT_TRUE(Below(r->transform(), skeleton_))
                    << outfit << ": " << r->gameObject()->name() << " off the skeleton";
                // One renderer per outfit: a shared one would show in two outfits at once.
                auto [it, fresh] = owner.emplace(r, outfit);
                EXPECT_TRUE(fresh) << r->gameObject()->name() << " is in " << it->second << " and " << outfit;
                // The eyelids' material counts towards the look, but the next line leaves them out
                // of the measurements, so the order of these two lines matters.
                palette.push_back(r->sharedMaterial().get());
                if (r == control->Yanpis[i].get()) continue;
                // rfind with position 0 is a prefix test on the parent node's name: footL matches,
                // while a name with foot further in does not. The lowest point of the matching
                // pieces becomes the soles.
                if (r->transform()->parent()->gameObject()->name().rfind("foot", 0) == 0)
                    soles = std::min(soles, r->bounds().min().y);
                // The first measured piece replaces the default bounds. Otherwise the box could
                // take in whatever a default Bounds covers, and the height and width checks would
                // measure that too.
                if (first) bounds = r->bounds();
                bounds.Encapsulate(r->bounds());
                first = false;
            }
            for (const auto& face : {control->Heads[i], control->Yanpis[i]})
                if (face) {
                    // Both face pieces must follow the head bone, or the face would stay in place
                    // while a clip turns the head.
                    EXPECT_TRUE(Below(face->transform(), model_->headJoint.get())) << outfit;
                }
            // Standing on the deck, about 20 high, a few units wide: what the running camera frames.
            EXPECT_NEAR(soles, 1.5f, 0.05f) << outfit << ": the soles are off the deck";
            // Slightly looser than the lower limit for the soles, 1.45, because this covers every
            // measured piece and not just the feet.
            EXPECT_GT(bounds.min().y, 1.4f) << outfit << ": a part pokes through the deck";
            EXPECT_GT(bounds.max().y, 19.5f) << outfit;
            EXPECT_LT(bounds.max().y, 22.5f) << outfit;
            EXPECT_GT(bounds.size().x, 4.0f) << outfit;
            EXPECT_LT(bounds.size().x, 9.0f) << outfit;
            // Sorting and removing repeats turns the list into a set of materials: pieces using A,
            // B, A and pieces using B, A both become the same two entries. Outfits are therefore
            // told apart by which materials they use, not by where they use them.
            std::sort(palette.begin(), palette.end());
            palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
            // emplace keeps the earlier outfit when the key is taken, so same names the outfit
            // that this one repeats. Materials are compared by address, so two separately loaded
            // but equal ones count as different.
            auto [same, unique] = palettes.emplace(palette, outfit);
            EXPECT_TRUE(unique) << outfit << " looks like " << same->second;
        }
    }
    // Each runner in the table was found above, and a shared entry would have failed the owner
    // check, so equal sizes leave no room for entries that belong to no runner.
    EXPECT_EQ(customization->Customs.size(), Characters::characterOrder().size());
}

// Finds each ride's record by name and follows it to its renderers, its menu clip, its wheel
// animations and its effect objects. Failures on one ride carry its name through the scoped trace.
TEST_F(ModelContentTest, EveryRideHasItsPartsClipsSpinningWheelsAndEffects) {
    auto* rides = root_->GetComponentInChildren<MotoCustomize>(true);
    ASSERT_NE(rides, nullptr);
    EXPECT_EQ(rides->transform(), model_->motoRoot.get());
    // The ride switcher must drive the same Animation as the model, since the menu clips move
    // paths that are resolved from the model's root.
    EXPECT_EQ(rides->characterAnimation.get(), model_->characterAnimation.get());
    ASSERT_FALSE(MotoDatas::orders().empty());
    for (const std::string& ride : MotoDatas::orders()) {
        SCOPED_TRACE(ride);
        auto moto =
            std::find_if(rides->motos.begin(), rides->motos.end(),
                         [&](const MotoCustomize::MotoCustomizeControll& m) { return m.name == ride; });
        ASSERT_NE(moto, rides->motos.end()) << "no ride record";
        const std::vector<std::pair<const char*, const engine::MeshRenderer*>> parts = {
            {"body", moto->body.get()},
            {"front", moto->front.get()},
            {"back", moto->back.get()},
            {"cheLun", moto->cheLun.get()},
            {"helmet", moto->helmet.get()}};
        for (const auto& [part, renderer] : parts) {
            ExpectDrawable(renderer, part);
            ExpectLit(renderer, part);
            // The helmet is left out because it hangs on the runner's head, not under the ride;
            // its own place is checked further down.
            if (renderer && renderer != moto->helmet.get()) {
                EXPECT_TRUE(Below(renderer->transform(), model_->motoRoot.get())) << part;
            }
        }
        // These three are dereferenced from here on. Their absence was already reported by
        // ExpectDrawable, so the test goes on with the next ride.
        if (!moto->body || !moto->cheLun || !moto->helmet) continue;
        EXPECT_TRUE(Below(moto->helmet->transform(), model_->headJoint.get()));
        // A helmet enabled in the content would be on the runner's head from the moment the model
        // is loaded.
        EXPECT_FALSE(moto->helmet->enabled()) << "the helmet shows only with its power-up";
        // The wheels go with the deck when a ride is hidden.
        EXPECT_TRUE(Below(moto->cheLun->transform(), moto->body->transform()->parent()));
        // The deck carries the runner's feet.
        EXPECT_NEAR(moto->body->bounds().max().y, 1.5f, 0.05f);
        // With the top near 1.5 this makes the deck about 1.2 thick and keeps its underside clear
        // of zero height.
        EXPECT_NEAR(moto->body->bounds().min().y, 0.3f, 0.05f);

        ASSERT_TRUE(moto->menuClip) << "no menu clip";
        // Checked before the loop over the curves, which would accept a clip that moves nothing.
        EXPECT_FALSE(moto->menuClip->transformCurves().empty());
        for (const engine::TransformCurve& curve : moto->menuClip->transformCurves())
            EXPECT_NE(root_->transform()->Find(curve.path), nullptr) << "menu clip path " << curve.path;

        ASSERT_FALSE(moto->rotateAnims.empty()) << "no spinning wheels";
        // Set as soon as one of the animations sits on the cheLun node or above it; the others may
        // turn different wheels.
        bool wheelSpins = false;
        for (const auto& spinner : moto->rotateAnims) {
            ASSERT_TRUE(spinner);
            ASSERT_TRUE(spinner->clip) << "a wheel without its default clip";
            // Without looping the wheel would turn through the clip once and then stand still.
            EXPECT_EQ(spinner->clip->wrapMode(), engine::WrapMode::Loop);
            const auto& curves = spinner->clip->transformCurves();
            // An empty path addresses the node that carries the Animation, so the curve turns the
            // spinner itself and not a child.
            EXPECT_TRUE(std::any_of(curves.begin(), curves.end(), [](const engine::TransformCurve& c) {
                return c.path.empty() && c.property == engine::ClipProperty::EulerX;
            })) << "the wheel does not turn about its axle";
            // Below counts the node itself, so an Animation placed directly on cheLun qualifies as
            // well as one on a parent.
            wheelSpins = wheelSpins || Below(moto->cheLun->transform(), spinner->transform());
        }
        EXPECT_TRUE(wheelSpins) << "cheLun is on no spinning wheel";

        // The ride switcher's index of the ride picks its effect objects.
        const auto index = static_cast<std::size_t>(moto - rides->motos.begin());
        for (const auto* effects : {&model_->BigEffects, &model_->SmallEffects}) {
            // The effect lists run parallel to motos: the ride at index 2 uses slot 2 in both. The
            // bound is asserted first because the next line subscripts the list.
            ASSERT_LT(index, effects->size()) << "no effect slot";
            const engine::GameObject* effect = (*effects)[index].get();
            ASSERT_NE(effect, nullptr);
            EXPECT_FALSE(effect->activeSelf()) << "effects start hidden";
            // The search passes true to take in inactive objects, as the effect itself starts
            // inactive.
            EXPECT_FALSE(effect->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
        }
    }
}

}  // namespace

namespace {

// The renderers of each outfit that are switched on, by runner and outfit index.
std::map<std::string, std::map<int, int>> ShownOutfitPieces(const CharacterCustomization& customization) {
    // Goes by each renderer's enabled flag, not by whether its object is active. A runner appears
    // as a key just when something of it is on, so the size of the map is the number of runners
    // showing.
    std::map<std::string, std::map<int, int>> shown;
    for (const CharacterCustomization::CustomControl& entry : customization.Customs) {
        const CustomizeControl* control = entry.customSets.get();
        if (!control) continue;
        for (std::size_t i = 0; i < control->Skins.size(); ++i) {
            int on = 0;
            if (const RendererSet* body = control->Skins[i].get())
                for (const engine::Ref<engine::Renderer>& piece : body->renderers)
                    on += piece && piece->enabled();
            // The size checks let Heads and Yanpis be shorter than Skins; an outfit without those
            // pieces is counted by its body.
            if (i < control->Heads.size() && control->Heads[i] && control->Heads[i]->enabled()) ++on;
            if (i < control->Yanpis.size() && control->Yanpis[i] && control->Yanpis[i]->enabled()) ++on;
            // The subscript creates the runner's entry, so it must not run for a count of zero.
            // Twelve body pieces plus head and eyelids on in outfit 1 give {1: 14} under the
            // runner's name.
            if (on > 0) shown[entry.name][static_cast<int>(i)] = on;
        }
    }
    return shown;
}

}  // namespace

// The three switches run on one model without a reset in between, so a piece left on by an earlier
// runner is still there to be counted after the next switch.
TEST_F(ModelContentTest, SwitchingRunnersLeavesOnlyTheNewRunnersOutfitShown) {
    const CharacterCustomization* customization = model_->characterCustomization.get();
    ASSERT_NE(customization, nullptr);
    // Every runner's pieces hang on the one skeleton, so each switch must take the last runner's body off.
    for (const auto& [name, outfit] :
         std::vector<std::pair<std::string, int>>{{"tirsa", 1}, {"kemmet", 2}, {"ovela", 0}}) {
        SCOPED_TRACE(name + " in outfit " + std::to_string(outfit));
        model_->ChangeCharacterModel(name, outfit, false);
        const auto shown = ShownOutfitPieces(*customization);
        // The size must be exactly one, which also rules out an empty map before begin() is
        // dereferenced. The inner size check below does the same for the outfits.
        ASSERT_EQ(shown.size(), 1u) << "more than one runner shows";
        ASSERT_EQ(shown.begin()->first, name);
        ASSERT_EQ(shown.begin()->second.size(), 1u) << "more than one outfit shows";
        EXPECT_EQ(shown.begin()->second.begin()->first, outfit);
    }
}
