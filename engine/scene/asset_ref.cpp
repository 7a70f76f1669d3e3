/*
 * Connects asset references to templates and text assets: Load fetches the asset, while Exists
 * lets a template be checked without keeping what it names.
 */
#include "engine/scene/asset_ref.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/text_asset.h"

namespace engine {

std::shared_ptr<const Template> AssetLoader<Template>::Load(std::string_view path) {
    return Template::Load(path);
}

// Only resolves the file and does not parse it, so a template that exists can still fail to load.
bool AssetLoader<Template>::Exists(std::string_view path) {
    return Resources::ResolvePath(path, {".yaml"}).has_value();
}

std::shared_ptr<const TextAsset> AssetLoader<TextAsset>::Load(std::string_view path) {
    std::shared_ptr<const TextAsset> asset = TextAsset::Load(path);
    // Logged here because TextAsset::Load itself returns null silently.
    if (!asset) Log::Error("Text asset not found: " + std::string(path));
    return asset;
}

bool AssetLoader<TextAsset>::Exists(std::string_view path) {
    return Resources::LoadText(path).has_value();
}

std::shared_ptr<const TextAsset> TextAsset::Load(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return nullptr;
    // The name is the last path part without extension: "Text/Upgrades" gives "Upgrades".
    std::string name = std::filesystem::path(std::string(path)).stem().string();
    return std::make_shared<const TextAsset>(std::move(name), std::move(*text));
}

}  // namespace engine
