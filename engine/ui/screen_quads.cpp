/*
 * Puts a widget's quads into a draw list by copying last frame's vertices, overwriting them in
 * place or projecting each quad again. AddTo appends them, choosing between Copy and Project.
 * FitAt tells a caller whether the quads could stay at their old place, which Keep and Overwrite
 * then rely on. All the comparisons are made against the inputs, vertex range and frame noted at
 * the last placing, so each way of placing must bring those notes up to date.
 */
#include "engine/ui/screen_quads.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/geometry.h"

namespace engine::ui {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than comparing floats: 0.0 and -0.0 count as different, which costs only a
    // projection, while a NaN with the same bits counts as equal.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool ScreenQuads::Unchanged(const UiDrawList& list, const Source& source) const {
    // Bit for bit: equal inputs give the very vertices worked out then.
    return InPreviousFrame(list, source.geometry) && source.rebuilds == rebuilds_ &&
           SameBits(source.model, model_) && SameBits(source.viewProjection, viewProjection_) &&
           SameBits(source.pixels, pixels_) && SameBits(source.tint, tint_);
}

bool ScreenQuads::InPreviousFrame(const UiDrawList& list, const Geometry& geometry) const {
    // The noted range means something only in the frame it was written in, so quads not placed in
    // the list's previous frame fail here. A quad takes six vertices: 10 quads must match a count
    // of 60.
    return frame_ != 0 && frame_ == list.previousFrame() &&
           static_cast<std::size_t>(firstVertex_) + vertexCount_ <= list.previousVertices().size() &&
           vertexCount_ == geometry.quads().size() * 6;
}

bool ScreenQuads::SameDrawCalls(const UiDrawList& list, const Geometry& geometry) const {
    // Each quad on the texture of the draw call its old one was in: with the clip kept, the calls split
    // and join as they did.
    if (geometry.quads().empty()) return true;
    const std::span<const UiDrawCall> calls = list.previousDrawCalls();
    // Finds the first call starting after our first vertex; the one before it holds that vertex.
    // With calls starting at 0, 60 and 90 and a first vertex of 66, this lands on 90 and the step
    // back gives 60.
    auto call = std::upper_bound(calls.begin(), calls.end(), firstVertex_,
                                 [](std::uint32_t v, const UiDrawCall& c) { return v < c.firstVertex; });
    if (call == calls.begin()) return false;
    --call;
    std::uint32_t vertex = firstVertex_;
    // Quads and calls are both in vertex order, so one forward pass over the calls is enough.
    for (const GeometryQuad& q : geometry.quads()) {
        while (call != calls.end() && vertex >= call->firstVertex + call->vertexCount) ++call;
        if (call == calls.end() || call->texture.get() != q.texture.get()) return false;
        vertex += 6;
    }
    return true;
}

void ScreenQuads::Remember(const Source& source) {
    rebuilds_ = source.rebuilds;
    model_ = source.model;
    viewProjection_ = source.viewProjection;
    pixels_ = source.pixels;
    tint_ = source.tint;
}

std::optional<int> ScreenQuads::AddTo(UiDrawList& list, const Source& source, const Rect& clip,
                                      glm::vec2 softness) {
    // Read before anything is added: it is where these quads will begin.
    const auto first = static_cast<std::uint32_t>(list.vertices().size());
    // This and Copy read the old frame, first vertex and count, so those are replaced only after
    // the quads are in the list.
    copied_ = Unchanged(list, source);
    queue_ = copied_ ? Copy(list, source.geometry, clip, softness) : Project(list, source, clip, softness);
    clip_ = clip;
    softness_ = softness;
    frame_ = list.frame();
    firstVertex_ = first;
    vertexCount_ = static_cast<std::uint32_t>(list.vertices().size()) - first;
    Remember(source);
    return queue_;
}

ScreenQuads::Fit ScreenQuads::FitAt(const UiDrawList& list, const Source& source, const Rect& clip,
                                    glm::vec2 softness, std::uint32_t at) const {
    // Another starting vertex means something earlier in the list grew or shrank, and another clip
    // or softness would need other draw calls. Either way the old place is of no use.
    if (firstVertex_ != at || !SameBits(clip, clip_) || !SameBits(softness, softness_)) return Fit::None;
    if (Unchanged(list, source)) return Fit::Same;
    // The same quads moved or tinted keep their draw calls; rebuilt ones must show they do.
    const bool keepCalls = InPreviousFrame(list, source.geometry) &&
                           (source.rebuilds == rebuilds_ || SameDrawCalls(list, source.geometry));
    return keepCalls ? Fit::Overwrite : Fit::None;
}

std::optional<int> ScreenQuads::Keep(const UiDrawList& list) {
    // Only the frame moves on; range and inputs still hold. Without this the next frame would take
    // the quads for missing and project them again.
    frame_ = list.frame();
    copied_ = true;
    return queue_;
}

std::optional<int> ScreenQuads::Overwrite(UiDrawList& list, const Source& source) {
    // The geometry must have as many quads as were noted, which FitAt checks; more would run over
    // the vertices of whatever comes next. First vertex, count, clip and queue therefore stay as
    // they are.
    std::uint32_t vertex = firstVertex_;
    ForEachProjected(source,
                     [&](const GeometryQuad& q, const std::array<glm::vec2, 4>& corners, const Color& color) {
                         list.OverwriteQuad(vertex, corners, q.uvs, color);
                         vertex += 6;
                     });
    Remember(source);
    frame_ = list.frame();
    copied_ = false;
    return queue_;
}

std::optional<int> ScreenQuads::Copy(UiDrawList& list, const Geometry& geometry, const Rect& clip,
                                     glm::vec2 softness) const {
    // One copy for each run of quads on one texture, joined as they were quad by quad.
    const std::vector<GeometryQuad>& quads = geometry.quads();
    const std::span<const UiVertex> from = list.previousVertices().subspan(firstVertex_, vertexCount_);
    std::optional<int> queue;
    for (std::size_t begin = 0; begin < quads.size();) {
        // Quads with textures A, A, B are copied as vertices 0 to 11 and then 12 to 17 of the old
        // range.
        std::size_t end = begin + 1;
        while (end < quads.size() && quads[end].texture == quads[begin].texture) ++end;
        const int joined =
            list.AddQuads(from.subspan(begin * 6, (end - begin) * 6), quads[begin].texture, clip, softness);
        // The queue of the first run is the one reported, as Project reports that of its first
        // quad.
        if (!queue) queue = joined;
        begin = end;
    }
    return queue;
}

template <class Add>
void ScreenQuads::ForEachProjected(const Source& source, Add&& add) {
    // Widget space to clip space in one matrix; the quads lie in the widget's plane (z 0).
    const glm::mat4 toClip = source.viewProjection * source.model;
    const Color& tint = source.tint;
    // One array serves every quad, so `add` must use the corners before it returns.
    std::array<glm::vec2, 4> corners;
    for (const GeometryQuad& q : source.geometry.quads()) {
        // With z 0 and w 1 the matrix product comes down to two scaled columns plus the last one;
        // the z column drops out.
        for (std::size_t k = 0; k < 4; ++k)
            corners[k] = ClipToPixel(toClip[0] * q.corners[k].x + toClip[1] * q.corners[k].y + toClip[3],
                                     source.pixels);
        // A quad with its own colour keeps its red, green and blue and takes only the tint's
        // alpha, so it still fades with the widget: alpha 0.5 under a tint alpha of 0.5 gives
        // 0.25.
        const Color color =
            q.ownColor ? Color(q.color.r, q.color.g, q.color.b, q.color.a * tint.a) : q.color * tint;
        add(q, corners, color);
    }
}

std::optional<int> ScreenQuads::Project(UiDrawList& list, const Source& source, const Rect& clip,
                                        glm::vec2 softness) const {
    std::optional<int> queue;
    ForEachProjected(source,
                     [&](const GeometryQuad& q, const std::array<glm::vec2, 4>& corners, const Color& color) {
                         const int joined = list.AddQuad(corners, q.uvs, color, q.texture, clip, softness);
                         // Later quads may join other calls; only the first one's queue is kept,
                         // and without quads it stays empty.
                         if (!queue) queue = joined;
                     });
    return queue;
}

}  // namespace engine::ui
