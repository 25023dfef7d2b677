#pragma once

#include "platform/VideoScreen.h"

#include <cstdint>

namespace quillory {

// The video path of this run: "-hwoff" (`hardwareOff`) forces the plain path whatever the
// options ask; otherwise the options' request (1 accelerated, 2 plain, 0 nothing asked)
// decides, and without a request the accelerated path stays.
VideoPath chooseVideoPath(bool hardwareOff, int32_t pendingVideoDriver);

}
