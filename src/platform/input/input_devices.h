// The real keyboard and pads behind InputKeyboard, InputPad and InputPadCount.
#pragma once

void ReadKeyboardDevice(unsigned char keys[256]);  // input_keyboard.cpp; all zero headless
int ReadPadDevice();    // input_pad.cpp: InputPad's bits of the first controller, 0 without one
int CountPadDevices();  // connected game controllers
