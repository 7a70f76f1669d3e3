#pragma once
// A small atlas written to a temporary resources folder: a 64 x 32 image whose left half is red and
// right half blue above green (as the file's rows go: blue first), with a plain sprite, a sliced one and
// a tall one.
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "tests/support/temp_folder.h"
#include "ui_test_support.h"

namespace engine::ui::testing {

inline constexpr const char* kTestAtlasJson = R"({"atlas": "Test", "width": 64, "height": 32, "padding": 2,
 "sprites": [
  {"name": "blue", "x": 34, "y": 2, "w": 28, "h": 12, "border": [0, 0, 0, 0]},
  {"name": "frame", "x": 2, "y": 2, "w": 20, "h": 20, "border": [4, 3, 5, 6]},
  {"name": "tall", "x": 24, "y": 2, "w": 8, "h": 28, "border": [0, 0, 0, 0]}]})";

class AtlasFolder {
  public:
    AtlasFolder() {
        std::filesystem::create_directories(folder_ / "Atlases");
        Texture2D image(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                image.SetPixel(x, y, x < 32 ? Color::red : y >= 16 ? Color::blue : Color::green);
        auto png = image.EncodeToPNG();
        std::ofstream(folder_ / "Atlases" / "Test.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        Write("Atlases/Test.json", kTestAtlasJson);
        Resources::SetFolder(folder_.path());
    }
    ~AtlasFolder() { Resources::SetFolder({}); }
    AtlasFolder(const AtlasFolder&) = delete;
    AtlasFolder& operator=(const AtlasFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative) << text;
        Resources::ClearCache();
    }
    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    engine::test::TempFolder folder_;
};

// A UI world whose resources are the atlas above.
class AtlasUiTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        folder = std::make_unique<AtlasFolder>();
    }
    void TearDown() override {
        folder.reset();
        UiTest::TearDown();
    }
    Sprite* AddSprite(const std::string& name, const std::string& spriteName,
                      SpriteType type = SpriteType::Simple) {
        Sprite* s = AddWidget<Sprite>(name);
        s->atlas = AssetRef<Atlas>("Atlases/Test");
        s->spriteName = spriteName;
        s->type = type;
        return s;
    }
    std::unique_ptr<AtlasFolder> folder;
};

}  // namespace engine::ui::testing
