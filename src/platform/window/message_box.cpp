// The blocking message box. Headless, or wherever no box can be shown (no display), the text
// goes to standard error and the answer is the cautious one: No, or OK.
#include <cstdio>

#include "platform/catalogue.h"
#include "platform/gfx/display.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

int PrintInstead(const char* text, const char* caption, int kind) {
    std::fprintf(stderr, "MESSAGEBOX: %s: %s\n", caption, text);
    return kind == MB_KIND_YESNO_QUESTION ? MB_ANSWER_NO : MB_ANSWER_OK;
}

}  // namespace

bool KitShowMessageBox(const char* text, const char* caption) {
    if (KitGetOptions().headless) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, kit_display.window) == 0;
}

namespace {

int ShowBox(const char* text, const char* caption, int kind, const char* yes_label, const char* no_label) {
    if (text == nullptr) text = "";
    if (caption == nullptr) caption = "";
    if (KitGetOptions().headless) return PrintInstead(text, caption, kind);
    const SDL_MessageBoxButtonData yes_no[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, MB_ANSWER_YES, yes_label},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, MB_ANSWER_NO, no_label},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, MB_ANSWER_OK,
         // TRANSLATORS: the button of a message box that only tells something.
         Tr("OK")},
    };
    const bool question = kind == MB_KIND_YESNO_QUESTION;
    // SDL has no question icon; the information icon is the nearest.
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, kit_display.window,     caption, text,
                                 question ? 2 : 1,           question ? yes_no : ok, nullptr};
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return PrintInstead(text, caption, kind);
    // Closing the box answers as Escape would.
    if (answer < 0) return question ? MB_ANSWER_NO : MB_ANSWER_OK;
    return answer;
}

}  // namespace

int MessageBoxA(const char* text, const char* caption, int kind) {
    // TRANSLATORS: the buttons of a message box asking yes or no.
    return ShowBox(text, caption, kind, Tr("はい"), Tr("いいえ"));
}

int MessageBoxChoose(const char* text, const char* caption, const char* yes_label, const char* no_label) {
    return ShowBox(text, caption, MB_KIND_YESNO_QUESTION, yes_label == nullptr ? "" : yes_label,
                   no_label == nullptr ? "" : no_label);
}
