// The music sequencer: one looping track at a time, chosen by the scene and music_state.
#include <cstdio>
#include <iterator>

#include "audio/audio.h"
#include "platform/kit.h"
#include "world/sound_table.h"

namespace {

void StopAndDeleteTrack() {
    SndStop(music_handle);
    SndDelete(music_handle);
}

void ReplaceTrack(const char* name, int number) {
    StopAndDeleteTrack();
    LoadMusicTrack(name, number);
    SndSetLoopStart(0, music_handle);  // every track loops from its beginning
}

int LoadTitleTrack() {
    ReplaceTrack(kMusicTracks[MUSIC_TRACK_TITLE].name, kMusicTracks[MUSIC_TRACK_TITLE].number);
    return MUSIC_TITLE_READY;
}
int LoadStageTrack() {
    ReplaceTrack(kMusicTracks[MUSIC_TRACK_STAGE].name, kMusicTracks[MUSIC_TRACK_STAGE].number);
    return MUSIC_STAGE_READY;
}
int LoadBossTrack() {
    ReplaceTrack(kMusicTracks[MUSIC_TRACK_BOSS].name, stage_no);  // the stage's boss numbers its track
    return MUSIC_BOSS_READY;
}
int StartTrack() {
    SndPlay(music_handle, PLAY_LOOP, PLAY_FROM_START);
    return MUSIC_PLAYING;
}
int StartStageTrack() {
    // In the stage's last section the sequencer waits for the boss instead of the next section.
    SndPlay(music_handle, PLAY_LOOP, PLAY_FROM_START);
    return section_no < 2 ? MUSIC_PLAYING : MUSIC_LAST_SECTION;
}
int SilenceForEnding() {
    StopAndDeleteTrack();
    return MUSIC_PLAYING;
}

struct MusicRow {
    int state;
    int scene;
    int (*action)();  // returns the new music_state
};

constexpr MusicRow kMusicRows[] = {
    {MUSIC_IDLE, SCENE_LOGO, LoadTitleTrack},
    {MUSIC_TITLE_READY, SCENE_TITLE, StartTrack},
    {MUSIC_PLAYING, SCENE_SECTION_START, LoadStageTrack},
    {MUSIC_PLAYING, SCENE_ENDING, SilenceForEnding},  // every frame of the ending
    {MUSIC_STAGE_READY, SCENE_SECTION, StartStageTrack},
    {MUSIC_LAST_SECTION, SCENE_BOSS_START, LoadBossTrack},
    {MUSIC_BOSS_READY, SCENE_BOSS, StartTrack},
};
static_assert(std::size(kMusicRows) == 7);

}  // namespace

void LoadMusicTrack(const char* name, int number) {
    char path[64];
    const int folder = std::snprintf(path, sizeof path, "%s", kMusicFolder);
    MusicTrackFile({name, number}, path + folder, sizeof path - folder);
    music_handle = SndLoad(path, SND_BUFFERS, SND_UNUSED);
    SndSetVolume(kMusicVolume, music_handle);
}

void MusicStep() {
    const int s = scene;
    for (const MusicRow& row : kMusicRows) {
        if (row.state == music_state && row.scene == s) {
            music_state = row.action();
            break;
        }
    }
    // Game over silences whatever plays, whatever the state.
    if (s == SCENE_GAME_OVER) {
        StopAndDeleteTrack();
        music_state = MUSIC_IDLE;
    }
}
