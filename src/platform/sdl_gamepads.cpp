// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The SDL2 side of the gamepads; compiled to nothing in a build without SDL2.
#ifdef QUARRION_HAVE_SDL2

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/gamepads.h"

namespace quarrion {

namespace {

// Only the pads and the event queue they report through: no video, no audio.
constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// One hold on SDL's pad and event subsystems. SDL counts the holds, so a
// source and any number of virtual pads may hold them at once; the last one
// to go shuts them down.
class SdlHold {
public:
    SdlHold() {
        // Qt and the desktop own SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // With no SDL window, SDL would otherwise judge the program to be in
        // the background; whether the game window is active is decided by
        // whoever acts on the pads.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Face buttons by their place on the pad, not by the letter printed
        // on them, which differs between makers.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        ok_ = SDL_InitSubSystem(Subsystems) == 0;
        if (!ok_) error_ = SDL_GetError();
    }
    ~SdlHold() {
        if (ok_) SDL_QuitSubSystem(Subsystems);
    }
    SdlHold(const SdlHold&) = delete;
    SdlHold& operator=(const SdlHold&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

SDL_GameControllerButton ToSdl(PadButton button) {
    switch (button) {
    case PadButton::South: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::East: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::West: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::North: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::LeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case PadButton::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

std::optional<PadButton> FromSdl(Uint8 button) {
    for (int i = 0; i < PadButtonCount; ++i) {
        const auto b = static_cast<PadButton>(i);
        if (ToSdl(b) == button) return b;
    }
    return std::nullopt;
}

// The virtual pads offer the standard buttons up to the d-pad and the left
// stick, numbered as SDL numbers them, so SDL's index is the pad's index.
constexpr int VirtualButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

class SdlVirtualPad final : public VirtualPad {
public:
    static std::unique_ptr<VirtualPad> Attach(std::string_view name) {
        auto pad = std::unique_ptr<SdlVirtualPad>(new SdlVirtualPad());
        if (!pad->hold_.ok()) return nullptr;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = VirtualButtons;
        desc.button_mask = (1u << VirtualButtons) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
        const std::string nameText(name);
        desc.name = nameText.c_str();
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return nullptr;
        pad->joystick_ = SDL_JoystickOpen(index);
        if (!pad->joystick_) {
            SDL_JoystickDetachVirtual(index);
            return nullptr;
        }
        pad->id_ = SDL_JoystickInstanceID(pad->joystick_);
        return pad;
    }

    ~SdlVirtualPad() override {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        // Device numbers shift as pads come and go; the instance stays.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

    void SetButton(PadButton button, bool down) override {
        SDL_JoystickSetVirtualButton(joystick_, ToSdl(button), down ? SDL_PRESSED : SDL_RELEASED);
    }
    void SetAxis(PadAxis axis, int value) override {
        SDL_JoystickSetVirtualAxis(joystick_, axis == PadAxis::LeftX ? 0 : 1,
                                   static_cast<Sint16>(std::clamp(value, -PadAxisMax - 1, PadAxisMax)));
    }

private:
    SdlVirtualPad() = default;

    SdlHold hold_;  // first in, last out
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// Plays the lines appended to a test's pad script on the virtual pads. Each
// control changes at most once per poll, so a press and its release written
// together still reach the game as a press and a release.
class PadScriptPlayer {
public:
    explicit PadScriptPlayer(std::string path) : path_(std::move(path)) {}

    void Play(const std::vector<std::unique_ptr<VirtualPad>>& pads) {
        if (path_.empty()) return;
        ReadNewLines();
        std::vector<std::pair<int, int>> changed;  // (pad, control) this poll
        while (!pending_.empty()) {
            const PadScriptStep& step = pending_.front();
            const std::pair<int, int> control{step.pad, step.button ? static_cast<int>(*step.button)
                                                                    : 100 + static_cast<int>(step.axis)};
            if (std::find(changed.begin(), changed.end(), control) != changed.end()) break;
            changed.push_back(control);
            if (step.pad <= static_cast<int>(pads.size())) {
                VirtualPad& pad = *pads[static_cast<std::size_t>(step.pad - 1)];
                if (step.button) {
                    pad.SetButton(*step.button, step.value != 0);
                } else {
                    pad.SetAxis(step.axis, step.value);
                }
            }
            pending_.pop_front();
        }
    }

private:
    void ReadNewLines() {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return;
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < offset_) offset_ = 0;  // the file was started anew
        in.seekg(offset_);
        const std::string chunk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        offset_ += static_cast<std::streamoff>(chunk.size());
        partial_ += chunk;
        std::size_t start = 0;
        for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = partial_.substr(start, end - start);
            if (const auto step = ParsePadScriptLine(line)) {
                pending_.push_back(*step);
            } else if (line.find_first_not_of(" \t\r") != std::string::npos && line.front() != '#') {
                std::fprintf(stderr, "Quarrion: pad script line ignored: %s\n", line.c_str());
            }
        }
        partial_.erase(0, start);
    }

    std::string path_;
    std::streamoff offset_ = 0;
    std::string partial_;
    std::deque<PadScriptStep> pending_;
};

class SdlGamepads final : public GamepadSource {
public:
    SdlGamepads(std::unique_ptr<SdlHold> hold, const GamepadOptions& options)
        : hold_(std::move(hold)), virtualOnly_(options.virtualOnly || options.virtualPads > 0),
          script_(options.padScript) {
        for (const std::string& file : ControllerDatabaseFiles()) {
            if (AddControllerMappings(file) >= 0) break;
        }
        for (int i = 0; i < options.virtualPads; ++i) {
            if (auto pad = SdlVirtualPad::Attach(VirtualPadName)) {
                virtualPads_.push_back(std::move(pad));
            } else {
                std::fprintf(stderr, "Quarrion: no virtual pad could be attached: %s\n", SDL_GetError());
                break;
            }
        }
        // SDL announces the pads present at its start only once; a source
        // opened later (or again) asks for them itself.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) Open(i, present_);
        }
    }

    ~SdlGamepads() override {
        for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    }

    bool Available() const override { return true; }

    void Poll(std::vector<PadEvent>& events) override {
        events.insert(events.end(), present_.begin(), present_.end());
        present_.clear();
        script_.Play(virtualPads_);
        SDL_PumpEvents();
        std::array<SDL_Event, 16> batch;
        int count = 0;
        while ((count = SDL_PeepEvents(batch.data(), static_cast<int>(batch.size()), SDL_GETEVENT, SDL_FIRSTEVENT,
                                       SDL_LASTEVENT)) > 0) {
            for (int i = 0; i < count; ++i) Take(batch[static_cast<std::size_t>(i)], events);
        }
    }

private:
    void Take(const SDL_Event& e, std::vector<PadEvent>& events) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which, events); break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED:  // whichever of the two comes first
            Close(e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which, events);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = FromSdl(e.cbutton.button); button && IsOpen(e.cbutton.which)) {
                PadEvent ev;
                ev.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::ButtonDown : PadEvent::Kind::ButtonUp;
                ev.pad = e.cbutton.which;
                ev.button = *button;
                events.push_back(ev);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if ((e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) &&
                IsOpen(e.caxis.which)) {
                PadEvent ev;
                ev.kind = PadEvent::Kind::AxisMoved;
                ev.pad = e.caxis.which;
                ev.axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY;
                ev.value = e.caxis.value;
                events.push_back(ev);
            }
            break;
        default: break;
        }
    }

    bool IsOpen(SDL_JoystickID id) const {
        return std::any_of(open_.begin(), open_.end(), [id](const auto& o) { return o.first == id; });
    }

    void Open(int deviceIndex, std::vector<PadEvent>& events) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        if (id < 0 || IsOpen(id)) return;
        if (virtualOnly_ && !SDL_JoystickIsVirtual(deviceIndex)) return;
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) return;
        open_.emplace_back(id, controller);
        PadEvent ev;
        ev.kind = PadEvent::Kind::Added;
        ev.pad = id;
        if (const char* name = SDL_GameControllerName(controller)) ev.name = name;
        events.push_back(ev);
    }

    void Close(SDL_JoystickID id, std::vector<PadEvent>& events) {
        const auto it = std::find_if(open_.begin(), open_.end(), [id](const auto& o) { return o.first == id; });
        if (it == open_.end()) return;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        PadEvent ev;
        ev.kind = PadEvent::Kind::Removed;
        ev.pad = id;
        events.push_back(ev);
    }

    std::unique_ptr<SdlHold> hold_;  // first in, last out
    bool virtualOnly_;
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> open_;
    std::vector<std::unique_ptr<VirtualPad>> virtualPads_;
    PadScriptPlayer script_;
    std::vector<PadEvent> present_;  // pads found at the start, reported by the first poll
};

}  // namespace

bool GamepadSupportBuilt() { return true; }

std::unique_ptr<GamepadSource> OpenGamepads(const GamepadOptions& options) {
    if (!options.enabled) return std::make_unique<NoGamepads>();
    auto hold = std::make_unique<SdlHold>();
    if (!hold->ok()) {
        std::fprintf(stderr, "Quarrion: gamepads are unavailable: %s\n", hold->error().c_str());
        return std::make_unique<NoGamepads>();
    }
    return std::make_unique<SdlGamepads>(std::move(hold), options);
}

std::unique_ptr<VirtualPad> AttachVirtualPad(std::string_view name) { return SdlVirtualPad::Attach(name); }

int AddControllerMappings(const std::string& file) {
    // SDL_GameControllerAddMappingsFromFile would report a missing file
    // through SDL's error text only; a file that is not there is the usual case.
    if (std::ifstream probe(file); !probe) return -1;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) return -1;
    // SDL took the mappings of SDL_GAMECONTROLLERCONFIG when it started; the
    // file's must not replace the ones the player gave there.
    if (const char* given = SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG)) {
        const std::string text(given);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            if (line.find_first_not_of(" \t\r") != std::string::npos && line.front() != '#') {
                SDL_GameControllerAddMapping(line.c_str());
            }
            start = end + 1;
        }
    }
    return added;
}

}  // namespace quarrion

#endif  // QUARRION_HAVE_SDL2
