#pragma once

namespace tps {

/// Saved files that must outlive the program's memory. In a browser the data folder is a file system in
/// memory over the page's IndexedDB (mounted by the page before the game starts, docs/web.md); what was
/// written reaches IndexedDB only when it is carried there, which this asks for. Elsewhere the files are on
/// disk already and it does nothing.
class StorageSync {
 public:
  /// Carries every change of the data folder to lasting storage, now or right after a carry under way.
  static void Request();
};

}  // namespace tps
