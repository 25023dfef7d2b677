#pragma once

#include "xui/Dialog.h"

namespace quillory {

class ApplicationLink;
class AttributeContext;

// What the game's dialogs share: the element the dialog covers ("underlay") and its
// content ("overlay"), both written before the dialog in the document, and the
// Application that refreshes the buttons' hover when a panel appears or goes.
class GameDialog : public Dialog {
public:
    Widget* content() override { return m_content; }
    Widget* underlying() override { return m_underlying; }
    virtual void setContent(Widget* content) { m_content = content; }
    // The Application may hand the dialog another element to cover at run time.
    void setUnderlying(Widget* underlying) { m_underlying = underlying; }
    void setApplication(ApplicationLink* application) { m_application = application; }

    // Reads "underlay" and "overlay"; the dialogs' attribute sets start with it.
    static void applyDialogAttributes(AttributeContext& attributes);

protected:
    explicit GameDialog(ElementKind kind);

    // Freezes the underlying element, shows the content and sets its buttons' hover.
    void showOverUnderlying();
    // Shows the underlying element again and hides the content.
    void restoreUnderlying();
    void refreshHover(Widget* container);

private:
    Widget* m_underlying { nullptr };
    Widget* m_content { nullptr };
    ApplicationLink* m_application { nullptr };
};

}
