// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/pad_bindings.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/settings_store.h"

namespace quarrion {

namespace {

constexpr std::string_view ButtonPrefix = "button:";
constexpr std::string_view AxisPrefix = "axis:";
constexpr std::string_view NoInput = "none";
// Pad names are short; this only keeps a hand-edited store in bounds.
constexpr int MaxPadNameLength = 200;

// Only LeftX is told apart: any other axis is written as "lefty".
std::string_view AxisName(PadAxis axis) { return axis == PadAxis::LeftX ? "leftx" : "lefty"; }

}  // namespace

// A button becomes "button:" plus its name; an axis becomes "axis:" plus its name and a sign,
// where a negative direction gives "-" and anything else "+", so LeftX with -1 reads
// "axis:leftx-".
std::string PadInputText(const PadInput& input) {
    if (!input.isAxis) return std::string(ButtonPrefix) + std::string(PadButtonName(input.button));
    return std::string(AxisPrefix) + std::string(AxisName(input.axis)) + (input.direction < 0 ? "-" : "+");
}

// The prefix decides the kind of input. Any other text, including an empty one, reads as nothing.
std::optional<PadInput> PadInputFromText(std::string_view text) {
    if (text.substr(0, ButtonPrefix.size()) == ButtonPrefix) {
        const auto button = PadButtonFromName(text.substr(ButtonPrefix.size()));
        if (!button) return std::nullopt;
        return PadInput::Button(*button);
    }
    // The length test needs at least one character of name between "axis:" and the sign. For
    // "axis:lefty-" (11 characters) the name is substr(5, 11 - 5 - 1), that is "lefty", and the
    // sign gives -1.
    if (text.substr(0, AxisPrefix.size()) == AxisPrefix && text.size() > AxisPrefix.size() + 1) {
        const char sign = text.back();
        if (sign != '-' && sign != '+') return std::nullopt;
        const auto axis = PadAxisFromName(text.substr(AxisPrefix.size(), text.size() - AxisPrefix.size() - 1));
        if (!axis) return std::nullopt;
        return PadInput::Stick(*axis, sign == '-' ? -1 : 1);
    }
    return std::nullopt;
}

// An empty list is written as "none" rather than as an empty text, so that reading it back gives
// an empty list and not a failure.
std::string PadInputsText(const PadInputs& inputs) {
    if (inputs.empty()) return std::string(NoInput);
    std::string text;
    for (const PadInput& input : inputs) {
        if (!text.empty()) text += ' ';
        text += PadInputText(input);
    }
    return text;
}

std::optional<PadInputs> PadInputsFromText(std::string_view text) {
    PadInputs inputs;
    bool sawNone = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // Spaces and tabs both separate words, and runs of them count as one.
        const std::size_t begin = text.find_first_not_of(" \t", start);
        if (begin == std::string_view::npos) break;
        // find_first_of gives npos for the last word; min clamps that to the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t", begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        start = end;
        if (word == NoInput) {
            sawNone = true;
            continue;
        }
        const auto input = PadInputFromText(word);
        // One bad word rejects the whole text rather than being skipped, so the caller keeps its
        // default for that control.
        if (!input || PadInputReserved(*input)) return std::nullopt;
        // An input named twice also rejects the whole text instead of being merged.
        if (std::find(inputs.begin(), inputs.end(), *input) != inputs.end()) return std::nullopt;
        inputs.push_back(*input);
    }
    // "none" stands alone, and an empty text is no choice at all.
    if (sawNone ? !inputs.empty() : inputs.empty()) return std::nullopt;
    return inputs;
}

// A stick's negative direction is Left on LeftX and Up on the other axis; zero or positive is
// Right or Down.
QString PadInputCaption(const PadInput& input) {
    if (input.isAxis) {
        if (input.axis == PadAxis::LeftX)
            return input.direction < 0 ? QCoreApplication::translate("PadBindings", "Stick Left")
                                       : QCoreApplication::translate("PadBindings", "Stick Right");
        return input.direction < 0 ? QCoreApplication::translate("PadBindings", "Stick Up")
                                   : QCoreApplication::translate("PadBindings", "Stick Down");
    }
    switch (input.button) {
    case PadButton::South: return QCoreApplication::translate("PadBindings", "South Button");
    case PadButton::East: return QCoreApplication::translate("PadBindings", "East Button");
    case PadButton::West: return QCoreApplication::translate("PadBindings", "West Button");
    case PadButton::North: return QCoreApplication::translate("PadBindings", "North Button");
    case PadButton::Back: return QCoreApplication::translate("PadBindings", "Back");
    case PadButton::Start: return QCoreApplication::translate("PadBindings", "Start");
    case PadButton::Up: return QCoreApplication::translate("PadBindings", "D-pad Up");
    case PadButton::Down: return QCoreApplication::translate("PadBindings", "D-pad Down");
    case PadButton::Left: return QCoreApplication::translate("PadBindings", "D-pad Left");
    case PadButton::Right: return QCoreApplication::translate("PadBindings", "D-pad Right");
    case PadButton::LeftShoulder: return QCoreApplication::translate("PadBindings", "Left Shoulder");
    case PadButton::RightShoulder: return QCoreApplication::translate("PadBindings", "Right Shoulder");
    case PadButton::LeftStick: return QCoreApplication::translate("PadBindings", "Left Stick Click");
    case PadButton::RightStick: return QCoreApplication::translate("PadBindings", "Right Stick Click");
    }
    // Reached only for a button value that no case names, and it gives an empty caption.
    return {};
}

QString PadInputsCaption(const PadInputs& inputs) {
    if (inputs.empty()) return QCoreApplication::translate("PadBindings", "(None)");
    QStringList captions;
    for (const PadInput& input : inputs) captions.append(PadInputCaption(input));
    return captions.join(QStringLiteral(", "));
}

// Stick directions are never reserved; only the Start and Back buttons are.
bool PadInputReserved(const PadInput& input) {
    return !input.isAxis && (input.button == PadButton::Start || input.button == PadButton::Back);
}

PadPlayerSetup DefaultPadSetup() {
    using B = PadButton;
    PadPlayerSetup setup;
    setup.controls[MoveLeft] = {PadInput::Button(B::Left), PadInput::Stick(PadAxis::LeftX, -1)};
    setup.controls[MoveRight] = {PadInput::Button(B::Right), PadInput::Stick(PadAxis::LeftX, 1)};
    setup.controls[RotateLeft] = {PadInput::Button(B::East)};
    setup.controls[RotateRight] = {PadInput::Button(B::South)};
    setup.controls[QuickDrop] = {PadInput::Button(B::Down)};
    setup.controls[DropToFloor] = {PadInput::Button(B::Up), PadInput::Button(B::North)};
    // Hold is left empty, so with nothing stored no input holds.
    setup.controls[Hold] = {};
    return setup;
}

// The controls are searched in order and the first one listing the input wins, so an input given
// to two controls always acts as the earlier one.
std::optional<Control> ControlOfPadInput(const PadPlayerSetup& setup, const PadInput& input) {
    for (int c = 0; c < ControlCount; ++c) {
        const PadInputs& inputs = setup.controls[static_cast<std::size_t>(c)];
        if (std::find(inputs.begin(), inputs.end(), input) != inputs.end()) return static_cast<Control>(c);
    }
    return std::nullopt;
}

// The search starts at control 1, as control 0 has no earlier control. For each input,
// ControlOfPadInput names the first control that lists it. If control 3 and control 1 both list
// South, that lookup gives 1 while checking control 3, so 3 is returned. An input listed twice
// within one control finds that control itself and does not count.
int FirstSharedPadInput(const PadPlayerSetup& setup) {
    for (int c = 1; c < ControlCount; ++c) {
        for (const PadInput& input : setup.controls[static_cast<std::size_t>(c)]) {
            const auto first = ControlOfPadInput(setup, input);
            if (first && *first < c) return c;
        }
    }
    return -1;
}

PadSetups ReadPadSetups(IOFunctions& io) {
    // Both players start from the defaults, so a missing, empty or unreadable key leaves that
    // control as it is by default.
    PadSetups setups{DefaultPadSetup(), DefaultPadSetup()};
    // Players are numbered 1 and 2 in the store but sit at indices 0 and 1.
    for (int p = 1; p <= 2; ++p) {
        PadPlayerSetup& setup = setups[static_cast<std::size_t>(p - 1)];
        setup.padName =
            io.ReadStringSetting(settings::Gamepads, settings::PadName(p), QString(), MaxPadNameLength).toStdString();
        for (int c = 0; c < ControlCount; ++c) {
            const QString text =
                io.ReadStringSetting(settings::Gamepads, settings::ControlKey(c, p), QString(), MaxPadNameLength);
            if (text.isEmpty()) continue;
            if (const auto inputs = PadInputsFromText(text.toStdString())) {
                setup.controls[static_cast<std::size_t>(c)] = *inputs;
            }
        }
    }
    return setups;
}

void WritePadSetups(IOFunctions& io, const PadSetups& setups) {
    // The batch lives until the function returns, so every write and delete below belongs to it.
    const SettingsBatch batch(io.store());
    const PadPlayerSetup defaults = DefaultPadSetup();
    for (int p = 1; p <= 2; ++p) {
        const PadPlayerSetup& setup = setups[static_cast<std::size_t>(p - 1)];
        // An empty pad name removes the key, and reading it back then gives the empty name again.
        if (setup.padName.empty()) {
            io.DeleteSettings(settings::Gamepads, settings::PadName(p));
        } else {
            io.WriteSetting(settings::Gamepads, settings::PadName(p), QString::fromStdString(setup.padName));
        }
        for (int c = 0; c < ControlCount; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // A control equal to its default is removed rather than written, so an empty Hold
            // leaves no key. An empty list on any other control differs from its default and is
            // written as "none".
            if (setup.controls[i] == defaults.controls[i]) {
                io.DeleteSettings(settings::Gamepads, settings::ControlKey(c, p));
            } else {
                io.WriteSetting(settings::Gamepads, settings::ControlKey(c, p),
                                QString::fromStdString(PadInputsText(setup.controls[i])));
            }
        }
    }
}

}  // namespace quarrion
