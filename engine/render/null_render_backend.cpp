/*
 * Records the cameras, blended order, UI calls and overlay counts of a frame instead of drawing
 * them. BeginFrame empties the current record, DrawCamera and DrawOverlay add to it, and EndFrame
 * swaps it with the last one unless the target is offscreen. UI vertices are not copied: a record
 * keeps the UI list and its frame number, which VerticesOf later uses to find them.
 */
#include "engine/render/null_render_backend.h"

#include "engine/core/game_object.h"
#include "engine/render/overlay.h"

namespace engine {

// After a swap, current_ holds an older frame, so each field must be reset here. Clearing the
// vectors keeps their capacity.
void NullRenderBackend::BeginFrame(const FrameTarget& target) {
    current_.target = target;
    current_.cameras.clear();
    current_.uiDraws.clear();
    current_.blendedOrder.clear();
    current_.overlayQuads = 0;
}

void NullRenderBackend::DrawCamera(const CameraPass& pass, const SceneLighting& lighting) {
    CameraRecord record;
    record.cameraName =
        pass.camera && pass.camera->gameObject() ? pass.camera->gameObject()->name() : std::string();
    record.target = pass.target;
    record.viewport = pass.viewport;
    record.clearFlags = pass.clearFlags;
    record.background = pass.background;
    record.instances = pass.instances.size();
    record.batches = pass.opaque.size() + pass.blended.size();
    // Six vertices make one particle, so 12 vertices count as 2.
    record.particles = pass.particleVertices.size() / 6;
    record.tint = pass.tint;
    record.ui = pass.ui;
    record.uiFrame = pass.ui ? pass.ui->frame() : 0;
    // Taken before the push, so it is the index this record is about to get: 2 when two cameras
    // are already recorded.
    const std::size_t camera = current_.cameras.size();
    current_.cameras.push_back(std::move(record));
    // Both callbacks append to blendedOrder, which therefore shows how batches and UI calls
    // interleave; the UI calls are also kept in detail in uiDraws.
    ForEachBlended(
        pass,
        [&](const DrawBatch& batch) {
            current_.blendedOrder.push_back({camera, false, RenderQueueOf(batch)});
        },
        [&](const UiDrawCall& call) {
            current_.blendedOrder.push_back({camera, true, call.queue});
            current_.uiDraws.push_back({camera, call.texture.get(), call.queue, call.clip, call.softness,
                                        call.firstVertex, call.vertexCount});
        });
    lighting_ = lighting;
}

std::span<const UiVertex> NullRenderBackend::FrameRecord::VerticesOf(const UiDrawRecord& draw) const {
    if (draw.camera >= cameras.size() || !cameras[draw.camera].ui) return {};
    const CameraRecord& camera = cameras[draw.camera];
    std::span<const UiVertex> kept;
    // The list holds two frames, so the recorded number decides which one to read. If neither
    // matches, kept stays empty and the range check below rejects any draw that has vertices.
    if (camera.ui->frame() == camera.uiFrame)
        kept = camera.ui->vertices();  // still the frame being drawn
    else if (camera.ui->previousFrame() == camera.uiFrame)
        kept = camera.ui->previousVertices();
    // Widened before adding so that, where size_t has 64 bits, two large 32-bit values cannot wrap
    // round and pass the check.
    if (std::size_t{draw.firstVertex} + draw.vertexCount > kept.size()) return {};
    return kept.subspan(draw.firstVertex, draw.vertexCount);
}

void NullRenderBackend::DrawOverlay(std::span<const OverlayQuad> quads) {
    current_.overlayQuads += quads.size();
}

void NullRenderBackend::EndFrame() {
    // An offscreen capture is neither published nor counted; its record is discarded by the next
    // BeginFrame.
    if (current_.target.offscreen) return;
    std::swap(last_, current_);
    ++frames_;
}

bool NullRenderBackend::ReadPixels(const RenderTexture* target, const RectInt& rect,
                                   std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 4, 0);
    // The screen has no transparency; render textures start transparent.
    if (!target)
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace engine
