/*
 * Guards the way from a file on disk to the JSON parser. One function reads a file's bytes after
 * checking its kind and size, and the other scans the text for bracket depth, without recursion,
 * before anything parses it. Both report failure by returning false with a message rather than
 * throwing a parse error.
 */
#include "platform/scene/JsonText.h"

#include <fstream>
#include <system_error>

namespace tps {

// Tracks only strings and brackets and leaves matching them to the parser. With a limit of 200 the
// 201st open bracket fails. Columns count bytes from 1.
bool CheckJsonNesting(std::string_view text, std::string& error, int maxDepth) {
  int depth = 0, line = 1, column = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
    }
    // Brackets inside strings do not nest. The escape flag lasts one character, so \" stays in the
    // string, while in \\" the second backslash is the escaped one and the quote ends it.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        error = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                ": nested deeper than " + std::to_string(maxDepth) +
                " levels (no file of the game needs that; flatten it)";
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool ReadTextFile(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error) {
  text.clear();
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // Tested before `ec`, since a missing file may set an error code as well.
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "the file does not exist (" + path.string() + ")";
    return false;
  }
  if (ec && status.type() == std::filesystem::file_type::none) {
    error = "cannot be looked at (" + ec.message() + ")";
    return false;
  }
  // Checked before opening, because opening a pipe can block until something writes to it.
  if (status.type() != std::filesystem::file_type::regular) {
    error = "is not a file (a folder, pipe or device stands in its place)";
    return false;
  }
  // On failure the size is a huge value, so `ec` chooses the message. A file of exactly `maxBytes`
  // passes.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) {
    error = ec ? "cannot be measured (" + ec.message() + ")"
               : "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                     " such a file may hold";
    return false;
  }
  // Binary mode turns off newline translation, so the bytes read agree with the measured size.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the file (check its permissions)";
    return false;
  }
  text.resize(static_cast<size_t>(size));
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that grew while it was read is cut at its size then; one that shrank keeps what was there.
  text.resize(static_cast<size_t>(in.gcount()));
  return true;
}

}  // namespace tps
