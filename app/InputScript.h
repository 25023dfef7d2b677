#pragma once

#include "platform/ShellEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// A script of input events by frame number, played into the game for automated runs. One
// event a line: the frame number, a word, the word's fields:
//   12 down 1 400 300     pointer button 1 pressed at (400, 300)
//   13 up 1 400 300       ...and released
//   5 move 100 200        pointer moved to (100, 200)
//   20 key 32 ' '         key 32 pressed and released; character and modifiers optional
//   21 keydown 13 0 256   key down alone (keyup likewise)
//   25 focus out          the window lost the focus ("focus in" gains it)
//   30 quit               the window was closed
// Blank lines are skipped, and '#' starts a comment that runs to the end of the line.
class InputScript {
public:
    struct Problem {
        int line { 0 };
        std::string message;
    };

    // Reads the whole script; every bad line is listed in `problems` and skipped.
    static InputScript parse(std::string_view text, std::vector<Problem>& problems);

    // The events of every frame up to `frame` not yet taken, in script order.
    std::vector<ShellEvent> takeUpTo(long frame);

    bool isFinished() const { return m_next == m_entries.size(); }
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        long frame { 0 };
        ShellEvent event;
    };

    std::vector<Entry> m_entries;
    size_t m_next { 0 };
};

}
