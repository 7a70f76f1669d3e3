#pragma once
// Materials: a shader kind plus named colours, floats and textures (with offset and scale per texture).
// The built-in shaders tint with the product of "_Color", "_MainColor" and "_TintColor" (each white when
// unset) and sample "_MainTex"; every other value is kept for game code to read.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/util/color.h"

namespace engine {

class Texture;

enum class ShaderKind {
    Lit,          // opaque, lit by the directional light and the ambient light, fogged
    Unlit,        // opaque, its colour as it is, fogged
    Transparent,  // alpha blended, unlit, fogged
    Additive,     // added onto what is behind, unlit, fading to nothing in fog
};

// Render queues as common engines number them: lower queues draw first.
namespace RenderQueue {
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Material {
  public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});
    Material(const Material& other) = default;
    // A copy under a new name, as the game's material clones are made.
    Material(const Material& other, std::string name);
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    void SetColor(std::string_view name, const Color& color);
    // Unset "_Color", "_MainColor" and "_TintColor" read white; any other unset colour reads (0, 0, 0, 0).
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when unset
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

    // "_MainTex".
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    // Offset and scale of a named texture's coordinates (offset 0, scale 1 unless set).
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    glm::vec2 GetTextureScale(std::string_view name) const;
    glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }
    glm::vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const glm::vec2& scale) { SetTextureScale("_MainTex", scale); }

    // The shader's queue (2000 opaque, 3000 transparent and additive) until set; -1 returns to it.
    int renderQueue() const {
        if (renderQueue_ >= 0) return renderQueue_;
        return shader_ == ShaderKind::Transparent || shader_ == ShaderKind::Additive
                   ? RenderQueue::kTransparent
                   : RenderQueue::kGeometry;
    }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    // Drawn after the opaque pass, sorted back to front.
    bool blended() const { return renderQueue() > RenderQueue::kAlphaTest; }

    // The built-in shaders' tint: "_Color" x "_MainColor" x "_TintColor".
    Color drawColor() const;

  private:
    struct TextureSlot {
        std::string name;
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    TextureSlot* FindSlot(std::string_view name);
    const TextureSlot* FindSlot(std::string_view name) const;
    TextureSlot& Slot(std::string_view name);

    std::string name_;
    ShaderKind shader_;
    int renderQueue_ = -1;
    // Few values per material: a flat list beats a map.
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<TextureSlot> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

// The white lit material that new primitives share.
MaterialPtr DefaultMaterial();

}  // namespace engine
