/*
 * Keeps one process-wide record of the sound library's state, which open and close change and
 * callers read as a copy. Each of the three calls holds the same mutex throughout.
 */
#include "platform/Sound.h"

#include <mutex>

namespace platform {
namespace {

std::mutex& StateLock() {
  static std::mutex lock;
  return lock;
}

SoundState& State() {
  static SoundState state;
  return state;
}

}  // namespace

bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned int flags) {
  const std::lock_guard<std::mutex> guard(StateLock());
  SoundState& state = State();
  // Counted before the checks, so refused calls count too.
  ++state.initCalls;
  // Rates and channel counts the library would reject leave it closed.
  if (state.initialised || mixRate <= 0 || maxSoftwareChannels < 0) {
    return false;
  }
  state.initialised = true;
  state.mixRate = mixRate;
  state.maxSoftwareChannels = maxSoftwareChannels;
  state.flags = flags;
  return true;
}

void FSOUND_Close() {
  const std::lock_guard<std::mutex> guard(StateLock());
  SoundState& state = State();
  ++state.closeCalls;
  // Rate, channels and flags keep their last values after closing.
  state.initialised = false;
}

SoundState CurrentSoundState() {
  const std::lock_guard<std::mutex> guard(StateLock());
  return State();
}

}  // namespace platform
