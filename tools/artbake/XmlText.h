#pragma once

#include <string>

namespace quillory {

// `text` with &, <, > and " written as entities, for attribute values.
std::string xmlEscaped(const std::string& text);

}
