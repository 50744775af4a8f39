// The frame-time record asked for by GAME_FRAME_TIMES. Only kit sources include this.
#pragma once

#include <cstdint>

// Opened by MediaInit when GAME_FRAME_TIMES names a file, closed with its summary by MediaEnd.
void FrameRecordStart();
void FrameRecordEnd();
// Around each present: the moment the frame was shown, and the moment the next one starts (after
// the wait for the pace).
void FrameRecordPresented();
void FrameRecordFrameStarts();
// A wait for the pace inside a frame (before its present), which is not the frame's work.
void FrameRecordWaited(uint64_t ticks);
