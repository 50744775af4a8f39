// The first game controller. Controllers come and go: each read opens the first one SDL knows
// when none is open, and closes ours once it is detached (the window pumps the events).
#include <SDL.h>

#include <iterator>

#include "platform/input_devices.h"
#include "platform/input_map.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

// Pairs an SDL button with its index in PadReading's buttons array; ReadPadDevice walks the table
// of these to fill that array.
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
// Only the number of rows is checked. Each row must also name a different pad button, since a
// duplicate would leave another slot unwritten by ReadPadDevice.
static_assert(std::size(button_sources) == PAD_BUTTON_COUNT, "one row per pad button");

bool pads_enabled = false;
SDL_GameController* controller = nullptr;

// The detached controller is dropped before the search, so one read can both lose a pad and pick
// up its replacement. A failed open leaves the pointer null, and the loop goes on to the next
// device.
void TrackController() {
    if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_FALSE) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (controller != nullptr) return;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && controller == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) controller = SDL_GameControllerOpen(i);
    }
}

// Needs an open controller; ReadPadDevice checks for one before its first call.
bool Held(SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller, button) != 0;
}

}  // namespace

// Packs a reading into InputPad's bit layout without touching a device. D-pad and stick are merged
// by OR, so opposite directions can both be set: d-pad left with the stick pushed right gives bits
// 1 and 2, the value 6.
int PadBitsOfReading(const PadReading& r) {
    // The order here fixes bits 0 to 3. SDL's y axis grows downwards, so a positive stick_y means
    // down. A stick resting exactly on the dead zone's edge does not count.
    const bool directions[4] = {
        r.dpad_down || r.stick_y > PAD_STICK_DEAD_ZONE,
        r.dpad_left || r.stick_x < -PAD_STICK_DEAD_ZONE,
        r.dpad_right || r.stick_x > PAD_STICK_DEAD_ZONE,
        r.dpad_up || r.stick_y < -PAD_STICK_DEAD_ZONE,
    };
    int bits = 0;
    for (int i = 0; i < 4; ++i) bits |= directions[i] ? 1 << i : 0;
    // Ten buttons take bits 4 to 13, just below the triggers at 14 and 15; an eleventh would
    // collide with the left trigger.
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) bits |= r.buttons[i] ? 1 << (4 + i) : 0;
    bits |= r.left_trigger > PAD_TRIGGER_THRESHOLD ? 1 << 14 : 0;
    bits |= r.right_trigger > PAD_TRIGGER_THRESHOLD ? 1 << 15 : 0;
    return bits;
}

void KitInputStart(bool headless) {
    if (headless || pads_enabled) return;
    // Face buttons by position (west, north, ...) on every pad, not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // On failure the flag stays false, so reads and counts give 0 and a later call tries again.
    pads_enabled = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void KitInputStop() {
    // The controller is closed while its subsystem is still running.
    if (controller != nullptr) SDL_GameControllerClose(controller);
    controller = nullptr;
    if (pads_enabled) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads_enabled = false;
}

int ReadPadDevice() {
    if (!pads_enabled) return 0;
    TrackController();
    if (controller == nullptr) return 0;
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
    return PadBitsOfReading(r);
}

// Counts every device SDL recognises as a controller, opened here or not; other joysticks are
// skipped.
int CountPadDevices() {
    if (!pads_enabled) return 0;
    int pads = 0;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) pads += SDL_IsGameController(i) == SDL_TRUE ? 1 : 0;
    return pads;
}
