/*
 * Turns a text picture and a hot spot string into an SDL cursor and reads the mouse position.
 * create packs the rows into two bitmaps, parses the hot spot and hands both to SDL; the resulting
 * object owns the cursor and frees it on destruction.
 */
#include "platform/SystemCursor.h"

#include <SDL.h>

#include <cstdio>

namespace quillory {

void SystemCursor::pack(const char* const rows[Size], Bitmap& data, Bitmap& mask)
{
    data.fill(0);
    mask.fill(0);
    for (int row = 0; row < Size; ++row) {
        const char* text = rows[row] ? rows[row] : "";
        bool ended = false;
        for (int column = 0; column < Size; ++column) {
            // Once the terminator is met, the text is not read again, so short rows are padded
            // with transparent pixels; a null row is transparent throughout.
            char c = ended ? ' ' : text[column];
            if (c == '\0') {
                ended = true;
                c = ' ';
            }
            int bit = row * Size + column;
            // Row 1, column 3 is bit 35: byte 4, value 0x80 >> 3 = 0x10.
            uint8_t value = static_cast<uint8_t>(0x80 >> (bit % 8));
            if (c == 'X') {
                data[static_cast<size_t>(bit / 8)] |= value;
                mask[static_cast<size_t>(bit / 8)] |= value;
            } else if (c == '.') {
                mask[static_cast<size_t>(bit / 8)] |= value;
            }
        }
    }
}

void SystemCursor::parseHotSpot(const char* text, int& x, int& y)
{
    x = 0;
    y = 0;
    // "12" sets x alone and leaves y at 0.
    if (text)
        std::sscanf(text, "%d,%d", &x, &y);
}

std::unique_ptr<SystemCursor> SystemCursor::create(const char* const rows[Size], const char* hotSpot)
{
    Bitmap data;
    Bitmap mask;
    pack(rows, data, mask);
    int x = 0;
    int y = 0;
    parseHotSpot(hotSpot, x, y);
    SDL_Cursor* cursor = SDL_CreateCursor(data.data(), mask.data(), Size, Size, x, y);
    if (!cursor)
        return nullptr;
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<SystemCursor>(new SystemCursor(cursor));
}

SystemCursor::~SystemCursor()
{
    if (m_cursor)
        SDL_FreeCursor(m_cursor);
}

void SystemCursor::makeCurrent() const
{
    if (m_cursor)
        SDL_SetCursor(m_cursor);
}

void readMousePosition(int32_t& x, int32_t& y)
{
    int mx = 0;
    int my = 0;
    SDL_GetMouseState(&mx, &my);
    x = mx;
    y = my;
}

}
