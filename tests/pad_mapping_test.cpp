// Pads SDL does not know: the player's gamecontrollerdb.txt maps one (through SDL's virtual
// joystick, with a GUID nobody's list has), and without a mapping it still plays by its raw
// numbering: the first hat and the first two axes steer, buttons 1 to 12 in their order.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "input/input.h"
#include "pad_bits.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using namespace pad_bits;

class PadMappingTest : public HeadlessWorldTest {
   protected:
    void SetUp() override {
        HeadlessWorldTest::SetUp();
        KitClearScriptedInput();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is plugged in; the test needs the first slot";
        folder_ = fs::temp_directory_path() / ("raxbane_pads_" + std::to_string(getpid()));
        fs::create_directories(folder_);
        ASSERT_EQ(MediaInit(), 0);
    }
    void TearDown() override {
        Unplug();
        MediaEnd();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        fs::remove_all(folder_);
        HeadlessWorldTest::TearDown();
    }

    // The kit's pads started as a played game starts them, with this mapping file.
    void StartPads(const std::string& mappings) {
        KitOptions options = KitGetOptions();
        options.pad_mappings = mappings;
        KitConfigure(options);
        KitInputStart(false);
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    }

    // Twelve buttons, two axes and a hat, of a kind SDL makes no mapping for by itself; each test
    // has a product number of its own, so no mapping of another test fits it. The device index.
    int Plug(Uint16 product) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 2;
        desc.nbuttons = 12;
        desc.nhats = 1;
        desc.vendor_id = 0x1209;
        desc.product_id = product;
        desc.name = "Raxbane unknown pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        if (device_ < 0) return device_;
        pad_ = SDL_JoystickOpen(device_);
        return pad_ != nullptr ? device_ : -1;
    }
    void Unplug() {
        if (pad_ != nullptr) SDL_JoystickClose(pad_);
        pad_ = nullptr;
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }
    std::string Guid() {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_), guid, sizeof guid);
        return guid;
    }
    int Read() {
        EXPECT_EQ(MediaProcessMessages(), 0);
        return InputPad(1);
    }
    // Each control alone, then let go: what InputPad reports for it.
    void ExpectControls(const char* how, const std::vector<std::pair<std::function<void()>, int>>& cases) {
        for (size_t i = 0; i < cases.size(); ++i) {
            cases[i].first();
            EXPECT_EQ(Read(), cases[i].second) << how << ", case " << i;
            for (int b = 0; b < 12; ++b) SDL_JoystickSetVirtualButton(pad_, b, SDL_RELEASED);
            for (int a = 0; a < 2; ++a) SDL_JoystickSetVirtualAxis(pad_, a, 0);
            SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
            EXPECT_EQ(Read(), 0) << how << ", case " << i << " let go";
        }
    }
    std::function<void()> Press(int button) {
        return [this, button] { SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED); };
    }
    std::function<void()> Hat(Uint8 value) {
        return [this, value] { SDL_JoystickSetVirtualHat(pad_, 0, value); };
    }
    std::function<void()> Axis(int axis, int value) {
        return [this, axis, value] { SDL_JoystickSetVirtualAxis(pad_, axis, static_cast<Sint16>(value)); };
    }

    fs::path folder_;
    int device_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(PadMappingTest, TheMappingFileMakesAnUnknownPadAController) {
    // The GUID first, as the player's mapping tool would read it; SDL alone does not know the pad.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    ASSERT_GE(Plug(0x7A11), 0) << SDL_GetError();
    EXPECT_EQ(SDL_IsGameController(device_), SDL_FALSE);
    const std::string guid = Guid();
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    const std::string file = (folder_ / "gamecontrollerdb.txt").string();
    {
        // Among a hundred thousand mappings of other pads (the file is read in one pass, and SDL
        // is given only the mapping of a pad that is plugged in), and one for another system.
        std::ofstream out(file);
        out << "# from the community's tool\n";
        char other[40];
        for (int i = 0; i < 100000; ++i) {
            std::snprintf(other, sizeof other, "03000000%08x0000%012x", 0x5eed0000u + i, i);
            out << other << ",Another pad,a:b0,b:b1,platform:Linux,\n";
        }
        out << guid << ",Raxbane unknown pad,a:b0,platform:Windows,\n";
        out << guid
            << ",Raxbane unknown pad,x:b7,y:b6,a:b5,b:b4,start:b0,back:b1,"
               "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    StartPads(file);
    ASSERT_GE(Plug(0x7A11), 0) << SDL_GetError();
    EXPECT_EQ(InputPadCount(), 1);
    EXPECT_EQ(Read(), 0);  // the pad appears: its mapping is given to SDL
    EXPECT_EQ(SDL_IsGameController(device_), SDL_TRUE);
    ExpectControls("mapped", {
                                 {Press(7), Button(1)},  // x: the west face button
                                 {Press(6), Button(2)},  // y: north
                                 {Press(5), Button(3)},  // a: south
                                 {Press(4), Button(4)},  // b: east
                                 {Press(0), Button(7)},  // Start
                                 {Press(2), 0},          // mapped to nothing
                                 {Hat(SDL_HAT_LEFT), kLeft},
                                 {Axis(1, 30000), kDown},
                             });
}

TEST_F(PadMappingTest, APadWithoutMappingPlaysByItsRawNumbers) {
    StartPads((folder_ / "gamecontrollerdb.txt").string());  // no such file: nothing said, nothing mapped
    ASSERT_GE(Plug(0x7A12), 0) << SDL_GetError();
    ASSERT_EQ(SDL_IsGameController(device_), SDL_FALSE) << "the pad must be one SDL does not know";
    EXPECT_EQ(InputPadCount(), 1);
    ExpectControls("raw", {
                              {Press(0), Button(1)},
                              {Press(1), Button(2)},
                              {Press(2), Button(3)},
                              {Press(9), Button(10)},
                              {Press(10), Button(11)},
                              {Press(11), Button(12)},
                              {Hat(SDL_HAT_UP), kUp},
                              {Hat(SDL_HAT_RIGHTDOWN), kRight | kDown},
                              {Axis(0, -30000), kLeft},
                              {Axis(0, 13107), 0},  // the stick's dead zone holds for raw pads too
                          });
    // The roles read it as they read any pad: its first button attacks.
    SetDefaultButtons();
    SDL_JoystickSetVirtualButton(pad_, 0, SDL_PRESSED);
    EXPECT_EQ(MediaProcessMessages(), 0);
    SampleInput();
    EXPECT_EQ(CheckStatePad(button_map.attack), 1);

    // Pulled out: gone at once.
    Unplug();
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(InputPadCount(), 0);
}

TEST_F(PadMappingTest, AMappingFileWithNothingForThisSystemIsReported) {
    const std::string file = (folder_ / "gamecontrollerdb.txt").string();
    std::ofstream(file) << "this is not a mapping\n";
    ::testing::internal::CaptureStderr();
    StartPads(file);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("game: " + file + ": adds no pad mapping for this system"), std::string::npos)
        << said;
    ASSERT_GE(Plug(0x7A13), 0) << SDL_GetError();
    SDL_JoystickSetVirtualButton(pad_, 0, SDL_PRESSED);
    EXPECT_EQ(Read(), Button(1)) << "the pad still plays";
}

}  // namespace
