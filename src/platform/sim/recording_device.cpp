// The recording device and its buffers, textures and fonts.
#include "platform/sim/recording_device.h"

#include <utility>

// The objects keep their fields public: only this file sees them, and the device reads them.
class RecordingBuffer final : public VertexBuffer {
  public:
    // The bytes start as zeros, so a draw from a buffer not yet filled records zero vertices.
    RecordingBuffer(RecordingDevice& owner, ObjectName objectId, uint32_t byteCount,
                    VertexBuffer* innerBuffer)
        : device(owner), id(objectId), bytes(byteCount), inner(innerBuffer) {}
    // The inner buffer is given up here and not in Release, so that buffers deleted by the
    // device's own destructor give theirs up too.
    ~RecordingBuffer() override { ReleaseObject(inner); }

    // The caller writes into the recorded bytes, not into the inner buffer's memory; Unlock passes
    // them on. The vector is not resized here, so the pointer outlasts the Unlock, though later
    // writes reach the inner buffer only at the next one.
    void* Lock() override {
        device.Record(LockCommand{id});
        return bytes.data();
    }

    // The inner buffer gets the bytes in one copy, as the game's own fill would give them.
    void Unlock() override {
        device.Record(UnlockCommand{id});
        if (inner == nullptr) {
            return;
        }
        if (void* target = inner->Lock()) {
            std::memcpy(target, bytes.data(), bytes.size());
        }
        inner->Unlock();
    }

    // Forget has to run before the delete: it logs the release and takes the buffer out of the
    // device's map, which would otherwise be left with a dangling pointer for the device's
    // destructor to delete again.
    void Release() override {
        device.Forget(ObjectKind::VertexBuffer, id);
        delete this;
    }

    RecordingDevice& device;
    const ObjectName id;
    std::vector<uint8_t> bytes;
    VertexBuffer* inner;
};

// Pairs the decoded picture, fixed for the texture's life, with the inner device's texture, which
// is null when there is none. Release and the destructor share the work as in RecordingBuffer.
class RecordingTexture final : public Texture {
  public:
    RecordingTexture(RecordingDevice& owner, ObjectName objectId, const DdsImage& picture,
                     Texture* innerTexture)
        : device(owner), id(objectId), image(picture), inner(innerTexture) {}
    ~RecordingTexture() override { ReleaseObject(inner); }

    void Release() override {
        device.Forget(ObjectKind::Texture, id);
        delete this;
    }

    RecordingDevice& device;
    const ObjectName id;
    const DdsImage image;
    Texture* inner;
};

// Keeps the description it was made with and logs each text. `inner` may be null, and then the
// text is recorded but drawn nowhere.
class RecordingFont final : public Font {
  public:
    RecordingFont(RecordingDevice& owner, ObjectName objectId, const FontDesc& description,
                  Font* innerFont)
        : device(owner), id(objectId), desc(description), inner(innerFont) {}
    ~RecordingFont() override { ReleaseObject(inner); }

    // A negative length means the text runs to its terminating zero.
    void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                  uint32_t argb) override {
        // Null text is recorded as an empty string, and a given length is taken as it is, zero
        // bytes included. The inner font below still gets the caller's own arguments.
        std::string drawn;
        if (text != nullptr) {
            drawn = length < 0 ? std::string(text) : std::string(text, static_cast<size_t>(length));
        }
        ++device.totals_.texts;
        device.Record(TextCommand{id, drawn, rect, format, argb});
        if (inner != nullptr) {
            inner->DrawText(text, length, rect, format, argb);
        }
    }

    void Release() override {
        device.Forget(ObjectKind::Font, id);
        delete this;
    }

    RecordingDevice& device;
    const ObjectName id;
    const FontDesc desc;
    Font* inner;
};

namespace {

// Gives null both for a null object and for one made by another kind of device, so callers need a
// single test for the two.
template <typename Object>
Object* Recorded(auto* object) {
    return dynamic_cast<Object*>(object);
}

// Indexes `objects_`, which has three entries: a further kind needs a larger array.
int KindIndex(ObjectKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

// The viewport is set directly and not through SetViewport, so a new device has an empty log and
// zero totals.
RecordingDevice::RecordingDevice(int32_t width, int32_t height) : width_(width), height_(height) {
    // A new device's viewport covers the whole back buffer.
    viewport_.width = static_cast<uint32_t>(width);
    viewport_.height = static_cast<uint32_t>(height);
}

// Deletes the objects directly, because Release would go through Forget and erase entries from the
// map being walked. The destructors of these objects still give up their inner counterparts, so
// the inner device has to be alive at this point.
RecordingDevice::~RecordingDevice() {
    for (auto& [id, buffer] : buffers_) {
        delete buffer;
    }
    for (auto& [id, texture] : textures_) {
        delete texture;
    }
    for (auto& [id, font] : fonts_) {
        delete font;
    }
}

// Every logged call passes through here. In one-frame mode the old log is dropped only when the
// next call arrives, so a finished frame can still be read after Present. Since this can empty
// `draws_` as well, a snapshot has to be added after its command is recorded.
void RecordingDevice::Record(DeviceCommand command) {
    ++totals_.calls;
    if (keepLastFrameOnly_ && startFrameLog_) {
        ClearLog();
    }
    startFrameLog_ = false;
    log_.push_back(std::move(command));
}

// Both lists go together, because the snapshots match the draw commands of the log one for one.
void RecordingDevice::ClearLog() {
    log_.clear();
    draws_.clear();
}

// Ids are shared out across all three kinds, so erasing the id from each map removes only the
// object meant. A released buffer or texture stays named in the current state; a later draw from
// such a buffer gets a snapshot without vertices.
void RecordingDevice::Forget(ObjectKind kind, ObjectName id) {
    Record(ReleaseObjectCommand{kind, id});
    ++objects_[KindIndex(kind)].released;
    buffers_.erase(id);
    textures_.erase(id);
    fonts_.erase(id);
}

const ObjectTotals& RecordingDevice::Objects(ObjectKind kind) const {
    return objects_[KindIndex(kind)];
}

int32_t RecordingDevice::LiveObjects() const {
    int32_t live = 0;
    for (const ObjectTotals& totals : objects_) {
        live += totals.Live();
    }
    return live;
}

void RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
    Record(RenderStateCommand{state, value});
    if (inner_ != nullptr) {
        inner_->SetRenderState(state, value);
    }
}

// Asks the inner device before recording, unlike most calls, because the command carries the
// result. While scenes are unavailable the inner device is not asked at all. A refused scene
// counts as a call but not as a scene.
bool RecordingDevice::BeginScene() {
    bool result = sceneAvailable_;
    if (result && inner_ != nullptr) {
        result = inner_->BeginScene();
    }
    if (result) {
        ++totals_.scenes;
    }
    Record(BeginSceneCommand{result});
    return result;
}

void RecordingDevice::EndScene() {
    Record(EndSceneCommand{});
    if (inner_ != nullptr) {
        inner_->EndScene();
    }
}

void RecordingDevice::Clear(bool target, uint32_t argb, float depth) {
    Record(ClearCommand{target, argb, depth});
    if (inner_ != nullptr) {
        inner_->Clear(target, argb, depth);
    }
}

void RecordingDevice::SetViewport(const Viewport& viewport) {
    viewport_ = viewport;
    Record(ViewportCommand{viewport});
    if (inner_ != nullptr) {
        inner_->SetViewport(viewport);
    }
}

// The matrix is also kept here, since each draw's snapshot copies all three.
void RecordingDevice::SetTransform(TransformKind kind, const Matrix& matrix) {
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
    Record(TransformCommand{kind, matrix});
    if (inner_ != nullptr) {
        inner_->SetTransform(kind, matrix);
    }
}

VertexBuffer* RecordingDevice::CreateVertexBuffer(uint32_t bytes) {
    // As on the real devices, a buffer of no bytes cannot be made.
    if (bytes == 0) {
        // A failed creation is logged under id 0. It uses up no id and does not count as created,
        // so the ids of later objects do not shift.
        Record(CreateObjectCommand{ObjectKind::VertexBuffer, 0, bytes});
        return nullptr;
    }
    // The inner device may return null; the recorded buffer is made all the same and then works
    // without a counterpart.
    VertexBuffer* inner = inner_ != nullptr ? inner_->CreateVertexBuffer(bytes) : nullptr;
    auto* buffer = new RecordingBuffer(*this, NextId(), bytes, inner);
    buffers_[buffer->id] = buffer;
    ++objects_[KindIndex(ObjectKind::VertexBuffer)].created;
    Record(CreateObjectCommand{ObjectKind::VertexBuffer, buffer->id, bytes});
    return buffer;
}

// The inner device knows only its own buffers, so it gets the one inside the wrapper. A null
// buffer, or one of another device type, is recorded as 0 and handed on as null.
void RecordingDevice::SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) {
    RecordingBuffer* recorded = Recorded<RecordingBuffer>(buffer);
    streamBufferId_ = recorded != nullptr ? recorded->id : 0;
    streamOffset_ = offsetBytes;
    streamStride_ = stride;
    Record(StreamSourceCommand{streamBufferId_, offsetBytes, stride});
    if (inner_ != nullptr) {
        inner_->SetStreamSource(recorded != nullptr ? recorded->inner : nullptr, offsetBytes,
                                stride);
    }
}

void RecordingDevice::SetVertexFormat(VertexFormat format) {
    vertexFormat_ = format;
    Record(VertexFormatCommand{format});
    if (inner_ != nullptr) {
        inner_->SetVertexFormat(format);
    }
}

// Unwraps the texture as SetStreamSource does the buffer; the id kept here goes into the snapshots
// of later draws.
void RecordingDevice::SetTexture(Texture* texture) {
    RecordingTexture* recorded = Recorded<RecordingTexture>(texture);
    textureId_ = recorded != nullptr ? recorded->id : 0;
    Record(TextureCommand{textureId_});
    if (inner_ != nullptr) {
        inner_->SetTexture(recorded != nullptr ? recorded->inner : nullptr);
    }
}

// Copies the current state first, with no vertices and `inBounds` false, and returns it like that
// whenever the vertices cannot be read. A bad draw is thus still recorded.
DrawSnapshot RecordingDevice::CurrentDraw(uint32_t startVertex, uint32_t primitiveCount) const {
    DrawSnapshot draw{startVertex,   primitiveCount, streamBufferId_, streamOffset_,
                      streamStride_, vertexFormat_,  textureId_,      world_,
                      view_,         projection_,    viewport_,       {},
                      false};
    // Id 0 is never in the map, as ids start at 1, so a draw with no buffer bound ends here just
    // like one whose buffer was released.
    const auto buffer = buffers_.find(streamBufferId_);
    if (buffer == buffers_.end()) {
        return draw;
    }
    const std::vector<uint8_t>& bytes = buffer->second->bytes;
    // A strip of n triangles has n + 2 vertices, so 2 triangles use 4. No triangles use none, not
    // 2.
    const uint64_t vertexCount = primitiveCount == 0 ? 0 : uint64_t{primitiveCount} + 2;
    // Worked in 64 bits so that start times stride does not wrap. With offset 40, start 4 and
    // stride 20 the first byte is 120; 4 vertices take 80 more, which just fits a buffer of 200
    // bytes.
    const uint64_t first = uint64_t{streamOffset_} + uint64_t{startVertex} * streamStride_;
    const uint64_t length = vertexCount * streamStride_;
    if (first + length > bytes.size()) {
        return draw;
    }
    // A copy, so that refilling or releasing the buffer later leaves this draw as it was.
    draw.vertexBytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                            bytes.begin() + static_cast<std::ptrdiff_t>(first + length));
    draw.inBounds = true;
    return draw;
}

// Record comes before the snapshot: as the first call after a Present it may empty `draws_`, and
// would take this draw with it.
void RecordingDevice::DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) {
    ++totals_.draws;
    Record(DrawCommand{startVertex, primitiveCount});
    draws_.push_back(CurrentDraw(startVertex, primitiveCount));
    if (inner_ != nullptr) {
        inner_->DrawTriangleStrip(startVertex, primitiveCount);
    }
}

void RecordingDevice::Present() {
    ++totals_.presents;
    Record(PresentCommand{});
    // Set after the recording, because Record clears the flag. Set earlier, it would make Present
    // itself wipe the frame it ends.
    startFrameLog_ = true;
    if (inner_ != nullptr) {
        inner_->Present();
    }
}

Texture* RecordingDevice::CreateTexture(const DdsImage& image) {
    std::string beyondLimit;
    // The test for levels comes first, since the size is read from level 0. A refused picture is
    // logged under id 0 and never reaches the inner device.
    if (image.levels.empty() || !FitsTextureLimit(largestTexture_, image.levels[0].width,
                                                  image.levels[0].height, beyondLimit)) {
        Record(CreateObjectCommand{ObjectKind::Texture, 0});
        return nullptr;
    }
    // The inner device gets the picture as it was handed in; only the recorded copy is decoded.
    Texture* inner = inner_ != nullptr ? inner_->CreateTexture(image) : nullptr;
    // Kept as pixels, so that what a test or a dump reads does not depend on how the file stores
    // them.
    auto* texture = new RecordingTexture(*this, NextId(), DecodedImage(image), inner);
    textures_[texture->id] = texture;
    ++objects_[KindIndex(ObjectKind::Texture)].created;
    Record(CreateObjectCommand{ObjectKind::Texture, texture->id});
    return texture;
}

// Returns a font even when the inner device has none to give, so a missing font file does not
// change what the caller sees or what is recorded.
Font* RecordingDevice::CreateFont(const FontDesc& desc) {
    Font* inner = inner_ != nullptr ? inner_->CreateFont(desc) : nullptr;
    auto* font = new RecordingFont(*this, NextId(), desc, inner);
    fonts_[font->id] = font;
    ++objects_[KindIndex(ObjectKind::Font)].created;
    Record(CreateObjectCommand{ObjectKind::Font, font->id});
    return font;
}

ObjectName RecordingDevice::IdOf(const VertexBuffer* buffer) {
    const auto* recorded = Recorded<const RecordingBuffer>(buffer);
    return recorded != nullptr ? recorded->id : 0;
}

ObjectName RecordingDevice::IdOf(const Texture* texture) {
    const auto* recorded = Recorded<const RecordingTexture>(texture);
    return recorded != nullptr ? recorded->id : 0;
}

ObjectName RecordingDevice::IdOf(const Font* font) {
    const auto* recorded = Recorded<const RecordingFont>(font);
    return recorded != nullptr ? recorded->id : 0;
}

// The pointer leads into the texture itself and is good only until the texture is released.
const DdsImage* RecordingDevice::ImageOf(const Texture* texture) {
    const auto* recorded = Recorded<const RecordingTexture>(texture);
    return recorded != nullptr ? &recorded->image : nullptr;
}

const FontDesc* RecordingDevice::DescOf(const Font* font) {
    const auto* recorded = Recorded<const RecordingFont>(font);
    return recorded != nullptr ? &recorded->desc : nullptr;
}

// Looks the id up among the live buffers, so a released one gives null. The pointer shows the
// current contents, not those at some earlier draw, and ends with the buffer.
const std::vector<uint8_t>* RecordingDevice::BufferBytes(ObjectName id) const {
    const auto buffer = buffers_.find(id);
    return buffer != buffers_.end() ? &buffer->second->bytes : nullptr;
}
