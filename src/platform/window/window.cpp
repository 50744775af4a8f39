// Start-up and shut-down of the kit's display, and the window's messages. Headless runs draw
// into an in-memory surface through SDL's software renderer and need no video driver at all. A
// window gets the renderer SDL picks first (accelerated where there is one, so draws are batched)
// and an 800 x 600 render-target texture as its back buffer; but where that renderer is in truth a
// rasteriser running on the processor (Mesa's llvmpipe and its kin), the window draws in memory
// like a headless run, which costs far less, and shows the surface at each present.
// GAME_RENDERER=software or GAME_RENDERER=accelerated in the environment forces either.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/display.h"
#include "platform/gfx/draw_state.h"
#include "platform/gfx/picture_prefetch.h"
#include "platform/gfx/picture_table.h"
#include "platform/gfx/text.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "platform/window/frame_pacing.h"
#include "platform/window/frame_record.h"
#include "platform/window/window_start.h"

KitDisplay kit_display;

namespace {

bool quit_requested = false;
double chosen_scale = 0;  // the options screen's window scale, 0 until it chooses one

}  // namespace

WindowSettings window_settings;

void ShowPointer() {
    SDL_ShowCursor(kit_display.fullscreen ? SDL_DISABLE : SDL_ENABLE);
}

SDL_Rect WindowPlace() {
    const double asked = chosen_scale > 0 ? chosen_scale : KitGetOptions().window_scale;
    double scale = asked > 0 ? asked : 1.0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::min({scale, static_cast<double>(usable.w) / kScreenWidth,
                          static_cast<double>(usable.h) / kScreenHeight});
    }
    scale = std::max(scale, 1.0);
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kScreenWidth * scale),
                    static_cast<int>(kScreenHeight * scale)};
}

namespace {

void ToggleFullScreen() {
    const bool full = !kit_display.fullscreen;
    if (SDL_SetWindowFullscreen(kit_display.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        kit_display.fullscreen = full;
        ShowPointer();
        if (!full) {
            const SDL_Rect place = WindowPlace();
            SDL_SetWindowSize(kit_display.window, place.w, place.h);
            SDL_SetWindowPosition(kit_display.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
}

}  // namespace

void KitSetScreen(bool full_screen, double window_scale) {
    chosen_scale = window_scale;
    if (kit_display.window == nullptr) {
        kit_display.fullscreen = full_screen;  // headless: only remembered
        return;
    }
    if (full_screen != kit_display.fullscreen) {
        ToggleFullScreen();  // as Alt+Enter does; back in a window it takes the chosen scale
    } else if (!full_screen) {
        const SDL_Rect place = WindowPlace();
        SDL_SetWindowSize(kit_display.window, place.w, place.h);
        SDL_SetWindowPosition(kit_display.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

bool KitIsFullScreen() {
    return kit_display.fullscreen;
}

namespace {

bool StartInMemory() {
    kit_display.surface =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (kit_display.surface == nullptr) return false;
    SDL_SetSurfaceBlendMode(kit_display.surface, SDL_BLENDMODE_NONE);  // shown as it is
    kit_display.renderer = SDL_CreateSoftwareRenderer(kit_display.surface);
    return kit_display.renderer != nullptr;
}

}  // namespace

RendererChoice RequestedRenderer() {
    const char* value = std::getenv("GAME_RENDERER");
    if (value == nullptr || value[0] == '\0' || std::strcmp(value, "auto") == 0) return RendererChoice::kAuto;
    if (std::strcmp(value, "software") == 0) return RendererChoice::kSoftware;
    if (std::strcmp(value, "accelerated") == 0) return RendererChoice::kAccelerated;
    std::fprintf(stderr, "GAME_RENDERER=%s: expected software, accelerated or auto\n", value);
    return RendererChoice::kAuto;
}

// The window shows the in-memory surface through its own framebuffer, never through a renderer.
bool StartWindowInMemory() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!StartInMemory()) return false;
    if (SDL_GetWindowSurface(kit_display.window) == nullptr) {
        std::fprintf(stderr, "window surface: %s\n", SDL_GetError());
        return false;
    }
    PacerStart(false);
    return true;
}

// The accelerated window's back buffer, and the pace (`vsync`: the presents were asked to wait).
bool MakeBackBuffer(bool vsync) {
    kit_display.back_buffer = SDL_CreateTexture(kit_display.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
    if (kit_display.back_buffer == nullptr) {
        std::fprintf(stderr, "back buffer: %s\n", SDL_GetError());
        return false;
    }
    // The back buffer is scaled into the window smoothly; its own alpha never shows.
    SDL_SetTextureBlendMode(kit_display.back_buffer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kit_display.back_buffer, SDL_ScaleModeLinear);
    SDL_RendererInfo info;
    const bool really_vsync = vsync && SDL_GetRendererInfo(kit_display.renderer, &info) == 0 &&
                              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    PacerStart(really_vsync);
    return true;
}

namespace {

void ReleaseDisplay() {
    if (kit_display.back_buffer != nullptr) SDL_DestroyTexture(kit_display.back_buffer);
    if (kit_display.renderer != nullptr) SDL_DestroyRenderer(kit_display.renderer);
    if (kit_display.window != nullptr) SDL_DestroyWindow(kit_display.window);
    if (kit_display.surface != nullptr) SDL_FreeSurface(kit_display.surface);
    if (!kit_display.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    kit_display = KitDisplay{};
}

}  // namespace

void ScreenSetWindowed(int flag) {
    window_settings.windowed = flag != 0;
}

void WindowSetTitle(const char* text) {
    std::snprintf(window_settings.title, sizeof window_settings.title, "%s", text != nullptr ? text : "");
    if (kit_display.window != nullptr) SDL_SetWindowTitle(kit_display.window, window_settings.title);
}

// The back buffer is always 800 x 600 and the game always runs at 60 updates per second, which
// is the only mode the game asks for.
void ScreenSetMode(int, int, int, int) {}

int MediaInit() {
    if (kit_display.renderer != nullptr) return 0;
    kit_display.headless = KitGetOptions().headless;
    quit_requested = false;
    const bool started = kit_display.headless ? StartInMemory() : StartWindow();
    if (!started) {
        ReleaseDisplay();
        return -1;
    }
    DrawStateReset();
    FrameRecordStart();
    if (KitGetOptions().prefetch_pictures && KitDrawEnabled()) PicturePrefetchStart();
    BackBufferBind();
    SDL_SetRenderDrawColor(kit_display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(kit_display.renderer);
    KitAudioStart(kit_display.headless);
    KitInputStart(kit_display.headless);
    return 0;
}

void MediaEnd() {
    if (kit_display.renderer == nullptr) return;
    KitInputStop();
    KitAudioStop();
    DebugOverlayReset();
    FontsReleaseAll();
    PicturePrefetchStop();
    PicturesReleaseAll();
    ReleaseDisplay();
    FrameRecordEnd();
}

const char* KitRendererName() {
    SDL_RendererInfo info;
    if (kit_display.renderer == nullptr || SDL_GetRendererInfo(kit_display.renderer, &info) != 0) return "";
    return info.name;
}

int MediaProcessMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit_requested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_requested = true;
                break;
            case SDL_KEYDOWN:
                // A page goes full screen from its own key handler, the only place a browser allows it.
                if (kit_display.window != nullptr && !WindowInBrowser() && event.key.repeat == 0 &&
                    (event.key.keysym.mod & KMOD_ALT) &&
                    (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
                    ToggleFullScreen();
                }
                break;
            default:
                break;  // resizes need nothing: every present fits the picture to the window anew
        }
    }
    return quit_requested || KitStopSignal() != 0 ? 1 : 0;
}
