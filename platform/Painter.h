#pragma once

#include "platform/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

class Font;
class Surface;

// Where drawText puts the x it is given.
enum class TextAlignment : int32_t {
    Left = 0,
    Centre = 1,
    Right = 2,
};

// The drawing context of one pass over one target surface: a clip rectangle and an origin
// (both with stacks to save and restore them), a colour, and the font and text settings.
// Every position is relative to the origin; the clip is too.
class Painter {
public:
    struct Point {
        int32_t x { 0 };
        int32_t y { 0 };
    };

    // The clip covers the whole target but counts as empty until the first setClip.
    explicit Painter(Surface& target);

    Surface& target() const { return *m_target; }

    void setClip(const Rect& rect);
    const Rect& clip() const { return m_clip; }
    // True when the applied clip has no area; nothing is drawn then.
    bool isClipEmpty() const { return m_clipEmpty; }
    // Narrows the clip to its overlap with `rect`; a rectangle without area changes nothing.
    void intersectClip(const Rect& rect);
    void pushClip();
    // Restores the saved clip without applying it: drawing keeps the target's current clip
    // until the next setClip, intersectClip or translate.
    void popClip();

    Point origin() const { return m_origin; }
    void pushOrigin();
    // Restores the saved origin; the clip stays where it is on the canvas.
    void popOrigin();
    // Moves the origin; the clip stays where it is on the canvas and is applied again.
    void translate(int32_t dx, int32_t dy);

    void setColour(int32_t red, int32_t green, int32_t blue);
    void setAlpha(int32_t alpha);
    void setFont(Font* font) { m_font = font; }
    Font* font() const { return m_font; }
    void setTextAlignment(int32_t value) { m_textAlignment = value; }
    void setTextVerticalAlignment(int32_t value) { m_textVerticalAlignment = value; }
    void setTextAlpha(int32_t value) { m_textAlpha = value; }
    int32_t textAlignment() const { return m_textAlignment; }
    int32_t textVerticalAlignment() const { return m_textVerticalAlignment; }
    int32_t textAlpha() const { return m_textAlpha; }

    // Copies `sourceRect` of `surface` to (x, y), blending by the game's rules.
    void blit(const Surface& surface, const Rect& sourceRect, int32_t x, int32_t y);
    // The whole of `surface` with its top-left corner at (x, y).
    void blit(const Surface& surface, int32_t x, int32_t y);
    // The outline and the filled box of `rect` in the current colour and alpha.
    void drawRect(const Rect& rect);
    void fillRect(const Rect& rect);

    // The sum of the characters' advances in the current font, kerning not included.
    int32_t measureText(const std::string& text) const;
    // Draws `text` at (x, y) as the text alignment and vertical alignment say.
    void drawText(const std::string& text, int32_t x, int32_t y);

    // Saves the clip on construction and restores it on leaving the scope. Like popClip,
    // the restored clip is applied by the next setClip, intersectClip or translate.
    class ClipSaver {
    public:
        explicit ClipSaver(Painter& painter)
            : m_painter(painter)
        {
            m_painter.pushClip();
        }
        ~ClipSaver() { m_painter.popClip(); }
        ClipSaver(const ClipSaver&) = delete;
        ClipSaver& operator=(const ClipSaver&) = delete;

    private:
        Painter& m_painter;
    };

    // Saves the clip and narrows it to `area` on construction, and restores it on leaving
    // the scope, so that no early return can leave the clip stack unbalanced.
    class ScopedClip {
    public:
        ScopedClip(Painter& painter, const Rect& area)
            : m_saver(painter)
        {
            painter.intersectClip(area);
        }
        ScopedClip(const ScopedClip&) = delete;
        ScopedClip& operator=(const ScopedClip&) = delete;

    private:
        ClipSaver m_saver;
    };

    // Saves the origin on construction and restores it on leaving the scope.
    class OriginSaver {
    public:
        explicit OriginSaver(Painter& painter)
            : m_painter(painter)
        {
            m_painter.pushOrigin();
        }
        ~OriginSaver() { m_painter.popOrigin(); }
        OriginSaver(const OriginSaver&) = delete;
        OriginSaver& operator=(const OriginSaver&) = delete;

    private:
        Painter& m_painter;
    };

private:
    enum class BoxStyle {
        Outline,
        Filled,
    };

    // Sets the target's SDL clip rectangle to the clip moved by the origin.
    void applyClip();
    // The outline or the filled box of `rect` in the current colour.
    void drawBox(const Rect& rect, BoxStyle style);

    Surface* m_target { nullptr };
    std::vector<Point> m_originStack;
    Point m_origin;
    int32_t m_textAlignment { 0 };
    int32_t m_textVerticalAlignment { 1 };
    int32_t m_textAlpha { 255 };
    std::vector<Rect> m_clipStack;
    Rect m_clip;
    bool m_clipEmpty { true };
    int32_t m_red { 0 };
    int32_t m_green { 0 };
    int32_t m_blue { 0 };
    int32_t m_alpha { 255 };
    Font* m_font { nullptr };
};

}
