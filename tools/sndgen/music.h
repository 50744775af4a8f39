// Music: the note files of the repository rendered with a General MIDI SoundFont, made
// seamless for looping from their start, brought to a common loudness and written as Ogg Vorbis.
#pragma once

#include <string>

// Renders every track of the table into out_dir/dat/bgm/; false on the first failure.
bool WriteMusic(const std::string& notes_dir, const std::string& soundfont, const std::string& out_dir);
