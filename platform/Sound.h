#pragma once

namespace platform {

// The two calls of the sound library the editor makes. Nothing is ever played: the layer only keeps
// whether the library is initialised, so the editor runs the same on machines without a sound
// device.

// Initialises the library with an output rate, a number of software channels and flags.
// Returns true when the library is initialised afterwards; a second call without a close between
// fails, as the library refuses to initialise twice.
bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned int flags);

// Closes the library; closing a library that is not initialised does nothing.
void FSOUND_Close();

// State of the layer, for the start-up code and the tests.
struct SoundState {
  bool initialised = false;
  int mixRate = 0;
  int maxSoftwareChannels = 0;
  unsigned int flags = 0;
  int initCalls = 0;
  int closeCalls = 0;
};
SoundState CurrentSoundState();

}  // namespace platform
