// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/key_codes.h"

#include <QChar>
#include <QCoreApplication>
#include <QKeyEvent>
#include <array>

namespace quarrion {

namespace {

// xkb key codes (the Linux input codes plus 8) of the keys that carry the
// digits and the letters on a US keyboard. The positions are the same on
// every layout, whatever the keys type there.
constexpr quint32 DigitRowFirst = 10;  // 1 2 3 4 5 6 7 8 9 0
// Each pair is the xkb code of a row's first key and that row's letters from left to right, so a
// row of n letters covers codes first to first+n-1; for example, ASDFGHJKL covers 38 to 46.
constexpr std::array<std::pair<quint32, const char*>, 3> LetterRows{{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

// Codes 10 to 19 give indices 0 to 9. The last key of the row is 0, so 19 gives '0' and 12 gives
// '1'+2 = '3'. Any other code gives 0, which callers read as no match.
int DigitRowKey(quint32 scanCode) {
    if (scanCode < DigitRowFirst || scanCode >= DigitRowFirst + 10) return 0;
    const int index = static_cast<int>(scanCode - DigitRowFirst);
    return index == 9 ? '0' : '1' + index;
}

// The first row whose range holds the code wins. For example, 40 lies in the row starting at 38
// and gives letters[2] = 'D'. The ranges end before 34, 47 and 59, so those codes give 0.
int LetterPositionKey(quint32 scanCode) {
    for (const auto& [first, letters] : LetterRows) {
        const auto count = static_cast<quint32>(std::char_traits<char>::length(letters));
        if (scanCode >= first && scanCode < first + count) return letters[scanCode - first];
    }
    return 0;
}

// A keysym of a Latin letter, either case, as its code.
int LatinLetterKeysym(quint32 keysym) {
    // Lower case is folded to upper ('q' gives 'Q'), so the result is in the same A-Z range as
    // Qt::Key_A to Key_Z and the virtual codes 65 to 90.
    if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
    if (keysym >= 'A' && keysym <= 'Z') return static_cast<int>(keysym);
    return 0;
}

// A letter of another script (Cyrillic, Greek, ...) or an accented one, as
// Qt reports it in key().
bool OtherLetter(int qtKey) {
    // The range starts above 0x7F because ASCII letters are caught earlier, and it ends at 0xFFFF
    // so that the value fits in one char16_t.
    return qtKey > 0x7F && qtKey <= 0xFFFF && QChar(static_cast<char16_t>(qtKey)).isLetter();
}

}  // namespace

// The order of the checks matters. The digit row is matched by its physical key first. Then the
// letter is taken from the keysym, then from Qt's key(). The position fallback is used only when
// Qt reports a letter of another script. Keypad events skip all of these checks, so pad digits
// stay in 96-105. A synthesized event with scan code 0 and keysym 0 fails every check and goes by
// key() alone.
int VirtualKeyFromEvent(const QKeyEvent& event) {
    const int qtKey = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const quint32 scanCode = event.nativeScanCode();
    if (!modifiers.testFlag(Qt::KeypadModifier)) {
        // The digit row gives its digits with Shift held, and on layouts
        // that type symbols there unshifted.
        if (const int digit = DigitRowKey(scanCode)) return digit;
        // Where a layout types a Latin letter, that letter wins over the key's place, so a layout
        // that moves the letters keeps its own letters.
        if (const int letter = LatinLetterKeysym(event.nativeVirtualKey())) return letter;
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
        // A layout without Latin letters: the letter keys go by position.
        if (OtherLetter(qtKey)) {
            if (const int letter = LetterPositionKey(scanCode)) return letter;
        }
    }
    // VirtualKeyFromQt gives 0 for a key it does not know. That 0 becomes Vk::Unknown (255), so
    // this function never returns 0.
    const int code = VirtualKeyFromQt(qtKey, modifiers);
    return code != Vk::None ? code : Vk::Unknown;
}

// On the keypad, digits map to 96 plus the digit, so Key_7 gives 103. Comma joins Period as 110.
// Any other keypad key falls through to the general mapping below.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;  // with Num Lock off the pad sends the navigation keys below
        }
    }
    // Qt's letter, digit and F-key codes are each contiguous, so Key_C gives 67, Key_5 gives 53
    // and Key_F3 gives 114.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return Vk::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return Vk::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Vk::Enter;
    case Qt::Key_Shift: return Vk::Shift;
    case Qt::Key_Control: return Vk::Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Vk::Escape;
    case Qt::Key_Space: return Vk::Space;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return Vk::Left;
    case Qt::Key_Up: return Vk::Up;
    case Qt::Key_Right: return Vk::Right;
    case Qt::Key_Down: return Vk::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Clear: return 12;  // keypad 5 with Num Lock off
    default: return 0;
    }
}

// Each case returns the English source text. The QT_TRANSLATE_NOOP marks let the text be collected
// for translation, and KeyCaption later looks up this same text in the "KeyNames" context.
QString KeyName(int keyCode) {
    switch (keyCode) {
    case 0: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "(None)"));
    case 8: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Backspace"));
    case 9: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Tab"));
    case 13: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Enter"));
    case 16: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Shift"));
    case 17: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Control"));
    case 32: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Spacebar"));
    case 33: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Page Up"));
    case 34: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Page Down"));
    case 35: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "End"));
    case 36: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Home"));
    case 37: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Left Arrow"));
    case 38: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Up Arrow"));
    case 39: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Right Arrow"));
    case 40: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Down Arrow"));
    case 45: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Insert"));
    case 46: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Delete"));
    case 106: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Numpad *"));
    case 107: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Numpad +"));
    case 109: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Numpad -"));
    case 110: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Numpad ."));
    case 111: return QStringLiteral(QT_TRANSLATE_NOOP("KeyNames", "Numpad /"));
    default: break;
    }
    // Digits and letters are named by their own character, so 65 gives "A". Codes 96 to 105 give
    // "Numpad 0" to "Numpad 9".
    if ((keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90)) return QString(QChar(keyCode));
    if (keyCode >= 96 && keyCode <= 105) return QStringLiteral("Numpad ") + QChar('0' + keyCode - 96);
    // Codes not listed above, such as the F-keys, Escape (27) and Vk::Unknown (255), get an empty
    // name.
    return {};
}

// A control's number is its index in this array, from 0 for Move Left to 6 for Hold. Any other
// number gives an empty name.
QString ControlName(int control) {
    static const std::array<const char*, 7> names{
        QT_TRANSLATE_NOOP("Controls", "Move Left"),   QT_TRANSLATE_NOOP("Controls", "Move Right"),
        QT_TRANSLATE_NOOP("Controls", "Rotate Left"), QT_TRANSLATE_NOOP("Controls", "Rotate Right"),
        QT_TRANSLATE_NOOP("Controls", "Quick Drop"),  QT_TRANSLATE_NOOP("Controls", "Drop To Floor"),
        QT_TRANSLATE_NOOP("Controls", "Hold")};
    if (control < 0 || control >= static_cast<int>(names.size())) return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(control)]);
}

QString KeyCaption(int keyCode) {
    const QString name = KeyName(keyCode);
    // Numpad digits use a "%1" pattern, so each translation places the digit itself instead of
    // needing ten separate entries.
    if (keyCode >= 96 && keyCode <= 105) {
        return QCoreApplication::translate("KeyNames", "Numpad %1").arg(QChar('0' + keyCode - 96));
    }
    return QCoreApplication::translate("KeyNames", name.toUtf8().constData());
}

QString ControlCaption(int control) {
    // The lookup uses the "Controls" context, the same one that marks the names in ControlName, so
    // the English text matches its translation entry.
    return QCoreApplication::translate("Controls", ControlName(control).toUtf8().constData());
}

}  // namespace quarrion
