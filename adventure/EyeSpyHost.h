#pragma once

namespace quillory {

// What the eye spy area asks of the Application that runs the eye spy screen. Both steps
// do nothing by default, so an area without a host (or with a host that wants neither)
// plays on and simply leaves them out.
class EyeSpyHost {
public:
    virtual ~EyeSpyHost() = default;

    // Thirty seconds went by without a press in the picture: the idle notice.
    virtual void onEyeSpyIdle() { }
    // The scene is finished and every effect has ended: command 151 shows the
    // stage-complete dialog.
    virtual void executeFaderCommand(int command) { (void)command; }
};

}
