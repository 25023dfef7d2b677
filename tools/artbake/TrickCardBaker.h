#pragma once

#include "CardDesign.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

namespace quillory {

// The four special cards of one design (joker, key, lock, magnet), their selection strips
// of six 52 x 80 frames (a glow that pulses once round the card), the key's back and the
// lock's opening strip of eighteen frames.
class TrickCardBaker {
public:
    enum class Special { Joker, Key, Lock, Magnet };

    TrickCardBaker(const CardDesign& design, FontLibrary& fonts, ImageWriter& writer);

    bool bake();

private:
    void paintFace(Canvas& canvas, Special special, double x);
    void paintCardGround(Canvas& canvas, double x, const Colour& colour);
    void paintJoker(cairo_t* cr, double x);
    void paintKey(cairo_t* cr, double x);
    // `opening` runs from 0 (shut) to 1 (shackle fully raised).
    void paintLock(cairo_t* cr, double x, double opening);
    void paintMagnet(cairo_t* cr, double x);
    void paintLabel(cairo_t* cr, double x, const std::string& text);
    bool bakeSelectionStrip(Special special, const std::string& file);
    bool bakeLockStrip();
    bool bakeKeyBack();

    const CardDesign& m_design;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
