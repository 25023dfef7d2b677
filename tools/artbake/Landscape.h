#pragma once

#include "Canvas.h"
#include "Description.h"

#include <string>

namespace quillory {

// Paints an 800 x 600 scene from one "chapter.*" section of data/art/chapters.txt: a sky
// gradient with sun or moon, stars and clouds, up to four hill layers from far to near
// (each a ridge of summed waves in its own colours), an optional sea or lake with
// reflections, and the chapter's features (trees, boats, a lighthouse, lanterns and so on).
class Landscape {
public:
    Landscape(const Description& chapters, const std::string& section);

    void paint(Canvas& canvas) const;

private:
    double ridge(double x, int layer, double base, double amplitude) const;
    void paintSky(cairo_t* cr, double w, double h) const;
    void paintClouds(Canvas& canvas) const;
    void paintWater(cairo_t* cr, double w, double h) const;
    void paintLayer(Canvas& canvas, int layer) const;
    void paintTrees(cairo_t* cr, int layer, double base, double amplitude, const Colour& colour) const;
    void paintFeatures(Canvas& canvas) const;

    const Description& m_d;
    std::string m_s;
    unsigned m_seed { 1 };
};

}
