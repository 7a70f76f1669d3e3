/*
 * Turns an atlas's JSON table and PNG, found under one base name in the same folder, into a single
 * AtlasFiles value for the tests. The table is parsed before the image is decoded, and the first
 * step that fails ends the load with nothing. Sizes and rects are taken as written, without
 * checking them against the image, so that tests can compare the two.
 */
#include "tests/game/art/atlas_files.h"

#include <cstdint>
#include <span>
#include <utility>

#include "engine/device/files.h"
#include "engine/util/json.h"

namespace art_test {

std::filesystem::path PackagedAtlasFolder() {
    return std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources/Atlases";
}

std::optional<AtlasFiles> LoadAtlas(const std::filesystem::path& folder, const std::string& name,
                                    std::string* error) {
    AtlasFiles atlas;
    std::optional<std::string> json = engine::Files::ReadAllBytes(folder / (name + ".json"), error);
    std::optional<std::string> png = engine::Files::ReadAllBytes(folder / (name + ".png"), error);
    if (!json || !png) return std::nullopt;
    atlas.json = *json;
    std::optional<engine::Json> doc = engine::ParseJson(*json, error);
    if (!doc) return std::nullopt;
    // A missing key or a value of the wrong type throws, and the catch below turns that into the
    // same empty result as an unreadable file.
    try {
        atlas.name = doc->at("atlas").get<std::string>();
        atlas.width = doc->at("width").get<int>();
        atlas.height = doc->at("height").get<int>();
        atlas.padding = doc->at("padding").get<int>();
        for (const engine::Json& s : doc->at("sprites")) {
            SpriteRect rect{s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(),
                            s.at("h").get<int>(), s.at("border").get<std::array<int, 4>>()};
            const std::string sprite = s.at("name").get<std::string>();
            // A repeated name is listed twice here, but in the map the later rect replaces the
            // earlier one.
            atlas.order.push_back(sprite);
            atlas.sprites[sprite] = rect;
        }
    } catch (const engine::Json::exception& e) {
        if (error) *error = name + ".json: " + e.what();
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(png->data());
    std::optional<engine::DecodedImage> image = engine::DecodeImage(std::span(bytes, png->size()), error);
    if (!image) return std::nullopt;
    atlas.image = std::move(*image);
    return atlas;
}

}  // namespace art_test
