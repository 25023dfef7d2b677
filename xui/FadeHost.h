#pragma once

namespace quillory {

// What a finished fade calls, with the pointer given when the fade was asked for.
using TransitionCallback = void (*)(void* argument);

// What the screen fader asks of the Application: the whole-screen fades, and the command
// to run once its fade has ended.
class FadeHost {
public:
    virtual ~FadeHost() = default;

    // From the plain screen to black (0 to 1) and back (1 to 0). A request while another
    // fade runs is ignored, and its callback never comes.
    virtual void fadeScreenOut(TransitionCallback callback, void* argument) = 0;
    virtual void fadeScreenIn(TransitionCallback callback, void* argument) = 0;
    // One of the numbered fader commands; unknown numbers do nothing.
    virtual void executeFaderCommand(int command) = 0;
};

}
