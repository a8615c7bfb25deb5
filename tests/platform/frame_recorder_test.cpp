// The frame recorder: frames reach the GL device as the game drew them, and a frame that
// repeats the picture on screen does not reach it at all.
#include "platform/frame_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dds.h"

namespace {

// A target that writes down every call it gets, and every object it makes or frees.
class LoggingDevice final : public Device {
  public:
    // Entries stand in call order, and the tests compare them as whole lists, so the wording of
    // each entry is part of the expected results.
    std::vector<std::string> log;
    // While true, BeginScene answers false, which lets a test play a device that refuses to draw.
    bool refuseScenes = false;

    // Plain memory stands in for a vertex buffer. Its contents are logged at Unlock, so a "fill"
    // entry shows what the buffer held at that moment. Release deletes the object, so it has to
    // come from new, as CreateVertexBuffer does.
    class Buffer final : public VertexBuffer {
      public:
        Buffer(LoggingDevice& owner, uint32_t bytes) : owner_(owner), bytes_(bytes) {}
        void* Lock() override { return bytes_.data(); }
        void Unlock() override {
            std::string text = "fill";
            for (uint8_t byte : bytes_) {
                text += " " + std::to_string(byte);
            }
            owner_.log.push_back(text);
        }
        void Release() override {
            owner_.log.push_back("release buffer");
            delete this;
        }

      private:
        LoggingDevice& owner_;
        std::vector<uint8_t> bytes_;
    };
    class Picture final : public Texture {
      public:
        explicit Picture(LoggingDevice& owner) : owner_(owner) {}
        void Release() override {
            owner_.log.push_back("release texture");
            delete this;
        }

      private:
        LoggingDevice& owner_;
    };
    class Lettering final : public Font {
      public:
        explicit Lettering(LoggingDevice& owner) : owner_(owner) {}
        void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t,
                      uint32_t) override {
            // The string is built from pointer and length, so the entry shows exactly the
            // characters the caller counted, with no need of a terminating zero.
            owner_.log.push_back("text " + std::string(text, static_cast<size_t>(length)) + " at " +
                                 std::to_string(rect.left));
        }
        void Release() override {
            owner_.log.push_back("release font");
            delete this;
        }

      private:
        LoggingDevice& owner_;
    };

    void SetRenderState(RenderState, uint32_t value) override {
        log.push_back("state " + std::to_string(value));
    }
    bool BeginScene() override {
        // Logged before the answer is given, so a refused scene still leaves a "begin" entry.
        log.push_back("begin");
        return !refuseScenes;
    }
    void EndScene() override { log.push_back("end"); }
    void Clear(bool, uint32_t argb, float) override {
        log.push_back("clear " + std::to_string(argb));
    }
    void SetViewport(const Viewport& viewport) override {
        log.push_back("viewport " + std::to_string(viewport.width));
    }
    void SetTransform(TransformKind, const Matrix& matrix) override {
        // Row 3, column 0 holds the x translation of a row-vector matrix, so a view moved by 0.5
        // logs "transform 0.500000".
        log.push_back("transform " + std::to_string(matrix[3][0]));
    }
    VertexBuffer* CreateVertexBuffer(uint32_t bytes) override {
        log.push_back("make buffer " + std::to_string(bytes));
        return new Buffer(*this, bytes);
    }
    void SetStreamSource(VertexBuffer* buffer, uint32_t offset, uint32_t) override {
        log.push_back(std::string(buffer != nullptr ? "stream " : "no stream ") +
                      std::to_string(offset));
    }
    void SetVertexFormat(VertexFormat) override { log.push_back("format"); }
    void SetTexture(Texture* texture) override {
        log.push_back(texture != nullptr ? "texture" : "no texture");
    }
    void DrawTriangleStrip(uint32_t start, uint32_t count) override {
        log.push_back("draw " + std::to_string(start) + " " + std::to_string(count));
    }
    void Present() override { log.push_back("present"); }
    TextureLimit LargestTexture() const override { return CommonTextureLimit; }
    // Making a texture or a font leaves no entry, unlike making a buffer; their release does leave
    // one.
    Texture* CreateTexture(const DdsImage&) override { return new Picture(*this); }
    Font* CreateFont(const FontDesc&) override { return new Lettering(*this); }
};

// What a frame of the game may vary.
struct FrameContent {
    // The defaults give the frame listed in FrameOnTarget; a test that changes a field gets a
    // different picture.
    uint8_t vertexByte = 7;
    float cameraX = 0.0f;
    std::string text = "60 fps";
};

// A frame in the game's pattern: states, a scene, a buffer made, filled, drawn and released.
void DrawFrame(Device& device, Texture* texture, Font* font, const FrameContent& content) {
    device.SetRenderState(RenderState::DepthEnable, 1);
    // The buffer is made inside the accepted scene, so a refusal leaves nothing to release.
    if (device.BeginScene()) {
        device.Clear(true, 0, 1.0f);
        device.SetViewport(Viewport{0, 0, 640, 480, 0.0f, 1.0f});
        device.SetTransform(TransformKind::View, MatrixTranslation(content.cameraX, 0.0f, 0.0f));
        VertexBuffer* buffer = device.CreateVertexBuffer(2);
        auto* bytes = static_cast<uint8_t*>(buffer->Lock());
        bytes[0] = content.vertexByte;
        bytes[1] = 1;
        buffer->Unlock();
        device.SetStreamSource(buffer, 0, 24);
        device.SetVertexFormat(VertexFormat::Cube);
        device.SetTexture(texture);
        device.DrawTriangleStrip(0, 2);
        font->DrawText(content.text.c_str(), static_cast<int32_t>(content.text.size()),
                       TextRect{5, 0, 100, 20}, 0, 0xFFFFFFFFu);
        device.EndScene();
        // Released in the same frame that made it, before SendFrame is called. The recorder
        // therefore has to keep the bytes and the draw order by itself, and the target is expected
        // to see its release last, after "end".
        buffer->Release();
    }
}

// Puts the recorder between the drawing code and the logging target. The game's calls go to the
// recorder, and a test reads from the target's log what was passed on and when.
class FrameRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both objects are made through the recorder, because the drawing calls hand them back to
        // it and not to the target.
        texture = recorder.CreateTexture(DdsImage{});
        font = recorder.CreateFont(FontDesc{});
    }
    void TearDown() override {
        // One test has already released both objects when this runs, so a second ReleaseObject on
        // the same variable must do no harm.
        ReleaseObject(texture);
        ReleaseObject(font);
    }

    // Draws a frame and sends it; the target's calls for it.
    std::vector<std::string> Frame(const FrameContent& content, bool* sent = nullptr) {
        // Cleared first, so that the returned list holds the calls of this frame alone, without
        // those of setup or of earlier frames.
        target.log.clear();
        DrawFrame(recorder, texture, font, content);
        const bool wasSent = recorder.SendFrame();
        if (sent != nullptr) {
            *sent = wasSent;
        }
        return target.log;
    }

    // Declared before the recorder, which is built from it: members are constructed in this order
    // and destroyed in reverse, so the target outlives the recorder.
    LoggingDevice target;
    FrameRecorder recorder{target};
    Texture* texture = nullptr;
    Font* font = nullptr;
};

// The log of a default FrameContent sent in full. "fill 7 1" is vertexByte followed by the fixed
// second byte, and "text 60 fps at 5" ends with the left edge of the rectangle. There is no
// "present" entry, because SendFrame does not present.
const std::vector<std::string> FrameOnTarget = {"state 1",
                                                "begin",
                                                "clear 0",
                                                "viewport 640",
                                                "transform 0.000000",
                                                "make buffer 2",
                                                "fill 7 1",
                                                "stream 0",
                                                "format",
                                                "texture",
                                                "draw 0 2",
                                                "text 60 fps at 5",
                                                "end",
                                                "release buffer"};

}  // namespace

TEST_F(FrameRecorderTest, AFrameReachesTheTargetInTheOrderTheGameDrewIt) {
    bool sent = false;
    EXPECT_EQ(Frame({}, &sent), FrameOnTarget);
    EXPECT_TRUE(sent);
}

TEST_F(FrameRecorderTest, ARepeatedPictureIsNotSentAgain) {
    bool sent = false;
    Frame({});
    // The first frame started from a device of unknown state, the second from the one it left.
    EXPECT_EQ(Frame({}, &sent), FrameOnTarget);
    for (int repeat = 0; repeat < 3; ++repeat) {
        EXPECT_TRUE(Frame({}, &sent).empty());
        EXPECT_FALSE(sent);
    }
    // The new text goes out once. When it is drawn again, both the commands and the state they
    // start from match the frame before, so nothing is sent.
    FrameContent changed;
    changed.text = "59 fps";
    Frame(changed, &sent);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(Frame(changed, &sent).empty()) << "a change costs one frame";
}

TEST_F(FrameRecorderTest, TheSameCommandsFromAnotherDeviceStateAreSent) {
    // Each frame clears the viewport the one before it left, then sets another.
    const auto clearThenSet = [this](uint32_t width) {
        target.log.clear();
        // The order matters. With the viewport set first, the clear would no longer depend on what
        // the previous frame left behind, and the case would prove nothing.
        recorder.Clear(true, 0, 1.0f);
        recorder.SetViewport(Viewport{0, 0, width, 10, 0.0f, 1.0f});
        return recorder.SendFrame();
    };
    // The first frame starts from an unknown viewport and the second from 640, so the third is the
    // first true repeat. Going to 320 changes the commands, the next frame changes only the
    // viewport its clear falls on, and the last one repeats.
    clearThenSet(640);
    clearThenSet(640);
    EXPECT_FALSE(clearThenSet(640));
    EXPECT_TRUE(clearThenSet(320));
    EXPECT_TRUE(clearThenSet(320)) << "its clear falls on the 320 viewport, not the 640 one";
    EXPECT_FALSE(clearThenSet(320));
}

TEST_F(FrameRecorderTest, AnyChangeOfThePictureIsSent) {
    struct Case {
        const char* change;
        FrameContent content;
    };
    FrameContent vertex, camera, text;
    vertex.vertexByte = 8;
    camera.cameraX = 0.5f;
    text.text = "59 fps";
    const Case cases[] = {{"a vertex byte", vertex}, {"a transform", camera}, {"a text", text}};
    Frame({});
    for (const Case& c : cases) {
        // Goes back to the default picture before each case, so that the changed field is what
        // sets the next frame apart.
        Frame({});
        bool sent = false;
        EXPECT_FALSE(Frame(c.content, &sent).empty()) << c.change;
        EXPECT_TRUE(sent) << c.change;
    }
    // Another texture, even in the slot of a released one, is another picture.
    Frame({});
    Frame({});
    ReleaseObject(texture);
    // Made from the same empty image as the one released, so the drawing calls look the same and
    // the identity of the texture is the one difference.
    texture = recorder.CreateTexture(DdsImage{});
    bool sent = false;
    Frame({}, &sent);
    EXPECT_TRUE(sent);
}

TEST_F(FrameRecorderTest, ARefusedSceneDrawsNothingAndTheNextFrameIsSent) {
    target.refuseScenes = true;
    // After the refusal there is no "end" and no buffer entry: the state set before the scene
    // arrives, the contents of the scene do not.
    EXPECT_EQ(Frame({}), (std::vector<std::string>{"state 1", "begin"}));
    target.refuseScenes = false;
    EXPECT_EQ(Frame({}), FrameOnTarget);
}

TEST_F(FrameRecorderTest, PresentSendsWhatIsRecordedAndTheNextFrameIsSentWhatever) {
    Frame({});
    Frame({});
    Frame({});
    target.log.clear();
    // Recorded but not sent by the test itself; the log below shows that Present sends it first
    // and then presents. The default frame that follows repeats the earlier ones, yet has to
    // arrive in full.
    recorder.Clear(true, 5, 1.0f);
    recorder.Present();
    EXPECT_EQ(target.log, (std::vector<std::string>{"clear 5", "present"}));
    bool sent = false;
    EXPECT_EQ(Frame({}, &sent), FrameOnTarget);
    EXPECT_TRUE(sent);
}

TEST_F(FrameRecorderTest, ReleasedObjectsFreeTheTargetsOnceNothingToBeSentNamesThem) {
    target.log.clear();
    // No recorded command uses the font, so the target's font is freed at once.
    ReleaseObject(font);
    EXPECT_EQ(target.log, (std::vector<std::string>{"release font"}));

    // Released while a frame that draws with it waits to be sent: freed after sending.
    target.log.clear();
    // The command waits in the recorder, which is why the log is still empty after the release.
    // Freeing the target's texture at that point would leave the waiting command with a dead
    // object.
    recorder.SetTexture(texture);
    ReleaseObject(texture);
    EXPECT_TRUE(target.log.empty());
    recorder.SendFrame();
    EXPECT_EQ(target.log, (std::vector<std::string>{"texture", "release texture"}));
}
