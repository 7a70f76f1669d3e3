/*
 * Turns a resource path in a data field into a shared Material. Read resolves the path, looks in a
 * process-wide cache and on a miss reads and parses the YAML, builds the material and stores it.
 * ParseMaterial carries on after a bad member so that one pass can report several problems, and
 * gives up only at the end. The cache's mutex is held for lookup, insertion and clearing but not
 * while a file is read, so two threads may parse the same file at once; the first to insert wins.
 */
#include "engine/render/material_field.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/data_node.h"

namespace engine {
namespace {

// Keyed by resolved file path; resetHook at zero means the clearing hook is yet to be registered.
struct MaterialCache {
    std::mutex mutex;
    std::map<std::string, MaterialPtr, std::less<>> materials;
    int resetHook = 0;
};

MaterialCache& Cache() {
    static MaterialCache cache;
    return cache;
}

// Wording for error messages: a scalar appears quoted, as in 'Glow', other kinds by what they are.
std::string Shown(const FieldNode& node) {
    if (node.IsNull()) return "null";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    return "'" + std::string(node.text()) + "'";
}

bool ReadShader(const FieldNode& node, ShaderKind& out, FieldContext& context) {
    static const std::pair<std::string_view, ShaderKind> kShaders[] = {
        {"Lit", ShaderKind::Lit},
        {"Unlit", ShaderKind::Unlit},
        {"Transparent", ShaderKind::Transparent},
        {"Additive", ShaderKind::Additive},
    };
    // The match is exact and case-sensitive, so 'lit' fails, as does a list or a map.
    if (node.IsScalar())
        for (const auto& [name, kind] : kShaders)
            if (node.text() == name) {
                out = kind;
                return true;
            }
    return context.Fail("expected Lit, Unlit, Transparent or Additive, not " + Shown(node));
}

// Reads every member of a map of named values with `set`; reports each bad one.
template <class Value, class Set>
bool ReadNamedValues(const FieldNode& map, std::string_view member, FieldContext& context, Set set) {
    // Scopes open for the member and then for each key, so both are in force when a bad value is
    // reported.
    FieldContext::Scope scope(context, member);
    if (!map.IsMap()) return context.Fail("expected a map of names to values, not " + Shown(map));
    bool ok = true;
    for (std::size_t i = 0; i < map.size(); ++i) {
        FieldContext::Scope item(context, map.KeyAt(i));
        Value value{};
        if (FieldReader<Value>::Read(map.ValueAt(i), value, context))
            set(map.KeyAt(i), value);
        else
            ok = false;
    }
    return ok;
}

// Binds the image at resource path `image` to `slot`. A missing or unreadable image is content the
// material can do without: it is logged with the material's file and the slot, and the slot stays empty.
void LoadTexture(Material& material, std::string_view slot, const std::string& image,
                 const std::filesystem::path& file) {
    const auto report = [&](std::string_view problem) {
        Log::Error("material '" + file.string() + "': texture slot " + std::string(slot) + " names " +
                   std::string(problem) + " '" + image + "'; the material loads without it");
    };
    // Checked apart from loading so that the log can tell a missing file from one that fails to
    // load.
    if (!Resources::ResolvePath(image, {".png"})) return report("a missing image");
    std::shared_ptr<Texture2D> texture = Texture2D::Load(image);
    if (!texture) return report("an unreadable image");
    material.SetTexture(slot, std::move(texture));
}

// The material described by the data in `root`, read from `file`; null after reporting each problem.
MaterialPtr ParseMaterial(const FieldNode& root, const std::filesystem::path& file, FieldContext& context) {
    if (!root.IsMap()) {
        context.Fail("expected a map of material fields, not " + Shown(root));
        return nullptr;
    }
    // Unknown members fail the material, though the known ones are still read so their problems
    // are reported too.
    bool ok = OnlyKnown(
        root,
        {"name", "shader", "renderQueue", "colors", "floats", "textures", "textureOffsets", "textureScales"},
        context);
    // Starts as Lit and named after the file, so GlowGold.yaml gives GlowGold unless a non-empty
    // name replaces it.
    auto material = std::make_shared<Material>(ShaderKind::Lit, file.stem().string());
    if (FieldNode name = root.Get("name"); name && !name.IsNull()) {
        FieldContext::Scope scope(context, "name");
        std::string text;
        if (FieldReader<std::string>::Read(name, text, context)) {
            if (!text.empty()) material->SetName(text);
        } else {
            ok = false;
        }
    }
    if (FieldNode shader = root.Get("shader")) {
        FieldContext::Scope scope(context, "shader");
        ShaderKind kind = ShaderKind::Lit;
        if (ReadShader(shader, kind, context))
            material->SetShader(kind);
        else
            ok = false;
    }
    if (FieldNode queue = root.Get("renderQueue")) {
        FieldContext::Scope scope(context, "renderQueue");
        int value = -1;
        // Below -1 is refused, while -1 itself passes and leaves the queue to the shader.
        if (!FieldReader<int>::Read(queue, value, context))
            ok = false;
        else if (value < -1)
            ok = context.Fail("expected -1 (the shader's queue) or more");
        else
            material->SetRenderQueue(value);
    }
    // The read stands left of && so that it runs even when ok is already false; swapped, an
    // earlier failure would hide the problems in this map.
    if (FieldNode colors = root.Get("colors"))
        ok = ReadNamedValues<Color>(
                 colors, "colors", context,
                 [&](std::string_view name, const Color& c) { material->SetColor(name, c); }) &&
             ok;
    if (FieldNode floats = root.Get("floats"))
        ok = ReadNamedValues<float>(floats, "floats", context,
                                    [&](std::string_view name, float f) { material->SetFloat(name, f); }) &&
             ok;
    // Images load only once the whole file reads well, so a bad file loads none.
    std::vector<std::pair<std::string, std::string>> images;
    if (FieldNode textures = root.Get("textures"))
        ok = ReadNamedValues<std::string>(textures, "textures", context,
                                          [&](std::string_view slot, const std::string& image) {
                                              images.emplace_back(slot, image);
                                          }) &&
             ok;
    // Offsets and scales may name a slot before its texture is bound, since the material makes the
    // slot on first use.
    if (FieldNode offsets = root.Get("textureOffsets"))
        ok = ReadNamedValues<glm::vec2>(offsets, "textureOffsets", context,
                                        [&](std::string_view slot, const glm::vec2& offset) {
                                            material->SetTextureOffset(slot, offset);
                                        }) &&
             ok;
    if (FieldNode scales = root.Get("textureScales"))
        ok = ReadNamedValues<glm::vec2>(scales, "textureScales", context,
                                        [&](std::string_view slot, const glm::vec2& scale) {
                                            material->SetTextureScale(slot, scale);
                                        }) &&
             ok;
    if (!ok) return nullptr;
    // An empty path names no image: it is skipped without a log line.
    for (const auto& [slot, image] : images)
        if (!image.empty()) LoadTexture(*material, slot, image, file);
    return material;
}

}  // namespace

bool FieldReader<MaterialPtr>::Read(const FieldNode& node, MaterialPtr& out, FieldContext& context) {
    // Null and empty text succeed with no material, clearing whatever out held.
    if (node.IsNull() || (node.IsScalar() && node.text().empty())) {
        out.reset();
        return true;
    }
    if (!node.IsScalar()) return context.Fail("expected a material's resource path, not " + Shown(node));
    const std::string path(node.text());
    const auto file = Resources::ResolvePath(path, {".yaml"});
    if (!file) return context.Fail("missing material '" + path + "'");

    MaterialCache& cache = Cache();
    // The resolved path is the key, so different resource paths that resolve to the same file path
    // share a material.
    const std::string key = file->string();
    {
        std::lock_guard lock(cache.mutex);
        // ClearMaterialCache takes this same mutex, so it must not be called while the lock is
        // held.
        if (!cache.resetHook) cache.resetHook = Singletons::Register(ClearMaterialCache);
        auto found = cache.materials.find(key);
        if (found != cache.materials.end()) {
            out = found->second;
            return true;
        }
    }
    // Failures are not cached, so a later read of the same path tries again.
    std::string error;
    const auto text = Files::ReadAllBytes(*file, &error);
    if (!text) return context.Fail("material '" + path + "': " + error);
    // The FieldNode below is built on a pointer to this data, which therefore has to outlive the
    // parse.
    std::optional<detail::DataNode> data = detail::ParseYaml(*text, error);
    if (!data) return context.Fail("material '" + path + "': " + error);
    // The problems inside the file are reported under this field, then the file is named.
    MaterialPtr material = ParseMaterial(FieldNode(&*data), *file, context);
    if (!material) return context.Fail("bad material '" + path + "'");
    {
        std::lock_guard lock(cache.mutex);
        // Another reader may have loaded it meanwhile: keep one shared material per file.
        out = cache.materials.emplace(key, std::move(material)).first->second;
    }
    return true;
}

// Materials already handed out live on with their holders; a later read loads the file again as a
// separate object. A material cached without a missing texture gets another try at it through Read
// only after this.
void ClearMaterialCache() {
    MaterialCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.materials.clear();
}

}  // namespace engine
