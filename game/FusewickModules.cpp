#include "game/FusewickModules.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickSoundSystem.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/FloatingPoint.h"
#include "render/FusewickTextureManager.h"
#include "render/GLLibraries.h"

#include <array>

namespace {

platform::FloatingPointControl gSoundBindingSaved;
platform::FloatingPointControl gDynamicSoundBindingSaved;
// How many modules of the list have run their initialisation.
std::size_t gInitialisedCount = 0;

void Nothing() {}

void InitialiseOpenGLBinding() { platform::MaskFloatingPointExceptions(); }
void FinaliseOpenGLBinding() { render::UnloadGLLibraries(); }

void InitialiseSoundBinding() { gSoundBindingSaved = platform::MaskFloatingPointExceptions(); }
void FinaliseSoundBinding() { platform::SetFloatingPointControl(gSoundBindingSaved); }

void InitialiseSoundSystem() { SoundSystem = std::make_unique<TSoundSystem>(); }
void FinaliseSoundSystem() { SoundSystem.reset(); }

// The display lists go with the context; only the lists that name them are released here.
void FinaliseModels() {
  Models.clear();
  ModelNames.clear();
}

void InitialiseGlobals() {
  if (!render::TextureManager) {
    render::TextureManager = std::make_unique<render::TTextureManager>();
  }
}
// The texture registry stays: its textures go with the context when the process ends.
void FinaliseGlobals() {
  SelectedField = nullptr;
  Map = TMap{};
  Game = TFusewickGame{};
}

void InitialiseDynamicSoundBinding() {
  gDynamicSoundBindingSaved = platform::MaskFloatingPointExceptions();
}
void FinaliseDynamicSoundBinding() { platform::SetFloatingPointControl(gDynamicSoundBindingSaved); }

constexpr std::array<TModule, 8> kModules = {{
    {"OpenGL binding", &InitialiseOpenGLBinding, &FinaliseOpenGLBinding},
    {"texture registry and particle effects", &Nothing, &Nothing},
    {"sound library binding", &InitialiseSoundBinding, &FinaliseSoundBinding},
    {"sound system", &InitialiseSoundSystem, &FinaliseSoundSystem},
    {"3D models", &Nothing, &FinaliseModels},
    {"game globals", &InitialiseGlobals, &FinaliseGlobals},
    {"windows", &Nothing, &Nothing},
    {"dynamic sound library binding", &InitialiseDynamicSoundBinding, &FinaliseDynamicSoundBinding},
}};

}  // namespace

std::span<const TModule> ProgramModules() { return kModules; }

void InitialiseModules() {
  // After a failed start the modules that did start are finalised as usual.
  while (gInitialisedCount < kModules.size()) {
    kModules[gInitialisedCount].Initialise();
    ++gInitialisedCount;
  }
}

void FinaliseModules() {
  while (gInitialisedCount > 0) {
    --gInitialisedCount;
    kModules[gInitialisedCount].Finalise();
  }
}

bool ModulesInitialised() { return gInitialisedCount == kModules.size(); }
