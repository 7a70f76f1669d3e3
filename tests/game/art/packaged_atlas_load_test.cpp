// The packaged atlases as the toolkit loads them, and the sprites the packaged templates and scenes name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/data_node.h"
#include "engine/scene/description_parser.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"
#include "game/startup/layers.h"
#include "tests/game/art/atlas_files.h"

namespace {

namespace fs = std::filesystem;

// Atlases, templates, singletons and the resource folder are shared by the whole process. They are
// reset before each test so nothing loaded earlier is reused, and again afterwards so that these
// packaged files do not reach other tests.
class PackagedAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::ui::Atlas::ClearCache();
        engine::Template::ClearCache();
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        // Packaged templates name the game's layers, as the loader registers them before any load.
        Layers::RegisterLayerNames();
    }
    void TearDown() override {
        engine::ui::Atlas::ClearCache();
        engine::Template::ClearCache();
        engine::Resources::SetFolder({});
        engine::Singletons::ResetAll();
    }
};

TEST_F(PackagedAtlasTest, EachLoadsWithoutAWordOfComplaintAndHoldsWhatItsFilesList) {
    for (const char* name : art_test::kAtlasNames) {
        SCOPED_TRACE(name);
        std::string error;
        std::optional<art_test::AtlasFiles> files =
            art_test::LoadAtlas(art_test::PackagedAtlasFolder(), name, &error);
        ASSERT_TRUE(files) << error;
        // The capture starts after the test's own reading of the files, so the counts below cover
        // only the toolkit's load.
        engine::LogCapture log;
        std::shared_ptr<const engine::ui::Atlas> atlas =
            engine::ui::Atlas::Load(std::string("Atlases/") + name);
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0)
            << (log.entries().empty() ? "" : log.entries()[0].message);
        EXPECT_EQ(atlas->name(), name);
        ASSERT_NE(atlas->texture(), nullptr);
        EXPECT_EQ(atlas->texture()->width(), files->width);
        EXPECT_EQ(atlas->texture()->height(), files->height);
        // Equal counts, together with finding every listed name below, mean that the loaded atlas
        // has no sprites beyond those in the file.
        ASSERT_EQ(atlas->sprites().size(), files->sprites.size());
        for (const auto& [spriteName, rect] : files->sprites) {
            const engine::ui::AtlasSprite* sprite = atlas->Find(spriteName);
            ASSERT_NE(sprite, nullptr) << spriteName;
            EXPECT_EQ(glm::ivec4(sprite->x, sprite->y, sprite->width, sprite->height),
                      glm::ivec4(rect.x, rect.y, rect.w, rect.h))
                << spriteName;
            EXPECT_EQ(sprite->border,
                      glm::ivec4(rect.border[0], rect.border[1], rect.border[2], rect.border[3]))
                << spriteName;
        }
    }
}

// The objects a described tree makes, built without callbacks (nothing in them wakes).
std::vector<engine::GameObject*> Build(engine::World& world, const engine::detail::TreeDescription& tree) {
    engine::detail::BuildOptions options;
    options.checking = true;
    engine::detail::TreeBuilder builder(world, tree, options);
    // Create makes the objects and SetFields then fills them in, so the order matters. Errors are
    // recorded as test failures without stopping, and whatever roots exist are still returned.
    builder.Create();
    builder.SetFields();
    EXPECT_EQ(builder.errors(), std::vector<std::string>{});
    return builder.roots();
}

// Failure shows in two ways. A file that can't be read or parsed as YAML gives null and one
// message, while problems met in ParseScene are added to `errors` and the tree is returned all the
// same. Callers should therefore check `errors`, not only the pointer.
std::shared_ptr<engine::detail::TreeDescription> ReadScene(const fs::path& file,
                                                           std::vector<std::string>& errors) {
    std::string error;
    std::optional<std::string> text = engine::Files::ReadAllBytes(file, &error);
    std::optional<engine::detail::DataNode> document;
    // The order of the test matters: the text is dereferenced only once the read is known to have
    // worked, and the parse result is stored by the same condition.
    if (!text || !(document = engine::detail::ParseYaml(*text, error))) {
        errors.push_back(file.string() + ": " + error);
        return nullptr;
    }
    auto tree = std::make_shared<engine::detail::TreeDescription>();
    auto shared = std::make_shared<const engine::detail::DataNode>(std::move(*document));
    // The tree shares ownership of the parsed document, so the nodes the parser was given stay
    // valid after this function returns.
    tree->keepAlive.push_back(shared);
    engine::detail::LoadChain chain;
    engine::detail::DescriptionParser parser(std::make_shared<const std::string>(file.string()), chain,
                                             errors);
    parser.ParseScene(*shared, *tree);
    return tree;
}

// Every sprite the packaged templates and scenes place: its atlas loads and has the name.
TEST_F(PackagedAtlasTest, EverySpriteThePackagedDataNamesExists) {
    const fs::path assets(ZARVO_ASSETS_DIR);
    engine::World world;
    std::vector<engine::GameObject*> roots;
    // The templates, like the scene trees below, are held until the sprite checks at the end have
    // run.
    std::vector<std::shared_ptr<const engine::Template>> templates;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "Resources" / "Prefabs")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        // Templates are loaded by their path under Resources, without extension and with forward
        // slashes: Resources/Prefabs/UI/Panel.yaml becomes "Prefabs/UI/Panel".
        std::string path =
            fs::relative(entry.path(), assets / "Resources").replace_extension().generic_string();
        templates.push_back(engine::Template::Load(path));
        ASSERT_NE(templates.back(), nullptr) << path;
        for (engine::GameObject* root : Build(world, templates.back()->description())) roots.push_back(root);
    }
    std::vector<std::shared_ptr<engine::detail::TreeDescription>> scenes;
    for (const auto& entry : fs::directory_iterator(assets / "Scenes")) {
        // build.yaml lies among the scenes but is not read as one. Any other regular file here is,
        // whatever its extension.
        if (!entry.is_regular_file() || entry.path().filename() == "build.yaml") continue;
        // A fresh list for each file keeps one scene's messages apart from the next.
        std::vector<std::string> errors;
        scenes.push_back(ReadScene(entry.path(), errors));
        ASSERT_EQ(errors, std::vector<std::string>{});
        for (engine::GameObject* root : Build(world, *scenes.back())) roots.push_back(root);
    }
    // With one root per template, ten templates give ten roots and an eleventh must come from a
    // scene. The strict comparison also fails when both folders turn out empty.
    ASSERT_GT(roots.size(), templates.size());  // the scenes too

    // Opened after everything is built, so it counts only warnings and errors logged while the
    // sprites' atlases are looked up.
    engine::LogCapture log;
    for (engine::GameObject* root : roots)
        for (engine::ui::Sprite* sprite : root->GetComponentsInChildren<engine::ui::Sprite>(true)) {
            // A sprite without a name asks for nothing, so it needs no atlas either.
            if (sprite->spriteName.empty()) continue;
            const engine::ui::Atlas* atlas = sprite->atlas.get();
            // A missing atlas ends the test, since the lookup below needs one; a missing name is
            // only recorded, so a single run lists them all.
            ASSERT_NE(atlas, nullptr)
                << sprite->gameObject()->name() << " names '" << sprite->spriteName << "' in no atlas";
            EXPECT_NE(atlas->Find(sprite->spriteName), nullptr)
                << sprite->gameObject()->name() << ": no '" << sprite->spriteName << "' in " << atlas->name();
        }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
