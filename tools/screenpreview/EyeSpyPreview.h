#pragma once

#include <memory>

namespace quillory {

class Document;

// Dresses the environment document's eye spy screen with scene `scene` (1 to 3) at the
// start of its first visit; with `found`, the first listed object has just been clicked
// and the found effect plays over it. Keeps the scene document loaded in `scene` until the
// picture is drawn. False when the screen or the scene is missing.
bool dressEyeSpyScreen(Document& environment, int sceneNumber, bool found, std::unique_ptr<Document>& scene);

}
