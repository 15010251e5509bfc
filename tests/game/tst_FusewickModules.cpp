/*
 * Starts and stops the program's modules and checks the order of the list and the state of the
 * globals on both sides. The sound library, Map, Game and the floating-point control word belong
 * to the whole process, so the second test sets them to a known state first and puts the control
 * word back last.
 */
#include "game/FusewickModules.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickSoundSystem.h"
#include "platform/FloatingPoint.h"
#include "platform/Sound.h"
#include "render/FusewickTextureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Modules, StartInTheFixedOrder) {
  std::vector<std::string> names;
  for (const TModule& module : ProgramModules()) {
    names.emplace_back(module.Name);
  }
  const std::vector<std::string> expected = {"OpenGL binding",
                                             "texture registry and particle effects",
                                             "sound library binding",
                                             "sound system",
                                             "3D models",
                                             "game globals",
                                             "windows",
                                             "dynamic sound library binding"};
  EXPECT_EQ(names, expected);
}

TEST(Modules, CreateTheGlobalsAndReleaseThemInReverse) {
  const platform::FloatingPointControl saved = platform::GetFloatingPointControl();
  // Closes a library that another test may have left open, so the check for an open one further
  // down depends on InitialiseModules.
  platform::FSOUND_Close();
  // Non-default values in Map and Game make it visible that FinaliseModules resets them.
  Map.Author = "someone";
  Map.Fields.resize(3);
  Game.Shadows = true;

  InitialiseModules();
  EXPECT_TRUE(ModulesInitialised());
  ASSERT_NE(SoundSystem, nullptr);
  EXPECT_TRUE(platform::CurrentSoundState().initialised);
  EXPECT_NE(render::TextureManager, nullptr);
#if defined(__x86_64__) || defined(__i386__)
  // Bit 6 of the x87 control word is reserved and may read as set, so it is masked out: 0x137F and
  // 0x133F both pass.
  EXPECT_EQ(platform::GetFloatingPointControl().x87 & ~0x0040, 0x133F);
#endif
  InitialiseModules();  // a second call changes nothing
  EXPECT_EQ(platform::CurrentSoundState().initialised, true);

  FinaliseModules();
  EXPECT_FALSE(ModulesInitialised());
  EXPECT_EQ(SoundSystem, nullptr);
  EXPECT_FALSE(platform::CurrentSoundState().initialised);
  EXPECT_TRUE(Map.Fields.empty());
  EXPECT_TRUE(Map.Author.empty());
  EXPECT_FALSE(Game.Shadows);
  EXPECT_NE(render::TextureManager, nullptr) << "the registry lives to the end of the process";
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(platform::GetFloatingPointControl().x87 & ~0x0040, 0x133F)
      << "each binding restores the word it found, which was already masked";
#endif
  FinaliseModules();  // a second call does nothing
  platform::SetFloatingPointControl(saved);
}

}  // namespace
