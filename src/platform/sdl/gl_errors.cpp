// Draining and naming OpenGL errors.
#include "platform/sdl/gl_errors.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace {

// Drains the errors GL has recorded into one string, which debug builds print with the place they
// were noticed. glGetError returns one error and resets it, so TakeGlErrors keeps asking until
// GL_NO_ERROR, and CheckGlErrors stays silent when the string is empty.
const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown GL error";
    }
}

}  // namespace

std::string TakeGlErrors() {
    std::string names;
    // A lost context reports errors for ever; the bound keeps this from spinning.
    for (int i = 0; i < 16; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        // The separator goes only between names: two errors read "GL_INVALID_ENUM,
        // GL_INVALID_VALUE".
        if (!names.empty()) {
            names += ", ";
        }
        names += ErrorName(error);
    }
    return names;
}

#ifndef NDEBUG
void CheckGlErrors(const char* where) {
    const std::string errors = TakeGlErrors();
    if (!errors.empty()) std::fprintf(stderr, "morvek: %s after %s\n", errors.c_str(), where);
}
#endif
