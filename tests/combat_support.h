// Shared fixtures of the combat tests: enemies placed straight into the pool on a reset world.
#pragma once

#include "audio/audio.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "test_support.h"

class CombatTest : public WorldTest {
   public:
    // A normal enemy of kind 127 (an empty entry: no script runs) centred at (x, y).
    static Enemy& PlaceEnemy(int slot, double x, double y, int hp = 100, double w = 64, double h = 64) {
        Enemy& e = enemies[slot];
        e = Enemy{};
        e.state = ENEMY_NORMAL;
        e.kind = 127;
        e.x = x;
        e.y = y;
        e.box_w = w;
        e.box_h = h;
        e.box.left = x - w * 0.5;
        e.box.top = y - h * 0.5;
        e.box.right = x + w * 0.5;
        e.box.bottom = y + h * 0.5;
        e.hp = hp;
        e.gravity_off = 1;
        return e;
    }
    static void SetAttack(int kind, int damage, double left, double top, double right, double bottom,
                          int frame = 1) {
        attack_box.active = 1;
        attack_box.kind = kind;
        attack_box.damage = damage;
        attack_box.frame = frame;
        attack_box.box.left = left;
        attack_box.box.top = top;
        attack_box.box.right = right;
        attack_box.box.bottom = bottom;
    }
    static void ClearSounds() {
        for (int& r : sound_requests) r = 0;
    }
};
