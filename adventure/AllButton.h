#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The dialogs' general button: every page, close and option button. Its "command"
// attribute is the numbered command it sends when clicked.
class AllButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 103;
    static const ElementClass elementClass;

    AllButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;

    void setCommand(int command) { m_command = command; }
    int command() const { return m_command; }

private:
    int m_command { 0 };
};

}
