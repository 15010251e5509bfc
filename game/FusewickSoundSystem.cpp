#include "game/FusewickSoundSystem.h"

#include "platform/Sound.h"

std::unique_ptr<TSoundSystem> SoundSystem;

namespace {
constexpr int kMixRate = 44100;
constexpr int kSoftwareChannels = 32;
constexpr unsigned int kNoFlags = 0;
}  // namespace

TSoundSystem::TSoundSystem() : mSamples(std::make_unique<std::vector<std::string>>()) {
  // Without a sound device the editor works the same, so the result is not looked at.
  static_cast<void>(platform::FSOUND_Init(kMixRate, kSoftwareChannels, kNoFlags));
}

TSoundSystem::~TSoundSystem() {
  platform::FSOUND_Close();
  mSamples.reset();
}
