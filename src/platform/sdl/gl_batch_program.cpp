// The device's shader program. Positions arrive transformed, so the vertex stage only passes
// them on; the fragment stage is the fixed texture stage the game relies on.
#include "platform/sdl/gl_batch_program.h"

namespace {

const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in int layer;
out vec4 vertexColour;
out vec2 pictureCoord;
flat out int pictureLayer;
void main() {
    gl_Position = position;
    vertexColour = colour;
    pictureCoord = texCoord;
    pictureLayer = layer;
}
)";

// The colour is the picture's times the vertex's. The alpha is the picture's times the vertex's
// too; the device makes the vertex alpha opaque where the game's draws want the picture's alone.
const char* const FragmentSource = R"(#version 330 core
uniform sampler2DArray pictures;
in vec4 vertexColour;
in vec2 pictureCoord;
flat in int pictureLayer;
out vec4 fragmentColour;
void main() {
    vec4 picture = pictureLayer < 0 ? vec4(1.0)
                                    : texture(pictures, vec3(pictureCoord, float(pictureLayer)));
    fragmentColour = picture * vertexColour;
}
)";

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

GLuint CompileShader(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    error = "shader does not compile: " + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint BuildBatchProgram(std::string& error) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, VertexSource, error);
    if (vertex == 0) {
        return 0;
    }
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, FragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = "shader program does not link: " + log;
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "pictures"), 0);
    return program;
}
