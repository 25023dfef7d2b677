#pragma once

#include "Canvas.h"

#include <string>

namespace quillory {

// Writes finished pictures into the pack folder. Each file is written to a temporary name
// beside its target and renamed over it, so an interrupted bake never leaves half a file.
class ImageWriter {
public:
    explicit ImageWriter(std::string folder);

    // A PNG in straight (not premultiplied) colour: RGBA when any pixel is translucent, RGB
    // when the whole picture is opaque, so the game gets a surface without alpha for it.
    bool writePng(const Canvas& canvas, const std::string& name);
    // An opaque JPEG (the canvas is expected to be opaque already).
    bool writeJpeg(const Canvas& canvas, const std::string& name, int quality = 90);
    // A text file (the xui fragments and the read-me of the pack).
    bool writeText(const std::string& text, const std::string& name);

    const std::string& folder() const { return m_folder; }
    int failures() const { return m_failures; }

private:
    bool commit(const std::string& temporary, const std::string& name, bool written);

    std::string m_folder;
    int m_failures { 0 };
};

}
