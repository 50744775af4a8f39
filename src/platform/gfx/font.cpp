// Fonts and text. A face's file comes from font_faces_desktop.cpp (fontconfig) or, in a browser
// page, font_faces_browser.cpp (the face that comes with the data). A font with an edge keeps two
// SDL_ttf objects, one for the outline and one for the fill, because SDL_ttf empties a font's
// glyph cache whenever its outline setting changes. Every string is rasterised once, into a
// texture kept in a small cache.
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gfx/display.h"
#include "platform/gfx/draw_state.h"
#include "platform/gfx/font_faces.h"
#include "platform/gfx/text.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

constexpr int kTextCacheEntries = 96;
constexpr int kMaxTextBytes = 512;
constexpr int kDefaultSize = 16;
constexpr int kBoldThickness = 7;  // thickness 0..9; heavier than the default reads as bold

struct Font {
    bool live = false;
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;  // only with an edge
    int edge = 0;
    bool antialias = true;
};

struct CachedText {
    int font = -1;
    uint32_t hash = 0;
    char text[kMaxTextBytes] = {};
    SDL_Texture* texture = nullptr;
    int width = 0;  // of the texture, edge included
    int height = 0;
    uint64_t last_used = 0;
};

constexpr int kMaxFonts = 64;
Font fonts[kMaxFonts];  // slot 0: the kit's own overlay font; a fixed table stays reachable to the end
CachedText text_cache[kTextCacheEntries];
uint64_t text_clock = 0;
bool overlay_font_missing = false;

uint32_t HashText(int font, const char* text) {
    uint32_t h = 2166136261u ^ static_cast<uint32_t>(font);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
        h = (h ^ *p) * 16777619u;
    return h;
}

Font* FindFont(int handle) {
    if (handle < 0 || handle >= kMaxFonts || !fonts[handle].live) return nullptr;
    return &fonts[handle];
}

void CloseFont(Font& font) {
    if (font.fill != nullptr) TTF_CloseFont(font.fill);
    if (font.outline != nullptr) TTF_CloseFont(font.outline);
    font = Font{};
}

// type: bit 0 = edge, bit 1 = anti-aliased (0 plain, 1 edge, 2 anti-aliased, 3 anti-aliased with edge).
bool OpenFont(Font* font, const char* face, int size, int thickness, int type, int edge_size, int italic) {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    std::string file;
    int index = 0;
    if (!MatchFace(face, &file, &index)) return false;
    if (size <= 0) size = kDefaultSize;
    Font made;
    made.antialias = (type & 2) != 0;
    made.edge = (type & 1) != 0 ? (edge_size < 0 ? 1 : SDL_clamp(edge_size, 1, 4)) : 0;
    const int style =
        (thickness >= kBoldThickness ? TTF_STYLE_BOLD : 0) | (italic != 0 ? TTF_STYLE_ITALIC : 0);
    made.fill = TTF_OpenFontIndex(file.c_str(), size, index);
    if (made.fill != nullptr && made.edge > 0) made.outline = TTF_OpenFontIndex(file.c_str(), size, index);
    if (made.fill == nullptr || (made.edge > 0 && made.outline == nullptr)) {
        CloseFont(made);
        return false;
    }
    made.live = true;
    TTF_SetFontStyle(made.fill, style);
    if (made.outline != nullptr) {
        TTF_SetFontStyle(made.outline, style);
        TTF_SetFontOutline(made.outline, made.edge);
    }
    *font = made;
    return true;
}

SDL_Surface* Render(TTF_Font* font, const char* text, SDL_Color colour, bool antialias) {
    SDL_Surface* glyphs =
        antialias ? TTF_RenderUTF8_Blended(font, text, colour) : TTF_RenderUTF8_Solid(font, text, colour);
    if (glyphs == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    return converted;
}

// White fill over a black edge: the draw colour then tints the fill and leaves the edge black.
SDL_Texture* Rasterise(const Font& font, const char* text, int* width, int* height) {
    SDL_Surface* fill = Render(font.fill, text, SDL_Color{255, 255, 255, 255}, font.antialias);
    if (fill == nullptr) return nullptr;
    SDL_Surface* picture = fill;
    if (font.outline != nullptr) {
        picture = Render(font.outline, text, SDL_Color{0, 0, 0, 255}, font.antialias);
        if (picture != nullptr) {
            SDL_Rect at{font.edge, font.edge, fill->w, fill->h};
            SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fill, nullptr, picture, &at);
        }
        SDL_FreeSurface(fill);
        if (picture == nullptr) return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(kit_display.renderer, picture);
    *width = picture->w;
    *height = picture->h;
    SDL_FreeSurface(picture);
    return texture;
}

// The cached texture of the string, rasterising it on first use (the least recently used entry
// makes room).
const CachedText* CachedString(int handle, const Font& font, const char* text) {
    const uint32_t hash = HashText(handle, text);
    CachedText* oldest = &text_cache[0];
    for (CachedText& entry : text_cache) {
        if (entry.texture != nullptr && entry.font == handle && entry.hash == hash &&
            std::strcmp(entry.text, text) == 0) {
            entry.last_used = ++text_clock;
            return &entry;
        }
        if (entry.last_used < oldest->last_used) oldest = &entry;
    }
    int width = 0;
    int height = 0;
    SDL_Texture* texture = Rasterise(font, text, &width, &height);
    if (texture == nullptr) return nullptr;
    if (oldest->texture != nullptr) SDL_DestroyTexture(oldest->texture);
    oldest->font = handle;
    oldest->hash = hash;
    std::snprintf(oldest->text, sizeof oldest->text, "%s", text);
    oldest->texture = texture;
    oldest->width = width;
    oldest->height = height;
    oldest->last_used = ++text_clock;
    return oldest;
}

void ForgetCachedTexts() {
    for (CachedText& entry : text_cache) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
        entry = CachedText{};
    }
}

}  // namespace

int FontCreate(const char* face, int size, int thickness, int type, int /*charset*/, int edge_size,
               int italic, int /*reserved1*/, int /*reserved2*/) {
    Font font;
    if (!OpenFont(&font, face, size, thickness, type, edge_size, italic)) return -1;
    int slot = 1;
    while (slot < kMaxFonts && fonts[slot].live) ++slot;
    if (slot == kMaxFonts) {
        CloseFont(font);
        return -1;
    }
    fonts[slot] = font;
    return slot;
}

bool OverlayFontOpen(int size) {
    // A machine without any usable face is asked only once, not at every frame.
    if (fonts[kOverlayFont].live || overlay_font_missing) return fonts[kOverlayFont].live;
    overlay_font_missing = !OpenFont(&fonts[kOverlayFont], "IPAGothic", size, -1, 3, 1, 0);
    return !overlay_font_missing;
}

void FontDrawString(int handle, int x, int y, unsigned colour, const char* text) {
    if (!KitFrameDrawn() || kit_display.renderer == nullptr || text == nullptr || text[0] == '\0') return;
    const Font* font = FindFont(handle);
    if (font == nullptr) return;
    const CachedText* cached = CachedString(handle, *font, text);
    if (cached == nullptr) return;
    SDL_Texture* texture = cached->texture;
    DrawStateApply(texture, 1);
    const auto tint = [](unsigned value, int bright) {
        return static_cast<Uint8>((value & 255u) * bright / 255);
    };
    SDL_SetTextureColorMod(texture, tint(colour >> 16, draw_state.bright_r),
                           tint(colour >> 8, draw_state.bright_g), tint(colour, draw_state.bright_b));
    const SDL_Rect dst{x - font->edge, y - font->edge, cached->width, cached->height};
    SDL_RenderCopy(kit_display.renderer, texture, nullptr, &dst);
}

void FontDrawText(int x, int y, unsigned colour, int font, const char* format, ...) {
    if (!KitFrameDrawn() || format == nullptr || FindFont(font) == nullptr) return;
    char text[kMaxTextBytes];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    FontDrawString(font, x, y, colour, text);
}

int FontTextWidth(int handle, const char* format, ...) {
    const Font* font = FindFont(handle);
    if (font == nullptr || format == nullptr) return 0;
    char text[kMaxTextBytes];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    int width = 0;
    if (text[0] == '\0' || TTF_SizeUTF8(font->fill, text, &width, nullptr) != 0) return 0;
    return width;
}

int FontLineHeight(int handle) {
    const Font* font = FindFont(handle);
    if (font == nullptr) return 0;
    return TTF_FontHeight(font->fill) + 2 * font->edge;
}

void FontsReleaseAll() {
    ForgetCachedTexts();
    for (Font& font : fonts) CloseFont(font);
    overlay_font_missing = false;
    if (TTF_WasInit()) TTF_Quit();
    StopFaceMatching();
}
