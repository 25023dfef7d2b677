#pragma once

#include "Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

// Writes finished pictures into the pack folder. Each file is encoded in memory and replaced
// atomically (a temporary file beside it, renamed over it), so an interrupted bake never
// leaves half a file.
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

    // Deletes the temporary files that an interrupted bake left for the files this writer
    // was asked to write. The data tool packs every file of the folder, so none may stay;
    // the other bakers' files, which they may be writing right now, are left alone.
    void removeLeftoverTemporaries() const;

    const std::string& folder() const { return m_folder; }
    int failures() const { return m_failures; }

private:
    // Writes `bytes` as the file `name` when `encoded`; counts and reports a failure.
    bool commit(const std::string& name, const std::vector<uint8_t>& bytes, bool encoded);

    std::string m_folder;
    std::vector<std::string> m_names;
    int m_failures { 0 };
};

}
