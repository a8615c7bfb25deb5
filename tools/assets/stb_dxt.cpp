// The one translation unit that compiles the DXT block compressor.
#include <cstring>  // the compressor uses memcpy without including it

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>
