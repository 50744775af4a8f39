// A headless kit with a scratch data folder, for the picture and text tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "scratch_data.h"

class KitGfxTest : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the kit again with other options (the scratch folder stays).
    void Restart(bool no_draw, bool prefetch_pictures = false);

    // Writes pixels (0xAARRGGBB, row after row) as dat/<name> and returns the path to load.
    std::string WritePicture(const std::string& name, int width, int height,
                             const std::vector<uint32_t>& argb);
    std::string WriteBytes(const std::string& name, const std::string& bytes);
    int LoadPicture(const std::string& name, int width, int height, const std::vector<uint32_t>& argb);
    // A one-colour picture.
    int Solid(const std::string& name, int width, int height, uint32_t argb);
    void FillScreen(uint32_t rgb);

    ScratchData scratch{"kitgfx"};
    std::string dir;  // the scratch folder
};

// Channels within `tolerance` of each other (renderers round differently).
::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance = 3);
