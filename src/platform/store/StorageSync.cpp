#include "platform/store/StorageSync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tps {

void StorageSync::Request() {
#if defined(__EMSCRIPTEN__)
  // The page's script (cmake/web/page/storage.js) does the carrying; a program without it (the kernel
  // under node, on the real file system) has nothing to carry.
  EM_ASM({
    if (Module["tpsSyncStorage"]) Module["tpsSyncStorage"]();
  });
#endif
}

}  // namespace tps
