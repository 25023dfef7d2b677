/*
 * Shows a dialog over the one beneath it and gives access to one label inside its content. Setting
 * the content picks the label, and the text and font setters then act on it. A text or font that
 * arrives before a label is known is dropped, not kept for later.
 */
#include "adventure/CollectedClueDialog.h"

#include "platform/Font.h"
#include "xui/AttributeContext.h"
#include "xui/Label.h"

namespace quillory {

namespace {

    void applyCollectedClueDialogAttributes(AttributeContext& a)
    {
        GameDialog::applyDialogAttributes(a);
        static_cast<CollectedClueDialog&>(a.element).setFont(a.reference<Font>("font"));
    }

}

const ElementClass CollectedClueDialog::elementClass { "kx", "collectedcluedialog", CollectedClueDialog::Kind,
    createElement<CollectedClueDialog>, applyCollectedClueDialogAttributes };

CollectedClueDialog::CollectedClueDialog()
    : GameDialog(Kind)
{
}

bool CollectedClueDialog::isKindOf(ElementKind kind) const
{
    return kind == Kind || GameDialog::isKindOf(kind);
}

void CollectedClueDialog::onShow(int)
{
    showOverUnderlying();
}

void CollectedClueDialog::onHide(int)
{
    restoreUnderlying();
}

void CollectedClueDialog::setContent(Widget* content)
{
    GameDialog::setContent(content);
    // Cleared before the search, so content without a label cannot leave a pointer to the previous
    // content's label.
    m_label = nullptr;
    auto* container = kindCast<Container>(content);
    if (!container)
        return;
    for (Widget* child : container->children()) {
        if (auto* label = kindCast<Label>(child))
            m_label = label;
    }
}

void CollectedClueDialog::setLabelText(const std::string& text)
{
    if (m_label)
        m_label->setCaption(text);
}

void CollectedClueDialog::setFont(Font* font)
{
    // A font without a label has nothing to dress, and no font leaves the label's own.
    if (m_label && font)
        m_label->setFont(font);
}

}
