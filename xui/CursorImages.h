#pragma once

namespace quillory {

// The three built-in pointer pictures, 32 rows each ("X" black, "." white, blank clear),
// and their hot spots as "x,y".
extern const char* const ArrowCursorRows[32];
extern const char* const HandCursorRows[32];
extern const char* const IBeamCursorRows[32];
constexpr const char* ArrowHotSpot = "0,0";
constexpr const char* HandHotSpot = "6,0";
constexpr const char* IBeamHotSpot = "6,14";

}
