// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The SDL2 pad reader against SDL's own virtual pads: no hardware, no
// display. Skipped in a build without SDL2.
#include "platform/gamepads.h"
#include "test_pad_switch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#ifdef QUARRION_HAVE_SDL2
#include <SDL.h>
#endif

namespace quarrion::test {
namespace {

using Kind = PadEvent::Kind;

// Gathers into a fresh vector what one Poll call reports, so every check sees the events of
// exactly one poll and nothing left from an earlier one.
std::vector<PadEvent> Poll(GamepadSource& source) {
    std::vector<PadEvent> events;
    source.Poll(events);
    return events;
}

// The events of one kind.
std::vector<PadEvent> Only(const std::vector<PadEvent>& events, Kind kind) {
    // Keeps the order the source reported, so back() is still the latest event of that kind.
    std::vector<PadEvent> out;
    for (const PadEvent& e : events) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

// Every test in this fixture is skipped when gamepad support is not built, so the test bodies can
// assume a working SDL.
class SdlPads : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP here stops the test before its body runs.
        if (!GamepadSupportBuilt()) GTEST_SKIP() << "built without SDL2";
    }

    // A source that sees only virtual pads, whatever is plugged into the
    // machine running the tests.
    static std::unique_ptr<GamepadSource> Open() {
        GamepadOptions options;
        // With real pads excluded, the exact event counts the tests expect do not depend on what
        // is plugged into the host.
        options.virtualOnly = true;
        return OpenGamepads(options);
    }
};

TEST_F(SdlPads, PadsComeGoAndReportButtonsAndTheLeftStick) {
    auto source = Open();
    // The source must be usable before the first poll. With no pad attached yet, that poll must
    // report nothing.
    ASSERT_TRUE(source->Available());
    EXPECT_TRUE(Poll(*source).empty());

    // The returned handle owns the virtual pad. Releasing it unplugs the pad, which is how the
    // Removed event is produced further down.
    auto pad = AttachVirtualPad();
    ASSERT_NE(pad, nullptr);
    const auto added = Poll(*source);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].kind, Kind::Added);
    // The id the source gave in Added. Every later event of this pad must carry the same id.
    const int id = added[0].pad;

    EXPECT_EQ(added[0].name, VirtualPadName);
    // Walks every button value from 0 to PadButtonCount - 1. Each press and each release must give
    // exactly one event, so a button reported twice or an extra event fails the size check.
    for (int i = 0; i < PadButtonCount; ++i) {
        const auto b = static_cast<PadButton>(i);
        SCOPED_TRACE(std::string(PadButtonName(b)));
        pad->SetButton(b, true);
        auto events = Poll(*source);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, Kind::ButtonDown);
        EXPECT_EQ(events[0].button, b);
        EXPECT_EQ(events[0].pad, id);
        pad->SetButton(b, false);
        events = Poll(*source);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, Kind::ButtonUp);
        EXPECT_EQ(events[0].button, b);
    }

    // -32768 is the lowest value a signed 16-bit axis holds. LeftY is included so a mix-up of the
    // two stick axes shows.
    for (const auto& [axis, value] : {std::pair{PadAxis::LeftX, 20000}, std::pair{PadAxis::LeftX, -32768},
                                      std::pair{PadAxis::LeftY, 30000}}) {
        pad->SetAxis(axis, value);
        // SDL may pass through the middle first; the last value counts.
        const auto moved = Only(Poll(*source), Kind::AxisMoved);
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(moved.back().axis, axis);
        EXPECT_EQ(moved.back().value, value);
        EXPECT_EQ(moved.back().pad, id);
    }
    // The source reports changes, not state, so after the last move an idle poll is empty.
    EXPECT_TRUE(Poll(*source).empty());  // nothing changed, nothing reported

    pad.reset();
    // SDL first lets the stick go back to the middle.
    const auto events = Poll(*source);
    // Exactly one Removed must appear, even when axis events for the stick's return come first in
    // the same poll.
    const auto removed = Only(events, Kind::Removed);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].pad, id);
    // The removal must be the last event, so no event of a pad follows its removal.
    EXPECT_EQ(events.back().kind, Kind::Removed);
    EXPECT_TRUE(Poll(*source).empty());
}

TEST_F(SdlPads, NothingButThePadsAndTheirEventsIsStarted) {
    auto source = Open();
    auto pad = AttachVirtualPad();
    // The poll makes sure the source has set itself up before the subsystems are checked.
    Poll(*source);
#ifdef QUARRION_HAVE_SDL2
    // Opening pads must not bring up video, audio, haptics or the timer, only the controller
    // subsystem checked next.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_HAPTIC | SDL_INIT_TIMER), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
#endif
    // Both the virtual pad and the source keep SDL in use, so both are released before checking
    // that nothing of SDL is still initialised.
    pad.reset();
    source.reset();
#ifdef QUARRION_HAVE_SDL2
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);  // the last holder shut SDL down
#endif
}

TEST_F(SdlPads, TwoPadsAreTwoPadsAndPadsPresentAtTheStartAreFound) {
    auto first = AttachVirtualPad();
    auto second = AttachVirtualPad();
    ASSERT_TRUE(first && second);
    // The source is declared inside the loop, so the second pass opens a new source after the
    // first one was destroyed. Pads attached before it opened must still be reported as Added on
    // its first poll.
    for (int opening = 0; opening < 2; ++opening) {  // a source opened again finds them again
        auto source = Open();
        const auto added = Only(Poll(*source), Kind::Added);
        ASSERT_EQ(added.size(), 2u);
        // Two pads attached at once must get distinct ids.
        EXPECT_NE(added[0].pad, added[1].pad);
        EXPECT_TRUE(Poll(*source).empty());

        second->SetButton(PadButton::South, true);
        const auto pressed = Poll(*source);
        ASSERT_EQ(pressed.size(), 1u);
        // A press on the second pad must carry the id of the second Added event. This ties Added
        // order to attach order here.
        EXPECT_EQ(pressed[0].pad, added[1].pad);
        second->SetButton(PadButton::South, false);
        // The button is released and its event polled away, so the next pass starts with both pads
        // at rest.
        Poll(*source);
    }
}

TEST_F(SdlPads, SwitchedOffMeansSdlIsNeverStarted) {
    GamepadOptions options;
    // With gamepads switched off, the source is unavailable, its poll adds nothing, and SDL is not
    // initialised at all.
    options.enabled = false;
    auto source = OpenGamepads(options);
    EXPECT_FALSE(source->Available());
    std::vector<PadEvent> events;
    source->Poll(events);
    EXPECT_TRUE(events.empty());
#ifdef QUARRION_HAVE_SDL2
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
#endif
}

// The switch the end-to-end test uses: virtual pads played from a script.
class TestSwitch : public ::testing::Test {
protected:
    // The switch lives in process-wide environment variables, so it is cleared after every test to
    // keep it out of later tests.
    void TearDown() override { ClearSwitch(); }
    static void ClearSwitch() {
        unsetenv("QUARRION_TEST_VIRTUAL_PADS");
        unsetenv("QUARRION_TEST_PAD_SCRIPT");
    }
    // The file is opened in Append mode on each call and created by the first one. This lets a
    // test add text after the reader has already consumed earlier lines.
    void Append(const char* text) {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(text);
    }
    // dir is declared before script because script is initialised from dir, and members are
    // initialised in declaration order.
    QTemporaryDir dir;
    QString script = dir.filePath(QStringLiteral("pads.txt"));
};

TEST_F(TestSwitch, IsReadFromTheEnvironment) {
    // Rules traced by the table. An unset count gives no pads and drops a given script. "9" is
    // held at 4. "0", "two" and "-1" all read as no pads, and a script counts only when there are
    // pads.
    struct Case {
        const char* pads;
        const char* script;
        int virtualPads;
        bool hasScript;
    } cases[] = {
        {nullptr, "/tmp/x", 0, false}, {"2", "/tmp/x", 2, true}, {"9", nullptr, 4, false},
        {"0", "/tmp/x", 0, false},     {"two", nullptr, 0, false}, {"-1", nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pads ? c.pads : "unset");
        // Each case starts from both variables unset, so a value from the previous case cannot
        // carry over.
        ClearSwitch();
        if (c.pads) setenv("QUARRION_TEST_VIRTUAL_PADS", c.pads, 1);
        if (c.script) setenv("QUARRION_TEST_PAD_SCRIPT", c.script, 1);
        const GamepadOptions o = TestPadSwitch();
        // The switch never turns gamepads off. It only decides whether virtual pads are made and
        // whether real ones are ignored.
        EXPECT_TRUE(o.enabled);
        EXPECT_EQ(o.virtualPads, c.virtualPads);
        EXPECT_EQ(o.virtualOnly, c.virtualPads > 0);
        EXPECT_EQ(o.padScript.empty(), !c.hasScript);
    }
}

TEST_F(TestSwitch, VirtualPadsPlayTheScriptOneChangeOfAControlPerPoll) {
    if (!GamepadSupportBuilt()) GTEST_SKIP() << "built without SDL2";
    setenv("QUARRION_TEST_VIRTUAL_PADS", "2", 1);
    setenv("QUARRION_TEST_PAD_SCRIPT", script.toLocal8Bit().constData(), 1);
    // The options read from the environment go straight into OpenGamepads, as at start-up, giving
    // two virtual pads fed from the script.
    auto source = OpenGamepads(TestPadSwitch());
    const auto added = Only(Poll(*source), Kind::Added);
    ASSERT_EQ(added.size(), 2u);
    const int pad1 = added[0].pad, pad2 = added[1].pad;

    // The comment line and "nonsense" are skipped without costing a poll. The last line has no
    // newline, so it must wait.
    Append("# a comment\n1 right 1\n2 south 1\nnonsense\n1 right 0\n2 leftx -30000\n1 sou");
    // What each pad did in one poll, in order.
    const auto of = [](const std::vector<PadEvent>& events, int pad) {
        std::vector<PadEvent> out;
        for (const PadEvent& e : events) {
            if (e.pad == pad) out.push_back(e);
        }
        return out;
    };
    // The first poll plays one change per pad: pad 1 presses Right and pad 2 presses South. Pad
    // 1's release of Right cannot come in the same poll.
    auto events = Poll(*source);
    auto first = of(events, pad1), second = of(events, pad2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::ButtonDown);
    EXPECT_EQ(first[0].button, PadButton::Right);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].kind, Kind::ButtonDown);
    EXPECT_EQ(second[0].button, PadButton::South);

    events = Poll(*source);  // the release of the same button waited one poll
    first = of(events, pad1);
    // Only the axis events of pad 2 are kept, since SDL may report values on the way to -30000.
    // Its last value must be the scripted one.
    second = Only(of(events, pad2), Kind::AxisMoved);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::ButtonUp);
    EXPECT_EQ(first[0].button, PadButton::Right);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().value, -30000);

    EXPECT_TRUE(Poll(*source).empty());  // half a line waits for its end
    // "1 sou" plus "th 1\n" makes the complete line "1 south 1", which only now is played.
    Append("th 1\n");
    events = Poll(*source);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].button, PadButton::South);
    // Script pad 1 is the pad of the first Added event.
    EXPECT_EQ(events[0].pad, pad1);
}

// Rules traced by the table. Pads run 1 to 4, and button values are 0 or 1. Axis values must fit
// -32768 to 32767, and only leftx and lefty are axis names. Names are lower case only. Exactly
// three fields are needed, around any spaces, tabs or trailing carriage return. A blank or comment
// line yields no step.
TEST(PadScript, LinesAreReadOrRefused) {
    struct Case {
        const char* line;
        bool ok;
        int pad;
        std::optional<PadButton> button;
        PadAxis axis;
        int value;
    } cases[] = {
        {"1 south 1", true, 1, PadButton::South, PadAxis::LeftX, 1},
        {"  2\tright 0 \r", true, 2, PadButton::Right, PadAxis::LeftX, 0},
        {"4 start 1", true, 4, PadButton::Start, PadAxis::LeftX, 1},
        {"1 leftx -32768", true, 1, std::nullopt, PadAxis::LeftX, -32768},
        {"1 lefty 32767", true, 1, std::nullopt, PadAxis::LeftY, 32767},
        {"", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"# 1 south 1", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"0 south 1", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"5 south 1", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 south 2", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 leftx 40000", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 rightx 0", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 South 1", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 south", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"1 south 1 extra", false, 0, std::nullopt, PadAxis::LeftX, 0},
        {"x south 1", false, 0, std::nullopt, PadAxis::LeftX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto step = ParsePadScriptLine(c.line);
        ASSERT_EQ(step.has_value(), c.ok);
        if (!step) continue;
        EXPECT_EQ(step->pad, c.pad);
        EXPECT_EQ(step->button, c.button);
        // A button step leaves its axis field unchecked, so the table's LeftX there means nothing.
        if (!c.button) {
            EXPECT_EQ(step->axis, c.axis);
        }
        EXPECT_EQ(step->value, c.value);
    }
}

#ifdef QUARRION_HAVE_SDL2
// The GUID of the one virtual pad attached, as the database writes GUIDs:
// without the checksum of the pad's name that SDL keeps in bytes 2 and 3.
std::string VirtualPadGuid() {
    // Takes the first virtual device SDL lists. The tests using it attach exactly one virtual pad.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_JoystickIsVirtual(i)) continue;
        char text[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), text, sizeof text);
        std::string guid = text;
        // A GUID string is 32 hex digits, two per byte, so characters 4 to 7 hold bytes 2 and 3.
        // Writing "0000" there zeroes those two bytes.
        if (guid.size() == 32) guid.replace(4, 4, "0000");
        return guid;
    }
    // Empty when no virtual device is found. The caller asserts that it is not empty.
    return {};
}

// A mapping of the virtual pad's buttons in SDL's database format, with the
// pad's first button read as the given face button.
std::string Mapping(const std::string& guid, const char* firstButtonAs) {
    // For "b" the line starts "b:b0,a:b1,x:b2,y:b3,". The other buttons and both left stick axes
    // always get the same fixed numbers.
    std::string line = guid + ",Odd pad,";
    const char* rest[] = {"a", "b", "x", "y"};
    line += std::string(firstButtonAs) + ":b0,";
    int next = 1;
    for (const char* face : rest) {
        // Skipping the face already given b0 leaves each of a, b, x and y on exactly one of b0 to
        // b3.
        if (std::string(face) == firstButtonAs) continue;
        line += std::string(face) + ":b" + std::to_string(next++) + ",";
    }
    return line +
           "back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,"
           "dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,platform:Linux,";
}

// What the game sees when the virtual pad's first button goes down.
std::optional<PadButton> FirstButtonSeen(GamepadSource& source, VirtualPad& pad) {
    // The first poll drains events already pending, such as Added, so the next poll holds only the
    // press.
    Poll(source);
    pad.SetButton(PadButton::South, true);
    const auto down = Only(Poll(source), Kind::ButtonDown);
    pad.SetButton(PadButton::South, false);
    Poll(source);
    // Anything but exactly one press reads as nullopt, which then fails every comparison with a
    // button.
    if (down.size() != 1) return std::nullopt;
    return down[0].button;
}
#endif

TEST_F(SdlPads, ADatabaseFileMapsAnOddPadAndTheGivenMappingsStillWin) {
#ifdef QUARRION_HAVE_SDL2
    // Every database path must be absolute, so reading it does not depend on the working
    // directory.
    ASSERT_FALSE(ControllerDatabaseFiles().empty());
    for (const std::string& file : ControllerDatabaseFiles()) EXPECT_EQ(file.front(), '/') << file;
    // The variable must start unset, or a mapping from outside would override both SDL's own
    // layout and the file.
    ASSERT_EQ(std::getenv("SDL_GAMECONTROLLERCONFIG"), nullptr);

    std::string guid;
    {
        // This pad only serves to learn the GUID. It is unplugged again at the end of the block.
        auto pad = AttachVirtualPad();
        ASSERT_NE(pad, nullptr);
        guid = VirtualPadGuid();
    }
    ASSERT_FALSE(guid.empty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gamecontrollerdb.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // One comment line and one mapping, so one mapping is the most the file can add.
        out.write(("# a database\n" + Mapping(guid, "b") + "\n").c_str());
    }
    // A missing file gives -1, which keeps it apart from a readable file that adds nothing (0).
    EXPECT_EQ(AddControllerMappings(dir.filePath(QStringLiteral("missing.txt")).toStdString()), -1);

    {
        auto source = Open();
        auto pad = AttachVirtualPad();
        EXPECT_EQ(FirstButtonSeen(*source, *pad), PadButton::South);  // SDL's own layout
        // 1: the file's one mapping was added for a GUID that had none.
        EXPECT_EQ(AddControllerMappings(file.toStdString()), 1);
        pad.reset();
        // The pad is attached again, so it is set up after the database was read.
        pad = AttachVirtualPad();  // a pad plugged in after the database was read
        // The file names the first button "b", which the game reads as East.
        EXPECT_EQ(FirstButtonSeen(*source, *pad), PadButton::East);
    }
    // A mapping given in SDL_GAMECONTROLLERCONFIG stays over the file's.
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", Mapping(guid, "x").c_str(), 1), 0);
    {
        auto source = Open();
        auto pad = AttachVirtualPad();
        // The mapping from the variable names the first button "x", which the game reads as West.
        EXPECT_EQ(FirstButtonSeen(*source, *pad), PadButton::West);
        // The file's mapping replaced the given one, which then came back.
        EXPECT_EQ(AddControllerMappings(file.toStdString()), 0);
        EXPECT_EQ(FirstButtonSeen(*source, *pad), PadButton::West);
    }
    // Removed so later tests in this process see no mapping from outside.
    unsetenv("SDL_GAMECONTROLLERCONFIG");
#else
    // Without SDL, mappings can never be added, whatever the path.
    EXPECT_EQ(AddControllerMappings("/dev/null"), -1);
#endif
}

TEST(PadScript, EveryButtonHasOneName) {
    // Every button needs a non-empty name that maps back to that same button and is not also an
    // axis name. Otherwise a script line could be read two ways.
    for (int i = 0; i < PadButtonCount; ++i) {
        const auto b = static_cast<PadButton>(i);
        const std::string_view name = PadButtonName(b);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(PadButtonFromName(name), b) << name;
        EXPECT_FALSE(PadAxisFromName(name).has_value());
    }
}

}  // namespace
}  // namespace quarrion::test
