// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Players' pad setups: how inputs read and are written, and [Gamepads].
#include "control/pad_bindings.h"

#include <gtest/gtest.h>

#include "memory_store.h"
#include "persist/io_functions.h"

namespace quarrion::test {
namespace {

using B = PadButton;

PadInput Button(B b) { return PadInput::Button(b); }
PadInput Stick(PadAxis a, int d) { return PadInput::Stick(a, d); }

// The list holds every button plus both directions of the two left-stick axes. Each text must read
// back to the same input and have a non-empty caption. It must also differ from every text before
// it: a count of zero in the growing list proves the texts are pairwise distinct.
TEST(PadInputText, EachInputReadsBackAsItself) {
    std::vector<PadInput> all;
    for (int b = 0; b < PadButtonCount; ++b) all.push_back(Button(static_cast<B>(b)));
    for (PadAxis a : {PadAxis::LeftX, PadAxis::LeftY}) {
        all.push_back(Stick(a, -1));
        all.push_back(Stick(a, 1));
    }
    std::vector<std::string> texts;
    for (const PadInput& input : all) {
        const std::string text = PadInputText(input);
        EXPECT_EQ(PadInputFromText(text), input) << text;
        EXPECT_FALSE(PadInputCaption(input).isEmpty()) << text;
        // The count is taken before the push, so a text equal to an earlier input's would count 1
        // here.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0) << text;
        texts.push_back(text);
    }
    // These pin the format itself: the kind, a colon, the lowercase name, and for a stick a
    // trailing sign for the direction.
    EXPECT_EQ(PadInputText(Button(B::Left)), "button:left");
    EXPECT_EQ(PadInputText(Stick(PadAxis::LeftX, -1)), "axis:leftx-");
    EXPECT_EQ(PadInputText(Stick(PadAxis::LeftY, 1)), "axis:lefty+");
}

TEST(PadInputText, ListsReadOnlyWhenWhole) {
    struct Case {
        const char* text;
        std::optional<PadInputs> inputs;
    };
    // A list reads only when every word reads. Spaces between and around words are skipped, and
    // "none" alone is the empty list. A blank text, "none" beside inputs, a repeated input, Start
    // or Back, a wrong case or a comma gives nullopt, never a partial list.
    const Case cases[] = {
        {"button:west", PadInputs{Button(B::West)}},
        {"  button:left   axis:leftx- ", PadInputs{Button(B::Left), Stick(PadAxis::LeftX, -1)}},
        {"button:rightshoulder", PadInputs{Button(B::RightShoulder)}},
        {"none", PadInputs{}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"none button:west", std::nullopt},
        {"button:west button:west", std::nullopt},
        {"button:start", std::nullopt},  // Start and Back are no player's
        {"button:back", std::nullopt},
        {"button:", std::nullopt},
        {"button:dpleft", std::nullopt},
        {"axis:leftx", std::nullopt},
        {"axis:leftz+", std::nullopt},
        {"axis:leftx*", std::nullopt},
        {"Button:west", std::nullopt},
        {"button:west,button:east", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PadInputsFromText(c.text), c.inputs) << '"' << c.text << '"';
    // Writing mirrors reading: the empty list writes as "none", and other lists write in their
    // given order, joined by single spaces.
    EXPECT_EQ(PadInputsText({}), "none");
    EXPECT_EQ(PadInputsText({Button(B::Up), Button(B::North)}), "button:up button:north");
}

TEST(PadSetup, TheDefaultsAreThePadsFixedLayout) {
    // The default setup names no pad and binds each sideways move to both the dpad and the stick.
    // Hold, West, Start, Back and the stick's vertical half control nothing.
    const PadPlayerSetup d = DefaultPadSetup();
    EXPECT_TRUE(d.padName.empty());
    struct Case {
        PadInput input;
        std::optional<Control> control;
    };
    const Case cases[] = {
        {Button(B::Left), MoveLeft},
        {Stick(PadAxis::LeftX, -1), MoveLeft},
        {Button(B::Right), MoveRight},
        {Stick(PadAxis::LeftX, 1), MoveRight},
        {Button(B::East), RotateLeft},
        {Button(B::South), RotateRight},
        {Button(B::Down), QuickDrop},
        {Button(B::Up), DropToFloor},
        {Button(B::North), DropToFloor},
        {Button(B::West), std::nullopt},
        {Button(B::Start), std::nullopt},
        {Button(B::Back), std::nullopt},
        {Stick(PadAxis::LeftY, 1), std::nullopt},
    };
    // Lookup answers nullopt for an input that no control lists.
    for (const Case& c : cases) EXPECT_EQ(ControlOfPadInput(d, c.input), c.control) << PadInputText(c.input);
    EXPECT_TRUE(d.controls[Hold].empty());
    // -1 means no input appears under two controls.
    EXPECT_EQ(FirstSharedPadInput(d), -1);

    PadPlayerSetup shared = d;
    // East is already RotateLeft's, so listing it under Hold makes Hold the control reported as
    // sharing, not RotateLeft.
    shared.controls[Hold] = {Button(B::West), Button(B::East)};
    EXPECT_EQ(FirstSharedPadInput(shared), Hold);
    EXPECT_EQ(ControlOfPadInput(shared, Button(B::East)), RotateLeft);  // the first control wins
}

class PadStore : public ::testing::Test {
protected:
    // Gathers the Gamepads section as sorted key=value lines, so a test can compare the whole
    // section whatever order the store keeps.
    QStringList Gamepads() const {
        QStringList lines;
        for (auto it = store.values.begin(); it != store.values.end(); ++it) {
            if (it.key().first == "Gamepads") lines.append(it.key().second + QLatin1Char('=') + it.value());
        }
        lines.sort();
        return lines;
    }
    MemoryStore store;
    // io is built from store, so store must be declared first; members are constructed in
    // declaration order.
    IOFunctions io{store};
};

TEST_F(PadStore, NothingStoredReadsAsTheDefaultsAndTheDefaultsStoreNothing) {
    const PadSetups read = ReadPadSetups(io);
    EXPECT_EQ(read[0], DefaultPadSetup());
    EXPECT_EQ(read[1], DefaultPadSetup());
    // An unrelated key in the same section checks that writing touches only the setup keys.
    store.values[{"Gamepads", "Enabled"}] = "True";
    WritePadSetups(io, read);
    EXPECT_EQ(Gamepads(), QStringList{"Enabled=True"});  // the option beside it is left alone
}

TEST_F(PadStore, ChoicesRoundTripAndOnlyTheirDifferencesAreStored) {
    PadSetups setups{DefaultPadSetup(), DefaultPadSetup()};
    setups[0].controls[RotateRight] = {Button(B::West)};
    setups[0].controls[Hold] = {Button(B::RightShoulder)};
    setups[1].padName = "Joy & Pad \xc3\xa9";
    setups[1].controls[QuickDrop] = {Stick(PadAxis::LeftY, 1)};
    setups[1].controls[DropToFloor] = {};
    WritePadSetups(io, setups);
    // Keys are the control's name and the player's number; the pad's name goes under "Pad n". An
    // emptied control is stored as "none" because it differs from its default. The UTF-8 name is
    // stored unchanged.
    EXPECT_EQ(Gamepads(), (QStringList{"Drop To Floor 2=none", "Hold 1=button:rightshoulder",
                                       QString::fromUtf8("Pad 2=Joy & Pad \xc3\xa9"), "Quick Drop 2=axis:lefty+",
                                       "Rotate Right 1=button:west"}));
    EXPECT_EQ(ReadPadSetups(io), setups);

    // Restoring the defaults takes them all out again.
    WritePadSetups(io, {DefaultPadSetup(), DefaultPadSetup()});
    // Writing removes keys whose value is back at the default, rather than only skipping them.
    EXPECT_TRUE(Gamepads().isEmpty());
}

TEST_F(PadStore, ValuesThatDoNotReadLeaveTheirControlAsByDefault) {
    store.values[{"Gamepads", "Rotate Left 1"}] = "button:start";
    store.values[{"Gamepads", "Move Left 1"}] = "rubbish";
    store.values[{"Gamepads", "Hold 1"}] = "button:west";
    // A blank pad name reads as no name, and each unreadable value falls back to its own control's
    // default. The readable Hold line still applies.
    store.values[{"Gamepads", "Pad 1"}] = "   ";
    const PadSetups read = ReadPadSetups(io);
    PadPlayerSetup expected = DefaultPadSetup();
    expected.controls[Hold] = {Button(B::West)};
    EXPECT_EQ(read[0], expected);
    EXPECT_EQ(read[1], DefaultPadSetup());
}

}  // namespace
}  // namespace quarrion::test
