#pragma once

namespace quillory {

class AttributeContext;

// Wires the panels to their buttons while a document is read: the game factory remembers
// the last menu, pause and instructions button, and a "kx:container" read after one of
// them becomes that button's overlay when its id is "menudlg" (menu button),
// "pauseoverlay" or "eyespypauseoverlay" (pause button) or "mainoverlaydlg"
// (instructions button). Other ids, and ids without such a button before them, wire nothing.
void rememberPanelButton(AttributeContext& attributes);
void wirePanelById(AttributeContext& attributes);

}
