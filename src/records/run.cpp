// Watching the run frame by frame: where it starts, what each section and boss fight earned, how
// it ends.
#include "records/run.h"

#include <cstring>
#include <ctime>

#include "world/world.h"

RunInfo run;
Records records;

namespace {

// Fills run.last for each kind of run that ends, but only a RUN_GAME joins the kept games.
// `ending` is 1..4, or 0 when no picture was earned.
void EndGame(int ending) {
    GameRecord& game = run.last;
    RunDateNow(game.date);
    game.total = score_total;
    game.ending = ending;
    // stage_no counts from 0; once past the last stage it is recorded as stage 5.
    game.stage = stage_no < kRecordStages ? stage_no + 1 : kRecordStages;
    game.section = section_no + 1;
    game.frames = run.frames;
    // Saved here because RunWatchFrame sets the kind back to RUN_NONE before it returns.
    run.last_kind = run.kind;
    if (run.kind == RUN_GAME) RecordsAddGame(records, game);
    run.events |= RUN_EVENT_ENDED | RUN_EVENT_RECORDS;
    run.replay_state = REPLAY_OFFERED;
}

}  // namespace

void RunInfoReset() {
    std::memset(static_cast<void*>(&run), 0, sizeof run);
}

void RunDateNow(char date[kRecordDateSize]) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Writes 19 characters and the terminator, filling the field exactly, in the shape ValidDate
    // asks for.
    std::strftime(date, kRecordDateSize, "%Y-%m-%dT%H:%M:%S", &local);
}

// Text too long for the field is cut to size - 1 characters and still terminated.
void RunSetText(char* field, size_t size, const std::string& text) {
    std::snprintf(field, size, "%s", text.c_str());
}

// Compares the scene that ran with `scene` as it stands now; a difference marks a change. The
// events last until the next call clears them.
void RunWatchFrame(int ran_scene) {
    run.events = 0;
    const bool leaving_menu = ran_scene == SCENE_TITLE || ran_scene == SCENE_PRACTICE;
    if (leaving_menu && scene == SCENE_STAGE_LOAD) {
        // A kind chosen beforehand is kept; only a run without one becomes a normal game.
        if (run.kind == RUN_NONE) run.kind = RUN_GAME;
        run.frames = 0;
        run.practice_result = PRACTICE_GOING;
        run.replay_state = REPLAY_NONE;
        run.events |= RUN_EVENT_STARTED;
        return;
    }
    // A playback counts no frames and leaves the records alone.
    if (run.kind == RUN_NONE || run.kind == RUN_PLAYBACK) return;
    run.frames += 1;
    switch (ran_scene) {
        case SCENE_STAGE_LOAD:
            RecordsStageReached(records, stage_no + 1);
            break;
        case SCENE_BOSS_START:
            // Zeroed here so that only SCENE_BOSS frames count, the winning one included.
            run.boss_frames = 0;
            break;
        case SCENE_BOSS:
            run.boss_frames += 1;
            if (scene == SCENE_STAGE_CLEAR) {
                RecordsBossWin(records, stage_no, run.boss_frames);
                run.events |= RUN_EVENT_RECORDS;
            }
            break;
        case SCENE_SECTION_CLEAR:
            if (scene == SCENE_NEXT_SECTION || scene == SCENE_PRACTICE_RESULT) {
                RecordsSectionScore(records, stage_no, section_no, world.player.player.section_score);
                run.events |= RUN_EVENT_RECORDS;
            }
            break;
        default:
            break;
    }
    // Testing ran_scene as well ends the run on the frame of the change only.
    if (scene == SCENE_ENDING && ran_scene != SCENE_ENDING) {
        EndGame(EndingPictureIndex(score_total) + 1);
    } else if (scene == SCENE_GAME_OVER && ran_scene != SCENE_GAME_OVER) {
        EndGame(0);
    } else if (scene == SCENE_PRACTICE_RESULT && ran_scene != SCENE_PRACTICE_RESULT) {
        EndGame(0);
    } else if (scene == SCENE_RESET_GAME || scene == SCENE_EXIT) {
        run.kind = RUN_NONE;
        run.events |= RUN_EVENT_ABANDONED;
    }
    if (run.events & RUN_EVENT_ENDED) run.kind = RUN_NONE;
}
