// The OpenGL 3.3 device: the game's fixed-function calls over one shader, one streaming batch
// and texture arrays, drawing into an off-screen target.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/gl_cleared_target.h"
#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_fragment_counter.h"
#include "platform/sdl/gl_kept_opening.h"
#include "platform/sdl/gl_render_target.h"
#include "platform/sdl/gl_texture_arrays.h"
#include "platform/sdl/ttf_text_layout.h"

class GlVertexBuffer;
class GlTexture;
class TtfFont;

class GlDevice final : public Device {
  public:
    // Needs a current GL 3.3 core context; null with the reason in `error` when it cannot work.
    static std::unique_ptr<GlDevice> Create(int32_t width, int32_t height, std::string& error);
    // Objects still held are orphaned: their GL storage goes with the device.
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void SetRenderState(RenderState state, uint32_t value) override;
    bool BeginScene() override;
    void EndScene() override;
    void Clear(bool target, uint32_t argb, float depth) override;
    void SetViewport(const Viewport& viewport) override;
    void SetTransform(TransformKind kind, const Matrix& matrix) override;
    VertexBuffer* CreateVertexBuffer(uint32_t bytes) override;
    void SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) override;
    void SetVertexFormat(VertexFormat format) override;
    void SetTexture(Texture* texture) override;
    void DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) override;
    // Shows the picture in the window of the current context at once.
    void Present() override;
    // GL's largest texture size, within the memory budget of a texture.
    TextureLimit LargestTexture() const override;
    Texture* CreateTexture(const DdsImage& image) override;
    Font* CreateFont(const FontDesc& desc) override;

    // Scales the picture into the current default framebuffer; the caller swaps.
    void PresentTo(int32_t drawableWidth, int32_t drawableHeight);
    // The picture drawn so far, RGBA, top row first.
    void ReadPicture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);
    // When off, every draw goes to GL on its own: the plain form the batch is checked against.
    void SetBatching(bool batching);
    // When off, every clear, draw and blend is made, even one that provably changes no pixel:
    // the plain form the omissions are checked against.
    void SetOmissions(bool omitting);
    // When off, textures made from now on are decoded to pixels even where GL samples their
    // blocks itself: the form compressed sampling is compared against.
    void SetBlockSampling(bool sampling) { sampleBlocks_ = sampling; }
    // Sends the batch and waits for GL to finish drawing.
    void Finish();
    // Counts the fragments of each pass from now on into `passes`; null stops.
    void CountFragments(std::vector<FragmentPass>* passes);

    // For fonts: their glyph atlases live among the pictures, and their text joins the batch.
    TextureArrays& Pictures() { return *pictures_; }
    // Draws glyph quads from `atlas` in render-target pixels, alpha-blended over everything
    // whatever the depth, in `argb` (its alpha scaling the glyphs').
    void DrawTextQuads(const PictureSlot& atlas, const std::vector<TextQuad>& quads, uint32_t argb);

    // Objects say when they are released.
    void Forget(GlVertexBuffer* buffer);
    void Forget(GlTexture* texture);
    void Forget(TtfFont* font);

  private:
    GlDevice() = default;
    bool ViewportIsEmpty() const { return viewport_.width == 0 || viewport_.height == 0; }
    BatchState GameDrawState() const;
    void ApplyViewport() const;
    void SendBatchUnlessBatching();
    bool RepeatsLastOpaqueDraw(const BatchState& state, bool opaque);
    bool IsWholeTarget(const Viewport& area) const;
    void ApplyViewport(const Viewport& viewport) const;
    void ClearInGl(const Viewport& area, bool colour, uint32_t argb, float depth);
    // Sends a triangle strip of target pixels drawn in `area`, unless batching.
    void DrawInGl(const Viewport& area, const BatchState& state,
                  const std::vector<BatchVertex>& strip);
    // Draws what the opening held back: a copy of the kept opening when it is the same, else
    // each step, keeping the pixels they made. Everything but a held step calls it first.
    void EndOpening();

    std::unique_ptr<RenderTarget> target_;
    // The batch outlives the pictures, which tell it when arrays change.
    std::unique_ptr<DrawBatch> batch_;
    std::unique_ptr<TextureArrays> pictures_;
    bool batching_ = true;
    bool inScene_ = false;
    bool omitting_ = true;
    bool sampleBlocks_ = true;
    ClearedTarget cleared_;
    // The last draw, when it replaced the pixels it covered, and nothing has been drawn since.
    std::vector<BatchVertex> lastOpaqueDraw_;
    BatchState lastOpaqueState_;
    FragmentCounter fragments_;
    // Since a clear, only clears and large pictures have been drawn, held back in `opening_`.
    bool inOpening_ = false;
    std::vector<OpeningStep> opening_;
    KeptOpening keptOpening_;

    // Render states as the game set them; a new device tests depth and does not blend (source
    // one, destination zero).
    bool depthTest_ = true;
    bool alphaBlend_ = false;
    bool cullBackFaces_ = false;
    GLenum sourceBlend_ = GL_ONE, destinationBlend_ = GL_ZERO;

    Viewport viewport_;
    Matrix world_{1.0f}, view_{1.0f}, projection_{1.0f};
    Matrix worldViewProjection_{1.0f};
    bool transformStale_ = false;

    GlVertexBuffer* stream_ = nullptr;
    uint32_t streamOffset_ = 0, streamStride_ = 0;
    VertexFormat format_ = VertexFormat::Cube;
    GlTexture* texture_ = nullptr;
    std::vector<BatchVertex> corners_;

    std::unordered_set<GlVertexBuffer*> buffers_;
    std::unordered_set<GlTexture*> textures_;
    std::unordered_set<TtfFont*> fonts_;
};
