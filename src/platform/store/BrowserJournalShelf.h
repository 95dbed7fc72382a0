#pragma once
#include <memory>

#include "platform/store/JournalShelf.h"

namespace tps {

/// The journal's shelf in a browser: the page's localStorage, which keeps a write once the call returns
/// (cmake/web/page/storage.js holds the page's side).
class BrowserJournalShelf : public JournalShelf {
 public:
  /// The page's shelf; none outside a page that offers one (natively, or the kernel under node).
  static std::unique_ptr<JournalShelf> IfInPage();

  bool Put(uint64_t number, const std::string& text) override;
  std::vector<std::pair<uint64_t, std::string>> Entries() const override;
  void Drop(uint64_t number) override;
};

}  // namespace tps
