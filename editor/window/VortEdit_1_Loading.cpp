// What start-up left to make once the window is up: the registry's deferred textures, a slice a
// frame, and the messages their loads held.

#include "editor/window/VortEdit_1.h"

#include "editor/window/VortEdit_Thumbnail.h"
#include "game/FusewickGlobal.h"
#include "platform/PerformanceCounter.h"
#include "render/FusewickTextureManager.h"

#include <QScopeGuard>

#include <chrono>

namespace {

// Textures still to make after start-up take at most this much of each pass.
constexpr std::chrono::milliseconds kTextureSlice{6};
// Pictures that arrive for names a model holds are shown at most this often (hundredths of a
// second) while the others are still being made.
constexpr float kArrivalShownEvery = 50;

}  // namespace

bool TVortEditor::LoadPendingTextures() {
  render::TTextureManager* registry = render::TextureManager.get();
  if (registry == nullptr || !ViewRC || mShowingHeldMessages) {
    return false;
  }
  const bool pending = registry->HasPending();
  if (pending) {
    const std::uint64_t revision = registry->Revision();
    mTexturesArrived = registry->LoadPending(kTextureSlice) || mTexturesArrived;
    // A texture whose name a model holds shows once all are made, or now and then before: a
    // frame drawn between uploads costs more than the uploads, and keeps memory the upload reuses.
    const std::int64_t now = platform::QueryPerformanceCounter();
    if (registry->Revision() != revision ||
        (mTexturesArrived && (!registry->HasPending() ||
                              platform::HundredthsBetween(mLastArrivalShown, now, PerfFrequency) >=
                                  kArrivalShownEvery))) {
      mTexturesArrived = false;
      mLastArrivalShown = now;
      InvalidateView();
      InvalidatePreview();
    }
  }
  if (registry->HoldsMessages()) {
    // The boxes are modal: the frames go on under them, but make and show nothing more.
    mShowingHeldMessages = true;
    const auto shown = qScopeGuard([this] { mShowingHeldMessages = false; });
    registry->ShowHeldMessages();
  }
  return pending;
}

bool TVortEditor::Loading() const {
  const render::TTextureManager* registry = render::TextureManager.get();
  return (registry != nullptr && (registry->HasPending() || registry->HoldsMessages())) ||
         (mThumbnails != nullptr && mThumbnails->Busy());
}
