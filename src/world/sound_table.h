// Every sound effect, named once: the file of each slot (under kSoundFolder) and the volume it is
// played at (mixing). The game's loader, the sound generator and the sound tests read this table;
// the slots' names for the game are in audio/sound_names.h. The music tracks follow.
#pragma once

#include <cstddef>
#include <cstdio>

inline constexpr char kSoundFolder[] = "dat/se/tarsel/";

// Slots 0..39 are loaded; 40..99 stay 0 and are never requested.
inline constexpr int kSoundSlotCount = 40;

inline constexpr int kSoundFullVolume = -1;  // no volume call: the kit plays it at full volume

struct SoundRow {
    const char* file;  // below kSoundFolder
    int volume;        // 0..255, or kSoundFullVolume
};

// By slot; slots 1 and 24 share one file at two volumes.
inline constexpr SoundRow kSoundRows[] = {
    {"decide.wav", 255},                           // 0
    {"cursor.wav", 255},                           // 1
    {"cancel1.wav", 64},                           // 2
    {"jump_1.wav", 64},                            // 3 jump, special action
    {"dash.wav", 64},                              // 4 dash
    {"ch_attack1.wav", 255},                       // 5 sword strike
    {"ch_attack2.wav", 128},                       // 6 special action, heroine's death
    {"ch_attack3.wav", 255},                       // 7 sword steps
    {"tame1.wav", 255},                            // 8
    {"wispen1.wav", 255},                          // 9
    {"ch_damage.wav", 128},                        // 10 heroine hurt
    {"ch_death.wav", 128},                         // 11
    {"e_shot.wav", 32},                            // 12
    {"e_attack.wav", 255},                         // 13
    {"e_damage.wav", 128},                         // 14 enemy or boss hit
    {"e_damage2", 128},                            // 15 (the file has no extension)
    {"e_death1.wav", 32},                          // 16 enemy removed, boss dying
    {"velka_issen1.wav", 128},                     // 17
    {"boss_tame.wav", 128},                        // 18
    {"dorin_knife.wav", 128},                      // 19
    {"dorin_time_stop.wav", 64},                   // 20
    {"pellar_gurd2.wav", 128},                     // 21 boss guard
    {"pellar_dash_cut.wav", 128},                  // 22
    {"rovena_shot1.wav", 128},                     // 23
    {"cursor.wav", 128},                           // 24 title cursor
    {"decide2.wav", 128},                          // 25 title confirm
    {"bdash.wav", 128},                            // 26 boss dash
    {"velka_cut.wav", 32},                         // 27
    {"bjump.wav", 128},                            // 28 boss jump
    {"velka_onryo.wav", 128},                      // 29
    {"pellar_cut1.wav", 128},                      // 30
    {"gantha_tekkyu_mawasi.wav", 128},             // 31
    {"gantha_tekkyu.wav", 128},                    // 32
    {"gantha_tekkyu_nage.wav", kSoundFullVolume},  // 33
    {"rovena_kakuhou.wav", kSoundFullVolume},      // 34
    {"rovena_kakuhou1.wav", kSoundFullVolume},     // 35
    {"rovena_wing.wav", kSoundFullVolume},         // 36
    {"hp_up.wav", kSoundFullVolume},               // 37 item picked up
    {"wind.wav", kSoundFullVolume},                // 38 stage-3 wind
    {"taiko.wav", kSoundFullVolume},               // 39 the ending
};
static_assert(sizeof kSoundRows / sizeof kSoundRows[0] == kSoundSlotCount, "one row per loaded slot");

// The music: looping tracks "<name>_<number>.ogg" under kMusicFolder, played at kMusicVolume.
inline constexpr char kMusicFolder[] = "dat/bgm/";
inline constexpr int kMusicVolume = 100;

struct MusicTrackRow {
    const char* name;
    int number;
};

enum : int {
    MUSIC_TRACK_TITLE = 0,
    MUSIC_TRACK_STAGE = 1,
    MUSIC_TRACK_BOSS = 2,  // the first boss's; boss b's is "boss" numbered b (0..4)
    MUSIC_TRACK_COUNT = 7,
};

inline constexpr MusicTrackRow kMusicTracks[] = {
    {"ttl", 0}, {"stg", 0}, {"boss", 0}, {"boss", 1}, {"boss", 2}, {"boss", 3}, {"boss", 4},
};
static_assert(sizeof kMusicTracks / sizeof kMusicTracks[0] == MUSIC_TRACK_COUNT,
              "title, stage and five bosses");

// The file of a track under kMusicFolder, cut to fit `size`.
inline void MusicTrackFile(const MusicTrackRow& track, char* out, std::size_t size) {
    std::snprintf(out, size, "%s_%d.ogg", track.name, track.number);
}
