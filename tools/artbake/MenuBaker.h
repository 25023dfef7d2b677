#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

class Canvas;

// The pictures of the main menu and the dialogs from data/art/menus.txt: the buttons and
// panels of its "button.*" and "panel.*" sections (the card screen's bakers draw them in
// the same look), the main menu's scene of the road home ("menu_back.jpg"), its three
// clouds, the glow behind a hovered menu button, the check box, slider and list pictures
// of the options and player dialogs, and the help pages' pictures ("help_*.png").
class MenuBaker {
public:
    MenuBaker(const Description& menus, FontLibrary& fonts, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool write(const Canvas& canvas, const std::string& name, std::string& fragment);
    bool bakeScene(std::string& fragment);
    bool bakeClouds(std::string& fragment);
    bool bakeControls(std::string& fragment);
    bool bakeHelpPictures(std::string& fragment);

    const Description& m_menus;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
