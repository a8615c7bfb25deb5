// Draining and naming OpenGL errors, for debug builds and the device tests.
#pragma once

#include <string>

// Takes every error GL has pending and names them, comma separated; empty when there is none.
std::string TakeGlErrors();

// Debug builds report pending GL errors on stderr, saying where they were found; release builds
// skip the query, which would stall the pipeline.
#ifdef NDEBUG
inline void CheckGlErrors(const char*) {}
#else
void CheckGlErrors(const char* where);
#endif
