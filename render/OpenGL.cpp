#include "render/OpenGL.h"

#include "render/EOpenGLException.h"
#include "render/GLLibraries.h"
#include "render/OpenGLStubs.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr std::array<const char*, kGLFunctionCount> kNames = {
#define VORT_GL_NAME(result, name, params) #name,
    VORT_GL_ALL_FUNCTIONS(VORT_GL_NAME)
#undef VORT_GL_NAME
};

enum class Source { Library, Glu, Extension };

constexpr std::array<Source, kGLFunctionCount> kSources = {
#define VORT_GL_CORE(result, name, params) Source::Library,
#define VORT_GL_GLU(result, name, params) Source::Glu,
#define VORT_GL_EXT(result, name, params) Source::Extension,
    VORT_GL_CORE_FUNCTIONS(VORT_GL_CORE) VORT_GLU_FUNCTIONS(VORT_GL_GLU)
        VORT_GL_EXTENSION_FUNCTIONS(VORT_GL_EXT)
#undef VORT_GL_CORE
#undef VORT_GL_GLU
#undef VORT_GL_EXT
};

// Stand-in for an entry point that was not found: a clear error instead of a jump to address 0.
struct MissingEntry {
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
  void* gl = nullptr;
  void* glu = nullptr;
};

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
  RealTable& real = Real();
  const GLApi stubs = gldetail::MakeStubTable<MissingEntry>();
#define VORT_GL_FILL(result, name, params)                                              \
  if (kSources[static_cast<int>(GLFunction::name)] == source) {                         \
    void* found = lookup(#name);                                                        \
    real.missing[static_cast<int>(GLFunction::name)] = found == nullptr;                \
    real.api.name =                                                                     \
        found != nullptr ? reinterpret_cast<decltype(GLApi::name)>(found) : stubs.name; \
  }
  VORT_GL_ALL_FUNCTIONS(VORT_GL_FILL)
#undef VORT_GL_FILL
}

}  // namespace

// Debug and test builds check every call.
#ifdef NDEBUG
constexpr const GLApi* kDefaultApi = &gReal.api;
#else
constexpr const GLApi* kDefaultApi = &gldetail::gCheckingApi;
#endif

namespace gldetail {
constinit const GLApi* gInstalledApi = kDefaultApi;
}

const char* GLFunctionName(GLFunction function) {
  const int index = static_cast<int>(function);
  return index >= 0 && index < kGLFunctionCount ? kNames[static_cast<std::size_t>(index)] : "?";
}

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
  UnloadGLLibraries();
  void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
  void* glu = dlopen("libGLU.so.1", RTLD_NOW | RTLD_LOCAL);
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
  Fill(Source::Library, [gl](const char* name) { return dlsym(gl, name); });
  Fill(Source::Glu, [glu](const char* name) { return dlsym(glu, name); });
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
        return 0;
      },
      nullptr);
}

int GLLibraryGeneration() { return Real().generation; }

void LoadGLExtensionEntryPoints(GLProcLookup getProcAddress) {
  Fill(Source::Extension, [getProcAddress](const char* name) {
    const std::vector<std::string>& hidden = HiddenExtensionEntries();
    if (std::find(hidden.begin(), hidden.end(), name) != hidden.end()) {
      return static_cast<void*>(nullptr);
    }
    return reinterpret_cast<void*>(getProcAddress(name));
  });
}

void HideGLExtensionEntryPoints(std::vector<std::string> names) {
  HiddenExtensionEntries() = std::move(names);
}

std::vector<std::string> MissingGLEntryPoints(GLEntryGroup group) {
  std::vector<std::string> names;
  for (int i = 0; i < kGLFunctionCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const bool extension = kSources[index] == Source::Extension;
    const bool wanted =
        group == GLEntryGroup::All || (group == GLEntryGroup::Extensions) == extension;
    if (wanted && Real().missing[index]) {
      names.emplace_back(kNames[index]);
    }
  }
  return names;
}

void RequireGLEntryPoints(GLEntryGroup group) {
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
