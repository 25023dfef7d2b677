#pragma once

#include "Description.h"

#include <string>

namespace quillory {

// Card pictures are drawn for the game's card sizes: a card is 52 x 80, strips hold frames
// of that size, a selected special card grows to 60 x 88 with its frame at (4, 4).
constexpr int CardWidth = 52;
constexpr int CardHeight = 80;
constexpr int SelectWidth = 60;
constexpr int SelectHeight = 88;
constexpr int SelectionFrames = 6;
constexpr int LockFrames = 18;

// The colours and sizes of one card design, read from a "design.*" section of
// data/art/cardsets.txt.
struct CardDesign {
    std::string name;
    std::string prefix;
    std::string id;
    Colour faceTop;
    Colour faceBottom;
    Colour border;
    Colour trim;
    Colour red;
    Colour black;
    Colour gold;
    Colour hover;
    Colour select;
    Colour backA;
    Colour backB;
    Colour backTrim;
    std::string backMotif;
    Colour robeDark;
    Colour robeRed;
    Colour skin;
    Colour hair;
    Colour jokerA;
    Colour jokerB;
    Colour keyCard;
    Colour lockCard;
    Colour magnetCard;
    Colour plate;
    Colour plateRim;
    std::string valueFont;
    std::string narrowValueFont;
    std::string frontStyle;
    double valueSize { 23 };
    int valueCellWidth { 24 };
    int valueCellHeight { 28 };
    int suitCell { 22 };
    int faceWidth { 44 };
    int faceHeight { 38 };
    int leftMargin { 3 };
    int topMargin { 3 };
    int rightMargin { 3 };
    int bottomMargin { 3 };
    int faceTopMargin { 27 };
    int undoLeftMargin { 6 };
    int undoTopMargin { 6 };
    // The light halo behind the glyphs keeps them readable over the face pictures.
    Colour glyphHalo;

    static CardDesign read(const Description& description, const std::string& section);
};

}
