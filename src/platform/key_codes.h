// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game's key codes: the desktop's virtual-key numbers (letters 65-90,
// digits 48-57, arrows 37-40, F1-F12 112-123, number pad 96-111, ...).
// They are what the key bindings and the settings store hold.
#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace quarrion {

namespace Vk {
constexpr int None = 0, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int F1 = 112, F2 = 113, F3 = 114, F7 = 118, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
constexpr int Numpad0 = 96, NumpadDivide = 111;
// A key the game has no code of its own for (punctuation, Num Lock, Menu,
// a symbol typed with Shift, ...). It still reaches the game, which treats
// it as any other key that is neither a letter nor Space; it is outside the
// range of codes that can be bound, so it matches no binding and no cheat.
constexpr int Unknown = 255;
}  // namespace Vk

// Every key that can be bound has a code from 0 to MaxKeyCode.
constexpr int MaxKeyCode = 111;

// The code of the key pressed, whatever it types: a digit key held with
// Shift is still its digit, and a letter key is its letter on any layout.
// Under X11 and Wayland the event's native scan code (the xkb key code) and
// native virtual key (the keysym) tell the key apart where Qt's key() only
// reports the symbol typed; events without them (synthesized ones) go by
// key() alone. Never 0: a key the game has no code for gives Vk::Unknown.
int VirtualKeyFromEvent(const QKeyEvent& event);

// The code of a Qt key (the keypad modifier tells the number pad apart),
// or 0 for a key the game has no code for.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The name a key is shown and bound by; empty for a key that cannot be bound.
QString KeyName(int keyCode);

// "Move Left", "Move Right", "Rotate Left", "Rotate Right", "Quick Drop",
// "Drop To Floor"; empty for any other number.
QString ControlName(int control);

// The same names as the player reads them, in the player's language.
QString KeyCaption(int keyCode);
QString ControlCaption(int control);

}  // namespace quarrion
