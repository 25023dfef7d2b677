#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct SDL_Cursor;

namespace quillory {

// One system mouse pointer made from a 32 by 32 three-colour picture: each row is text in
// which "X" is black, "." white and anything else (or the end of the row) transparent.
class SystemCursor {
public:
    static constexpr int Size = 32;
    using Bitmap = std::array<uint8_t, Size * Size / 8>;

    // Null when the window system cannot make the cursor (no video, say).
    static std::unique_ptr<SystemCursor> create(const char* const rows[Size], const char* hotSpot);
    ~SystemCursor();

    SystemCursor(const SystemCursor&) = delete;
    SystemCursor& operator=(const SystemCursor&) = delete;

    // Shows this pointer.
    void makeCurrent() const;

    // Packs the picture eight pixels a byte, most significant bit first: "X" sets the bit
    // in both bitmaps, "." in the mask only.
    static void pack(const char* const rows[Size], Bitmap& data, Bitmap& mask);
    // Reads "x,y"; missing numbers are 0.
    static void parseHotSpot(const char* text, int& x, int& y);

private:
    explicit SystemCursor(SDL_Cursor* cursor)
        : m_cursor(cursor)
    {
    }

    SDL_Cursor* m_cursor { nullptr };
};

// The mouse position in canvas pixels.
void readMousePosition(int32_t& x, int32_t& y);

}
