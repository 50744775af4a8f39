// The sound generator: writes every sound effect of dat/se/tarsel/ and every music track of
// dat/bgm/ under an output folder, and prints the length and peak level of each file.
//
//   sndgen --out DIR --effects
//   sndgen --out DIR --music NOTES_DIR --soundfont FILE.sf2
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "dsp.h"
#include "effects.h"
#include "music.h"
#include "wav_file.h"
#include "world/sound_table.h"

namespace {

// An empty string means the option was not given; main starts the music only when music_dir is
// filled.
struct Options {
    std::string out_dir;
    bool effects = false;
    std::string music_dir;
    std::string soundfont;
};

// Walks the arguments once, and a repeated option overwrites its earlier value. An option that
// needs a value but stands last fails its has_value test and ends in the error branch.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && has_value) {
            // The extra step of i consumes the value, so the loop does not read it as an option.
            options.out_dir = argv[++i];
        } else if (std::strcmp(argv[i], "--effects") == 0) {
            options.effects = true;
        } else if (std::strcmp(argv[i], "--music") == 0 && has_value) {
            options.music_dir = argv[++i];
        } else if (std::strcmp(argv[i], "--soundfont") == 0 && has_value) {
            options.soundfont = argv[++i];
        } else {
            std::fprintf(stderr, "sndgen: unknown or incomplete option %s\n", argv[i]);
            return false;
        }
    }
    // An output folder is required, and music also needs a soundfont. A soundfont without music is
    // accepted and has no effect.
    return !options.out_dir.empty() && (options.music_dir.empty() || !options.soundfont.empty());
}

// Every file of the game's sound table has one recipe, and every recipe is for a file of the table.
bool RecipesMatchTheSoundTable() {
    bool ok = true;
    for (const SoundRow& row : kSoundRows) {
        int recipes = 0;
        // Each comparison adds 0 or 1. Two slots that share a file pass, since each row counts the
        // same single recipe.
        for (const EffectRecipe& recipe : kEffects) recipes += std::strcmp(recipe.file, row.file) == 0;
        if (recipes != 1) {
            std::fprintf(stderr, "sndgen: %s has %d recipes\n", row.file, recipes);
            ok = false;
        }
    }
    // The reverse check finds recipes for files outside the table, which the loop over the rows
    // cannot notice.
    for (const EffectRecipe& recipe : kEffects) {
        bool used = false;
        for (const SoundRow& row : kSoundRows) used = used || std::strcmp(recipe.file, row.file) == 0;
        if (!used) {
            std::fprintf(stderr, "sndgen: %s is in no slot of the sound table\n", recipe.file);
            ok = false;
        }
    }
    return ok;
}

bool WriteEffects(const std::string& out_dir) {
    // Checked before anything is written, so a mismatch leaves the output folder untouched.
    if (!RecipesMatchTheSoundTable()) return false;
    // File names are appended directly to this string, so kSoundFolder must end with a slash.
    const std::string folder = out_dir + "/" + kSoundFolder;
    std::filesystem::create_directories(folder);
    for (const EffectRecipe& recipe : kEffects) {
        const std::vector<float> samples = RenderEffect(recipe);
        if (!WriteWavMono16(folder + recipe.file, samples, kSampleRate)) {
            std::fprintf(stderr, "sndgen: cannot write %s%s\n", folder.c_str(), recipe.file);
            return false;
        }
        // One float per frame, as the effects are mono: 22050 samples print as 0.500 s.
        std::printf("  se  %-28s %6.3f s  peak %6.2f dBFS\n", recipe.file,
                    static_cast<double>(samples.size()) / kSampleRate, GainToDecibels(PeakOf(samples)));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: sndgen --out DIR [--effects] [--music NOTES_DIR --soundfont FILE]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    // Effects come first, and a failure there returns 1 before any music is rendered; bad
    // arguments return 2.
    if (options.effects && !WriteEffects(options.out_dir)) return 1;
    if (!options.music_dir.empty() && !WriteMusic(options.music_dir, options.soundfont, options.out_dir))
        return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("sndgen: done in %.1f s\n", seconds);
    return 0;
}
