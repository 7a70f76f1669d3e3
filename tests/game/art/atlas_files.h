#pragma once
// The packaged sprite atlases as the tests read them: the JSON sprite table and the decoded PNG.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image_codec.h"
#include "engine/util/color.h"

namespace art_test {

struct SpriteRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::array<int, 4> border{};  // left, bottom, right, top
};

struct AtlasFiles {
    std::string json;  // the file as written
    std::string name;
    int width = 0;
    int height = 0;
    int padding = 0;
    std::vector<std::string> order;  // sprite names as listed
    std::map<std::string, SpriteRect> sprites;
    engine::DecodedImage image;

    // The pixel at (x, y) counted from the image's top-left corner, as the sprite rects are.
    engine::Color32 At(int x, int y) const {
        return image.pixels[static_cast<std::size_t>((image.height - 1 - y) * image.width + x)];
    }
};

inline constexpr const char* kAtlasNames[] = {"Menu", "Icons", "Flags"};

std::filesystem::path PackagedAtlasFolder();
// Nothing, with the reason in `error`, when a file is missing or unreadable.
std::optional<AtlasFiles> LoadAtlas(const std::filesystem::path& folder, const std::string& name,
                                    std::string* error);

}  // namespace art_test
