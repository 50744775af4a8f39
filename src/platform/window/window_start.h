// How the display starts: the desktop opens a window (window_desktop.cpp), a browser page shows
// its canvas (window_browser.cpp); both draw in memory or through a renderer into a back buffer
// with the helpers of window.cpp. Only the window's sources include this.
#pragma once

#include <SDL.h>

struct WindowSettings {
    bool windowed = false;  // full screen unless asked otherwise before MediaInit
    char title[256] = "";
};
extern WindowSettings window_settings;

// The backend's: opens the window or the page's canvas with its renderer; false when it cannot.
bool StartWindow();
// Whether the game runs in a browser page (the page goes full screen itself: no Alt+Enter).
bool WindowInBrowser();

// The game has no use for the mouse; full screen hides its pointer.
void ShowPointer();
// The window's size at start and after full screen: the picture times the player's scale, made
// smaller (keeping its shape) where the desktop has less room.
SDL_Rect WindowPlace();

enum class RendererChoice { kAuto, kSoftware, kAccelerated };
// GAME_RENDERER: software, accelerated or auto (the default).
RendererChoice RequestedRenderer();
// The window shows the in-memory surface through its own framebuffer, never through a renderer.
bool StartWindowInMemory();
// The accelerated window's back buffer, and the pace (`vsync`: the presents were asked to wait).
bool MakeBackBuffer(bool vsync);
