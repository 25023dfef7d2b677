#include "xui/ResourceClasses.h"

#include "platform/Font.h"
#include "platform/Surface.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyTextureAttributes(AttributeContext& a)
    {
        std::string uri = a.text("uri");
        if (uri.empty())
            return;
        // Pictures are decoded when first used rather than while the document loads, so
        // that start-up decodes only what the first screens show (the card designs not
        // chosen, the screens not yet shown cost nothing). defer="false" decodes at once.
        if (a.has("defer") && !a.boolean("defer"))
            static_cast<Surface&>(a.element).loadImage(uri);
        else
            static_cast<Surface&>(a.element).loadImageWhenUsed(uri);
    }

    void applyFontAttributes(AttributeContext& a)
    {
        auto& font = static_cast<Font&>(a.element);
        // Setting the texture rescans it: baseline 0, space width half the height.
        font.setTexture(a.texture("tex"));
        font.setBaselineOffset(a.coordinate("baseline"));
        font.setSpacing(a.number("spacing", 1.0f));
        if (a.has("spacewidth"))
            font.setSpaceWidth(a.coordinate("spacewidth"));
        a.state.font = &font;
    }

}

const ElementClass TextureClass { "", "texture", Surface::Kind, createElement<Surface>, applyTextureAttributes };
const ElementClass FontClass { "", "font", Font::Kind, createElement<Font>, applyFontAttributes };

}
