#include "platform/Clipboard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace quillory {

namespace {

// How long a paste waits for the owner of the selection to hand over its text.
constexpr auto PasteTimeout = std::chrono::milliseconds(1000);
// The largest text accepted from another program, in bytes.
constexpr long LargestPaste = 64 * 1024;

// Xlib reports a failed request (a requestor window that vanished, say) through one
// process-wide handler whose default ends the program. Errors on the clipboard's own
// connection are dropped; every other connection keeps the handler it had.
Display* g_clipboardDisplay = nullptr;
XErrorHandler g_previousHandler = nullptr;

int clipboardErrorHandler(Display* display, XErrorEvent* error)
{
    if (display == g_clipboardDisplay)
        return 0;
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

}

// The CLIPBOARD selection over a connection of its own. SDL answers selection requests
// addressed to its windows from its own store, so the clipboard uses a second connection
// to the same display with an unmapped window, served by one thread that alone calls Xlib
// on it. The game's thread hands it requests under a mutex.
class Clipboard::DesktopLink {
public:
    static std::unique_ptr<DesktopLink> open(const char* displayName);
    ~DesktopLink();

    void setText(const std::string& text);
    std::string text();

private:
    DesktopLink(Display* display, Window window, int wakeRead, int wakeWrite);

    void run();
    void handle(const XEvent& event);
    void answer(const XSelectionRequestEvent& request);
    void receive(const XSelectionEvent& notice);
    void finishPaste(std::string text);
    void wake();

    Display* m_display;
    Window m_window;
    int m_wakeRead;
    int m_wakeWrite;
    Atom m_clipboard;
    Atom m_targets;
    Atom m_utf8;
    Atom m_textTarget;
    Atom m_incr;
    Atom m_pasteProperty;

    std::mutex m_mutex;
    std::condition_variable m_pasted;
    bool m_quit { false };
    bool m_claimWanted { false };
    bool m_owning { false };
    std::string m_owned;
    unsigned m_pasteWanted { 0 };
    unsigned m_pasteStarted { 0 };
    unsigned m_pasteDone { 0 };
    std::string m_pasteText;
    // Touched only by the thread: the target of the conversion under way.
    Atom m_pasteTarget { None };

    std::thread m_thread;
};

std::unique_ptr<Clipboard::DesktopLink> Clipboard::DesktopLink::open(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return nullptr;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        XCloseDisplay(display);
        return nullptr;
    }
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    g_clipboardDisplay = display;
    XErrorHandler previous = XSetErrorHandler(clipboardErrorHandler);
    if (previous != clipboardErrorHandler)
        g_previousHandler = previous;
    return std::unique_ptr<DesktopLink>(new DesktopLink(display, window, pipeEnds[0], pipeEnds[1]));
}

Clipboard::DesktopLink::DesktopLink(Display* display, Window window, int wakeRead, int wakeWrite)
    : m_display(display)
    , m_window(window)
    , m_wakeRead(wakeRead)
    , m_wakeWrite(wakeWrite)
    , m_clipboard(XInternAtom(display, "CLIPBOARD", False))
    , m_targets(XInternAtom(display, "TARGETS", False))
    , m_utf8(XInternAtom(display, "UTF8_STRING", False))
    , m_textTarget(XInternAtom(display, "TEXT", False))
    , m_incr(XInternAtom(display, "INCR", False))
    , m_pasteProperty(XInternAtom(display, "QUILLORY_PASTE", False))
{
    XFlush(m_display);
    m_thread = std::thread([this] { run(); });
}

Clipboard::DesktopLink::~DesktopLink()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    wake();
    m_thread.join();
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
    if (g_clipboardDisplay == m_display)
        g_clipboardDisplay = nullptr;
    close(m_wakeRead);
    close(m_wakeWrite);
}

void Clipboard::DesktopLink::setText(const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_owned = text;
        m_claimWanted = true;
    }
    wake();
}

std::string Clipboard::DesktopLink::text()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Copying made the game the owner (until another program copies): answer from the copy.
    if (m_owning || m_claimWanted)
        return m_owned;
    unsigned serial = ++m_pasteWanted;
    lock.unlock();
    wake();
    lock.lock();
    bool answered = m_pasted.wait_for(lock, PasteTimeout, [&] { return m_pasteDone == serial || m_quit; });
    if (!answered || m_pasteDone != serial)
        return {};
    return m_pasteText;
}

void Clipboard::DesktopLink::wake()
{
    char byte = 1;
    ssize_t written = write(m_wakeWrite, &byte, 1);
    (void)written;
}

void Clipboard::DesktopLink::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_quit)
                return;
            if (m_claimWanted) {
                m_claimWanted = false;
                XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
                m_owning = XGetSelectionOwner(m_display, m_clipboard) == m_window;
            }
            if (m_pasteWanted != m_pasteStarted) {
                m_pasteStarted = m_pasteWanted;
                m_pasteTarget = m_utf8;
                XDeleteProperty(m_display, m_window, m_pasteProperty);
                XConvertSelection(m_display, m_clipboard, m_utf8, m_pasteProperty, m_window, CurrentTime);
            }
        }
        XFlush(m_display);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event);
        }
        pollfd watched[2] = { { ConnectionNumber(m_display), POLLIN, 0 }, { m_wakeRead, POLLIN, 0 } };
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents & POLLIN) {
            char drain[64];
            ssize_t got = read(m_wakeRead, drain, sizeof drain);
            (void)got;
        }
    }
}

void Clipboard::DesktopLink::handle(const XEvent& event)
{
    switch (event.type) {
    case SelectionRequest:
        answer(event.xselectionrequest);
        break;
    case SelectionNotify:
        receive(event.xselection);
        break;
    case SelectionClear:
        if (event.xselectionclear.selection == m_clipboard) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_owning = false;
        }
        break;
    default:
        break;
    }
}

void Clipboard::DesktopLink::answer(const XSelectionRequestEvent& request)
{
    XSelectionEvent reply {};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    // Obsolete requestors name no property; the target then serves as one.
    Atom property = request.property == None ? request.target : request.property;

    std::string owned;
    bool owning;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        owning = m_owning && request.selection == m_clipboard;
        owned = m_owned;
    }
    if (owning && request.target == m_targets) {
        Atom offered[] = { m_targets, m_utf8, XA_STRING, m_textTarget };
        XChangeProperty(m_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<unsigned char*>(offered), 4);
        reply.property = property;
    } else if (owning && (request.target == m_utf8 || request.target == XA_STRING || request.target == m_textTarget)) {
        Atom type = request.target == m_textTarget ? XA_STRING : request.target;
        XChangeProperty(m_display, request.requestor, property, type, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(owned.data()), static_cast<int>(owned.size()));
        reply.property = property;
    }
    XSendEvent(m_display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
}

void Clipboard::DesktopLink::receive(const XSelectionEvent& notice)
{
    if (notice.requestor != m_window || notice.selection != m_clipboard)
        return;
    if (notice.property == None) {
        // Owners that know only the old text type refuse UTF8_STRING; ask once more.
        if (m_pasteTarget == m_utf8) {
            m_pasteTarget = XA_STRING;
            XConvertSelection(m_display, m_clipboard, XA_STRING, m_pasteProperty, m_window, CurrentTime);
            return;
        }
        finishPaste({});
        return;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(m_display, m_window, m_pasteProperty, 0, LargestPaste / 4, True,
            AnyPropertyType, &type, &format, &count, &remaining, &data) == Success) {
        // Incremental transfers (INCR), which owners use only for very large texts, are not
        // read: the pasted text is a player's name, which never needs one.
        if (data && type != m_incr && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
    }
    finishPaste(std::move(text));
}

void Clipboard::DesktopLink::finishPaste(std::string text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pasteText = std::move(text);
        m_pasteDone = m_pasteStarted;
    }
    m_pasted.notify_all();
}

Clipboard::Clipboard(ClipboardBackend backend)
    : m_backend(backend)
{
}

Clipboard::~Clipboard() = default;

Clipboard& Clipboard::shared()
{
    static Clipboard clipboard;
    return clipboard;
}

void Clipboard::connectOnce()
{
    if (m_triedDesktop || m_backend != ClipboardBackend::Automatic)
        return;
    // The window system is known only once the game's window exists; until then the copy
    // inside the process serves.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetVideoSurface())
        return;
    m_triedDesktop = true;
    SDL_SysWMinfo info;
    std::memset(&info, 0, sizeof info);
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    m_desktop = DesktopLink::open(DisplayString(info.info.x11.display));
}

void Clipboard::setText(const std::string& text)
{
    connectOnce();
    if (m_desktop)
        m_desktop->setText(text);
    else
        m_local = text;
}

std::string Clipboard::text()
{
    connectOnce();
    return m_desktop ? m_desktop->text() : m_local;
}

}
