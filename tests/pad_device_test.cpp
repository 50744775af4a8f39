// The game pad end to end: a controller SDL sees as a real device (its virtual joystick, with a
// game-controller mapping of its own) plugged in and out while the game runs, read through the
// kit's own controller code into InputPad, the button counters and the game's roles.
#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>

#include "audio/audio.h"
#include "pad_bits.h"
#include "input/input.h"
#include "main/scenes.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"
#include "test_support.h"

namespace {

// The pad's raw layout is deliberately unlike SDL's standard order, so only a read through the
// mapping puts each input on the right button.
enum RawButton : int {
    RAW_NORTH = 0,
    RAW_WEST,
    RAW_EAST,
    RAW_SOUTH,
    RAW_RIGHT_SHOULDER,
    RAW_LEFT_SHOULDER,
    RAW_START,
    RAW_BACK,
    RAW_RIGHT_STICK,
    RAW_LEFT_STICK,
    RAW_BUTTON_COUNT
};
enum RawAxis : int {
    RAW_LEFT_X = 0,
    RAW_LEFT_Y,
    RAW_RIGHT_X,
    RAW_RIGHT_Y,
    RAW_LEFT_TRIGGER,
    RAW_RIGHT_TRIGGER
};

constexpr const char* kPadName = "Raxbane test pad";
constexpr const char* kPadMapping =
    "Raxbane test pad,"
    "y:b0,x:b1,b:b2,a:b3,rightshoulder:b4,leftshoulder:b5,start:b6,back:b7,rightstick:b8,leftstick:b9,"
    "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"
    "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";

using namespace pad_bits;

class PadDeviceTest : public HeadlessWorldTest {
   protected:
    void SetUp() override {
        HeadlessWorldTest::SetUp();
        KitClearScriptedInput();
        ASSERT_EQ(MediaInit(), 0);
        // A headless run leaves pads alone; this test wants the real controller code.
        KitInputStart(false);
        ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), static_cast<Uint32>(SDL_INIT_GAMECONTROLLER))
            << SDL_GetError();
        if (SDL_NumJoysticks() > 0)
            GTEST_SKIP() << "a real controller is plugged in; the test needs the first slot";
        // The mapping is known before the pad first appears, as SDL's own database would be.
        const int index = Plug();
        ASSERT_GE(index, 0) << SDL_GetError();
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        Unplug();
        ASSERT_GE(SDL_GameControllerAddMapping((std::string(guid) + "," + kPadMapping).c_str()), 0)
            << SDL_GetError();
        Frame();  // the plug and unplug above pass unseen
    }

    void TearDown() override {
        Unplug();
        MediaEnd();
        HeadlessWorldTest::TearDown();
    }

    // Plugs the pad in; the test holds its own handle to move its controls. The device index.
    int Plug() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = RAW_BUTTON_COUNT;
        desc.nhats = 1;
        desc.vendor_id = 0x1209;  // the open-hardware vendor number: no built-in quirks apply
        desc.product_id = 0x0001;
        desc.name = kPadName;
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        if (device_ < 0) return device_;
        pad_ = SDL_JoystickOpen(device_);
        if (pad_ == nullptr) return -1;
        Rest();
        return device_;
    }

    void Unplug() {
        if (pad_ != nullptr) SDL_JoystickClose(pad_);
        pad_ = nullptr;
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }

    // Every control let go; the triggers rest at the bottom of their axes.
    void Rest() {
        for (int b = 0; b < RAW_BUTTON_COUNT; ++b) SDL_JoystickSetVirtualButton(pad_, b, SDL_RELEASED);
        for (int a = 0; a < 4; ++a) SDL_JoystickSetVirtualAxis(pad_, a, 0);
        SDL_JoystickSetVirtualAxis(pad_, RAW_LEFT_TRIGGER, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad_, RAW_RIGHT_TRIGGER, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
    }

    // One frame as the game's loop runs it: window messages, input, the scene when asked for,
    // sounds, pause and music.
    void Frame(bool run_scene = false) {
        ASSERT_EQ(MediaProcessMessages(), 0);
        SampleInput();
        for (int& request : sound_requests) request = 0;
        if (run_scene) {
            ASSERT_TRUE(RunScene());
        }
        PlayRequestedSounds();
        PauseStep();
        MusicStep();
        ScreenPresent();
    }

    // The 16 counters' fresh-press pattern: bit i set where button_hold[i] is 1.
    static int PressedBits() {
        int bits = 0;
        for (int i = 0; i < 16; ++i) bits |= button_hold[i] == 1 ? 1 << i : 0;
        return bits;
    }
    static int HeldBits() {
        int bits = 0;
        for (int i = 0; i < 16; ++i) bits |= button_hold[i] > 0 ? 1 << i : 0;
        return bits;
    }

    int device_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(PadDeviceTest, EveryControlReachesItsButtonThroughTheMapping) {
    struct Case {
        const char* what;
        std::function<void(SDL_Joystick*)> press;
        int bits;
    };
    auto button = [](int raw) {
        return [raw](SDL_Joystick* p) { SDL_JoystickSetVirtualButton(p, raw, SDL_PRESSED); };
    };
    auto axis = [](int raw, int value) {
        return
            [raw, value](SDL_Joystick* p) { SDL_JoystickSetVirtualAxis(p, raw, static_cast<Sint16>(value)); };
    };
    auto hat = [](Uint8 value) {
        return [value](SDL_Joystick* p) { SDL_JoystickSetVirtualHat(p, 0, value); };
    };
    auto stick = [](int x, int y) {
        return [x, y](SDL_Joystick* p) {
            SDL_JoystickSetVirtualAxis(p, RAW_LEFT_X, static_cast<Sint16>(x));
            SDL_JoystickSetVirtualAxis(p, RAW_LEFT_Y, static_cast<Sint16>(y));
        };
    };
    // The stick's dead zone is 40 % of full tilt (13107): at it nothing, one step past it a direction.
    const Case cases[] = {
        {"nothing touched", [](SDL_Joystick*) {}, 0},
        {"d-pad down", hat(SDL_HAT_DOWN), kDown},
        {"d-pad left", hat(SDL_HAT_LEFT), kLeft},
        {"d-pad right", hat(SDL_HAT_RIGHT), kRight},
        {"d-pad up", hat(SDL_HAT_UP), kUp},
        {"d-pad up and right", hat(SDL_HAT_RIGHTUP), kUp | kRight},
        {"stick right at the dead zone", stick(13107, 0), 0},
        {"stick right past the dead zone", stick(13108, 0), kRight},
        {"stick left at the dead zone", stick(-13107, 0), 0},
        {"stick left past the dead zone", stick(-13108, 0), kLeft},
        {"stick down past the dead zone", stick(0, 13108), kDown},
        {"stick up past the dead zone", stick(0, -13108), kUp},
        {"stick full tilt down and left", stick(-32768, 32767), kDown | kLeft},
        {"stick brushed diagonally", stick(12000, -12000), 0},
        {"right stick is not the left one", axis(RAW_RIGHT_X, 32767), 0},
        {"west face button", button(RAW_WEST), Button(1)},
        {"north face button", button(RAW_NORTH), Button(2)},
        {"south face button", button(RAW_SOUTH), Button(3)},
        {"east face button", button(RAW_EAST), Button(4)},
        {"left shoulder", button(RAW_LEFT_SHOULDER), Button(5)},
        {"right shoulder", button(RAW_RIGHT_SHOULDER), Button(6)},
        {"Start", button(RAW_START), Button(7)},
        {"Back", button(RAW_BACK), Button(8)},
        {"left stick pressed", button(RAW_LEFT_STICK), Button(9)},
        {"right stick pressed", button(RAW_RIGHT_STICK), Button(10)},
        // A trigger counts from 30 % of its travel: a quarter pull is nothing, a half pull a press.
        {"left trigger pulled a quarter", axis(RAW_LEFT_TRIGGER, -16384), 0},
        {"left trigger pulled half way", axis(RAW_LEFT_TRIGGER, 0), Button(11)},
        {"right trigger pulled a quarter", axis(RAW_RIGHT_TRIGGER, -16384), 0},
        {"right trigger pulled fully", axis(RAW_RIGHT_TRIGGER, 32767), Button(12)},
    };

    // Plugged in mid-game: nothing reads as pressed the moment it appears.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(InputPadCount(), 0);
    ASSERT_GE(Plug(), 0) << SDL_GetError();
    Frame();
    EXPECT_EQ(InputPadCount(), 1);
    EXPECT_EQ(HeldBits(), 0);

    for (const Case& c : cases) {
        c.press(pad_);
        Frame();
        EXPECT_EQ(InputPad(1), c.bits) << c.what;
        EXPECT_EQ(PressedBits(), c.bits) << c.what;
        Frame();
        EXPECT_EQ(HeldBits(), c.bits) << c.what << ", held a second frame";
        EXPECT_EQ(PressedBits(), 0) << c.what << ", held a second frame";
        Rest();
        Frame();
        EXPECT_EQ(HeldBits(), 0) << c.what << ", let go";
    }
}

TEST_F(PadDeviceTest, TheRolesReadTheirDefaultButtons) {
    SetDefaultButtons();
    ASSERT_GE(Plug(), 0) << SDL_GetError();
    Frame();
    struct Case {
        const char* role;
        int raw;
        const int* index;
    };
    const Case cases[] = {
        {"attack", RAW_WEST, &button_map.attack},
        {"special", RAW_NORTH, &button_map.special},
        {"jump", RAW_SOUTH, &button_map.jump},
        {"pause", RAW_START, &button_map.pause},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualButton(pad_, c.raw, SDL_PRESSED);
        Frame();
        EXPECT_EQ(CheckStatePad(*c.index), 1) << c.role;
        SDL_JoystickSetVirtualButton(pad_, c.raw, SDL_RELEASED);
        Frame();
        EXPECT_EQ(CheckStatePad(*c.index), 0) << c.role;
    }
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_LEFT);
    Frame();
    EXPECT_EQ(CheckStatePad(button_map.left), 1);
    EXPECT_EQ(CheckStatePad(button_map.right), 0);
}

// Played in a section: the pad moves the heroine and pauses the game; pulled out while held, it
// lets go of everything at once and the game goes on as before.
TEST_F(PadDeviceTest, PluggedAndPulledOutMidSection) {
    scene = SCENE_BOOT;
    Frame(true);  // the boot: every shared picture and sound
    Frame(true);  // the game reset
    ASSERT_EQ(scene, SCENE_TO_LOGO);
    stage_no = 0;
    section_no = 0;
    scene = SCENE_STAGE_LOAD;
    for (int i = 0; i < 3; ++i) Frame(true);
    ASSERT_EQ(scene, SCENE_SECTION);
    // No enemies: nothing but the pad may move her.
    std::memset(spawn_table, 0xFF, sizeof spawn_table);
    for (int i = 0; i < 60; ++i) Frame(true);  // she lands
    const ButtonMap map_before = button_map;

    ASSERT_GE(Plug(), 0) << SDL_GetError();
    Frame(true);
    EXPECT_EQ(InputPadCount(), 1);
    const double start_x = player.x;
    SDL_JoystickSetVirtualAxis(pad_, RAW_LEFT_X, 30000);
    SDL_JoystickSetVirtualButton(pad_, RAW_SOUTH, SDL_PRESSED);
    for (int i = 0; i < 20; ++i) Frame(true);
    EXPECT_GT(player.x, start_x + 20) << "the stick walks her right";
    EXPECT_EQ(button_hold[button_map.right], 20);
    EXPECT_EQ(button_hold[button_map.jump], 20);

    Unplug();
    Frame(true);
    EXPECT_EQ(InputPadCount(), 0);
    EXPECT_EQ(InputPad(1), 0);
    EXPECT_EQ(HeldBits(), 0) << "every input let go the frame the pad went";
    EXPECT_EQ(scene, SCENE_SECTION) << "no pause, no other scene";
    const int timer = scene_timer;
    for (int i = 0; i < 60; ++i) Frame(true);
    const double stopped_x = player.x;
    Frame(true);
    EXPECT_EQ(player.x, stopped_x) << "she stands still once the pad is gone";
    EXPECT_EQ(scene, SCENE_SECTION);
    EXPECT_EQ(scene_timer, timer + 61);
    EXPECT_EQ(0, std::memcmp(&button_map, &map_before, sizeof map_before));

    // Plugged in again, it is opened anew: Start pauses the game.
    ASSERT_GE(Plug(), 0) << SDL_GetError();
    Frame(true);
    SDL_JoystickSetVirtualButton(pad_, RAW_START, SDL_PRESSED);
    Frame(true);
    EXPECT_EQ(scene, SCENE_PAUSED_SECTION);
}

}  // namespace
