#pragma once

#include <string>

namespace quillory {

// True for a web link the browser may be asked to open: it begins with "http://" or
// "https://", has something after that, and holds no blanks or control characters.
bool isOpenableLink(const std::string& link);

// Asks the desktop's browser to open the link (xdg-open, started without a shell). False
// when the link is not openable or the opener could not be started.
bool openLinkInBrowser(const std::string& link);

}
