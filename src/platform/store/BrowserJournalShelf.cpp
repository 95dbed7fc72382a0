/*
 * Keeps the journal's entries in an object the web page offers as Module["tpsJournal"], reached
 * through inline JavaScript. IfInPage has to be the way in, since the other methods use that
 * object without looking for it again. Built for anything but Emscripten, IfInPage gives null and
 * the methods are stubs that keep nothing.
 */
#include "platform/store/BrowserJournalShelf.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#endif

namespace tps {

std::unique_ptr<JournalShelf> BrowserJournalShelf::IfInPage() {
#if defined(__EMSCRIPTEN__)
  if (EM_ASM_INT({ return Module["tpsJournal"] && Module["tpsJournal"].usable() ? 1 : 0; }))
    return std::make_unique<BrowserJournalShelf>();
#endif
  return nullptr;
}

#if defined(__EMSCRIPTEN__)
// Numbers cross as doubles: exact far beyond any count of commits.
bool BrowserJournalShelf::Put(uint64_t number, const std::string& text) {
  return EM_ASM_INT({ return Module["tpsJournal"].put($0, UTF8ToString($1)); }, double(number),
                    text.c_str()) == 1;
}

std::vector<std::pair<uint64_t, std::string>> BrowserJournalShelf::Entries() const {
  // The page's copy of the list, in the program's memory (its malloc), freed here.
  char* text = reinterpret_cast<char*>(
      static_cast<intptr_t>(EM_ASM_INT({ return allocateUTF8(Module["tpsJournal"].entries()); })));
  // The parse is told not to throw: bad text gives a discarded value, which is no array, so the
  // caller gets an empty list.
  const nlohmann::json list = nlohmann::json::parse(text ? text : "[]", nullptr, false);
  std::free(text);
  std::vector<std::pair<uint64_t, std::string>> entries;
  if (!list.is_array()) return entries;
  // An element such as [7, "text"] becomes entry 7, while one with a negative number or another
  // shape is passed over.
  for (const nlohmann::json& entry : list)
    if (entry.is_array() && entry.size() == 2 && entry[0].is_number_unsigned() && entry[1].is_string())
      entries.emplace_back(entry[0].get<uint64_t>(), entry[1].get<std::string>());
  return entries;
}

void BrowserJournalShelf::Drop(uint64_t number) {
  EM_ASM({ Module["tpsJournal"].drop($0); }, double(number));
}
#else
bool BrowserJournalShelf::Put(uint64_t, const std::string&) {
  return false;
}

std::vector<std::pair<uint64_t, std::string>> BrowserJournalShelf::Entries() const {
  return {};
}

void BrowserJournalShelf::Drop(uint64_t) {}
#endif

}  // namespace tps
