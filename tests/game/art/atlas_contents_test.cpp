// The packaged atlases hold every sprite the game names, the button fills in GlobalColors' colours, and
// sprite rects that stay apart and inside their image, each framed by its own edge pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/device/resources.h"
#include "game/progression/characters.h"
#include "game/progression/in_app_data.h"
#include "game/progression/upgrades.h"
#include "game/race/top_run_data.h"
#include "game/startup/global_colors.h"
#include "tests/game/art/atlas_files.h"

namespace {

using art_test::AtlasFiles;
using art_test::SpriteRect;
using engine::Color32;

// The atlases are read and decoded once for the whole suite and shared through the static members,
// which the tests only read. Load failures are collected instead of asserted during suite set-up,
// so SetUp can report them in front of each test.
class AtlasContentsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* name : art_test::kAtlasNames) {
            std::string error;
            std::optional<AtlasFiles> atlas =
                art_test::LoadAtlas(art_test::PackagedAtlasFolder(), name, &error);
            if (atlas) {
                atlases_[name] = std::move(*atlas);
            } else {
                errors_.push_back(error);
            }
        }
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        // The second table is not tried when the first fails. Only the test that needs the tables
        // asserts the flag, so the others still run without them.
        tablesLoaded_ = Upgrades::LoadFile() && Characters::LoadFile();
    }
    static void TearDownTestSuite() {
        atlases_.clear();
        engine::Resources::SetFolder({});
    }
    void SetUp() override {
        // Comparing with an empty list, instead of checking a flag, prints the load messages
        // themselves on a failure.
        ASSERT_EQ(errors_, std::vector<std::string>{});
        // The tests look atlases up with at(), which throws for a name that was not loaded.
        ASSERT_EQ(atlases_.size(), std::size(art_test::kAtlasNames));
    }

    static inline std::map<std::string, AtlasFiles> atlases_;
    static inline std::vector<std::string> errors_;
    static inline bool tablesLoaded_ = false;
};

TEST_F(AtlasContentsTest, EverySpriteTheGameNamesIsInItsAtlas) {
    ASSERT_TRUE(tablesLoaded_);
    // `where` plays no part in the lookup; it tells the reader of a failure which piece of the
    // game asked for the sprite.
    struct Use {
        std::string atlas;
        std::string sprite;
        std::string where;
    };
    std::vector<Use> uses = {
        {"Menu", "PH_btn_zyan", "runner and ride buttons"},
        {"Menu", "PH_btn_zyan_S", "runner and ride buttons"},
        {"Menu", "PH_btn_zyan_U", "runner and ride buttons"},
        {"Menu", "sj1", "upgrade tier pips"},
        {"Menu", "sj2", "upgrade tier pips"},
        {"Icons", "coins2", "task-set notice"},
        {"Icons", "diamond", "task-set notice"},
        {"Icons", "jinbi2", "free-reward popup"},
        {"Icons", "diamond2", "free-reward popup"},
        {"Icons", "icon_gold", "board rows"},
        {"Icons", "icon_silver", "board rows"},
        {"Icons", "icon_bronze", "board rows"},
        {"Menu", "hud_pause", "in-run pause button"},
        {"Menu", "hud_coin", "run coins on the HUD and the game-over screen"},
        {"Menu", "hud_key", "gift-video popup"},
        {"Menu", "hud_pill", "HUD counters' backing"},
        {"Menu", "hud_badge", "best-score badge"},
        {"Menu", "icon_play", "resume and play buttons"},
        {"Menu", "icon_home", "menu and home buttons"},
        {"Menu", "icon_video", "video offers"},
        {"Flags", std::string(TopRunData::kCountryNotSet) + "@2x", "identity without a country"},
    };
    // These names come from the game's own tables, so a new product, upgrade or runner is checked
    // without a change to the list above.
    for (const auto& [index, product] : InAppData::inAppData())
        uses.push_back({"Icons", product.iconName, "coin shop product " + std::to_string(index)});
    for (const auto& [type, upgrade] : Upgrades::upgrades())
        uses.push_back({"Icons", upgrade.iconName, "upgrade " + std::string(engine::EnumName(type))});
    // A runner needs two icons: the symbol its data names, and a portrait whose name is built from
    // the enum name, so renaming the enum value means renaming the sprite.
    for (const auto& [runner, model] : Characters::characterData()) {
        const std::string key(engine::EnumName(runner));
        uses.push_back({"Icons", model.symbolSprite2dName, "symbol of runner " + key});
        uses.push_back({"Icons", "portrait_" + key, "portrait of runner " + key});
    }
    // An empty table would add no uses and the loop below would pass without having checked it.
    EXPECT_FALSE(Upgrades::upgrades().empty());
    EXPECT_FALSE(Characters::characterData().empty());

    for (const Use& use : uses) {
        EXPECT_FALSE(use.sprite.empty()) << use.where;
        EXPECT_TRUE(atlases_.at(use.atlas).sprites.contains(use.sprite))
            << use.atlas << " has no \"" << use.sprite << "\" (" << use.where << ")";
    }
}

TEST_F(AtlasContentsTest, FlagsAreNamedByValidCountryCodesWithTheSuffix) {
    const AtlasFiles& flags = atlases_.at("Flags");
    EXPECT_EQ(flags.sprites.size(), 249u + 1u);
    for (const std::string& name : flags.order) {
        // This must stop the test, not just record a failure: for a name shorter than three
        // characters the subtraction below would wrap around. With the suffix there, "US@2x" gives
        // "US".
        ASSERT_TRUE(name.ends_with("@2x")) << name;
        const std::string code = name.substr(0, name.size() - 3);
        // Race records take their country from a flag's name; the identity must accept it back.
        EXPECT_TRUE(TopRunData::IsValidCountryCode(code)) << name;
        // The placeholder for no country is let past the two-capitals rule, as it need not look
        // like a country code.
        EXPECT_TRUE(code == TopRunData::kCountryNotSet ||
                    (code.size() == 2 &&
                     std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })))
            << name;
    }
    for (const char* code : {"AX", "BQ", "CW", "GB", "SS", "SX", "US", "ZW"})
        EXPECT_TRUE(flags.sprites.contains(std::string(code) + "@2x")) << code;
}

TEST_F(AtlasContentsTest, ButtonFillsCarryTheGlobalColoursAcrossTheirStretchedMiddle) {
    const AtlasFiles& menu = atlases_.at("Menu");
    const struct {
        const char* sprite;
        Color32 color;
    } cases[] = {
        {"PH_btn_zyan", GlobalColors::PRIMARY_ACTION_COLOR},
        {"PH_btn_zyan_S", GlobalColors::PRIMARY_ACTION_COLOR_SELECTED},
        {"PH_btn_zyan_U", GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(menu.sprites.contains(c.sprite)) << c.sprite;
        const SpriteRect& r = menu.sprites.at(c.sprite);
        // The border order is left, bottom, right, top, while y counts down from the image's top.
        // The stretched middle therefore starts at r.y + top and ends before r.y + r.h - bottom.
        const auto [left, bottom, right, top] = r.border;
        // The middle must hold at least one pixel each way, or the loop below would visit nothing
        // and `off` would stay 0. A width of 20 with borders of 6 and 6 leaves 8 columns.
        ASSERT_GT(r.w - left - right, 0) << c.sprite;
        ASSERT_GT(r.h - top - bottom, 0) << c.sprite;
        EXPECT_EQ(menu.At(r.x + r.w / 2, r.y + r.h / 2), c.color) << c.sprite;
        // Mismatches are counted and reported once per sprite, so a wrongly coloured fill does not
        // print a failure for every pixel.
        int off = 0;
        for (int y = r.y + top; y < r.y + r.h - bottom; ++y)
            for (int x = r.x + left; x < r.x + r.w - right; ++x) off += menu.At(x, y) != c.color;
        EXPECT_EQ(off, 0) << c.sprite << ": pixels of the sliced middle not in the scheme colour";
    }
}

TEST_F(AtlasContentsTest, SpritesLieInsideTheirAtlasAndApart) {
    for (const auto& [file, atlas] : atlases_) {
        EXPECT_EQ(atlas.name, file);
        EXPECT_EQ(atlas.width, atlas.image.width) << file;
        EXPECT_EQ(atlas.height, atlas.image.height) << file;
        EXPECT_LE(std::max(atlas.width, atlas.height), 2048) << file;
        EXPECT_EQ(atlas.padding, 2) << file;
        EXPECT_TRUE(std::is_sorted(atlas.order.begin(), atlas.order.end())) << file;
        // The map folds repeated names into one entry while the list keeps them all: two sprites
        // called "a" give sizes 1 and 2.
        EXPECT_EQ(atlas.sprites.size(), atlas.order.size()) << file << ": repeated names";

        const int p = atlas.padding;
        std::vector<std::pair<std::string, SpriteRect>> rects(atlas.sprites.begin(), atlas.sprites.end());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto& [name, r] = rects[i];
            // The padding belongs to the sprite here, so the rect grown by p on each side must
            // fit. With p = 2, the smallest allowed x is 2.
            EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x - p >= 0 && r.y - p >= 0 && r.x + r.w + p <= atlas.width &&
                        r.y + r.h + p <= atlas.height)
                << file << "/" << name << " leaves the image with its padding";
            const auto [left, bottom, right, top] = r.border;
            // Borders may use up the whole sprite, leaving no middle; only the button fills are
            // held to the stricter rule.
            EXPECT_TRUE(left >= 0 && bottom >= 0 && right >= 0 && top >= 0 && left + right <= r.w &&
                        bottom + top <= r.h)
                << file << "/" << name << " has borders wider than itself";
            // Starting at i + 1 compares each pair once and keeps a sprite from being compared
            // with itself.
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const SpriteRect& o = rects[j].second;
                // Being clear along one axis is enough, and both paddings count. With p = 2, a
                // sprite at x = 2 and 10 wide ends at 12 and its padding at 14, so a neighbour to
                // its right must start at 16 or later.
                const bool apart = r.x + r.w + p <= o.x - p || o.x + o.w + p <= r.x - p ||
                                   r.y + r.h + p <= o.y - p || o.y + o.h + p <= r.y - p;
                EXPECT_TRUE(apart) << file << ": " << name << " and " << rects[j].first << " overlap";
            }
        }
    }
}

TEST_F(AtlasContentsTest, PaddingRepeatsEachSpritesEdgePixels) {
    for (const auto& [file, atlas] : atlases_) {
        const int p = atlas.padding;
        for (const auto& [name, r] : atlas.sprites) {
            int off = 0;
            // The walk covers the sprite and its padding, then skips the sprite's own pixels. It
            // relies on the grown rect lying inside the image, which
            // SpritesLieInsideTheirAtlasAndApart checks, because At indexes the pixels directly.
            for (int y = r.y - p; y < r.y + r.h + p; ++y) {
                for (int x = r.x - p; x < r.x + r.w + p; ++x) {
                    const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                    if (inside) continue;
                    // Clamping gives the nearest pixel of the sprite. For x = 10, w = 4 and p = 2
                    // the columns run from 8 to 15: 8 and 9 map to 10, 14 and 15 to 13. In the
                    // corners both coordinates clamp, so the corner pixel is repeated.
                    const int ex = std::clamp(x, r.x, r.x + r.w - 1);
                    const int ey = std::clamp(y, r.y, r.y + r.h - 1);
                    off += atlas.At(x, y) != atlas.At(ex, ey);
                }
            }
            EXPECT_EQ(off, 0) << file << "/" << name << ": padding pixels unlike the edge next to them";
        }
    }
}

}  // namespace
