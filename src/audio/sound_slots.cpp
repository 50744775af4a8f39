// The forty sound-effect slots and the per-frame sound player.
#include <iterator>

#include "audio/audio.h"
#include "platform/kit.h"

int sound_handles[kSoundRequestCount];

namespace {

constexpr int kKitDefaultVolume = -1;  // no volume call: the kit plays it at full volume

struct SoundSlot {
    const char* file;
    int volume;
};

constexpr SoundSlot kSoundSlots[] = {
    {"dat/se/tarsel/decide.wav", 255},                            // 0
    {"dat/se/tarsel/cursor.wav", 255},                            // 1
    {"dat/se/tarsel/cancel1.wav", 64},                            // 2
    {"dat/se/tarsel/jump_1.wav", 64},                             // 3 jump, special action
    {"dat/se/tarsel/dash.wav", 64},                               // 4 dash
    {"dat/se/tarsel/ch_attack1.wav", 255},                        // 5 sword strike
    {"dat/se/tarsel/ch_attack2.wav", 128},                        // 6 special action, heroine's death
    {"dat/se/tarsel/ch_attack3.wav", 255},                        // 7 sword steps
    {"dat/se/tarsel/tame1.wav", 255},                             // 8
    {"dat/se/tarsel/wispen1.wav", 255},                           // 9
    {"dat/se/tarsel/ch_damage.wav", 128},                         // 10 heroine hurt
    {"dat/se/tarsel/ch_death.wav", 128},                          // 11
    {"dat/se/tarsel/e_shot.wav", 32},                             // 12
    {"dat/se/tarsel/e_attack.wav", 255},                          // 13
    {"dat/se/tarsel/e_damage.wav", 128},                          // 14 enemy or boss hit
    {"dat/se/tarsel/e_damage2", 128},                             // 15 (the file has no extension)
    {"dat/se/tarsel/e_death1.wav", 32},                           // 16 enemy removed, boss dying
    {"dat/se/tarsel/velka_issen1.wav", 128},                      // 17
    {"dat/se/tarsel/boss_tame.wav", 128},                         // 18
    {"dat/se/tarsel/dorin_knife.wav", 128},                       // 19
    {"dat/se/tarsel/dorin_time_stop.wav", 64},                    // 20
    {"dat/se/tarsel/pellar_gurd2.wav", 128},                      // 21 boss guard
    {"dat/se/tarsel/pellar_dash_cut.wav", 128},                   // 22
    {"dat/se/tarsel/rovena_shot1.wav", 128},                      // 23
    {"dat/se/tarsel/cursor.wav", 128},                            // 24 title cursor
    {"dat/se/tarsel/decide2.wav", 128},                           // 25 title confirm
    {"dat/se/tarsel/bdash.wav", 128},                             // 26 boss dash
    {"dat/se/tarsel/velka_cut.wav", 32},                          // 27
    {"dat/se/tarsel/bjump.wav", 128},                             // 28 boss jump
    {"dat/se/tarsel/velka_onryo.wav", 128},                       // 29
    {"dat/se/tarsel/pellar_cut1.wav", 128},                       // 30
    {"dat/se/tarsel/gantha_tekkyu_mawasi.wav", 128},              // 31
    {"dat/se/tarsel/gantha_tekkyu.wav", 128},                     // 32
    {"dat/se/tarsel/gantha_tekkyu_nage.wav", kKitDefaultVolume},  // 33
    {"dat/se/tarsel/rovena_kakuhou.wav", kKitDefaultVolume},      // 34
    {"dat/se/tarsel/rovena_kakuhou1.wav", kKitDefaultVolume},     // 35
    {"dat/se/tarsel/rovena_wing.wav", kKitDefaultVolume},         // 36
    {"dat/se/tarsel/hp_up.wav", kKitDefaultVolume},               // 37 item picked up
    {"dat/se/tarsel/wind.wav", kKitDefaultVolume},                // 38 stage-3 wind
    {"dat/se/tarsel/taiko.wav", kKitDefaultVolume},               // 39 the ending
};
static_assert(std::size(kSoundSlots) == kSoundSlotCount);

}  // namespace

void LoadSounds() {
    for (int k = 0; k < kSoundSlotCount; ++k)
        sound_handles[k] = SndLoad(kSoundSlots[k].file, SND_BUFFERS, SND_UNUSED);
    // Volumes only after every slot is loaded.
    for (int k = 0; k < kSoundSlotCount; ++k) {
        if (kSoundSlots[k].volume != kKitDefaultVolume) SndSetVolume(kSoundSlots[k].volume, sound_handles[k]);
    }
}

void PlayRequestedSounds() {
    // A request always restarts its slot; the flag makes two requests in one frame start it once.
    for (int k = 0; k < kSoundRequestCount; ++k) {
        if (sound_requests[k] != 1) continue;
        if (SndIsPlaying(sound_handles[k])) SndStop(sound_handles[k]);
        SndPlay(sound_handles[k], PLAY_ONCE, PLAY_FROM_START);
    }
}
