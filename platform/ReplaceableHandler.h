#pragma once

// A process-wide handler that programs and tests replace (message boxes, the shell's "open", file
// dialogs): installing one hands back the one it replaces, so a recorder can put it back.

#include <mutex>
#include <utility>

namespace platform {

template <class Handler>
class TReplaceableHandler {
 public:
  // Installs `handler` and returns the one it replaces.
  Handler Install(Handler handler) {
    const std::lock_guard lock(mMutex);
    std::swap(mHandler, handler);
    return handler;
  }

  // A copy of the installed handler. Callers run it outside the lock: a handler may run a modal
  // event loop that uses another handler, or this one again.
  Handler Current() const {
    const std::lock_guard lock(mMutex);
    return mHandler;
  }

 private:
  mutable std::mutex mMutex;
  Handler mHandler;
};

}  // namespace platform
