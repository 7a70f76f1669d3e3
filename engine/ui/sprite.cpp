/*
 * Turns one atlas sprite into textured quads inside the widget's rectangle. Fill looks up the
 * sprite, works out its texture rectangle and hands both to the free function for the current
 * type. It also records the settings it built from, and ShapeChanged compares the live ones with
 * that record. The free functions keep no state, so other widgets can call them with their own
 * rectangles.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine::ui {

ENGINE_FIELDS(Sprite, ENGINE_UI_WIDGET_FIELDS, atlas, spriteName, type, fillDirection, fillAmount, invert,
              fillCenter);

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point of the rectangle to the matching point of the texture rectangle. The tiny minimum
// size keeps an empty rectangle from dividing by zero.
glm::vec2 UvAt(const Rect& rect, const Rect& uv, glm::vec2 p) {
    glm::vec2 t = (p - rect.position()) / glm::max(rect.size(), glm::vec2(1e-6f));
    return uv.position() + t * uv.size();
}

// The point where a ray from the centre, `angle` clockwise from up, leaves the rectangle.
glm::vec2 BoundaryPoint(const Rect& rect, float angle) {
    glm::vec2 d(std::sin(angle), std::cos(angle));
    glm::vec2 half = rect.size() * 0.5f;
    // The distance along the ray to the side edges and to the top or bottom edge; the nearer one
    // is where it leaves. In a 100 by 40 rectangle at 45 degrees these are about 70.7 and 28.3, so
    // the ray leaves through the top at (20, 20) from the centre. A ray parallel to an edge gets a
    // huge distance instead of a division by zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return rect.center() + d * std::min(tx, ty);
}

}  // namespace

void FillSimple(Geometry& out, const Rect& rect, const Rect& uv,
                const std::shared_ptr<const Texture>& texture) {
    out.AddRect(rect, uv, texture);
}

void FillSliced(Geometry& out, const Rect& rect, const Rect& uv, glm::vec4 border, glm::vec4 uvBorder,
                bool center, const std::shared_ptr<const Texture>& texture) {
    // Borders wider than the widget shrink together so the corners still meet.
    float sx = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
    float sy = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, which leaves the middle
    // column no width.
    float xs[4] = {rect.xMin(), rect.xMin() + border.x * sx, rect.xMax() - border.z * sx, rect.xMax()};
    float ys[4] = {rect.yMin(), rect.yMin() + border.y * sy, rect.yMax() - border.w * sy, rect.yMax()};
    // The texture cuts are not scaled, so shrunken corners still show their whole border art,
    // squeezed.
    float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !center) continue;
            Rect r{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (r.width <= 0 || r.height <= 0) continue;
            out.AddRect(r, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, texture);
        }
    }
}

void FillTiled(Geometry& out, const Rect& rect, const Rect& uv, glm::vec2 tile,
               const std::shared_ptr<const Texture>& texture) {
    // A tile without size would never advance the loops below.
    if (tile.x <= 0 || tile.y <= 0) return;
    // The small slack stops rounding in the repeated additions from adding a sliver of a tile at
    // the far edge.
    for (float y = rect.yMin(); y < rect.yMax() - 1e-4f; y += tile.y) {
        float h = std::min(tile.y, rect.yMax() - y);
        for (float x = rect.xMin(); x < rect.xMax() - 1e-4f; x += tile.x) {
            // A width of 100 with tiles of 40 gives 40, 40 and 20, and the last shows half of the
            // sprite's width.
            float w = std::min(tile.x, rect.xMax() - x);
            // A cut tile shows the matching part of the sprite, not a squeezed whole one.
            out.AddRect({x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, texture);
        }
    }
}

void FillPart(Geometry& out, const Rect& rect, const Rect& uv, FillDirection direction, float amount,
              bool invert, const std::shared_ptr<const Texture>& texture) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (direction == FillDirection::Horizontal || direction == FillDirection::Vertical) {
        Rect r = rect;
        Rect u = uv;
        if (direction == FillDirection::Horizontal) {
            r.width *= amount;
            u.width *= amount;
            // Both rectangles move to the far edge together, so the picture is uncovered in place
            // and does not slide. A quarter of a 100 wide bar covers 75 to 100.
            if (invert) {
                r.x = rect.xMax() - r.width;
                u.x = uv.xMax() - u.width;
            }
        } else {
            r.height *= amount;
            u.height *= amount;
            if (invert) {
                r.y = rect.yMax() - r.height;
                u.y = uv.yMax() - u.height;
            }
        }
        out.AddRect(r, u, texture);
        return;
    }
    // Radial: triangles from the centre to the rectangle's edge, split at the corners so each is exact.
    float corner = std::atan2(rect.width * 0.5f, rect.height * 0.5f);
    const float breaks[] = {0, corner, kPi - corner, kPi + corner, 2 * kPi - corner, 2 * kPi};
    // An amount of 0.5 on a square ends at 180 degrees and draws the pieces 0 to 45, 45 to 135 and
    // 135 to 180.
    float end = amount * 2 * kPi;
    glm::vec2 c = rect.center();
    // Inverting flips the points about the vertical centre line, so the sweep runs anticlockwise.
    // Texture coordinates are taken from the flipped points, which keeps the picture itself
    // unmirrored.
    auto mirror = [&](glm::vec2 p) { return invert ? glm::vec2(2 * c.x - p.x, p.y) : p; };
    for (int i = 0; i + 1 < 6 && breaks[i] < end; ++i) {
        glm::vec2 a = mirror(BoundaryPoint(rect, breaks[i]));
        glm::vec2 b = mirror(BoundaryPoint(rect, std::min(breaks[i + 1], end)));
        GeometryQuad& q = out.AddQuad();
        // The last corner is repeated to make a triangle out of a quad.
        q.corners = {c, a, b, b};
        q.uvs = {UvAt(rect, uv, c), UvAt(rect, uv, a), UvAt(rect, uv, b), UvAt(rect, uv, b)};
        q.texture = texture;
    }
}

const Atlas* Sprite::currentAtlas() const {
    // Setting a null run-time atlas goes back to the named one.
    return runtimeAtlas_ ? runtimeAtlas_.get() : atlas.get();
}

const AtlasSprite* Sprite::currentSprite() const {
    const Atlas* a = currentAtlas();
    return a ? a->FindOrWarn(spriteName) : nullptr;
}

void Sprite::MakePixelPerfect() {
    if (const AtlasSprite* s = currentSprite()) {
        width = s->width;
        height = s->height;
    }
}

// A field that affects the quads must be compared here and recorded in Fill, or changing it would
// not count as a change of shape.
bool Sprite::ShapeChanged() {
    bool base = Widget::ShapeChanged();
    return base || currentAtlas() != builtAtlas_ || spriteName != builtSprite_ || type != builtType_ ||
           fillDirection != builtDirection_ || fillAmount != builtAmount_ || invert != builtInvert_ ||
           fillCenter != builtCenter_;
}

void Sprite::Fill(Geometry& out) {
    // Recorded before the early return, so a missing atlas or sprite does not read as a change on
    // each later check.
    builtAtlas_ = currentAtlas();
    builtSprite_ = spriteName;
    builtType_ = type;
    builtDirection_ = fillDirection;
    builtAmount_ = fillAmount;
    builtInvert_ = invert;
    builtCenter_ = fillCenter;
    const AtlasSprite* s = currentSprite();
    if (!builtAtlas_ || !s) return;
    std::shared_ptr<const Texture> texture = builtAtlas_->texture();
    Rect rect = LocalRect();
    Rect uv = builtAtlas_->UvRect(*s);
    switch (type) {
        case SpriteType::Simple:
            FillSimple(out, rect, uv, texture);
            break;
        case SpriteType::Sliced: {
            // Texture units per sprite pixel. If 64 pixels span 0.25, a border of 16 becomes
            // 0.0625. Repeating the pair below matches the border order of left, bottom, right,
            // top.
            glm::vec2 perPixel = uv.size() / glm::vec2(s->width, s->height);
            glm::vec4 border(s->border);
            FillSliced(out, rect, uv, border, border * glm::vec4(perPixel, perPixel), fillCenter, texture);
            break;
        }
        case SpriteType::Tiled:
            FillTiled(out, rect, uv, glm::vec2(s->width, s->height), texture);
            break;
        case SpriteType::Filled:
            FillPart(out, rect, uv, fillDirection, fillAmount, invert, texture);
            break;
    }
}

}  // namespace engine::ui
