// Cursor positions and pending choices of the menus and screens.
#pragma once

struct ScreensState {
    int title_cursor;
    int pause_cursor;
    int pause_capture;       // picture handle of the screen captured when pausing
    int pause_capture_held;  // 1 once pause_capture holds a picture of ours (released at the next pause)
    int config_cursor;
    int pending_map[5];  // pending pad buttons of attack, jump, special, spare, pause
};
