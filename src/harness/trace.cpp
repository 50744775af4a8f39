// The frame trace. Written through one buffered file; nothing is allocated per frame.
#include "harness/trace.h"

#include <cmath>
#include <cstdio>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "player/player.h"
#include "world/world.h"

namespace {

// Null while no trace is open; TraceFrame and TraceClose test it, the writers below rely on it
// being set.
FILE* trace_file = nullptr;
constexpr size_t kTraceBuffer = 1 << 20;

// One flag serves every depth: Open clears it for the new level, and Close sets it because what
// was just closed is itself a value of the level around it.
bool need_comma = false;  // a value was written at this nesting level

// Must run once before each value, including bare array elements, and not after a name has been
// written.
void Separate() {
    if (need_comma) std::fputc(',', trace_file);
    need_comma = true;
}

// Starts a named object or array ("" for an element of an array).
void Open(const char* name, char bracket) {
    Separate();
    if (name[0] != '\0') std::fprintf(trace_file, "\"%s\":", name);
    std::fputc(bracket, trace_file);
    need_comma = false;
}

void Close(char bracket) {
    std::fputc(bracket, trace_file);
    need_comma = true;
}

// Names go out unescaped, so they must be plain text without quotes or backslashes.
void Int(const char* name, long long value) {
    Separate();
    std::fprintf(trace_file, "\"%s\":%lld", name, value);
}

// Doubles read back exactly; JSON has no NaN or infinity, so those are null.
void Number(const char* name, double value) {
    Separate();
    if (std::isfinite(value)) {
        // Seventeen significant digits identify any double: 0.1 is written as 0.10000000000000001.
        std::fprintf(trace_file, "\"%s\":%.17g", name, value);
    } else {
        std::fprintf(trace_file, "\"%s\":null", name);
    }
}

// These fields go straight into the frame's outer object, so no Open or Close surrounds them.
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
    for (int k = 0; k < kSoundRequestCount; ++k) {
        // The array holds the indices of the requests, not their values: with only entries 3 and 7
        // equal to 1 it reads [3,7].
        if (sound_requests[k] != 1) continue;  // exactly what the sound player starts
        Separate();
        std::fprintf(trace_file, "%d", k);
    }
    Close(']');
}

// Writes two sibling objects. The attack box is written in every frame, active or not, so a reader
// has to look at "active" before using its edges.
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
    Open("attack", '{');
    Int("active", attack_box.active);
    Int("kind", attack_box.kind);
    Int("frame", attack_box.frame);
    Number("left", attack_box.box.left);
    Number("top", attack_box.box.top);
    Number("right", attack_box.box.right);
    Number("bottom", attack_box.box.bottom);
    Close('}');
}

// Which entries of each pool are live: the ones a list shows and a count counts.
bool Live(const Enemy& e) {
    return e.state != ENEMY_FREE;
}
// A new pool type needs its own overload here, ahead of WriteLive and CountLive, so that the call
// inside those templates finds it.
bool Live(const Item& i) {
    return i.alive != 0;
}
bool Live(const Effect& e) {
    return e.active != 0;
}
bool Live(const EffectEmitter& e) {
    return e.active != 0;
}
bool Live(const BossObject& o) {
    return o.alive != 0;
}
bool Live(const SpecialObject& o) {
    return o.state != 0;
}
// Any nonzero state counts, whereas HazardsDraw shows only states above zero.
bool Live(const HazardObject& h) {
    return h.state != 0;
}

// The live entries of a pool in slot order, each an object led by its slot and then `fields`.
template <typename Entry, size_t N, typename Fields>
void WriteLive(const char* name, const Entry (&pool)[N], Fields fields) {
    Open(name, '[');
    for (int slot = 0; slot < static_cast<int>(N); ++slot) {
        // Free slots are skipped, not written as null, so an entry's place in the array is not its
        // slot. With slots 0 and 3 live, the second element has "slot":3.
        if (!Live(pool[slot])) continue;
        Open("", '{');
        Int("slot", slot);
        // The callback adds fields to the object already open; whatever it opens it must also
        // close, or the Close below would end the wrong level.
        fields(pool[slot]);
        Close('}');
    }
    Close(']');
}

// Uses the same Live test as WriteLive, so within a frame a count equals the length of the list
// for that pool. The size comes from the array type, so a plain pointer will not do.
template <typename Entry, size_t N>
int CountLive(const Entry (&pool)[N]) {
    int n = 0;
    for (const Entry& entry : pool) n += Live(entry) ? 1 : 0;
    return n;
}

void WriteEnemies() {
    WriteLive("enemies", enemies, [](const Enemy& e) {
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
    });
}

// Shots are listed by group and index rather than by one slot.
void WriteShots() {
    Open("shots", '[');
    // The walk itself picks the live shots, so there is no Live overload for them; g and i
    // together identify a shot in place of "slot".
    ForEachLiveShot([](int g, int i, const EnemyShot& shot) {
        Open("", '{');
        Int("g", g);
        Int("i", i);
        Number("x", shot.x);
        Number("y", shot.y);
        Number("angle", shot.angle);
        Int("age", shot.age);
        Close('}');
    });
    Close(']');
}

void WriteItems() {
    WriteLive("items", items, [](const Item& item) {
        Number("x", item.x);
        Number("y", item.y);
        Int("timer", item.timer);
        Int("alpha", item.alpha);
    });
}

// Emitters are a pool of their own and are listed without a position. The shake object is written
// in every frame, even when it is off.
void WriteEffects() {
    WriteLive("effects", effects, [](const Effect& effect) {
        Int("kind", effect.kind);
        Int("age", effect.age);
        Number("x", effect.x);
        Number("y", effect.y);
    });
    WriteLive("emitters", effect_emitters, [](const EffectEmitter& emitter) {
        Int("kind", emitter.kind);
        Int("age", emitter.age);
    });
    Open("shake", '{');
    Int("on", shake_on);
    Int("x", shake_x);
    Int("y", shake_y);
    Close('}');
}

// The boss object is written in every frame with no test for a live boss. It gathers the fields of
// `boss` and the separate action and special variables, while the two pools after it list live
// entries only.
void WriteBoss() {
    Open("boss", '{');
    Int("state", boss.state);
    Int("hp", boss.hp);
    Number("x", boss.x);
    Number("y", boss.y);
    Int("pose", boss.pose);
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
    WriteLive("boss_objects", boss_objects, [](const BossObject& object) {
        Number("x", object.x);
        Number("y", object.y);
        Number("vx", object.vx);
        Number("vy", object.vy);
        Int("age", object.age);
        Int("style", object.style);
        Int("sprite", object.sprite);
    });
    WriteLive("special_objects", special_objects, [](const SpecialObject& object) {
        Int("state", object.state);
        Number("x", object.x);
        Number("y", object.y);
        Int("age", object.age);
    });
}

// Wind gusts appear here too, though only their vx means movement: WindSpawn and WindPush never
// set x or y, which stay as HazardAlloc reset them.
void WriteHazards() {
    WriteLive("hazards", hazard_objects, [](const HazardObject& hazard) {
        Int("state", hazard.state);
        Number("x", hazard.x);
        Number("y", hazard.y);
        Number("vx", hazard.vx);
        Number("vy", hazard.vy);
        Int("age", hazard.age);
    });
}

// Counts with the same walk WriteShots lists from, so the two agree.
int LiveShots() {
    int n = 0;
    ForEachLiveShot([&n](int, int, const EnemyShot&) { ++n; });
    return n;
}

// Nested under its own name because the keys repeat those of the lists in the outer object.
// Emitters are not included in "effects".
void WriteCounts() {
    Open("counts", '{');
    Int("enemies", CountLive(enemies));
    Int("shots", LiveShots());
    Int("effects", CountLive(effects));
    Int("items", CountLive(items));
    Int("hazards", CountLive(hazard_objects));
    Int("boss_objects", CountLive(boss_objects));
    Int("special_objects", CountLive(special_objects));
    Close('}');
}

}  // namespace

// Mode "w" empties an existing file. On failure `error` is set and the handle stays null, so later
// TraceFrame calls do nothing. An earlier trace must be closed first, as the handle is
// overwritten.
bool TraceOpen(const std::string& path, std::string& error) {
    trace_file = std::fopen(path.c_str(), "w");
    if (trace_file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    // The buffer has to be set before anything is written to the stream. Passing null leaves the
    // library to provide the memory.
    std::setvbuf(trace_file, nullptr, _IOFBF, kTraceBuffer);
    return true;
}

void TraceFrame(long long frame, int ran_scene) {
    if (trace_file == nullptr) return;
    // The previous frame left the flag set, which would put a comma before this frame's first
    // field. The outer braces are written directly because frames are separate lines with no comma
    // between them.
    need_comma = false;
    std::fputc('{', trace_file);
    WriteProgress(frame);
    WriteHeroine();
    WriteEnemies();
    WriteBoss();
    WriteCounts();
    WriteShots();
    WriteItems();
    WriteEffects();
    WriteHazards();
    Int("ran_scene", ran_scene);
    // The newline ends the record, so it must be the only one in the frame. Write errors are not
    // checked here; the stream remembers them until TraceClose.
    std::fputs("}\n", trace_file);
}

// With no trace open there is nothing to lose, so the answer is true.
bool TraceClose() {
    if (trace_file == nullptr) return true;
    // The flush brings out errors in data still buffered, and ferror reports those of earlier
    // frames. Both must be asked before fclose, after which the stream may not be used.
    const bool written = std::fflush(trace_file) == 0 && std::ferror(trace_file) == 0;
    // Closed in a statement of its own so that a failed flush does not skip it.
    const bool closed = std::fclose(trace_file) == 0;
    // Makes a later TraceFrame do nothing and a second TraceClose return true.
    trace_file = nullptr;
    return written && closed;
}
