#pragma once

#include "platform/AlphaFade.h"
#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <string>

namespace quillory {

class Font;

// Where a label's text stands inside its rectangle.
enum class TextAlign : int { Left = 0, Centre = 1, Right = 2 };
enum class TextVAlign : int { Top = 0, Middle = 1, Bottom = 2 };

// One line of text that can fade in and out.
class Label : public Widget {
public:
    static constexpr ElementKind Kind = 9;
    static const ElementClass elementClass;

    Label();
    bool isKindOf(ElementKind kind) const override;

    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;

    void setCaption(const std::string& caption);
    const std::string& caption() const { return m_caption; }
    void setFont(Font* font);
    Font* font() const { return m_font; }
    // 0 left, 1 centre, 2 right.
    void setHorizontalAlignment(int alignment);
    int horizontalAlignment() const { return m_horizontalAlignment; }
    // 0 top, 1 middle, 2 bottom.
    void setVerticalAlignment(int alignment);
    int verticalAlignment() const { return m_verticalAlignment; }

    // The text's opacity, 0 to 1.
    void setAlpha(float alpha);
    float alpha() const { return m_fade.value(); }
    // Moves the alpha linearly to `target` over `seconds` in the update pass.
    void fadeTo(float target, float seconds);
    bool fadeFinished() const { return m_fadeFinished; }

    // The point the text is anchored at and the painter's vertical alignment for it.
    struct Anchor {
        int x;
        int y;
        int painterVerticalAlignment;
    };
    Anchor anchor() const;

protected:
    explicit Label(ElementKind kind);

private:
    std::string m_caption;
    Font* m_font { nullptr };
    int m_horizontalAlignment { 0 };
    int m_verticalAlignment { 0 };
    AlphaFade m_fade { AlphaFade::Pace::Linear };
    bool m_fadeFinished { true };
};

}
