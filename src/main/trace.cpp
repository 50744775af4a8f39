// The frame trace. Written through one buffered file; nothing is allocated per frame.
#include "main/trace.h"

#include <cmath>
#include <cstdio>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "world/world.h"
#include "player/player.h"

namespace {

// Writes the game's state as text, one JSON object per line for each TraceFrame call. TraceFrame
// runs the section writers in a fixed order, and they read the game's global tables and put every
// value out through Open, Close, Int and Number. Those helpers share this file pointer and one
// comma flag, so the writers never deal with punctuation between fields. TraceOpen has to succeed
// first: while the pointer is null, TraceFrame returns at once. TraceClose ends the trace and
// makes the pointer null again.
FILE* trace_file = nullptr;
// 1 << 20 is 1,048,576 bytes, so many frames can gather in memory before the library has to write
// to disk.
constexpr size_t kTraceBuffer = 1 << 20;

// One flag serves every depth without a stack: Open clears it because a new container is empty,
// and Close sets it because the finished container is itself a value in its parent.
bool need_comma = false;  // a value was written at this nesting level

// Has to run once before each value. For [3,17] the first call writes nothing and sets the flag,
// and the second writes the comma.
void Separate() {
    if (need_comma) std::fputc(',', trace_file);
    need_comma = true;
}

// Starts a named object or array ("" for an element of an array).
void Open(const char* name, char bracket) {
    Separate();
    // Names go out unescaped, here and in Int and Number, so they must hold no quotes or
    // backslashes.
    if (name[0] != '\0') std::fprintf(trace_file, "\"%s\":", name);
    std::fputc(bracket, trace_file);
    need_comma = false;
}

void Close(char bracket) {
    std::fputc(bracket, trace_file);
    need_comma = true;
}

void Int(const char* name, long long value) {
    Separate();
    std::fprintf(trace_file, "\"%s\":%lld", name, value);
}

// Doubles read back exactly; JSON has no NaN or infinity, so those are null.
void Number(const char* name, double value) {
    Separate();
    if (std::isfinite(value)) {
        // Seventeen significant digits are enough to restore any IEEE double exactly; 0.1 comes
        // out as 0.10000000000000001.
        std::fprintf(trace_file, "\"%s\":%.17g", name, value);
    } else {
        std::fprintf(trace_file, "\"%s\":null", name);
    }
}

// Runs straight after the line's opening brace, so "f" is the first key and gets no comma before
// it.
void WriteProgress(long long frame) {
    Int("f", frame);
    Int("scene", scene);
    Int("scene_timer", scene_timer);
    Int("stage_no", stage_no);
    Int("section_no", section_no);
    Int("fade_level", fade_level);
    Int("fade_counter", fade_counter);
    Int("score_total", score_total);
    Int("section_spawn_count", section_spawn_count);
    Int("music_state", music_state);
    Open("sounds", '[');
    for (int k = 0; k < 100; ++k) {
        // With requests equal to 1 at indices 3 and 17 only, the result is "sounds":[3,17]; any
        // other nonzero value is left out too.
        if (sound_requests[k] != 1) continue;  // exactly what the sound player starts
        // Array elements here are bare numbers without a name, so Int cannot write them and the
        // comma is handled by hand.
        Separate();
        std::fprintf(trace_file, "%d", k);
    }
    Close(']');
}

void WriteHeroine() {
    Open("player", '{');
    Int("state", player.state);
    Number("x", player.x);
    Number("y", player.y);
    Number("vx", player.vx);
    Number("vy", player.vy);
    Int("hp", player.hp);
    Int("lives", player.lives);
    Int("motion", player.motion);
    Int("facing", player.facing);
    Int("on_ground", player.on_ground);
    Int("jump_count", player.jump_count);
    Int("section_score", player.section_score);
    Int("combo_step", player.combo_step);
    Int("state_timer", player.state_timer);
    Int("hurt_kind", player.hurt_kind);
    Int("hp_max", player.hp_max);
    Close('}');
    // Written even when the box is inactive, so the key is present in every frame; a reader has to
    // check "active".
    Open("attack", '{');
    Int("active", attack_box.active);
    Int("kind", attack_box.kind);
    Int("frame", attack_box.frame);
    Number("left", attack_box.left);
    Number("top", attack_box.top);
    Number("right", attack_box.right);
    Number("bottom", attack_box.bottom);
    Close('}');
}

// Live enemies only; returns how many.
int WriteEnemies() {
    Open("enemies", '[');
    int live = 0;
    for (int slot = 0; slot < 1000; ++slot) {
        const Enemy& e = enemies[slot];
        if (e.state == ENEMY_FREE) continue;
        // Counted during this pass so that WriteCounts can report the number without scanning the
        // pool again.
        ++live;
        Open("", '{');
        // Free slots are skipped, so an element's place in the array is not its pool index. If
        // only slots 0 and 5 are in use, the second element carries slot 5.
        Int("slot", slot);
        Int("state", e.state);
        Int("kind", e.kind);
        Number("x", e.x);
        Number("y", e.y);
        Number("vx", e.vx);
        Number("vy", e.vy);
        Int("hp", e.hp);
        Int("age", e.age);
        Int("facing", e.facing);
        Int("sprite_group", e.sprite_group);
        Close('}');
    }
    Close(']');
    return live;
}

void WriteShots() {
    Open("shots", '[');
    for (int g = 0; g < 512; ++g) {
        const EnemyShotGroup& group = shot_groups[g];
        // LiveShots makes the same two tests, group state and then shot alive. Change them
        // together, or the count will no longer match the length of this array.
        if (group.state == 0) continue;  // shots fly only from started groups
        for (int i = 0; i < 248; ++i) {
            const EnemyShot& shot = group.shots[i];
            if (shot.alive == 0) continue;
            Open("", '{');
            // The index i repeats in every group, so a shot is identified only by g and i
            // together.
            Int("g", g);
            Int("i", i);
            Number("x", shot.x);
            Number("y", shot.y);
            Number("angle", shot.angle);
            Int("age", shot.age);
            Close('}');
        }
    }
    Close(']');
}

void WriteItems() {
    Open("items", '[');
    for (int slot = 0; slot < 128; ++slot) {
        const Item& item = items[slot];
        if (item.alive == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Number("x", item.x);
        Number("y", item.y);
        Int("timer", item.timer);
        Int("alpha", item.alpha);
        Close('}');
    }
    Close(']');
}

void WriteEffects() {
    Open("effects", '[');
    // This bound is a literal and must agree with the array's declared size, whereas CountLive
    // takes the size from the type.
    for (int slot = 0; slot < 1028; ++slot) {
        const Effect& effect = effects[slot];
        if (effect.active == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Int("kind", effect.kind);
        Int("age", effect.age);
        Number("x", effect.x);
        Number("y", effect.y);
        Close('}');
    }
    Close(']');
    // Emitters have no entry in "counts"; their number is the length of this array.
    Open("emitters", '[');
    for (int slot = 0; slot < 16; ++slot) {
        const EffectEmitter& emitter = effect_emitters[slot];
        if (emitter.active == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Int("kind", emitter.kind);
        Int("age", emitter.age);
        Close('}');
    }
    Close(']');
    Open("shake", '{');
    Int("on", shake_on);
    Int("x", shake_x);
    Int("y", shake_y);
    Close('}');
}

void WriteBoss() {
    Open("boss", '{');
    Int("state", boss.state);
    Int("hp", boss.hp);
    Number("x", boss.x);
    Number("y", boss.y);
    Int("pose", boss.pose);
    // The action and special values are globals rather than fields of boss, but are written into
    // the same object.
    Int("action_type", action_type);
    Int("action_frame", action_frame);
    Number("vx", boss.vx);
    Number("vy", boss.vy);
    Int("facing", boss.facing);
    Int("timer", boss.timer);
    Int("hit_count", boss.hit_count);
    Int("action_active", action_active);
    Int("action_length", action_length);
    Int("special_active", special_active);
    Int("special_kind", special_kind);
    Int("special_counter", special_counter);
    Close('}');
    Open("boss_objects", '[');
    for (int slot = 0; slot < 128; ++slot) {
        const BossObject& object = boss_objects[slot];
        if (object.alive == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Number("x", object.x);
        Number("y", object.y);
        Number("vx", object.vx);
        Number("vy", object.vy);
        Int("age", object.age);
        Int("style", object.style);
        Int("sprite", object.sprite);
        Close('}');
    }
    Close(']');
    Open("special_objects", '[');
    for (int slot = 0; slot < 248; ++slot) {
        const SpecialObject& object = special_objects[slot];
        // These entries are live by a nonzero state, while boss_objects above use alive;
        // WriteCounts follows the same split.
        if (object.state == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Int("state", object.state);
        Number("x", object.x);
        Number("y", object.y);
        Int("age", object.age);
        Close('}');
    }
    Close(']');
}

void WriteHazards() {
    Open("hazards", '[');
    for (int slot = 0; slot < 128; ++slot) {
        const HazardObject& hazard = hazard_objects[slot];
        if (hazard.state == 0) continue;
        Open("", '{');
        Int("slot", slot);
        Int("state", hazard.state);
        Number("x", hazard.x);
        Number("y", hazard.y);
        Number("vx", hazard.vx);
        Number("vy", hazard.vy);
        Int("age", hazard.age);
        Close('}');
    }
    Close(']');
}

// Taking the array by reference lets the compiler deduce N, so the whole pool is always scanned. A
// plain pointer would not compile here.
template <typename Entry, size_t N, typename Live>
int CountLive(const Entry (&pool)[N], Live live) {
    int n = 0;
    for (const Entry& entry : pool) n += live(entry) ? 1 : 0;
    return n;
}

int LiveShots() {
    int n = 0;
    for (const EnemyShotGroup& group : shot_groups) {
        if (group.state == 0) continue;  // shots fly only from started groups
        n += CountLive(group.shots, [](const EnemyShot& s) { return s.alive != 0; });
    }
    return n;
}

// live_enemies must come from WriteEnemies in the same frame. The other pools are scanned here
// because their own arrays are written later in the line.
void WriteCounts(int live_enemies) {
    Open("counts", '{');
    Int("enemies", live_enemies);
    Int("shots", LiveShots());
    Int("effects", CountLive(effects, [](const Effect& e) { return e.active != 0; }));
    Int("items", CountLive(items, [](const Item& i) { return i.alive != 0; }));
    Int("hazards", CountLive(hazard_objects, [](const HazardObject& h) { return h.state != 0; }));
    Int("boss_objects", CountLive(boss_objects, [](const BossObject& o) { return o.alive != 0; }));
    Int("special_objects", CountLive(special_objects, [](const SpecialObject& o) { return o.state != 0; }));
    Close('}');
}

}  // namespace

bool TraceOpen(const std::string& path, std::string& error) {
    // Mode "w" empties an existing file. The old pointer is simply overwritten, so close a running
    // trace before opening another.
    trace_file = std::fopen(path.c_str(), "w");
    if (trace_file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    // setvbuf must come before any other operation on the stream; the null pointer leaves the
    // library to provide the buffer.
    std::setvbuf(trace_file, nullptr, _IOFBF, kTraceBuffer);
    return true;
}

void TraceFrame(long long frame, int ran_scene) {
    if (trace_file == nullptr) return;
    // The previous frame ended with the flag set; without this reset every later line would begin
    // with "{," and not parse.
    need_comma = false;
    std::fputc('{', trace_file);
    WriteProgress(frame);
    WriteHeroine();
    // Has to come before WriteCounts, which needs the result.
    const int live_enemies = WriteEnemies();
    WriteBoss();
    WriteCounts(live_enemies);
    WriteShots();
    WriteItems();
    WriteEffects();
    WriteHazards();
    Int("ran_scene", ran_scene);
    std::fputs("}\n", trace_file);
}

void TraceClose() {
    // fclose also writes out whatever is still in the buffer, which can be many frames.
    if (trace_file != nullptr) std::fclose(trace_file);
    // Makes a second TraceClose or a late TraceFrame do nothing instead of using a closed file.
    trace_file = nullptr;
}
