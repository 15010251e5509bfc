#pragma once

#include <memory>
#include <string>
#include <vector>

// The game's sound system. The editor plays nothing; owning the object keeps the sound library
// initialised for the life of the program.
class TSoundSystem {
 public:
  // Initialises the library (44100 Hz, 32 software channels, no flags); a failure is ignored.
  TSoundSystem();
  // Closes the library, then frees the sample list.
  virtual ~TSoundSystem();

  TSoundSystem(const TSoundSystem&) = delete;
  TSoundSystem& operator=(const TSoundSystem&) = delete;

  // Names of loaded samples; the editor never adds to it.
  const std::vector<std::string>& Samples() const { return *mSamples; }

 private:
  std::unique_ptr<std::vector<std::string>> mSamples;
};

// Created when the sound unit starts up and destroyed when it ends (see FusewickModules.h).
extern std::unique_ptr<TSoundSystem> SoundSystem;
