#pragma once

#include "CheckReport.h"
#include "DocumentModel.h"

#include <string>

namespace quillory {

class Document;

// Checks one eye spy scene document ("ispyN.kxl") as the eye spy screen plays it: the
// objects element with the scene container and picture at child 0 of each, the found
// effect with frames to play, at least 24 sets whose objects are eye spy images with
// alpha inside the picture, no two objects overlapping beyond a small margin (any two sets
// may share a page), each object at least half visible, and every page of six fitting the
// list row.
class SceneCheck {
public:
    SceneCheck(CheckReport& report, std::string document, const DocumentModel& model, Document& loaded);

    void run();

    // How far two objects may overlap, in pixels either way, and the least share of an
    // object's drawn pixels that must stay visible.
    static constexpr int OverlapMargin = 2;
    static constexpr double LeastVisibleShare = 0.5;
    static constexpr int LeastSets = 24;

private:
    void problem(int line, const std::string& text);
    int lineOf(const std::string& id) const;

    CheckReport& m_report;
    std::string m_document;
    const DocumentModel& m_model;
    Document& m_loaded;
};

}
