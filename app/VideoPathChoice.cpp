/*
 * Picks the video path; without hardwareOff, any request but 2 gives Accelerated.
 */
#include "app/VideoPathChoice.h"

namespace quillory {

VideoPath chooseVideoPath(bool hardwareOff, int32_t pendingVideoDriver)
{
    if (hardwareOff)
        return VideoPath::Plain;
    return pendingVideoDriver == 2 ? VideoPath::Plain : VideoPath::Accelerated;
}

}
