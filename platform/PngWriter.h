#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace quillory {

// The picture of `surface` as the bytes of an 8-bit RGB PNG file; empty when there is no
// picture or it cannot be encoded. The same picture always gives the same bytes.
std::vector<uint8_t> encodePng(SDL_Surface* surface);

// Writes the picture as a PNG file, replacing any file at `path` in one step.
bool writePng(SDL_Surface* surface, const std::string& path);

}
