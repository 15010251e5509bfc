/*
 * Fills one process-wide table of OpenGL function pointers in stages and chooses the table that
 * GL() calls through. LoadGLLibraries takes the core and GLU entries from the two libraries;
 * LoadGLExtensionEntryPoints then takes the others through the current context. That order
 * matters, because judging the optional groups calls glGetString through the table itself. An
 * entry that was not found holds a function that throws, and a flag beside the table records it
 * for MissingGLEntryPoints and RequireGLEntryPoints. UnloadGLLibraries puts the whole table back
 * into that throwing state and changes the generation.
 */
#include "render/OpenGL.h"

#include "render/EOpenGLException.h"
#include "render/GLLibraries.h"
#include "render/OpenGLStubs.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Expanded from the same list as GLFunction, so a function's enum value is also its index here.
constexpr std::array<const char*, kGLFunctionCount> kNames = {
#define VORT_GL_NAME(result, name, params) #name,
    VORT_GL_ALL_FUNCTIONS(VORT_GL_NAME)
#undef VORT_GL_NAME
};

enum class Source { Library, Glu, Extension, Optional };

// The four lists must be expanded in the order VORT_GL_ALL_FUNCTIONS has them, or an index would
// give another function's source.
constexpr std::array<Source, kGLFunctionCount> kSources = {
#define VORT_GL_CORE(result, name, params) Source::Library,
#define VORT_GL_GLU(result, name, params) Source::Glu,
#define VORT_GL_EXT(result, name, params) Source::Extension,
#define VORT_GL_OPT(result, name, params) Source::Optional,
    VORT_GL_CORE_FUNCTIONS(VORT_GL_CORE) VORT_GLU_FUNCTIONS(VORT_GL_GLU)
        VORT_GL_EXTENSION_FUNCTIONS(VORT_GL_EXT) VORT_GL_OPTIONAL_FUNCTIONS(VORT_GL_OPT)
#undef VORT_GL_CORE
#undef VORT_GL_GLU
#undef VORT_GL_EXT
#undef VORT_GL_OPT
};

// The optional entry points by feature: the version that made them core, and the extension
// (with the suffix of its names) that offers them to older versions.
struct OptionalGroup {
  render::GLFeature feature;
  int major, minor;
  const char* extension;
  const char* suffix;
  // Both ends are included, so the functions of one feature must stay adjacent in
  // VORT_GL_OPTIONAL_FUNCTIONS.
  GLFunction first, last;
};

constexpr OptionalGroup kOptionalGroups[] = {
    {render::GLFeature::BufferObjects, 1, 5, "GL_ARB_vertex_buffer_object", "ARB",
     GLFunction::glGenBuffers, GLFunction::glBufferSubData},
    {render::GLFeature::OcclusionQueries, 1, 5, "GL_ARB_occlusion_query", "ARB",
     GLFunction::glGenQueries, GLFunction::glGetQueryObjectuiv},
    {render::GLFeature::MultiDrawArrays, 1, 4, "GL_EXT_multi_draw_arrays", "EXT",
     GLFunction::glMultiDrawArrays, GLFunction::glMultiDrawArrays},
};
// Sizes RealTable::features, which is indexed by GLFeature's value; a new feature therefore needs
// its own group above.
constexpr std::size_t kFeatureCount = std::size(kOptionalGroups);

// Stand-in for an entry point that was not found: a clear error instead of a jump to address 0.
struct MissingEntry {
  // Every entry point gets its own instance, so F supplies the name for the message while the
  // signature still matches the table member.
  template <GLFunction F, auto Member, typename R, typename... A>
  static R Call(A...) {
    throw render::EOpenGLException(QStringLiteral("OpenGL entry point %1 is not available")
                                       .arg(QString::fromUtf8(GLFunctionName(F))));
  }
};

struct RealTable {
  GLApi api;
  int generation = 0;
  std::array<bool, kGLFunctionCount> missing{};
  std::array<bool, kFeatureCount> features{};
  void* gl = nullptr;
  void* glu = nullptr;
};

// The flags must agree with the pointers: every entry throws here, so every one is marked missing.
constexpr RealTable EmptyTable() {
  RealTable table;
  table.api = gldetail::MakeStubTable<MissingEntry>();
  table.missing.fill(true);
  return table;
}

// Constant-initialised, so it is usable during any other unit's start-up and shutdown.
constinit RealTable gReal = EmptyTable();

RealTable& Real() { return gReal; }

std::vector<std::string>& HiddenExtensionEntries() {
  static std::vector<std::string> hidden;
  return hidden;
}

// Entry points are stored through the table's own member types, so each cast is checked by name.
template <typename Lookup>
void Fill(Source source, Lookup lookup) {
  // Touches only the entries of `source`, so the stages leave each other's results alone. Filling
  // again replaces both pointer and flag, and an entry found earlier but not now goes back to its
  // throwing function.
  RealTable& real = Real();
  const GLApi stubs = gldetail::MakeStubTable<MissingEntry>();
#define VORT_GL_FILL(result, name, params)                                              \
  if (kSources[static_cast<int>(GLFunction::name)] == source) {                         \
    void* found = lookup(#name, static_cast<int>(GLFunction::name));                    \
    real.missing[static_cast<int>(GLFunction::name)] = found == nullptr;                \
    real.api.name =                                                                     \
        found != nullptr ? reinterpret_cast<decltype(GLApi::name)>(found) : stubs.name; \
  }
  VORT_GL_ALL_FUNCTIONS(VORT_GL_FILL)
#undef VORT_GL_FILL
}

// "4.5 (Compatibility Profile) Mesa ..." as 4 and 5; 0 and 0 when unreadable.
std::pair<int, int> CurrentVersion() {
  const GLubyte* text = Real().api.glGetString(GL_VERSION);
  int major = 0;
  int minor = 0;
  if (text != nullptr) {
    std::sscanf(reinterpret_cast<const char*>(text), "%d.%d", &major, &minor);
  }
  return {major, minor};
}

// Returns a pointer into kOptionalGroups, so callers can compare addresses to identify a group;
// null for a function that is not optional.
const OptionalGroup* GroupOf(int index) {
  for (const OptionalGroup& group : kOptionalGroups) {
    if (index >= static_cast<int>(group.first) && index <= static_cast<int>(group.last)) {
      return &group;
    }
  }
  return nullptr;
}

// A context may hand out an address for any name (GLX does), so a group counts only where the
// version or the extension list offers it, and only with every entry found; otherwise all its
// entries are stand-ins.
template <typename Lookup>
void LoadOptionalEntryPoints(Lookup lookup) {
  RealTable& real = Real();
  const std::pair<int, int> version = CurrentVersion();
  const GLubyte* extensions = real.api.glGetString(GL_EXTENSIONS);
  const char* list = extensions != nullptr ? reinterpret_cast<const char*>(extensions) : "";
  const auto core = [&](const OptionalGroup& group) {
    // Pairs compare the major number first: 2.0 passes for 1.5, while 1.4 fails for buffer objects
    // but passes for glMultiDrawArrays.
    return version >= std::pair<int, int>(group.major, group.minor);
  };
  Fill(Source::Optional, [&](const char* name, int index) -> void* {
    // The dereference relies on the groups together covering every optional function.
    const OptionalGroup& group = *GroupOf(index);
    if (core(group)) {
      return lookup(name, index);
    }
    if (render::ExtensionListHolds(list, group.extension)) {
      // On a 1.4 context glGenBuffers is looked up as "glGenBuffersARB" but stored under its core
      // name, so callers see no difference. To hide it in that case, the list must hold the
      // suffixed name.
      return lookup((std::string(name) + group.suffix).c_str(), index);
    }
    return nullptr;
  });
  const GLApi stubs = gldetail::MakeStubTable<MissingEntry>();
  for (const OptionalGroup& group : kOptionalGroups) {
    // One missing entry drops the whole group, so a feature reported as available never has a
    // throwing entry among its functions.
    bool complete = true;
    for (auto i = static_cast<std::size_t>(group.first); i <= static_cast<std::size_t>(group.last);
         ++i) {
      complete = complete && !real.missing[i];
    }
    real.features[static_cast<std::size_t>(group.feature)] = complete;
    if (complete) {
      continue;
    }
#define VORT_GL_UNSET(result, name, params)                          \
  if (GroupOf(static_cast<int>(GLFunction::name)) == &group) {       \
    real.missing[static_cast<std::size_t>(GLFunction::name)] = true; \
    real.api.name = stubs.name;                                      \
  }
    VORT_GL_OPTIONAL_FUNCTIONS(VORT_GL_UNSET)
#undef VORT_GL_UNSET
  }
}

}  // namespace

// Debug and test builds check every call.
#ifdef NDEBUG
constexpr const GLApi* kDefaultApi = &gReal.api;
#else
constexpr const GLApi* kDefaultApi = &gldetail::gCheckingApi;
#endif

namespace gldetail {
// Constant-initialised too, so GL() already has a table to refer to while other units' static
// objects are being built.
constinit const GLApi* gInstalledApi = kDefaultApi;
}

const char* GLFunctionName(GLFunction function) {
  const int index = static_cast<int>(function);
  return index >= 0 && index < kGLFunctionCount ? kNames[static_cast<std::size_t>(index)] : "?";
}

// Passing the returned pointer back in restores the table that was installed before, which lets
// installations nest.
const GLApi* InstallGLApi(const GLApi* api) {
  const GLApi* previous = gldetail::gInstalledApi;
  gldetail::gInstalledApi = api != nullptr ? api : kDefaultApi;
  return previous;
}

bool DefaultGLApiInstalled() { return gldetail::gInstalledApi == kDefaultApi; }

const GLApi& RealGLApi() { return Real().api; }

namespace render {

bool GLLibrariesLoaded() { return Real().gl != nullptr && Real().glu != nullptr; }

bool LoadGLLibraries() {
  if (GLLibrariesLoaded()) {
    return true;
  }
  // Starts from an empty table and also changes the generation: a first successful load takes it
  // from 0 to 1 here and to 2 below. Only a difference between two readings has meaning, not the
  // number of steps.
  UnloadGLLibraries();
  void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
  void* glu = dlopen("libGLU.so.1", RTLD_NOW | RTLD_LOCAL);
  // The libraries are useful only as a pair, so the one that did open is released; the table stays
  // empty from the call above.
  if (gl == nullptr || glu == nullptr) {
    if (gl != nullptr) {
      dlclose(gl);
    }
    if (glu != nullptr) {
      dlclose(glu);
    }
    return false;
  }
  Real().gl = gl;
  Real().glu = glu;
  ++Real().generation;
  Fill(Source::Library, [gl](const char* name, int) { return dlsym(gl, name); });
  Fill(Source::Glu, [glu](const char* name, int) { return dlsym(glu, name); });
  return true;
}

void UnloadGLLibraries() {
  RealTable& real = Real();
  if (real.glu != nullptr) {
    dlclose(real.glu);
  }
  if (real.gl != nullptr) {
    dlclose(real.gl);
  }
  // Saved because the reset below would set it back to 0, and a later load could then repeat a
  // number that an activation has already seen.
  const int generation = real.generation;
  real = EmptyTable();
  real.generation = generation + 1;
}

void KeepGLDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* module, std::size_t, void*) {
        const char* path = module->dlpi_name;
        if (path != nullptr && (std::strstr(path, "_dri.so") != nullptr ||
                                std::strstr(path, "/libgallium") != nullptr)) {
          // RTLD_NOLOAD only raises the count of a module already there; never closed.
          dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Zero lets the walk go on to the next module; any other value would end it after the
        // first.
        return 0;
      },
      nullptr);
}

int GLLibraryGeneration() { return Real().generation; }

bool GLFeatureAvailable(GLFeature feature) {
  return DefaultGLApiInstalled() && Real().features[static_cast<std::size_t>(feature)];
}

void LoadGLExtensionEntryPoints(GLProcLookup getProcAddress) {
  const auto lookup = [getProcAddress](const char* name, int) {
    // The list is read at each look-up, so a change to it affects entries only when they are next
    // filled.
    const std::vector<std::string>& hidden = HiddenExtensionEntries();
    if (std::find(hidden.begin(), hidden.end(), name) != hidden.end()) {
      // The cast gives both returns the same type, which the lambda's deduced return type
      // requires.
      return static_cast<void*>(nullptr);
    }
    return reinterpret_cast<void*>(getProcAddress(name));
  };
  Fill(Source::Extension, lookup);
  LoadOptionalEntryPoints(lookup);
}

void HideGLExtensionEntryPoints(std::vector<std::string> names) {
  HiddenExtensionEntries() = std::move(names);
}

std::vector<std::string> MissingGLEntryPoints(GLEntryGroup group) {
  std::vector<std::string> names;
  for (int i = 0; i < kGLFunctionCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Source source = kSources[index];
    // Core and GLU functions both count as Libraries. Optional functions are reported only when
    // asked for by name, so All does not make a context fail for lacking them.
    const bool wanted = source == Source::Optional ? group == GLEntryGroup::Optional
                        : source == Source::Extension
                            ? group == GLEntryGroup::Extensions || group == GLEntryGroup::All
                            : group == GLEntryGroup::Libraries || group == GLEntryGroup::All;
    if (wanted && Real().missing[index]) {
      names.emplace_back(kNames[index]);
    }
  }
  return names;
}

void RequireGLEntryPoints(GLEntryGroup group) {
  // All the names are gathered before throwing, so one error shows everything that is absent.
  const std::vector<std::string> missing = MissingGLEntryPoints(group);
  if (missing.empty()) {
    return;
  }
  QString list;
  for (const std::string& name : missing) {
    list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromStdString(name);
  }
  throw EOpenGLException(QStringLiteral("OpenGL entry points missing: %1").arg(list));
}

}  // namespace render
