/*
 * Ties the sound library's open state to the life of a TSoundSystem object, read through
 * CurrentSoundState before, during and after.
 */
#include "game/FusewickSoundSystem.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundSystem, OpensTheLibraryForItsLifeAndPlaysNothing) {
  platform::FSOUND_Close();
  {
    const TSoundSystem sound;
    const platform::SoundState state = platform::CurrentSoundState();
    EXPECT_TRUE(state.initialised);
    EXPECT_EQ(state.mixRate, 44100);
    EXPECT_EQ(state.maxSoftwareChannels, 32);
    EXPECT_EQ(state.flags, 0u);
    EXPECT_TRUE(sound.Samples().empty());
  }
  EXPECT_FALSE(platform::CurrentSoundState().initialised);
}

TEST(SoundSystem, AFailedInitialisationStillGivesAWorkingObject) {
  // The library is already open, so the object's own init fails; that must not matter.
  platform::FSOUND_Close();
  ASSERT_TRUE(platform::FSOUND_Init(44100, 32, 0));
  // Taken after the library was opened by hand, so the one extra close counted below comes from
  // the object's destructor, even though its own init failed.
  const int closesBefore = platform::CurrentSoundState().closeCalls;
  { const TSoundSystem sound; }
  EXPECT_EQ(platform::CurrentSoundState().closeCalls, closesBefore + 1);
}

}  // namespace
