#pragma once

#include <memory>
#include <string>

namespace quillory {

// Where a clipboard keeps its text.
enum class ClipboardBackend {
    // The desktop's CLIPBOARD selection while the game's window runs on X11, otherwise a
    // copy kept inside the process.
    Automatic,
    // Always the copy inside the process (tests, headless runs).
    ProcessLocal,
};

// The text clipboard of edit boxes. Text is plain bytes. Under X11 copying makes the game
// the owner of the CLIPBOARD selection and pasting asks its current owner, so names can be
// exchanged with other programs on the desktop.
class Clipboard {
public:
    explicit Clipboard(ClipboardBackend backend = ClipboardBackend::Automatic);
    ~Clipboard();

    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    void setText(const std::string& text);
    // The clipboard's text; empty when there is none or its owner does not answer in time.
    std::string text();
    // True once the desktop's selection is in use.
    bool usesDesktop() const { return m_desktop != nullptr; }

    // The clipboard of the whole game.
    static Clipboard& shared();

private:
    class DesktopLink;

    void connectOnce();

    ClipboardBackend m_backend;
    bool m_triedDesktop { false };
    std::string m_local;
    std::unique_ptr<DesktopLink> m_desktop;
};

}
