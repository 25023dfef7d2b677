#pragma once

#include "CheckReport.h"
#include "DocumentModel.h"

#include <string>

namespace quillory {

class Document;

// Checks the environment document against what the game finds in it by kind and place:
// the start-up pictures, the exit-full-screen image, the cursor, the music tracks, the card
// designs, the twelve chapters, the card screen with its board, the five elements after the
// board and the card-game controls, the screen fader and the frames. Structures of game
// classes are read from the model (the loaded tree cannot hold them before their classes
// exist); the music player and the cursor, whose classes exist, from the loaded tree.
class EnvironmentCheck {
public:
    EnvironmentCheck(CheckReport& report, std::string document, const DocumentModel& model, Document& loaded);

    void run();

private:
    using Node = DocumentModel::Node;

    void checkPictures();
    void checkCursorAndMusic();
    void checkCardSets();
    void checkChapters();
    void checkCardScreen();
    void checkControls(Node* levelArea, Node* layout);
    void checkPanels(Node* levelArea);
    void checkFaderAndFrames();
    void checkMap();
    void checkHomecoming();
    void checkStageDialogs();
    // Child `index` of `parent` must answer `kind`; reports `what` otherwise.
    Node* requiredChild(Node* parent, size_t index, ElementKind kind, const std::string& what);
    // In EnvironmentEyeSpyCheck.cpp.
    void checkEyeSpyScreen();

    void problem(const Node* node, const std::string& text);
    // The first element of `kind`, or a problem naming `what` and null.
    Node* required(ElementKind kind, const std::string& what);

    CheckReport& m_report;
    std::string m_document;
    const DocumentModel& m_model;
    Document& m_loaded;
    Node* m_background { nullptr };
};

}
