#pragma once

namespace quillory {

// When QUILLORY_TRACE_STARTUP=1 is set, prints one line on the standard error stream with
// the wall-clock time at which the first picture reached the display, so that start-up
// can be measured from outside. Later calls print nothing.
void traceFirstPicture();

}
