#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tps {

/// True for a scene or template name that may become a file name under the assets folder:
/// letters, digits, '_', ' ', '.' and '-', never "..".
bool IsSafeAssetName(std::string_view name);
/// True when `a` and `b` are the same ASCII text but for the case of letters ("Hard" and "hard").
bool SameIgnoringCase(std::string_view a, std::string_view b);

/// ` (did you mean "X"?)` for the candidate closest to `word` within a few edits, else empty.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace tps
