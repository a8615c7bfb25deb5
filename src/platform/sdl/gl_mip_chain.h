// Checking a decoded picture's mip chain and completing it down to 1 x 1.
//
// The file's own levels are used as they are. A file with fewer levels gets the rest made here
// by averaging 2 x 2 blocks, so that a picture drawn small stays smooth whatever chain its file
// holds; making them on the CPU keeps GL's slow first mipmap generation off the load. A picture
// kept as blocks is sampled as blocks only with its whole chain from the file.
#pragma once

#include <string>
#include <vector>

#include "platform/dds.h"

// Whether `image` is a usable chain: at least one level, each a non-empty picture half the size
// of the last (rounded down, at least 1) whose pixel or block bytes match its size. Says why not
// in `error`.
bool IsWellFormedChain(const DdsImage& image, std::string& error);

// Whether a well-formed `image` goes down to 1 x 1.
bool IsCompleteChain(const DdsImage& image);

// The levels that follow the last one of a well-formed `image` of pixels, down to 1 x 1; empty
// when its chain is already complete.
std::vector<DdsLevel> MissingMipLevels(const DdsImage& image);
