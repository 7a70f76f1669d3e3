/*
 * Draws frames with OpenGL: camera passes, their UI and particles, and a final overlay of quads.
 * Init must succeed before anything else runs, since it links the programs and makes the buffers,
 * the vertex arrays and the resource store that turns meshes and textures into GL objects.
 * BeginFrame then picks the framebuffer that DrawCamera and DrawOverlay return to, EndFrame lets
 * go of it, and Present swaps the window's buffers. Much of the state is GL's own (bindings,
 * blending, depth writes, scissor), so the steps inside a camera pass rely on what the earlier
 * ones set, and helpers that change it mostly put it back.
 */
#include "engine/render/gl_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// std140 layout of the Frame block.
struct FrameBlock {
    // Only mat4 and vec4 members, which std140 packs without gaps, so the struct is copied into
    // the buffer as it stands: 2 * 64 + 5 * 16 = 208 bytes. A vec3 or a lone float added here
    // would need padding by hand.
    glm::mat4 viewProj;
    glm::mat4 view;
    // w is 1 when the scene has a light and 0 when it has none.
    glm::vec4 towardLight;
    glm::vec4 light;
    glm::vec4 ambient;
    glm::vec4 fogColor;
    // x is the fog mode's number (0 for no fog), then the start, the end and the density.
    glm::vec4 fogParams;
};

// The vertex of overlay quads and of the camera tint; overlayVao_ takes its stride and offsets
// from here, so a change of layout must also be made in UiVertex.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};
// UI vertices go through the overlay's vertex layout.
static_assert(sizeof(OverlayVertex) == sizeof(UiVertex) &&
              offsetof(OverlayVertex, uv) == offsetof(UiVertex, uv) &&
              offsetof(OverlayVertex, color) == offsetof(UiVertex, color));

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Callers round a rectangle's two edges
// and subtract, rather than rounding its width, so rectangles that share an edge also share its
// pixel.
GLint Round(float v) {
    return static_cast<GLint>(std::lround(v));
}
glm::vec4 Vec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Owns its GL objects and needs the GL context current on every call that reaches GL, destruction
// included.
class GlBackend final : public RenderBackend {
  public:
    // Makes no GL call; resources_ and white_ stay null until Init.
    explicit GlBackend(Window& window) : window_(window), context_(std::make_shared<GlContextLife>()) {}

    // Also runs after an Init that stopped halfway. The white texture goes while the context still
    // counts as alive; the flag falls last, so whoever shares context_ can tell that the context
    // is gone. The remaining members, resources_ among them, are destroyed after this body and so
    // already see the flag down.
    ~GlBackend() override {
        for (GlProgram* p : {&lit_, &unlit_, &additive_, &particle_, &particleAdditive_, &overlay_, &ui_})
            if (p->id) glDeleteProgram(p->id);
        // Names still 0 are ignored by the glDelete calls, so nothing here depends on how far Init
        // got.
        GLuint buffers[] = {frameUbo_, instances_, particleVbo_, overlayVbo_};
        glDeleteBuffers(4, buffers);
        GLuint arrays[] = {particleVao_, overlayVao_};
        glDeleteVertexArrays(2, arrays);
        white_.reset();
        context_->alive = false;
    }

    bool Init() {
        // The chain stops at the first program that fails. One pair of sources serves several
        // programs, told apart by the define passed in.
        bool ok =
            LinkProgram(lit_, gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, "#define LIT 1\n", true,
                        "lit") &&
            LinkProgram(unlit_, gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, "", true, "unlit") &&
            LinkProgram(additive_, gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, "#define ADDITIVE 1\n",
                        true, "additive") &&
            LinkProgram(particle_, gl_shaders::kParticleVertex, gl_shaders::kParticleFragment, "", true,
                        "particle") &&
            LinkProgram(particleAdditive_, gl_shaders::kParticleVertex, gl_shaders::kParticleFragment,
                        "#define ADDITIVE 1\n", true, "particle additive") &&
            LinkProgram(overlay_, gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment, "", false,
                        "overlay") &&
            LinkProgram(ui_, gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment, "#define CLIP 1\n",
                        false, "ui");
        if (!ok) return false;
        glGenBuffers(1, &frameUbo_);
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo_);
        // The storage is made once at full size; each camera then overwrites its contents through
        // glBufferSubData.
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUbo_);
        glGenBuffers(1, &instances_);
        // instances_ must have its name by now, because the name is handed over here.
        resources_ = std::make_unique<GlResources>(context_, instances_);

        glGenVertexArrays(1, &particleVao_);
        glGenBuffers(1, &particleVbo_);
        glBindVertexArray(particleVao_);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
        // A vertex array records the buffer bound to GL_ARRAY_BUFFER at the moment an attribute is
        // set, so both binds come first. Later uploads refill the same buffer name, and the
        // recorded attributes stay valid.
        FloatAttribute(0, 3, sizeof(ParticleVertex), offsetof(ParticleVertex, position));
        FloatAttribute(1, 2, sizeof(ParticleVertex), offsetof(ParticleVertex, uv));
        FloatAttribute(2, 4, sizeof(ParticleVertex), offsetof(ParticleVertex, color));

        glGenVertexArrays(1, &overlayVao_);
        glGenBuffers(1, &overlayVbo_);
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        FloatAttribute(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
        FloatAttribute(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
        FloatAttribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
        // Unbound so that later attribute calls cannot alter the overlay's vertex array.
        glBindVertexArray(0);

        white_ = std::make_unique<Texture2D>(1, 1);
        white_->SetName("White");

        // Asked only where the extension exists: elsewhere the query would record a GL error, and
        // the check at the end would make Init fail. The answer is in kilobytes, so 8388608
        // becomes 8192 MB; a zero is not passed on.
        if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
            GLint kilobytes = 0;
            glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
            if (kilobytes > 0) Device::SetGraphicsMemoryMB(kilobytes / 1024);
        }
        // glGetString may return null, which must not reach std::string, hence the question marks
        // below.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        Log::Info(std::string("Drawing with OpenGL ") + (version ? version : "?") + " on " +
                  (renderer ? renderer : "?"));
        // GL keeps an error recorded until it is asked for, so this one check answers for the
        // setup calls before it.
        return glGetError() == GL_NO_ERROR;
    }

    const char* name() const override { return "gl"; }

    void BeginFrame(const FrameTarget& target) override {
        frame_ = target;
        frameFramebuffer_ = 0;
        if (target.offscreen) {
            // An offscreen target that cannot be prepared leaves framebuffer 0, the window, as the
            // frame's target.
            GlTexture* t = resources_->Prepare(*target.offscreen);
            frameFramebuffer_ = t ? t->framebuffer : 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
        // glClear obeys the scissor and the colour and depth masks, so whatever earlier drawing
        // left in them is undone before the clear.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glViewport(0, 0, target.width, target.height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Opaque batches come first, then blended batches and UI in the order ForEachBlended gives,
    // then particles, then the tint over everything. Blended drawing needs the opaque depth to be
    // in place already.
    void DrawCamera(const CameraPass& pass, const SceneLighting& lighting) override {
        GLuint framebuffer = frameFramebuffer_;
        if (pass.target) {
            GlTexture* t = resources_->Prepare(*pass.target);
            // A camera whose own target cannot be prepared draws nothing, rather than landing in
            // the frame's framebuffer.
            if (!t) return;
            framebuffer = t->framebuffer;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // With x 0.4 and width 100.2 the edges 0.4 and 100.6 round to 0 and 101, so w is 101; a
        // neighbour starting at 100.6 begins at pixel 101, with no gap or overlap.
        const GLint x = Round(pass.viewport.x), y = Round(pass.viewport.y);
        const GLsizei w = std::max(0, Round(pass.viewport.xMax()) - x),
                      h = std::max(0, Round(pass.viewport.yMax()) - y);
        if (w == 0 || h == 0) return;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        // The viewport does not limit glClear, only the scissor does; it must be on before Clear,
        // or this camera would wipe the others sharing the framebuffer.
        glEnable(GL_SCISSOR_TEST);
        Clear(pass);

        FrameBlock block{pass.projection * pass.view,
                         pass.view,
                         glm::vec4(lighting.towardLight, lighting.hasLight ? 1.0f : 0.0f),
                         Vec4(lighting.light),
                         Vec4(lighting.ambient),
                         Vec4(lighting.fogColor),
                         glm::vec4(lighting.fog ? FogModeNumber(lighting.fogMode) : 0.0f, lighting.fogStart,
                                   lighting.fogEnd, lighting.fogDensity)};
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo_);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);

        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so a surface drawn again at exactly the same depth still shows.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        // The instances of all batches go up in one piece; DrawBatchNow finds its share by
        // batch.first.
        if (!pass.instances.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(pass.instances.size() * sizeof(InstanceData)),
                         pass.instances.data(), GL_STREAM_DRAW);
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (const DrawBatch& batch : pass.opaque) DrawBatchNow(batch);
        // From here on surfaces are tested against the opaque depth but do not write their own, so
        // a see-through surface never hides one drawn after it.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // Each pass has its own UI vertices, so the first DrawUi of this pass must upload again.
        uiUploaded_ = false;
        ForEachBlended(
            pass,
            [this](const DrawBatch& batch) {
                // Set for every batch, since a UI call or a batch of another kind may have changed
                // the blending in between.
                Blend(batch.material->shader());
                DrawBatchNow(batch);
            },
            [this, &pass](const UiDrawCall& call) { DrawUi(pass, call); });
        DrawParticles(pass);
        glDepthMask(GL_TRUE);
        if (pass.tint) DrawTint(*pass.tint);
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        // The camera may have drawn into a target of its own; what follows expects the frame's
        // framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
    }

    void DrawOverlay(std::span<const OverlayQuad> quads) override {
        if (quads.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
        glViewport(0, 0, frame_.width, frame_.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        Blend(ShaderKind::Transparent);
        overlayVertices_.clear();
        for (const OverlayQuad& q : quads) {
            // The four corners become two triangles sharing the diagonal from 0 to 2. Every quad
            // takes exactly six vertices, so quad i starts at vertex 6 * i, which the draws below
            // count on.
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                overlayVertices_.push_back(
                    {q.corners[static_cast<std::size_t>(k)], q.uvs[static_cast<std::size_t>(k)], q.color});
        }
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(overlayVertices_.size() * sizeof(OverlayVertex)),
                     overlayVertices_.data(), GL_STREAM_DRAW);
        UseProgram(overlay_);
        // Quads are placed in logical units; without a logical size, a unit is one pixel of the
        // frame.
        const glm::vec2 logical =
            frame_.logicalSize.x > 0 ? frame_.logicalSize : glm::vec2(frame_.width, frame_.height);
        // Scale, then offset: with a logical width of 800, x = 0 lands on -1, 400 on 0 and 800 on
        // 1.
        glUniform4f(overlay_.toNdc, 2.0f / logical.x, 2.0f / logical.y, -1.0f, -1.0f);
        // The scissor counts real pixels: on a frame 1600 wide with 800 logical units, a clip edge
        // at 10 falls on pixel 20.
        const glm::vec2 toPixels(static_cast<float>(frame_.width) / logical.x,
                                 static_cast<float>(frame_.height) / logical.y);
        // Runs of quads with the same texture and clip go in one draw.
        std::size_t start = 0;
        // Only neighbours are joined, which keeps the quads' order. Textures A, A, B, A with equal
        // clips give three draws, starting at vertices 0, 12 and 18. Since end starts one past
        // start, every turn moves on.
        while (start < quads.size()) {
            std::size_t end = start + 1;
            while (end < quads.size() && quads[end].texture == quads[start].texture &&
                   quads[end].clip == quads[start].clip)
                ++end;
            const OverlayQuad& q = quads[start];
            if (q.clip) {
                const Rect& c = *q.clip;
                GLint x0 = Round(c.x * toPixels.x), y0 = Round(c.y * toPixels.y);
                GLint x1 = Round(c.xMax() * toPixels.x), y1 = Round(c.yMax() * toPixels.y);
                glEnable(GL_SCISSOR_TEST);
                // A clip turned inside out gives size 0 and draws nothing; GL refuses negative
                // sizes.
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                // Otherwise the clip of the run before would still cut this one.
                glDisable(GL_SCISSOR_TEST);
            }
            BindTexture(q.texture.get());
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6),
                         static_cast<GLsizei>((end - start) * 6));
            start = end;
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

    void EndFrame() override { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

    void Present() override { window_.SwapBuffers(); }

    // Without a target it reads the window's back buffer, so it belongs before Present: a swap
    // leaves that buffer's contents undefined. Rows come bottom first, as GL stores them.
    bool ReadPixels(const RenderTexture* target, const RectInt& rect,
                    std::vector<std::uint8_t>& rgba) override {
        GLuint framebuffer = 0;
        if (target) {
            GlTexture* t = resources_->Prepare(*target);
            if (!t) return false;
            framebuffer = t->framebuffer;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // GL_BACK names a buffer of the window only; a framebuffer object would refuse it.
        if (!framebuffer) glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Four bytes a pixel and no padding between rows: 3 by 2 pixels take 24 bytes. The casts
        // come first so that the product is not worked out in int.
        rgba.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 4);
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // The window has no transparency, whatever alpha blending left behind.
        if (!target)
            for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return glGetError() == GL_NO_ERROR;
    }

  private:
    // The numbers go to the shaders in fogParams.x, where 0 is kept for no fog, so a new mode
    // needs a number of its own.
    static float FogModeNumber(FogMode mode) {
        switch (mode) {
            case FogMode::Linear:
                return 1;
            case FogMode::Exponential:
                return 2;
            case FogMode::ExponentialSquared:
                return 3;
        }
        return 0;
    }

    // Relies on the scissor DrawCamera has set to stay within the camera's rectangle. Depth writes
    // are turned on before each clear, as a masked depth buffer would not be cleared.
    void Clear(const CameraPass& pass) {
        switch (pass.clearFlags) {
            // A skybox camera is cleared to its background colour just like a solid one.
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Depth:
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
    }

    // Additive drawing leaves the target's alpha as it was. Otherwise the new alpha is s + d * (1
    // - s): 0.5 drawn over 0.5 gives 0.75.
    static void Blend(ShaderKind kind) {
        // Colour as usual; alpha accumulates coverage, so captures of render textures keep sensible alpha.
        if (kind == ShaderKind::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Skips the switch when the program is already in use. That holds only while programs are
    // changed through here; a glUseProgram elsewhere would leave currentProgram_ out of date.
    void UseProgram(const GlProgram& program) {
        if (currentProgram_ == program.id) return;
        glUseProgram(program.id);
        currentProgram_ = program.id;
    }

    const GlProgram& MeshProgram(ShaderKind kind) const {
        switch (kind) {
            case ShaderKind::Lit:
                return lit_;
            case ShaderKind::Additive:
                return additive_;
            // Transparent batches land here too: what sets them apart is the blending, not the
            // program.
            default:
                return unlit_;
        }
    }

    // glUniform writes to the program in use, so UseProgram must have been called with this same
    // program.
    void SetMaterial(const GlProgram& program, const Material& material) {
        Color c = material.drawColor();
        glUniform4f(program.color, c.r, c.g, c.b, c.a);
        glm::vec2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
        glUniform4f(program.texST, scale.x, scale.y, offset.x, offset.y);
        BindTexture(material.mainTexture().get());
    }

    // A null texture, or one that cannot be prepared, is replaced by the white one; if that fails
    // as well, no texture is bound.
    void BindTexture(const Texture* texture) {
        GlTexture* t = resources_->Prepare(texture ? *texture : *white_);
        if (!t) t = resources_->Prepare(*white_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t ? t->texture : 0);
    }

    void DrawBatchNow(const DrawBatch& batch) {
        GlMesh* mesh = resources_->Prepare(*batch.mesh);
        if (!mesh || mesh->indexCount == 0) return;
        const GlProgram& program = MeshProgram(batch.material->shader());
        UseProgram(program);
        SetMaterial(program, *batch.material);
        glBindVertexArray(mesh->vao);
        // glVertexAttribPointer takes the buffer bound at the time, so the instance buffer has to
        // be bound before the loops.
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        // The batch's first instance is chosen by moving the attributes' start: with first = 10
        // they begin ten InstanceData into the buffer. The pointers stay in the mesh's vertex
        // array, so they are set anew for every batch.
        const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(InstanceData);
        // A matrix attribute is fed one column per location: 4 to 7 for the model matrix, columns
        // 16 bytes apart, and 8 to 10 for the normal matrix, 12 bytes apart.
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<const void*>(base + offsetof(InstanceData, model) +
                                                                column * sizeof(glm::vec4)));
        for (GLuint column = 0; column < 3; ++column)
            glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<const void*>(base + offsetof(InstanceData, normal) +
                                                                column * sizeof(glm::vec3)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
    }

    // UI quads lie in the camera's pixel rectangle; they are neither depth tested nor culled.
    void DrawUi(const CameraPass& pass, const UiDrawCall& call) {
        const Rect logical = pass.camera ? pass.camera->pixelRect() : pass.viewport;
        // Also keeps the divisions below from dividing by zero.
        if (logical.width <= 0 || logical.height <= 0) return;
        const glm::vec2 scale(pass.viewport.width / logical.width, pass.viewport.height / logical.height);
        // From the camera's pixels to the target's: for a logical rectangle of 800 by 600 at the
        // origin and a viewport of 400 by 300 at (100, 0), the scale is 0.5 and the point (200,
        // 100) goes to (200, 50).
        auto toTarget = [&](glm::vec2 p) {
            return glm::vec2(pass.viewport.x, pass.viewport.y) +
                   (p - glm::vec2(logical.x, logical.y)) * scale;
        };
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        // One upload serves all UI calls of the pass, each drawing its own range. It holds only
        // while nothing else refills overlayVbo_ during the pass, which is why the tint comes
        // after the UI.
        if (!uiUploaded_) {
            const auto& vertices = pass.ui->vertices();
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                         vertices.data(), GL_STREAM_DRAW);
            uiUploaded_ = true;
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        Blend(ShaderKind::Transparent);
        UseProgram(ui_);
        // The offset also takes away the rectangle's origin: with x = 100 and width = 800, 100
        // maps to -1 and 900 to 1.
        glUniform4f(ui_.toNdc, 2.0f / logical.width, 2.0f / logical.height,
                    -1.0f - 2.0f * logical.x / logical.width, -1.0f - 2.0f * logical.y / logical.height);
        const glm::vec2 lo = toTarget({call.clip.xMin(), call.clip.yMin()});
        const glm::vec2 hi = toTarget({call.clip.xMax(), call.clip.yMax()});
        glUniform4f(ui_.clip, lo.x, lo.y, hi.x, hi.y);
        glUniform2f(ui_.softness, call.softness.x * scale.x, call.softness.y * scale.y);
        // The scissor keeps the hard edge, inside the camera's own rectangle.
        const GLint vx = Round(pass.viewport.x), vy = Round(pass.viewport.y);
        const GLint x0 = std::max(Round(lo.x), vx), y0 = std::max(Round(lo.y), vy);
        const GLint x1 = std::min(Round(hi.x), Round(pass.viewport.xMax()));
        const GLint y1 = std::min(Round(hi.y), Round(pass.viewport.yMax()));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        BindTexture(call.texture.get());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(call.firstVertex),
                     static_cast<GLsizei>(call.vertexCount));
        // Back to the camera's whole rectangle, with depth test and culling on again, because
        // blended batches and particles may follow.
        glScissor(vx, vy, std::max(0, Round(pass.viewport.xMax()) - vx),
                  std::max(0, Round(pass.viewport.yMax()) - vy));
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
    }

    void DrawParticles(const CameraPass& pass) {
        if (pass.particleVertices.empty()) return;
        // Particles show from both sides. The depth test stays on and depth writes stay off, as
        // DrawCamera left them.
        glDisable(GL_CULL_FACE);
        glBindVertexArray(particleVao_);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(pass.particleVertices.size() * sizeof(ParticleVertex)),
                     pass.particleVertices.data(), GL_STREAM_DRAW);
        // Batches are ranges of the one upload above; the program is put in use before SetMaterial
        // writes its uniforms.
        for (const ParticleBatch& batch : pass.particles) {
            const bool additive = batch.material->shader() == ShaderKind::Additive;
            const GlProgram& program = additive ? particleAdditive_ : particle_;
            UseProgram(program);
            SetMaterial(program, *batch.material);
            Blend(batch.material->shader());
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                         static_cast<GLsizei>(batch.vertexCount));
        }
        glEnable(GL_CULL_FACE);
    }

    void DrawTint(const Color& tint) {
        // Covers whatever depth the scene left; with the test off, GL writes no depth either.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        Blend(ShaderKind::Transparent);
        const OverlayVertex quad[6] = {{{-1, -1}, {0, 0}, tint}, {{1, -1}, {1, 0}, tint},
                                       {{1, 1}, {1, 1}, tint},   {{-1, -1}, {0, 0}, tint},
                                       {{1, 1}, {1, 1}, tint},   {{-1, 1}, {0, 1}, tint}};
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
        UseProgram(overlay_);
        // The corners are already in clip space, so scale 1 and offset 0 leave them alone, and the
        // quad fills the camera's viewport.
        glUniform4f(overlay_.toNdc, 1, 1, 0, 0);
        BindTexture(nullptr);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_DEPTH_TEST);
    }

    Window& window_;
    std::shared_ptr<GlContextLife> context_;
    std::unique_ptr<GlResources> resources_;
    GlProgram lit_, unlit_, additive_, particle_, particleAdditive_, overlay_, ui_;
    // Whether overlayVbo_ holds the current pass's UI vertices.
    bool uiUploaded_ = false;
    GLuint frameUbo_ = 0;
    GLuint instances_ = 0;
    GLuint particleVao_ = 0, particleVbo_ = 0;
    GLuint overlayVao_ = 0, overlayVbo_ = 0;
    // 0 matches a fresh context, where no program is in use.
    GLuint currentProgram_ = 0;
    std::unique_ptr<Texture2D> white_;
    FrameTarget frame_;
    // Set by BeginFrame; 0 is the window.
    GLuint frameFramebuffer_ = 0;
    // Kept between calls so that its memory is used again.
    std::vector<OverlayVertex> overlayVertices_;
};

}  // namespace

// The window is held by reference and must outlive the backend. On failure the half-built backend
// is destroyed here, freeing what Init had made, and the caller gets null.
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window) {
    auto backend = std::make_unique<GlBackend>(window);
    if (!backend->Init()) {
        Log::Error("OpenGL drawing could not be set up; nothing will be drawn");
        return nullptr;
    }
    return backend;
}

}  // namespace engine
