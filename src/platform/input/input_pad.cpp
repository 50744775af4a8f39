// The first game pad. Pads come and go: each read opens the first one when none is open, and
// closes ours once it is detached (the window pumps the events). A pad SDL has a mapping for
// (its own list, or the player's mapping file) is read as a game controller, by the buttons'
// places; any other joystick still plays, by its raw numbering: the first hat or the first two
// axes steer, and its buttons 1 to 12 are the pad's.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/file_save.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_map.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

struct BitSource {
    SDL_GameControllerButton button;
    int pad_button;
};

// SDL names the face buttons by an Xbox-style layout: X is the west button, Y the north one.
constexpr BitSource button_sources[] = {
    {SDL_CONTROLLER_BUTTON_X, PAD_BUTTON_WEST},
    {SDL_CONTROLLER_BUTTON_Y, PAD_BUTTON_NORTH},
    {SDL_CONTROLLER_BUTTON_A, PAD_BUTTON_SOUTH},
    {SDL_CONTROLLER_BUTTON_B, PAD_BUTTON_EAST},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_BUTTON_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_BUTTON_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_START, PAD_BUTTON_START},
    {SDL_CONTROLLER_BUTTON_BACK, PAD_BUTTON_BACK},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PAD_BUTTON_LEFT_STICK},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PAD_BUTTON_RIGHT_STICK},
};
static_assert(std::size(button_sources) == PAD_BUTTON_COUNT, "one row per pad button");

constexpr size_t PAD_MAPPINGS_MAX_BYTES = 8u << 20;

bool pads_enabled = false;
SDL_GameController* controller = nullptr;
SDL_Joystick* joystick = nullptr;  // a pad without a mapping

// The player's mappings for this system, by the GUID of the pad each is for (in lower case), not
// yet given to SDL. SDL takes a mapping in time that grows with the mappings it has, so a file of
// many thousand lines would cost minutes at start: only the mapping of a pad that is plugged in
// is given to it, when the pad appears.
std::unordered_map<std::string, std::string> waiting_mappings;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The mapping file (the community's gamecontrollerdb.txt format), read in one pass: a line is
// "GUID,name,mapping,...,platform:NAME,"; lines for other systems and comments are passed over,
// and a later line for the same pad replaces an earlier one, as SDL would have it.
void ReadPadMappings(const std::string& text, const std::string& path) {
    const std::string platform = Lower(SDL_GetPlatform());
    size_t start = 0;
    int for_this_system = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t comma = line.find(',');
        const size_t field = Lower(line).find("platform:");
        if (line.empty() || line[0] == '#' || comma == std::string::npos || field == std::string::npos)
            continue;
        const size_t value = field + 9;
        const size_t value_end = line.find(',', value);
        if (Lower(line.substr(
                value, value_end == std::string::npos ? std::string::npos : value_end - value)) != platform)
            continue;
        waiting_mappings[Lower(line.substr(0, comma))] = line;
        ++for_this_system;
    }
    if (for_this_system == 0) DiagnosticPrint("%s: adds no pad mapping for this system", path.c_str());
}

// Only a regular file is read, without blocking, and only up to a size far beyond the
// community's whole list (about half a megabyte).
void LoadPadMappings(const std::string& path) {
    waiting_mappings.clear();
    if (path.empty()) return;
    std::string text;
    std::string why;
    FileReadFailure failure = FILE_READ_OK;
    if (!FileLoadWhole(path, PAD_MAPPINGS_MAX_BYTES, text, &why, &failure)) {
        if (failure != FILE_READ_MISSING)
            DiagnosticPrint("%s: no pad mapping read: %s", path.c_str(), why.c_str());
        return;  // none: SDL's own list is all there is
    }
    ReadPadMappings(text, path);
}

// Gives SDL the player's mapping of each pad plugged in, once.
void OfferWaitingMappings() {
    if (waiting_mappings.empty()) return;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), guid, sizeof guid);
        const auto it = waiting_mappings.find(Lower(guid));
        if (it == waiting_mappings.end()) continue;
        if (SDL_GameControllerAddMapping(it->second.c_str()) < 0)
            DiagnosticPrint("pad mapping for %s refused (%s)", guid, SDL_GetError());
        waiting_mappings.erase(it);
    }
}

void TrackPad() {
    if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_FALSE) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (joystick != nullptr && SDL_JoystickGetAttached(joystick) == SDL_FALSE) {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
    if (controller != nullptr || joystick != nullptr) return;
    OfferWaitingMappings();
    // A pad with a mapping first, whatever its place; else the first joystick.
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && controller == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) controller = SDL_GameControllerOpen(i);
    }
    if (controller == nullptr && count > 0) joystick = SDL_JoystickOpen(0);
}

bool Held(SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller, button) != 0;
}

PadReading ReadController() {
    PadReading r;
    r.dpad_down = Held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    r.dpad_left = Held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    r.dpad_right = Held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    r.dpad_up = Held(SDL_CONTROLLER_BUTTON_DPAD_UP);
    r.stick_x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    r.stick_y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    for (const BitSource& source : button_sources) r.buttons[source.pad_button] = Held(source.button);
    r.left_trigger = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    r.right_trigger = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return r;
}

// A joystick's button i (from 0) is the pad's button i + 1; its 11th and 12th buttons stand where
// a controller's triggers do.
PadReading ReadPlainJoystick() {
    PadReading r;
    const Uint8 hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : SDL_HAT_CENTERED;
    r.dpad_down = (hat & SDL_HAT_DOWN) != 0;
    r.dpad_left = (hat & SDL_HAT_LEFT) != 0;
    r.dpad_right = (hat & SDL_HAT_RIGHT) != 0;
    r.dpad_up = (hat & SDL_HAT_UP) != 0;
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        r.stick_x = SDL_JoystickGetAxis(joystick, 0);
        r.stick_y = SDL_JoystickGetAxis(joystick, 1);
    }
    const int buttons = SDL_JoystickNumButtons(joystick);
    auto pressed = [buttons](int i) { return i < buttons && SDL_JoystickGetButton(joystick, i) != 0; };
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) r.buttons[i] = pressed(i);
    r.left_trigger = pressed(PAD_BUTTON_COUNT) ? 32767 : 0;
    r.right_trigger = pressed(PAD_BUTTON_COUNT + 1) ? 32767 : 0;
    return r;
}

}  // namespace

int PadBitsOfReading(const PadReading& r) {
    const bool directions[4] = {
        r.dpad_down || r.stick_y > PAD_STICK_DEAD_ZONE,
        r.dpad_left || r.stick_x < -PAD_STICK_DEAD_ZONE,
        r.dpad_right || r.stick_x > PAD_STICK_DEAD_ZONE,
        r.dpad_up || r.stick_y < -PAD_STICK_DEAD_ZONE,
    };
    int bits = 0;
    for (int i = 0; i < 4; ++i) bits |= directions[i] ? 1 << i : 0;
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) bits |= r.buttons[i] ? 1 << (4 + i) : 0;
    bits |= r.left_trigger > PAD_TRIGGER_THRESHOLD ? 1 << 14 : 0;
    bits |= r.right_trigger > PAD_TRIGGER_THRESHOLD ? 1 << 15 : 0;
    return bits;
}

void KitInputStart(bool headless) {
    if (headless || pads_enabled) return;
    // Face buttons by position (west, north, ...) on every pad, not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    pads_enabled = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (pads_enabled) LoadPadMappings(KitGetOptions().pad_mappings);
}

void KitInputStop() {
    if (controller != nullptr) SDL_GameControllerClose(controller);
    controller = nullptr;
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    joystick = nullptr;
    if (pads_enabled) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads_enabled = false;
}

int ReadPadDevice() {
    if (!pads_enabled) return 0;
    TrackPad();
    if (controller != nullptr) return PadBitsOfReading(ReadController());
    if (joystick != nullptr) return PadBitsOfReading(ReadPlainJoystick());
    return 0;
}

int CountPadDevices() {
    return pads_enabled ? std::max(SDL_NumJoysticks(), 0) : 0;
}
