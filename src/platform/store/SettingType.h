#pragma once

namespace tps {

/// What a saved setting holds; None for a key that holds nothing.
enum class SettingType { None, Int, Float, String };

}  // namespace tps
