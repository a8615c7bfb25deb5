// The recording device: what each record holds, object lifetimes, the one-frame log, and
// forwarding to another device.
#include "platform/sim/recording_device.h"

#include <gtest/gtest.h>

namespace {

// Each test drives a RecordingDevice through device calls, then reads back its log, draw
// snapshots, object counts and totals. The helpers build the inputs; NumberedBuffer stores each
// vertex's index in x, so XsOf can show from a snapshot which vertices a draw used. Names tie log
// entries and snapshots to objects, and are read with IdOf before the object is released. The last
// test chains two recording devices and checks what reached the inner one.
struct TestVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
// Offsets, strides and buffer sizes below are counted in this size: 12 + 4 + 8 = 24 bytes, with no
// padding.
static_assert(sizeof(TestVertex) == 24);

// One level of 1 x 1 takes four bytes; they all differ, so a swapped channel would show.
DdsImage OnePixel() {
    return DdsImage{{DdsLevel{1, 1, {1, 2, 3, 4}}}};
}

// A buffer of `count` vertices whose x is their index.
VertexBuffer* NumberedBuffer(Device& device, uint32_t count) {
    // The caller owns the returned buffer and has to release it.
    VertexBuffer* buffer = device.CreateVertexBuffer(count * sizeof(TestVertex));
    auto* vertices = static_cast<TestVertex*>(buffer->Lock());
    for (uint32_t i = 0; i < count; ++i) {
        vertices[i] = {static_cast<float>(i), 0, 0, 0, 0, 0};
    }
    buffer->Unlock();
    return buffer;
}

std::vector<float> XsOf(const DrawSnapshot& draw) {
    std::vector<float> xs;
    for (const TestVertex& vertex : VerticesOf<TestVertex>(draw)) {
        xs.push_back(vertex.x);
    }
    return xs;
}

FontDesc Arial() {
    FontDesc desc;
    desc.face = "Arial";
    desc.height = 25;
    desc.width = 12;
    return desc;
}

}  // namespace

TEST(RecordingDevice, ADrawRecordHoldsItsStateAndTheVerticesItUsed) {
    RecordingDevice device(640, 480);
    VertexBuffer* buffer = NumberedBuffer(device, 12);
    const ObjectName bufferId = RecordingDevice::IdOf(buffer);
    Texture* texture = device.CreateTexture(OnePixel());
    const Viewport viewport{10, 20, 300, 200, 0.0f, 1.0f};
    // World and view differ, so a snapshot that mixed them up would fail below.
    const Matrix world = MatrixTranslation(1, 2, 3), view = MatrixScaling(2, 2, 2);
    device.SetViewport(viewport);
    device.SetTransform(TransformKind::World, world);
    device.SetTransform(TransformKind::View, view);
    // The offset is one vertex, 24 bytes, so start vertex n of a draw is vertex n + 1 of the
    // buffer. A strip of two triangles uses 2 + 2 = 4 vertices: start 4 reads 5 to 8, and start 8
    // would read 9 to 12, one past the end.
    device.SetStreamSource(buffer, sizeof(TestVertex), sizeof(TestVertex));
    device.SetTexture(texture);
    device.DrawTriangleStrip(4, 2);  // vertices 5 to 8: the offset skips one
    device.SetTexture(nullptr);
    device.DrawTriangleStrip(8, 2);  // would need vertex 12 of 0..11
    // The buffer is released while it is still the stream source. The next draw would need only
    // vertices 1 to 4, which did fit, so its false inBounds comes from the release and not from
    // the range.
    buffer->Release();
    device.DrawTriangleStrip(0, 2);

    const auto& draws = device.Draws();
    // An ASSERT, because the entries are indexed below and a short list must end the test here.
    ASSERT_EQ(draws.size(), 3u);
    ASSERT_EQ(CommandsOf<DrawCommand>(device.Log()).size(), 3u);
    const DrawSnapshot& first = draws[0];
    EXPECT_TRUE(first.inBounds);
    EXPECT_EQ(XsOf(first), (std::vector<float>{5, 6, 7, 8}));
    EXPECT_EQ(first.bufferId, bufferId);
    EXPECT_EQ(first.textureId, RecordingDevice::IdOf(texture));
    EXPECT_NE(first.textureId, 0u);
    EXPECT_EQ(first.world, world);
    EXPECT_EQ(first.view, view);
    // The test sets neither a projection nor a vertex format, so this line and the format check
    // below pin the device's starting values.
    EXPECT_EQ(first.projection, MatrixIdentity());
    EXPECT_EQ(first.viewport, viewport);
    EXPECT_EQ(first.format, VertexFormat::Cube);
    // No texture is recorded as name 0. The first snapshot still names its texture, so a later
    // SetTexture does not alter an earlier record.
    EXPECT_EQ(draws[1].textureId, 0u);
    EXPECT_FALSE(draws[1].inBounds);
    EXPECT_TRUE(draws[1].vertexBytes.empty());
    EXPECT_FALSE(draws[2].inBounds);
    texture->Release();
}

TEST(RecordingDevice, RecordsCallsWithTheirArgumentsInOrder) {
    RecordingDevice device(800, 600);
    Font* font = device.CreateFont(Arial());
    const ObjectName fontId = RecordingDevice::IdOf(font);
    device.SetRenderState(RenderState::DepthEnable, 1);
    EXPECT_TRUE(device.BeginScene());
    device.Clear(true, 0xFF000000u, 1.0f);
    // The count cuts the text: 5 characters of "Score: 12" leave "Score", while the -1 of the next
    // call takes the whole string.
    font->DrawText("Score: 12", 5, TextRect{1, 2, 3, 4}, TextRight, 0xFFFFFFFFu);
    font->DrawText("whole", -1, TextRect{}, 0, 0xFF00FF00u);
    device.EndScene();
    device.Present();
    device.SetSceneAvailable(false);
    // The refused scene is still logged, as BeginSceneCommand{false}.
    EXPECT_FALSE(device.BeginScene());

    const std::vector<DeviceCommand> expected = {
        CreateObjectCommand{ObjectKind::Font, fontId},
        RenderStateCommand{RenderState::DepthEnable, 1},
        BeginSceneCommand{true},
        ClearCommand{true, 0xFF000000u, 1.0f},
        TextCommand{fontId, "Score", TextRect{1, 2, 3, 4}, TextRight, 0xFFFFFFFFu},
        TextCommand{fontId, "whole", TextRect{}, 0, 0xFF00FF00u},
        EndSceneCommand{},
        PresentCommand{},
        BeginSceneCommand{false},
    };
    // The whole log is compared, so this also shows that SetSceneAvailable and IdOf add no entry.
    // The font is released only afterwards, which keeps its release out of the list.
    EXPECT_EQ(device.Log(), expected);
    // Two BeginScene calls were logged, but only the one that succeeded counts as a scene.
    EXPECT_EQ(device.Totals().scenes, 1u);
    EXPECT_EQ(device.Totals().texts, 2u);
    EXPECT_EQ(*RecordingDevice::DescOf(font), Arial());
    font->Release();
}

TEST(RecordingDevice, CountsObjectsAndRecordsTheirRelease) {
    RecordingDevice device(64, 64);
    // An empty buffer and an image with no levels give null instead of an object.
    EXPECT_EQ(device.CreateVertexBuffer(0), nullptr);
    EXPECT_EQ(device.CreateTexture(DdsImage{}), nullptr);
    device.SetLargestTexture({1, TextureMemoryBudget});
    // The picture is well formed, 2 x 1 pixels of 4 bytes being 8, so it is the side of 2 against
    // the limit of 1 that gets it refused.
    EXPECT_EQ(device.CreateTexture(DdsImage{{DdsLevel{2, 1, std::vector<uint8_t>(8)}}}), nullptr);
    device.SetLargestTexture(CommonTextureLimit);
    VertexBuffer* buffer = NumberedBuffer(device, 4);
    Texture* texture = device.CreateTexture(OnePixel());
    device.CreateFont(Arial());
    // Both names are taken now because ReleaseObject sets the pointers to null.
    const ObjectName bufferId = RecordingDevice::IdOf(buffer);
    const ObjectName textureId = RecordingDevice::IdOf(texture);
    EXPECT_EQ(RecordingDevice::ImageOf(texture)->levels[0].rgba, OnePixel().levels[0].rgba);
    ASSERT_NE(device.BufferBytes(bufferId), nullptr);
    EXPECT_EQ(device.BufferBytes(bufferId)->size(), 4 * sizeof(TestVertex));
    // The buffer, the texture and the font; the three refused creations are not counted.
    EXPECT_EQ(device.LiveObjects(), 3);

    // The texture goes first although it was made second, so the log must follow the order of
    // release, not of creation.
    ReleaseObject(texture);
    ReleaseObject(buffer);
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(device.BufferBytes(bufferId), nullptr);
    EXPECT_EQ(device.Objects(ObjectKind::Texture).created, 1);
    EXPECT_EQ(device.Objects(ObjectKind::Texture).released, 1);
    EXPECT_EQ(device.Objects(ObjectKind::Font).Live(), 1);
    EXPECT_EQ(device.LiveObjects(), 1);
    const auto releases = CommandsOf<ReleaseObjectCommand>(device.Log());
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(*releases[0], (ReleaseObjectCommand{ObjectKind::Texture, textureId}));
    EXPECT_EQ(*releases[1], (ReleaseObjectCommand{ObjectKind::VertexBuffer, bufferId}));
    // A null object has name 0, the same value a draw without a texture records.
    EXPECT_EQ(RecordingDevice::IdOf(static_cast<Texture*>(nullptr)), 0u);
    // The font is left for the device to free, as a leak at teardown would be.
}

TEST(RecordingDevice, KeepsOnlyTheLastFrameWhenAskedWhileTotalsRunOn) {
    RecordingDevice device(64, 64);
    device.KeepLastFrameOnly(true);
    for (uint32_t frame = 1; frame <= 3; ++frame) {
        device.BeginScene();
        // The frame number is the recorded value, so the log tells which frame it kept.
        device.SetRenderState(RenderState::SourceBlend, frame);
        device.EndScene();
        device.Present();
    }
    const std::vector<DeviceCommand> lastFrame = {BeginSceneCommand{true},
                                                  RenderStateCommand{RenderState::SourceBlend, 3},
                                                  EndSceneCommand{}, PresentCommand{}};
    EXPECT_EQ(device.Log(), lastFrame);
    EXPECT_EQ(device.Totals().presents, 3u);
    // Three frames of four calls make 12, including the calls whose entries the log has dropped.
    EXPECT_EQ(device.Totals().calls, 12u);
    device.SetRenderState(RenderState::DepthEnable, 0);
    // The finished frame stays readable after Present until the next call begins a new log, hence
    // one entry and not five.
    EXPECT_EQ(device.Log().size(), 1u);
    device.ClearLog();
    EXPECT_TRUE(device.Log().empty());
}

TEST(RecordingDevice, ForwardsEveryCallWithItsOwnObjects) {
    // Declared outside the block so that it outlives the outer device, which still has an inner
    // font to release when it is destroyed.
    RecordingDevice inner(320, 240);
    {
        RecordingDevice outer(320, 240);
        outer.SetForwardDevice(&inner);
        VertexBuffer* buffer = NumberedBuffer(outer, 4);
        Texture* texture = outer.CreateTexture(OnePixel());
        Font* font = outer.CreateFont(Arial());
        EXPECT_TRUE(outer.BeginScene());
        outer.SetStreamSource(buffer, 0, sizeof(TestVertex));
        outer.SetTexture(texture);
        outer.DrawTriangleStrip(0, 2);
        font->DrawText("hi", 2, TextRect{0, 0, 10, 10}, TextCenter, 0xFFFFFFFFu);
        outer.EndScene();
        outer.Present();
        // Only the inner device refuses scenes, so the false that the outer one returns was passed
        // back from it.
        inner.SetSceneAvailable(false);
        EXPECT_FALSE(outer.BeginScene());
        buffer->Release();
        texture->Release();
        // The font is still held when the outer device goes; its inner font goes with it.
        EXPECT_EQ(inner.LiveObjects(), 1);
    }
    EXPECT_EQ(inner.LiveObjects(), 0);
    const auto& draws = inner.Draws();
    ASSERT_EQ(draws.size(), 1u);
    // The vertices were written through the outer buffer, so its contents must have reached the
    // inner buffer before the draw.
    EXPECT_EQ(XsOf(draws[0]), (std::vector<float>{0, 1, 2, 3}));
    // Holds every creation on the inner device in order: buffer, texture, font. Index 1 is
    // therefore the texture, and the inner draw must carry the inner device's own name for it.
    const auto textures = CommandsOf<CreateObjectCommand>(inner.Log());
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(draws[0].textureId, textures[1]->name);
    const auto texts = CommandsOf<TextCommand>(inner.Log());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "hi");
    EXPECT_EQ(inner.Totals().presents, 1u);
}
