#pragma once

namespace quillory {

// The three built-in pointer pictures, 32 rows each ("X" black, "." white, blank clear),
// and their hot spots as "x,y".
extern const char* const kArrowCursorRows[32];
extern const char* const kHandCursorRows[32];
extern const char* const kIBeamCursorRows[32];
constexpr const char* kArrowHotSpot = "0,0";
constexpr const char* kHandHotSpot = "6,0";
constexpr const char* kIBeamHotSpot = "6,14";

}
