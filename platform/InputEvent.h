#pragma once

#include <cstdint>

namespace quillory {

// What kind of input an InputEvent carries.
enum InputKind : int32_t {
    InputNone = 0,
    InputKeyDown = 1,
    InputKeyUp = 2,
    InputPointerMotion = 3,
    InputPointerDown = 4,
    InputPointerUp = 5,
    InputJoystickAxis = 6,
    InputJoystickButtonDown = 7,
    InputJoystickButtonUp = 8,
};

// The record into which every input event of the window system is translated. Only the
// fields that belong to the kind are meaningful; the record is a plain value.
struct InputEvent {
    int32_t kind { InputNone };
    uint8_t device { 0 };
    // Key events: pressed state; pointer motion: mask of buttons held; pointer buttons:
    // button number (1 is the left button); joystick: axis or button index.
    uint8_t code { 0 };
    int32_t keySymbol { 0 };
    int32_t keyModifiers { 0 };
    // The character of a key event when it is below 0x80, otherwise 0.
    uint8_t character { 0 };
    uint16_t x { 0 };
    uint16_t y { 0 };
    int16_t dx { 0 };
    int16_t dy { 0 };
    uint8_t buttonState { 0 };
    int16_t axisValue { 0 };
};

// A pointer event at (x, y): `code` is the button of a press or release, the mask of the
// buttons held for a motion.
inline InputEvent pointerInput(int32_t kind, int32_t x, int32_t y, uint8_t code)
{
    InputEvent event;
    event.kind = kind;
    event.x = static_cast<uint16_t>(x);
    event.y = static_cast<uint16_t>(y);
    event.code = code;
    return event;
}

}
