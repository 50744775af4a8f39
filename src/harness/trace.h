// --trace: one JSON object per frame (JSON Lines) with the state tests and tools look at.
#pragma once

#include <string>

bool TraceOpen(const std::string& path, std::string& error);
// Written at the end of the frame, after the music step; `ran_scene` is the scene whose
// handler ran in this frame (`scene` is already the next frame's).
void TraceFrame(long long frame, int ran_scene);
// False when the trace could not be written whole (a full disk, say).
bool TraceClose();
