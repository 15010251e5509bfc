/*
 * Walks the sound layer through close, init, a refused second init and a double close, checking
 * the shared state after each stage.
 */
#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundLayer, InitialisesOnceAndClosesQuietly) {
  // The state outlives a single test, so closing first gives a known start; the counters are then
  // compared with this baseline, not with zero.
  platform::FSOUND_Close();
  const platform::SoundState before = platform::CurrentSoundState();
  EXPECT_FALSE(before.initialised);

  EXPECT_TRUE(platform::FSOUND_Init(44100, 32, 0));
  platform::SoundState state = platform::CurrentSoundState();
  EXPECT_TRUE(state.initialised);
  EXPECT_EQ(state.mixRate, 44100);
  EXPECT_EQ(state.maxSoftwareChannels, 32);
  EXPECT_EQ(state.flags, 0u);

  EXPECT_FALSE(platform::FSOUND_Init(22050, 8, 0)) << "a second init without close fails";
  EXPECT_EQ(platform::CurrentSoundState().mixRate, 44100);

  platform::FSOUND_Close();
  platform::FSOUND_Close();
  state = platform::CurrentSoundState();
  EXPECT_FALSE(state.initialised);
  // The refused init and the second, needless close are counted as well.
  EXPECT_EQ(state.initCalls, before.initCalls + 2);
  EXPECT_EQ(state.closeCalls, before.closeCalls + 2);

  // A mix rate of zero is refused.
  EXPECT_FALSE(platform::FSOUND_Init(0, 32, 0));
  EXPECT_FALSE(platform::CurrentSoundState().initialised);
}

}  // namespace
