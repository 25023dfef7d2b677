#pragma once

#include <string>

namespace quillory {

// The folder that holds the running program (from /proc/self/exe), with a trailing "/";
// "./" when it cannot be found.
std::string programFolder();

// Where the data pack is looked for when no --data option is given: "Resources.dll" in the
// program's folder when it exists, else in "../share/quillory/" from the program's folder
// (an installed tree, wherever it was moved), else the configured data folder's.
std::string defaultDataPackPath();

}
