#pragma once

#include <string>
#include <vector>

namespace render {

// Loads "libGL.so.1" and "libGLU.so.1" and fills the real entry-point table with their functions.
// Returns false (and loads nothing) when either library cannot be loaded. CreateGLContext calls it;
// nothing else needs to.
bool LoadGLLibraries();
// Frees both libraries and empties every entry point.
void UnloadGLLibraries();
bool GLLibrariesLoaded();
// Changes with every load and unload, so activations know the extension entry points are gone.
int GLLibraryGeneration();

// Keeps the GL driver modules that a context creation loaded (Mesa's "*_dri.so", "libgallium*")
// mapped until the process ends. The display's closing at exit would unload them while their
// one-time allocations are still referenced from their own data, which the leak check then takes
// for leaks it cannot even attribute.
void KeepGLDriverLoaded();

// Looks the extension entry points up through `getProcAddress` of the current context.
using GLProcLookup = void (*(*)(const char* name))();
void LoadGLExtensionEntryPoints(GLProcLookup getProcAddress);
// Makes every later look-up miss these extension entry points, as a driver without them would;
// for tests of the start-up check. An empty list ends it.
void HideGLExtensionEntryPoints(std::vector<std::string> names);

// Names of entry points the real table lacks. An entry the libraries or the driver do not offer
// holds a stand-in that raises EOpenGLException when called, so nothing crashes on it; callers
// check at start-up with RequireGLEntryPoints instead of testing each function. All means every
// entry a context needs; the optional ones (VORT_GL_OPTIONAL_FUNCTIONS) are a group of their own.
enum class GLEntryGroup { Libraries, Extensions, All, Optional };
std::vector<std::string> MissingGLEntryPoints(GLEntryGroup group = GLEntryGroup::All);
// Raises EOpenGLException naming every missing entry point of `group`.
void RequireGLEntryPoints(GLEntryGroup group = GLEntryGroup::All);

// What the optional entry points offer, each group complete or not at all.
enum class GLFeature {
  BufferObjects,     // glGenBuffers ... glBufferSubData
  OcclusionQueries,  // glGenQueries ... glGetQueryObjectuiv
  MultiDrawArrays,   // glMultiDrawArrays
};
// Whether the context whose entry points were looked up last offers `feature`, and calls reach it:
// false while a test's table is installed instead of the default one.
bool GLFeatureAvailable(GLFeature feature);

// Whether the blank-separated extension list `list` holds `name` (ASCII case ignored).
bool ExtensionListHolds(const char* list, const char* name);

}  // namespace render
