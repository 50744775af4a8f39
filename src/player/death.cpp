// Her death: the burst, the fade to black, the life taken, then the restart or the game over.
#include "audio/audio.h"
#include "effects/effects.h"
#include "effects/fades.h"
#include "player/player.h"
#include "player/player_internal.h"

namespace {

constexpr int kFadeFrom = 60;
constexpr int kLifeTaken = 240;

}  // namespace

void PlayerDeathStep() {
    if (player.state != PLAYER_DEAD) return;
    const int t = player.state_timer;
    if (t == 0) {
        SpawnHeroineDeathBurst(player.x, player.y);
        RequestSound(SOUND_HEAVY_OR_DEATH);
    }
    // Exactly 180 calls: the screen is black by the time the life is taken.
    if (t >= kFadeFrom && t < kLifeTaken) FadeOut();
    if (t == kLifeTaken) {
        player.lives -= 1;
        player.section_score = 0;
    }
    if (t > kLifeTaken) {
        if (player.lives > 0) {
            if (scene == SCENE_SECTION) {
                scene = SCENE_SECTION_START;
                music_state = MUSIC_PLAYING;
            } else if (scene == SCENE_BOSS) {
                scene = SCENE_BOSS_START;
                music_state = MUSIC_LAST_SECTION;
            }
        } else {
            scene = SCENE_GAME_OVER;
            music_state = MUSIC_IDLE;
        }
    }
}
