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

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

KitDisplay kit_display;

namespace {

struct WindowSettings {
    bool windowed = false;  // full screen unless asked otherwise before MediaInit
    char title[256] = "";
};
WindowSettings settings;
bool quit_requested = false;

// The game has no use for the mouse; full screen hides its pointer.
void ShowPointer() {
    SDL_ShowCursor(kit_display.fullscreen ? SDL_DISABLE : SDL_ENABLE);
}

// The window's size at start and after full screen: the picture times the player's scale, made
// smaller (keeping its shape) where the desktop has less room.
double chosen_scale = 0;  // the options screen's window scale, 0 until it chooses one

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

constexpr bool InBrowser() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

enum class RendererChoice { kAuto, kSoftware, kAccelerated };

RendererChoice RequestedRenderer() {
    const char* value = std::getenv("GAME_RENDERER");
    if (value == nullptr || value[0] == '\0' || std::strcmp(value, "auto") == 0) return RendererChoice::kAuto;
    if (std::strcmp(value, "software") == 0) return RendererChoice::kSoftware;
    if (std::strcmp(value, "accelerated") == 0) return RendererChoice::kAccelerated;
    std::fprintf(stderr, "GAME_RENDERER=%s: expected software, accelerated or auto\n", value);
    return RendererChoice::kAuto;
}

// SDL's own software renderer, or OpenGL answered by a rasteriser that runs on the processor.
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (get_string == nullptr) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (name == nullptr) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(name, software) != nullptr) return true;
    }
    return false;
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

// Vsync only paces the game where the display runs at 60 Hz; elsewhere the limiter does.
bool DisplayRunsAt60Hz(SDL_Window* window) {
    // The desktop's mode is the one a window and a desktop-sized full screen both run in.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
    return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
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

#ifdef __EMSCRIPTEN__
// A page's canvas keeps one size; the page scales it to fit and goes full screen itself. Drawn in
// memory (the default: see the README's measurements), the canvas is the 800 x 600 picture
// itself; drawn by WebGL, its drawing buffer is the picture times the device pixel ratio, at most
// 2, and never the page's whole size.
constexpr double kMostCanvasScale = 2.0;

bool StartPageCanvas() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return false;
    }
    kit_display.fullscreen = false;
    const bool webgl = RequestedRenderer() == RendererChoice::kAccelerated;
    const double scale = webgl ? std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostCanvasScale) : 1.0;
    kit_display.window = SDL_CreateWindow(settings.title, 0, 0, static_cast<int>(kScreenWidth * scale),
                                          static_cast<int>(kScreenHeight * scale), 0);
    if (kit_display.window == nullptr) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    if (!webgl) return StartWindowInMemory();
    kit_display.renderer = SDL_CreateRenderer(kit_display.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (kit_display.renderer == nullptr) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return false;
    }
    return MakeBackBuffer(false);
}
#endif

bool StartWindow() {
#ifdef __EMSCRIPTEN__
    return StartPageCanvas();
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return false;
    }
    kit_display.fullscreen = !settings.windowed;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kit_display.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen starts as large as the desktop, where it is, so that it covers the display even
    // where no window manager enlarges it.
    SDL_Rect place = WindowPlace();
    if (kit_display.fullscreen && SDL_GetDisplayBounds(0, &place) != 0) {
        place = SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
    }
    kit_display.window = SDL_CreateWindow(settings.title, place.x, place.y, place.w, place.h, flags);
    if (kit_display.window == nullptr) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(kit_display.window, kScreenWidth / 4, kScreenHeight / 4);
    ShowPointer();
    const RendererChoice choice = RequestedRenderer();
    if (choice == RendererChoice::kSoftware) return StartWindowInMemory();
    const bool vsync = DisplayRunsAt60Hz(kit_display.window);
    const Uint32 renderer_flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    kit_display.renderer = SDL_CreateRenderer(kit_display.window, -1, renderer_flags);
    if (kit_display.renderer == nullptr) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return choice == RendererChoice::kAuto && StartWindowInMemory();
    }
    if (choice == RendererChoice::kAuto && RasterisesOnTheProcessor(kit_display.renderer)) {
        SDL_DestroyRenderer(kit_display.renderer);
        kit_display.renderer = nullptr;
        return StartWindowInMemory();
    }
    return MakeBackBuffer(vsync);
}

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
    settings.windowed = flag != 0;
}

void WindowSetTitle(const char* text) {
    std::snprintf(settings.title, sizeof settings.title, "%s", text != nullptr ? text : "");
    if (kit_display.window != nullptr) SDL_SetWindowTitle(kit_display.window, settings.title);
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
                if (kit_display.window != nullptr && !InBrowser() && event.key.repeat == 0 &&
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
