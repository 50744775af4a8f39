// How well the bot plays: what separates a beginner from an excellent player. Level 2 is the
// average player the sections are tuned with.
#pragma once

enum BotLevel : int {
    BOT_BEGINNER = 1,
    BOT_AVERAGE = 2,
    BOT_GOOD = 3,
    BOT_EXCELLENT = 4,
};

struct BotSkill {
    int block_look_ahead;     // frames ahead a stroke is started against what would touch her
    int reaction_frames;      // frames a threat must have been coming before she answers it
    int attention_cycle;      // in sections her attention lapses for the last lapse_frames
    int lapse_frames;         //   of every attention_cycle frames
    int longest_combo;        // strikes she chains (1 = single strikes only, 5 = whole combos)
    bool special_slashes;     // uses the spinning, rising and falling slashes
    bool blocks_shots;        // sees enemy shots coming and strikes them away
    bool chases_the_leaving;  // prefers the enemies about to leave the screen
    double jump_reach;        // jumps at a target above once this close to it sideways
    bool double_jumps;        // takes the second jump to reach a high target
    bool idles_in_lapses;     // while her attention lapses she stands and watches
    int heal_below;           // hit points under which items are worth a detour
    bool strikes_the_threat;  // turns her guarding stroke towards what is coming, so it fells it too
    bool reckons_her_fall;    // in the air, sees what she is falling or rising into
    int rising_foresight;     // frames a rising slash is played forward against the fliers above
                              //   her (0: she rises only at what is already in reach)
};

// The skill of a level, 1..4; levels outside are clamped.
const BotSkill& BotSkillOf(int level);
