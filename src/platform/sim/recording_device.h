// A device that records every call made to it, for tests and the replay tool, and can hand the
// same calls on to a real device for pictures.
//
// Each call becomes one command of the log (platform/device_commands.h). Objects (vertex
// buffers, textures, fonts) are named by ids counted from 1 across all three kinds; 0 stands for
// none. Each draw also leaves a snapshot of the state it was drawn with and a copy of the
// vertices it used, so that a test can read any draw on its own.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dds.h"
#include "platform/device.h"
#include "platform/device_commands.h"

// A draw as the device saw it.
struct DrawSnapshot {
    uint32_t startVertex, primitiveCount;
    ObjectName bufferId;
    uint32_t offsetBytes, stride;
    VertexFormat format;
    ObjectName textureId;
    Matrix world, view, projection;
    Viewport viewport;
    // primitiveCount + 2 vertices of `stride` bytes from the stream source; empty, with
    // `inBounds` false, when they lie outside the buffer or the buffer is gone.
    std::vector<uint8_t> vertexBytes;
    bool inBounds;
    bool operator==(const DrawSnapshot&) const = default;
};

// Totals since the device was made; ClearLog and the one-frame log leave them alone.
struct DeviceTotals {
    uint64_t calls = 0, scenes = 0, draws = 0, texts = 0, presents = 0;
};

struct ObjectTotals {
    int32_t created = 0, released = 0;
    int32_t Live() const { return created - released; }
};

class RecordingBuffer;
class RecordingTexture;
class RecordingFont;

class RecordingDevice final : public Device {
  public:
    RecordingDevice(int32_t width, int32_t height);
    // Objects the game still holds are freed with the device.
    ~RecordingDevice() override;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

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
    void Present() override;
    TextureLimit LargestTexture() const override { return largestTexture_; }
    // Refuses, recording a failed creation, an empty picture and one beyond LargestTexture().
    Texture* CreateTexture(const DdsImage& image) override;
    Font* CreateFont(const FontDesc& desc) override;

    // CommonTextureLimit unless set: the same whether or not calls are handed on to a real
    // device, so that a run goes alike with and without one.
    void SetLargestTexture(const TextureLimit& limit) { largestTexture_ = limit; }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    const std::vector<DeviceCommand>& Log() const { return log_; }
    // One for each DrawCommand of the log, in its order.
    const std::vector<DrawSnapshot>& Draws() const { return draws_; }
    void ClearLog();
    // When on, the log and the draws start afresh with the first call after each Present, so
    // they hold the last frame (or what has happened since) and long runs do not grow them
    // without end.
    void KeepLastFrameOnly(bool on) { keepLastFrameOnly_ = on; }
    const DeviceTotals& Totals() const { return totals_; }
    const ObjectTotals& Objects(ObjectKind kind) const;
    int32_t LiveObjects() const;

    // While unavailable, BeginScene refuses, as a device that cannot draw now does.
    void SetSceneAvailable(bool available) { sceneAvailable_ = available; }

    // Hands every later call on to `inner` as well (null stops that), with inner buffers,
    // textures and fonts made alongside the recorded ones. Objects made before it was set have
    // no inner counterpart, so set it before the first object is made. `inner` must outlive
    // this device.
    void SetForwardDevice(Device* inner) { inner_ = inner; }

    // The id of a recorded object; 0 for null or an object of another device type.
    static ObjectName IdOf(const VertexBuffer* buffer);
    static ObjectName IdOf(const Texture* texture);
    static ObjectName IdOf(const Font* font);
    // The picture a texture was made from, and the description a font was made with; null for
    // null or an object of another device type.
    static const DdsImage* ImageOf(const Texture* texture);
    static const FontDesc* DescOf(const Font* font);
    // The bytes of a live buffer; null when there is none of that id.
    const std::vector<uint8_t>* BufferBytes(ObjectName id) const;

  private:
    friend class RecordingBuffer;
    friend class RecordingTexture;
    friend class RecordingFont;

    void Record(DeviceCommand command);
    ObjectName NextId() { return ++lastId_; }
    void Forget(ObjectKind kind, ObjectName id);
    DrawSnapshot CurrentDraw(uint32_t startVertex, uint32_t primitiveCount) const;

    int32_t width_, height_;
    std::vector<DeviceCommand> log_;
    std::vector<DrawSnapshot> draws_;
    bool keepLastFrameOnly_ = false, startFrameLog_ = false;
    DeviceTotals totals_;
    ObjectTotals objects_[3];
    bool sceneAvailable_ = true;
    TextureLimit largestTexture_ = CommonTextureLimit;
    Device* inner_ = nullptr;
    ObjectName lastId_ = 0;
    std::unordered_map<ObjectName, RecordingBuffer*> buffers_;
    std::unordered_map<ObjectName, RecordingTexture*> textures_;
    std::unordered_map<ObjectName, RecordingFont*> fonts_;

    // The state draws are recorded with.
    Viewport viewport_;
    Matrix world_{1.0f}, view_{1.0f}, projection_{1.0f};
    ObjectName streamBufferId_ = 0;
    uint32_t streamOffset_ = 0, streamStride_ = 0;
    VertexFormat vertexFormat_ = VertexFormat::Cube;
    ObjectName textureId_ = 0;
};

// The vertices of a draw as the game's vertex type, read at the draw's stride.
template <typename Vertex>
std::vector<Vertex> VerticesOf(const DrawSnapshot& draw) {
    std::vector<Vertex> vertices;
    if (draw.stride < sizeof(Vertex)) {
        return vertices;
    }
    vertices.resize(draw.vertexBytes.size() / draw.stride);
    for (size_t i = 0; i < vertices.size(); ++i) {
        std::memcpy(&vertices[i], &draw.vertexBytes[i * draw.stride], sizeof(Vertex));
    }
    return vertices;
}
