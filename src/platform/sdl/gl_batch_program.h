// The one shader program the device draws with: clip-space corners in, picture x colour out.
#pragma once

#include <epoxy/gl.h>

#include <string>

// Attribute locations, matching the fields of BatchVertex.
inline constexpr GLuint PositionAttribute = 0, ColourAttribute = 1, TexCoordAttribute = 2,
                        LayerAttribute = 3;

// Compiles and links the program, its sampler on texture unit 0; 0 with GL's log in `error`
// when that fails.
GLuint BuildBatchProgram(std::string& error);
