// A reset world in which one boss action of the fourth or fifth boss is played frame by frame
// without the framework's physics: the tests see exactly the speeds, poses and objects the action sets.
#pragma once

#include <cstring>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "player/player.h"
#include "test_support.h"

class BossFrameTest : public WorldTest {
   protected:
    // One boss frame: the objects move first, then the action plays; a flying boss (no terrain)
    // then moves by its speed as the physics would move it.
    static void Frame(BossRoutine action) {
        std::memset(sound_requests, 0, sizeof sound_requests);
        BossObjectsMove();
        action();
        if (boss.ignore_terrain == 1) {
            boss.x += boss.vx;
            boss.y += boss.vy;
        }
    }
    // Plays frames until the next one to play is frame f.
    static void RunTo(BossRoutine action, int f) {
        while (!(action_active == 1 && action_frame == f)) Frame(action);
    }
    // An action already running under the draw `type`, its next frame f: the chooser keeps the
    // draw and plays that frame of the mapped action.
    static void ForceAction(int type, int f) {
        action_active = 1;
        action_length = 5000;
        action_frame = f;
        action_type = type;
    }
    // A fighting boss at (x, y) facing left, the heroine at (hx, hy).
    static void Place(double x, double y, double hx, double hy) {
        boss.state = BOSS_FIGHTING;
        boss.x = x;
        boss.y = y;
        boss.facing = 0;
        player.x = hx;
        player.y = hy;
    }
};
