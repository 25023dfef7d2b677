#pragma once

namespace quillory {

// Keeps SIGTERM and SIGINT prompt while the game is busy between frames. Normally the
// video library turns either signal into a quit request that the event loop handles at
// the next frame (saving the profile on the way). While a long piece of work runs, such as
// loading a document, no frame comes for a while; a signal then ends the process at once.
// Nothing is lost by that: the work reads, and every file the game writes is replaced
// atomically, so a file is always either old or new.
class SignalExit {
public:
    // Installs the handlers, keeping the ones that were there to pass signals on to
    // outside busy stretches. Call after the video library has set up its own.
    static void install();
    // Whether a handler of this class is installed.
    static bool isInstalled();

    // A busy stretch, for as long as the object lives; stretches may nest.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };
};

}
