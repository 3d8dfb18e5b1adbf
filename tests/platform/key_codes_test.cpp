// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/key_codes.h"

namespace quarrion {
namespace {

// One key press as the X11 and Wayland platforms deliver it: Qt's key, the
// modifiers, the xkb key code (evdev code + 8) and the keysym of what the
// key types with those modifiers. Key code and keysym 0: a synthesized event.
struct Press {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 keysym;
    int expected;
};

// Builds the event with the scan code and keysym in the native fields and no native modifiers, so
// VirtualKeyFromEvent sees what a real X11 or Wayland press carries; zero in both native fields
// makes it a synthesized event.
int CodeOf(const Press& p) {
    const QKeyEvent event(QEvent::KeyPress, p.qtKey, p.modifiers, p.scanCode, p.keysym, 0);
    return VirtualKeyFromEvent(event);
}

// Short names keep each table row below on one line.
constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Pad = Qt::KeypadModifier;

// The digit row goes by position: scan code 10 gives 49 whether it types 1, ! or the French &.
// Latin letters go by the letter: a at scan 24 on a French layout still gives 65, and German z at
// scan 29 gives 90. Letters of other scripts fall back to the position, so the Russian letter on
// scan 38 gives 65 like a, with or without Shift.
TEST(VirtualKeyFromEvent, GoesByTheKeyPressedNotTheCharacterTyped) {
    // Keypad keys get codes apart from the main keys, and a different one with Num Lock off: pad 1
    // gives 97, but 35 when it sends End.
    const Press cases[] = {
        {"1", Qt::Key_1, None, 10, 0x31, 49},
        {"Shift+1 types !", Qt::Key_Exclam, Shift, 10, 0x21, 49},
        {"Shift+8 types *", Qt::Key_Asterisk, Shift, 17, 0x2a, 56},
        {"Shift+0 types )", Qt::Key_ParenRight, Shift, 19, 0x29, 48},
        {"French 1 key types &", Qt::Key_Ampersand, None, 10, 0x26, 49},
        {"French 2 key types an accented e", Qt::Key_Eacute, None, 11, 0xe9, 50},
        {"a", Qt::Key_A, None, 38, 0x61, 65},
        {"Shift+a", Qt::Key_A, Shift, 38, 0x41, 65},
        {"Caps Lock a", Qt::Key_A, None, 38, 0x41, 65},
        {"French a sits where US has q", Qt::Key_A, None, 24, 0x61, 65},
        {"French m sits where US has ;", Qt::Key_M, None, 47, 0x6d, 77},
        {"German z sits where US has y", Qt::Key_Z, None, 29, 0x7a, 90},
        {"Russian ef on the A key", 0x0424, None, 38, 0x6c6, 65},
        {"Russian EF with Shift", 0x0424, Shift, 38, 0x6e6, 65},
        {"Greek omega on the V key", 0x03A9, None, 55, 0x7f9, 86},
        {"Tab", Qt::Key_Tab, None, 23, 0xff09, Vk::Tab},
        {"Shift+Tab", Qt::Key_Backtab, Shift, 23, 0xfe20, Vk::Tab},
        {"Space", Qt::Key_Space, None, 65, 0x20, Vk::Space},
        {"Enter", Qt::Key_Return, None, 36, 0xff0d, Vk::Enter},
        {"Left", Qt::Key_Left, None, 113, 0xff51, Vk::Left},
        {"F9", Qt::Key_F9, None, 75, 0xffc6, Vk::F9},
        {"Shift+F12", Qt::Key_F12, Shift, 96, 0xffc9, Vk::F12},
        {"Shift", Qt::Key_Shift, Shift, 50, 0xffe1, Vk::Shift},
        {"pad 1", Qt::Key_1, Pad, 87, 0xffb1, 97},
        {"pad 1 with Num Lock off", Qt::Key_End, Pad, 87, 0xff9c, 35},
        {"pad 5 with Num Lock off", Qt::Key_Clear, Pad, 84, 0xff9d, 12},
        {"pad *", Qt::Key_Asterisk, Pad, 63, 0xffaa, 106},
        {"pad Enter", Qt::Key_Enter, Pad, 104, 0xff8d, Vk::Enter},
    };
    // Streaming p.what names the failing row, since one test checks every case.
    for (const Press& p : cases) EXPECT_EQ(CodeOf(p), p.expected) << p.what;
}

// Punctuation, dead keys, Num Lock and Menu give Vk::Unknown wherever the layout puts them, so the
// caller still learns that some key was pressed.
TEST(VirtualKeyFromEvent, KeysWithoutACodeOfTheirOwnStillGiveOne) {
    const Press cases[] = {
        {",", Qt::Key_Comma, None, 59, 0x2c, Vk::Unknown},
        {"Shift+, types <", Qt::Key_Less, Shift, 59, 0x3c, Vk::Unknown},
        {"French , sits where US has m", Qt::Key_Comma, None, 58, 0x2c, Vk::Unknown},
        {"German o umlaut sits where US has ;", Qt::Key_Odiaeresis, None, 47, 0xf6, Vk::Unknown},
        {"Num Lock", Qt::Key_NumLock, None, 77, 0xff7f, Vk::Unknown},
        {"Menu", Qt::Key_Menu, None, 135, 0xff67, Vk::Unknown},
        {"F1 has a code", Qt::Key_F1, None, 67, 0xffbe, Vk::F1},
        {"a dead key", Qt::Key_Dead_Circumflex, None, 34, 0xfe52, Vk::Unknown},
        {"nothing known at all", Qt::Key_unknown, None, 0, 0, Vk::Unknown},
    };
    // F1 stands among these to show that a key with a code of its own still gets it.
    for (const Press& p : cases) EXPECT_EQ(CodeOf(p), p.expected) << p.what;
    // It matches nothing that can be bound, and never means "no key".
    EXPECT_NE(Vk::Unknown, Vk::None);
    // Being above MaxKeyCode keeps Unknown out of the range any binding can hold, and an empty
    // name keeps it out of menus.
    EXPECT_GT(Vk::Unknown, MaxKeyCode);
    EXPECT_TRUE(KeyName(Vk::Unknown).isEmpty());
}

// With both native fields zero only Qt's key is left. Letters and digits map as on a real press,
// KeypadModifier picks the keypad code (pad 5 gives 101), and Backtab gives Tab. ! gives Unknown
// because without a scan code nothing tells which digit key typed it.
TEST(VirtualKeyFromEvent, SynthesizedEventsGoByTheirKey) {
    // QTest and other synthesized events carry no native codes.
    const Press cases[] = {
        {"Q", Qt::Key_Q, None, 0, 0, 81},
        {"Shift+A", Qt::Key_A, Shift, 0, 0, 65},
        {"7", Qt::Key_7, None, 0, 0, 55},
        {"pad 5", Qt::Key_5, Pad, 0, 0, 101},
        {"pad .", Qt::Key_Period, Pad, 0, 0, 110},
        {"Shift+Tab", Qt::Key_Backtab, Shift, 0, 0, Vk::Tab},
        {"!", Qt::Key_Exclam, Shift, 0, 0, Vk::Unknown},
        {"Menu", Qt::Key_Menu, None, 0, 0, Vk::Unknown},
    };
    for (const Press& p : cases) EXPECT_EQ(CodeOf(p), p.expected) << p.what;
}

}  // namespace
}  // namespace quarrion
