// The OpenGL 3.3 device. Every draw is transformed on the CPU into the batch; GL sees a draw
// call only when the batch must be sent: at clears, viewports, changed render states, another
// texture array, and the end of the scene.
#include "platform/sdl/gl_graphics_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/sdl/gl_device_objects.h"
#include "platform/sdl/gl_errors.h"
#include "platform/sdl/gl_mip_chain.h"
#include "platform/sdl/gl_vertex_transform.h"
#include "platform/sdl/ttf_font.h"

namespace {

// The GL factor of a blend code, or `current` for a code this device does not know.
GLenum BlendFactor(uint32_t code, GLenum current) {
    switch (code) {
        case BlendSourceAlpha:
            return GL_SRC_ALPHA;
        case BlendInverseSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        default:
            return current;
    }
}

// Takes one 8-bit channel as a value from 0 to 1. The shift binds tighter than the mask: for
// 0xFF804020 and a shift of 16, 0x80 is left, which is 128 / 255, about 0.5.
float Channel(uint32_t argb, int shift) {
    return static_cast<float>(argb >> shift & 0xFF) / 255.0f;
}

// Walks the blocks row by row, each covering 4 x 4 texels. At the right and bottom edges only the
// texels inside the level are asked about: in a level 6 wide, the second block of a row counts for
// 2 columns.
bool BlocksAreOpaque(BlockFormat format, const DdsLevel& level) {
    const uint8_t* block = level.blocks.data();
    for (int32_t y = 0; y < level.height; y += 4) {
        for (int32_t x = 0; x < level.width; x += 4, block += BlockBytes(format)) {
            if (!BlockIsOpaque(format, block, std::min(4, level.width - x),
                               std::min(4, level.height - y))) {
                return false;
            }
        }
    }
    return true;
}

// Whether every texel of every level of `image` has an alpha of 255.
bool IsOpaque(const DdsImage& image) {
    for (const DdsLevel& level : image.levels) {
        if (image.keptBlocks) {
            if (!BlocksAreOpaque(*image.keptBlocks, level)) {
                return false;
            }
            continue;
        }
        // Alpha is the fourth byte of each RGBA texel, hence the start at 3.
        for (size_t at = 3; at < level.rgba.size(); at += 4) {
            if (level.rgba[at] != 255) {
                return false;
            }
        }
    }
    return true;
}

// Whether drawing in `state` puts a fully opaque colour in place of the pixel under it.
bool ReplacesWhatIsUnder(const BatchState& state) {
    // Holds only for a source alpha of 1, which callers must check themselves: the colour is then
    // multiplied by 1 and the pixel under it by 1 - 1 = 0.
    return !state.blend ||
           (state.sourceBlend == GL_SRC_ALPHA &&
            state.destinationBlend == GL_ONE_MINUS_SRC_ALPHA) ||
           (state.sourceBlend == GL_ONE && state.destinationBlend == GL_ZERO);
}

// The part of `viewport` inside a target of width x height.
Viewport ClipToTarget(const Viewport& viewport, int32_t width, int32_t height) {
    Viewport clipped = viewport;
    const auto clip = [](uint32_t start, uint32_t length, int32_t limit, uint32_t& outStart,
                         uint32_t& outLength) {
        // The sum is taken in 64 bits so that a huge length cannot wrap. With a limit of 640,
        // start 600 and length 100 give 600 and 40; start 700 gives 640 and 0, an empty viewport
        // that clears and draws then skip.
        const uint64_t end = std::min<uint64_t>(uint64_t{start} + length, limit);
        outStart = std::min<uint32_t>(start, static_cast<uint32_t>(limit));
        outLength = static_cast<uint32_t>(end > outStart ? end - outStart : 0);
    };
    clip(viewport.x, viewport.width, width, clipped.x, clipped.width);
    clip(viewport.y, viewport.height, height, clipped.y, clipped.height);
    clipped.minZ = std::clamp(viewport.minZ, 0.0f, 1.0f);
    clipped.maxZ = std::clamp(viewport.maxZ, 0.0f, 1.0f);
    return clipped;
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(int32_t width, int32_t height, std::string& error) {
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed";
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice());
    device->target_ = RenderTarget::Create(width, height, error);
    if (!device->target_) {
        return nullptr;
    }
    device->batch_ = DrawBatch::Create(error);
    if (!device->batch_) {
        return nullptr;
    }
    device->pictures_ = std::make_unique<TextureArrays>(*device->batch_);
    device->viewport_ = {0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height)};

    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Equal depth passes, which RepeatsLastOpaqueDraw counts on: a draw repeated at once would
    // pass wherever it passed the first time, so leaving it out changes nothing.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The scissor test stays on so that glClear, which ignores the viewport, is confined to it.
    // ClearInGl lifts it only briefly for the whole target.
    glEnable(GL_SCISSOR_TEST);
    device->target_->Bind();
    device->ApplyViewport();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The record must describe the same pixels as the clear just made, opaque black and depth 1,
    // because later clears may be left out on its word.
    device->cleared_.ClearedWhole(true, 0xFF000000u, 1.0f);
    CheckGlErrors("making the device");
    return device;
}

GlDevice::~GlDevice() {
    // Forget erases from these sets, so Orphan must not lead back to it while the loops run.
    for (GlVertexBuffer* buffer : buffers_) {
        buffer->Orphan();
    }
    for (GlTexture* texture : textures_) {
        texture->Orphan();
    }
    for (TtfFont* font : fonts_) {
        font->Orphan();
    }
}

void GlDevice::SetRenderState(RenderState state, uint32_t value) {
    // Values are only recorded here. GameDrawState reads them at the next draw, so vertices
    // already waiting keep the state they were drawn with.
    switch (state) {
        case RenderState::DepthEnable:
            depthTest_ = value != 0;
            break;
        case RenderState::AlphaBlendEnable:
            alphaBlend_ = value != 0;
            break;
        case RenderState::SourceBlend:
            sourceBlend_ = BlendFactor(value, sourceBlend_);
            break;
        case RenderState::DestinationBlend:
            destinationBlend_ = BlendFactor(value, destinationBlend_);
            break;
        case RenderState::CullBackFaces:
            cullBackFaces_ = value != 0;
            break;
    }
}

bool GlDevice::BeginScene() {
    if (inScene_) {
        return false;
    }
    inScene_ = true;
    return true;
}

void GlDevice::EndScene() {
    // The order matters: ending the opening may add vertices to the batch, and the batch must be
    // sent before Collect closes the query that counts it.
    EndOpening();
    batch_->Flush();
    fragments_.Collect();
    inScene_ = false;
}

void GlDevice::Clear(bool target, uint32_t argb, float depth) {
    if (ViewportIsEmpty()) {
        return;
    }
    const float clampedDepth = std::clamp(depth, 0.0f, 1.0f);
    // Asked before the record is updated below, since it compares this clear with what the target
    // holds already.
    if (omitting_ && cleared_.ClearChangesNothing(viewport_, target, argb, clampedDepth)) {
        return;
    }
    lastOpaqueDraw_.clear();
    // The record follows the game's calls, also for steps that are held back and have not reached
    // GL yet.
    const bool wholeTarget = IsWholeTarget(viewport_);
    if (wholeTarget) {
        cleared_.ClearedWhole(target, argb, clampedDepth);
    } else {
        cleared_.Cleared(viewport_, target, argb, clampedDepth);
    }
    if (omitting_ && (!inOpening_ || (wholeTarget && target))) {
        // A new opening. Whatever was held back before a clear of the whole target would be
        // cleared over: the game's first clear of a frame is of the viewport the last one ended
        // in, just before the whole target.
        opening_.clear();
        inOpening_ = true;
    }
    // A partial clear inside an opening is simply added to it. With omissions off no opening is
    // ever started, and the clear goes straight to GL.
    if (inOpening_) {
        opening_.push_back(OpeningStep::Clearing(viewport_, target, argb, clampedDepth));
        return;
    }
    ClearInGl(viewport_, target, argb, clampedDepth);
}

bool GlDevice::IsWholeTarget(const Viewport& area) const {
    return area.x == 0 && area.y == 0 && area.width == static_cast<uint32_t>(target_->Width()) &&
           area.height == static_cast<uint32_t>(target_->Height());
}

// For a partial clear the scissor decides which pixels change, so the viewport applied last must
// be `area`: Clear passes the current one, and EndOpening applies each held one first.
void GlDevice::ClearInGl(const Viewport& area, bool colour, uint32_t argb, float depth) {
    // Waiting vertices were drawn before this clear and must reach the target before it.
    batch_->Flush();
    fragments_.EndPass();
    GLbitfield mask = GL_DEPTH_BUFFER_BIT;
    if (colour) {
        glClearColor(Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), Channel(argb, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    glClearDepth(depth);
    // Without a scissor a clear of the whole target is a fast clear; a scissored one is drawn.
    const bool wholeTarget = IsWholeTarget(area);
    if (wholeTarget) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        fragments_.ClearDrawn(area);
    }
    glClear(mask);
    if (wholeTarget) {
        glEnable(GL_SCISSOR_TEST);
    }
    CheckGlErrors("clearing");
}

void GlDevice::SetViewport(const Viewport& viewport) {
    // Clipping comes before the comparison, so two viewports that differ only outside the target
    // count as the same and do not break the run.
    const Viewport clipped = ClipToTarget(viewport, target_->Width(), target_->Height());
    if (clipped.x == viewport_.x && clipped.y == viewport_.y && clipped.width == viewport_.width &&
        clipped.height == viewport_.height && clipped.minZ == viewport_.minZ &&
        clipped.maxZ == viewport_.maxZ) {
        return;
    }
    // Waiting vertices were mapped into the old viewport and are confined to it.
    batch_->Flush();
    fragments_.EndPass();
    lastOpaqueDraw_.clear();
    viewport_ = clipped;
    ApplyViewport();
}

void GlDevice::ApplyViewport() const {
    ApplyViewport(viewport_);
}

void GlDevice::ApplyViewport(const Viewport& viewport) const {
    // GL counts rows from the bottom.
    const GLint x = static_cast<GLint>(viewport.x);
    // In a target 480 high, a viewport at y 100 and 200 high starts at GL row 480 - 300 = 180.
    const GLint y = target_->Height() - static_cast<GLint>(viewport.y + viewport.height);
    const GLsizei width = static_cast<GLsizei>(viewport.width);
    const GLsizei height = static_cast<GLsizei>(viewport.height);
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
}

void GlDevice::SetTransform(TransformKind kind, const Matrix& matrix) {
    switch (kind) {
        case TransformKind::World:
            world_ = matrix;
            break;
        case TransformKind::View:
            view_ = matrix;
            break;
        case TransformKind::Projection:
            projection_ = matrix;
            break;
    }
    // The product of the three matrices is made only when a cube draw needs it, so setting all
    // three costs one recomputation.
    transformStale_ = true;
}

VertexBuffer* GlDevice::CreateVertexBuffer(uint32_t bytes) {
    if (bytes == 0) {
        return nullptr;
    }
    // An allocation that fails gives null to the caller instead of throwing. The device lists the
    // buffer in `buffers_` but does not delete it.
    std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[bytes]);
    if (!storage) {
        return nullptr;
    }
    auto* buffer = new GlVertexBuffer(*this, std::move(storage), bytes);
    buffers_.insert(buffer);
    return buffer;
}

void GlDevice::SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) {
    // The buffer must come from this device, as the cast is unchecked. Offset and stride are
    // checked against its size at each draw.
    stream_ = static_cast<GlVertexBuffer*>(buffer);
    streamOffset_ = offsetBytes;
    streamStride_ = stride;
}

void GlDevice::SetVertexFormat(VertexFormat format) {
    format_ = format;
}

void GlDevice::SetTexture(Texture* texture) {
    texture_ = static_cast<GlTexture*>(texture);
    if (texture_ != nullptr) {
        pictures_->MakeReady(texture_->Slot().array);
    }
}

BatchState GlDevice::GameDrawState() const {
    return {.depthTest = depthTest_,
            .blend = alphaBlend_,
            .cullBackFaces = cullBackFaces_,
            .sourceBlend = sourceBlend_,
            .destinationBlend = destinationBlend_,
            .pictures = texture_ != nullptr ? texture_->Slot().array : 0};
}

void GlDevice::DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) {
    if (stream_ == nullptr || primitiveCount == 0 || ViewportIsEmpty()) {
        return;
    }
    const uint32_t vertexBytes = VertexBytes(format_);
    // A strip of n triangles has n + 2 corners. Counts and offsets are widened to 64 bits before
    // the arithmetic, so large arguments cannot wrap past the bounds check.
    const uint64_t corners = uint64_t{primitiveCount} + 2;
    const uint64_t first = streamOffset_ + uint64_t{startVertex} * streamStride_;
    // A draw that would read past the buffer is dropped, as a checking device refuses it.
    if (streamStride_ < vertexBytes ||
        first + (corners - 1) * streamStride_ + vertexBytes > stream_->Size()) {
        return;
    }
    corners_.resize(corners);
    const uint8_t* source = stream_->Bytes() + first;
    const CornerStyle style{texture_ != nullptr ? texture_->Slot().layer : NoPicture,
                            texture_ != nullptr};
    if (format_ == VertexFormat::Cube) {
        if (transformStale_) {
            worldViewProjection_ = MatrixMultiply(MatrixMultiply(world_, view_), projection_);
            transformStale_ = false;
        }
        TransformCubeVertices(source, streamStride_, corners, worldViewProjection_, viewport_,
                              style, corners_.data());
    } else {
        TransformScreenVertices(source, streamStride_, corners, viewport_, style, corners_.data());
    }
    // Both the texels and the corner colours must have full alpha. Without a texture the draw is
    // never treated as opaque.
    const bool opaque = texture_ != nullptr && texture_->Opaque() &&
                        std::all_of(corners_.begin(), corners_.end(),
                                    [](const BatchVertex& c) { return c.argb >> 24 == 0xFF; });
    BatchState state = GameDrawState();
    // Blending an opaque colour gives the colour itself: the blend's reading of every pixel
    // under a large picture is left out. A picture sharing its array keeps the state of the
    // translucent faces drawn among it, so that they stay one run.
    if (omitting_ && opaque && texture_->Slot().alone && ReplacesWhatIsUnder(state)) {
        state.blend = false;
    }
    // Compared after the blend was dropped, so the remembered state is the one really drawn with.
    // A repeat leaves before DrawnOn, as it changes no pixel.
    if (RepeatsLastOpaqueDraw(state, opaque)) {
        return;
    }
    cleared_.DrawnOn(viewport_);
    // Only pictures alone in their array are held back; any other draw ends the opening first,
    // which keeps the drawing order. The step is given its corners because `corners_` is
    // overwritten by the next draw.
    if (inOpening_ && texture_ != nullptr && texture_->Slot().alone) {
        opening_.push_back(OpeningStep::Drawing(viewport_, state, corners_));
        return;
    }
    EndOpening();
    DrawInGl(viewport_, state, corners_);
}

void GlDevice::DrawInGl(const Viewport& area, const BatchState& state,
                        const std::vector<BatchVertex>& strip) {
    // The query must be open before Append, which may itself send the pending run.
    fragments_.DrawsIn(area);
    const auto triangleCount = static_cast<uint32_t>(strip.size() - 2);
    // Room is taken for every triangle, then the unused tail is returned: a strip of 4 corners
    // reserves 6 vertices, and if only one triangle is kept, 3 go back. The strip needs at least 3
    // corners, or the subtraction above would wrap.
    BatchVertex* triangles = batch_->Append(state, size_t{triangleCount} * 3);
    const uint32_t kept = StripToTriangles(strip.data(), triangleCount, triangles);
    batch_->GiveBack(size_t{triangleCount - kept} * 3);
    SendBatchUnlessBatching();
}

void GlDevice::EndOpening() {
    if (!inOpening_) {
        return;
    }
    inOpening_ = false;
    // Draws batched before the opening began may still be waiting, and belong under its first
    // clear.
    batch_->Flush();
    fragments_.EndPass();
    // Pixels can be kept only for an opening that starts from nothing but its own clear.
    const OpeningStep& first = opening_.front();
    const bool keepable = first.clear && first.colour && IsWholeTarget(first.viewport);
    const KeptOpening::Start kept =
        keepable ? keptOpening_.LongestKeptStart(opening_) : KeptOpening::Start{};
    if (kept.pixels != nullptr) {
        fragments_.DrawsIn({0, 0, static_cast<uint32_t>(target_->Width()),
                            static_cast<uint32_t>(target_->Height())});
        target_->CopyWhole(*kept.pixels);
        fragments_.EndPass();
    }
    // Pixels are kept at up to two points, after this many steps and after the last one. Zero
    // matches no step, since step + 1 starts at 1.
    const size_t sharedPart = keepable ? keptOpening_.SharedPartToKeep(opening_) : 0;
    // Steps already in the copied pixels are skipped: with 2 of 3 steps kept, only the third is
    // drawn. When all are kept the loop does not run and nothing is kept anew.
    for (size_t step = kept.steps; step < opening_.size(); ++step) {
        const OpeningStep& held = opening_[step];
        // The previous held draw may still be in the batch and must be sent under its own
        // viewport, before the next one is applied.
        batch_->Flush();
        fragments_.EndPass();
        ApplyViewport(held.viewport);
        if (held.clear) {
            ClearInGl(held.viewport, held.colour, held.argb, held.depth);
        } else {
            DrawInGl(held.viewport, held.state, held.corners);
        }
        if (keepable && (step + 1 == sharedPart || step + 1 == opening_.size())) {
            // The target has the pixels of this step only once the batch is sent.
            batch_->Flush();
            fragments_.EndPass();
            keptOpening_.Keep(opening_, step + 1, *target_);
        }
    }
    // The held steps left their own viewport in GL; the game may have set another since.
    ApplyViewport();
    keptOpening_.Ended(opening_);
}

bool GlDevice::RepeatsLastOpaqueDraw(const BatchState& state, bool opaque) {
    // An opaque picture drawn where its colour replaces the pixel's: drawn again at once with
    // the same corners it covers the same pixels, passes the depth test where it passed before,
    // and writes the same colour and depth over its own.
    const bool replaces = opaque && ReplacesWhatIsUnder(state);
    if (!replaces) {
        // A draw that blends or may be translucent changes pixels, so the remembered one is no
        // longer the last.
        lastOpaqueDraw_.clear();
        return false;
    }
    if (omitting_ && state == lastOpaqueState_ && SameCorners(corners_, lastOpaqueDraw_)) {
        return true;
    }
    lastOpaqueDraw_ = corners_;
    lastOpaqueState_ = state;
    return false;
}

void GlDevice::SendBatchUnlessBatching() {
    if (!batching_) {
        batch_->Flush();
    }
}

void GlDevice::DrawTextQuads(const PictureSlot& atlas, const std::vector<TextQuad>& quads,
                             uint32_t argb) {
    if (quads.empty() || ViewportIsEmpty()) {
        return;
    }
    EndOpening();
    // Comes before Append, whose pointer is valid only until the next call on the batch.
    pictures_->MakeReady(atlas.array);
    lastOpaqueDraw_.clear();
    cleared_.DrawnOn(viewport_);
    fragments_.DrawsIn(viewport_);
    // Depth test and culling keep their defaults of false, so neither the game's render states nor
    // the depth buffer affects text.
    const BatchState textState{.blend = true,
                               .sourceBlend = GL_SRC_ALPHA,
                               .destinationBlend = GL_ONE_MINUS_SRC_ALPHA,
                               .pictures = atlas.array};
    BatchVertex* out = batch_->Append(textState, quads.size() * 6);
    for (const TextQuad& quad : quads) {
        const auto corner = [&](int32_t x, int32_t y, float u, float v) {
            return FlatScreenCorner(static_cast<float>(x), static_cast<float>(y), u, v, argb,
                                    atlas.layer, viewport_);
        };
        const BatchVertex topLeft = corner(quad.left, quad.top, quad.u0, quad.v0);
        const BatchVertex topRight = corner(quad.right, quad.top, quad.u1, quad.v0);
        const BatchVertex bottomLeft = corner(quad.left, quad.bottom, quad.u0, quad.v1);
        const BatchVertex bottomRight = corner(quad.right, quad.bottom, quad.u1, quad.v1);
        // Two clockwise triangles share the diagonal from top right to bottom left, six vertices
        // for each quad, matching the room taken above.
        for (const BatchVertex& vertex :
             {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft}) {
            *out++ = vertex;
        }
    }
    SendBatchUnlessBatching();
}

void GlDevice::Present() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Without a window there is nothing to show, but the batch is still sent.
    if (window == nullptr) {
        batch_->Flush();
        return;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    PresentTo(width, height);
    SDL_GL_SwapWindow(window);
}

void GlDevice::PresentTo(int32_t drawableWidth, int32_t drawableHeight) {
    EndOpening();
    batch_->Flush();
    fragments_.EndPass();
    target_->PresentScaled(drawableWidth, drawableHeight);
    // Scaling the picture to the window disturbs the GL state the batch relies on, so the batch
    // and then the viewport are set up again for the next frame.
    batch_->Rebind();
    ApplyViewport();
}

void GlDevice::ReadPicture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
    EndOpening();
    batch_->Flush();
    target_->ReadPixels(rgba);
    // Binds the target again so that drawing can go on after the read.
    target_->Bind();
    width = target_->Width();
    height = target_->Height();
}

void GlDevice::SetBatching(bool batching) {
    // What was drawn so far is sent before the mode changes, so the switch affects only later
    // draws.
    EndOpening();
    batch_->Flush();
    batching_ = batching;
}

void GlDevice::Finish() {
    EndOpening();
    batch_->Flush();
    glFinish();
}

void GlDevice::SetOmissions(bool omitting) {
    // Ended before the flag changes, because Clear still adds to an open opening even with
    // omissions off.
    EndOpening();
    omitting_ = omitting;
}

void GlDevice::CountFragments(std::vector<FragmentPass>* passes) {
    EndOpening();
    // Draws made so far must be sent while their query is open, as CountInto closes it and fills
    // the old list.
    batch_->Flush();
    fragments_.CountInto(passes);
}

TextureLimit GlDevice::LargestTexture() const {
    return {pictures_->LargestSide(), TextureMemoryBudget};
}

Texture* GlDevice::CreateTexture(const DdsImage& given) {
    std::string error;
    // The order of the two checks matters: levels[0] is read only once the chain is known to be
    // well formed.
    if (!IsWellFormedChain(given, error) ||
        !FitsTextureLimit(LargestTexture(), given.levels[0].width, given.levels[0].height, error)) {
        std::fprintf(stderr, "morvek: cannot make a texture: %s\n", error.c_str());
        return nullptr;
    }
    // Blocks GL cannot sample, or whose chain would need levels made from pixels, are decoded.
    std::optional<DdsImage> decoded;
    if (given.keptBlocks &&
        !(sampleBlocks_ && pictures_->TakesBlocks() && IsCompleteChain(given))) {
        decoded = DecodedImage(given);
    }
    const DdsImage& image = decoded ? *decoded : given;
    // The opening held back is drawn from the pictures as they were.
    EndOpening();
    const std::vector<DdsLevel> madeHere = MissingMipLevels(image);
    // The chain only points at levels: the image's own first, then those made here. `image` and
    // `madeHere` must stay unchanged until Store returns.
    std::vector<const DdsLevel*> chain;
    for (const DdsLevel& level : image.levels) {
        chain.push_back(&level);
    }
    for (const DdsLevel& level : madeHere) {
        chain.push_back(&level);
    }
    const std::optional<PictureSlot> slot =
        pictures_->Store(chain, Sampling::Smooth, image.keptBlocks);
    if (!slot) {
        std::fprintf(stderr, "morvek: cannot make a texture: no room in GL for %d x %d\n",
                     image.levels[0].width, image.levels[0].height);
        return nullptr;
    }
    // A picture stored in a freed layer may differ from the one drawn last from it.
    lastOpaqueDraw_.clear();
    keptOpening_.Forget();
    auto* texture = new GlTexture(*this, *slot, IsOpaque(image));
    textures_.insert(texture);
    return texture;
}

Font* GlDevice::CreateFont(const FontDesc& desc) {
    TtfFont* font = TtfFont::Create(*this, desc);
    if (font != nullptr) {
        fonts_.insert(font);
    }
    return font;
}

void GlDevice::Forget(GlVertexBuffer* buffer) {
    // Waiting draws need no sending here, since their vertices were already transformed into
    // copies. Only the current stream could still refer to the buffer.
    if (stream_ == buffer) {
        stream_ = nullptr;
    }
    buffers_.erase(buffer);
}

void GlDevice::Forget(GlTexture* texture) {
    if (texture_ == texture) {
        texture_ = nullptr;
    }
    // Held draws may sample this texture, so they are drawn before its slot is freed. The records
    // go too, because a later picture may take the same layer and look like a repeat.
    EndOpening();
    lastOpaqueDraw_.clear();
    keptOpening_.Forget();
    pictures_->Free(texture->Slot());
    textures_.erase(texture);
}

void GlDevice::Forget(TtfFont* font) {
    fonts_.erase(font);
}
