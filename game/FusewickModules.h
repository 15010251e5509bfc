#pragma once

// Start-up and shut-down of the program's global objects. The program's entry initialises the
// modules once, before any window exists, and finalises them in reverse order after the main
// window is gone:
//
//   int main(...) { TModuleLifetime modules; ... run the application ... }

#include <span>

struct TModule {
  const char* Name;
  void (*Initialise)();
  void (*Finalise)();
};

// The modules in initialisation order:
//   1. OpenGL binding: masks every floating-point exception; at the end unloads the GL libraries.
//   2. Texture registry and particle effects: nothing to create.
//   3. Sound library binding: saves the floating-point control word and masks; restores it at end.
//   4. Sound system: creates SoundSystem (which initialises the sound library).
//   5. 3D models: the model and name lists exist from the start; released at the end.
//   6. Game globals: creates TextureManager (which lives on to the end of the process); at the end
//      clears Map and Game.
//   7. Windows: the editor's own units, outside this list.
//   8. Dynamic sound binding: saves the control word and masks; restores it at the end.
// Since every binding masks with the same word, exceptions stay masked for the whole run.
std::span<const TModule> ProgramModules();

// Runs each module's initialisation once, in order; a second call does nothing. If one raises,
// the error passes on and FinaliseModules ends only the modules that had started.
void InitialiseModules();
// Finalises the started modules, last first; a second call does nothing.
void FinaliseModules();
bool ModulesInitialised();

// Initialises the modules for the lifetime of a scope (the program's entry).
class TModuleLifetime {
 public:
  TModuleLifetime() { InitialiseModules(); }
  ~TModuleLifetime() { FinaliseModules(); }
  TModuleLifetime(const TModuleLifetime&) = delete;
  TModuleLifetime& operator=(const TModuleLifetime&) = delete;
};
