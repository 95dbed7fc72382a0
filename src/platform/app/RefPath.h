#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

struct TypeInfo;

/// One step of a reference after its root: `.member` or `[index]`.
struct RefStep {
  std::string member;  // empty for an index step
  int index = -1;
};

/// A parsed scenario reference: `@Type`, `/Root/Child`, `pref:KEY`, `time.NAME`, `scene.NAME`,
/// `count(REF)` or `distance(REF, REF)` (metres between two objects' positions or vectors), then
/// `.member` and `[index]` steps (after `@Type` and `/Path` only).
struct RefPath {
  enum class Root { Type, Path, Pref, Time, Scene, Count, Distance };
  Root root = Root::Type;
  const TypeInfo* type = nullptr;        // @Type
  std::string name;                      // "/Root/Child", the pref key, the time or scene property
  std::shared_ptr<const RefPath> inner;  // count(...), distance(...)'s first
  std::shared_ptr<const RefPath> other;  // distance(...)'s second
  std::vector<RefStep> steps;
  std::string text;  // as written, for messages

  /// True when `text` starts the way only a reference does.
  static bool LooksLikeRef(std::string_view text);
  /// Parses a whole reference; false with a reason naming what to write instead.
  static bool Parse(std::string_view text, RefPath& out, std::string& error);

  /// The properties after `time.` and `scene.`.
  static const std::vector<std::string_view>& TimeProperties();
  static const std::vector<std::string_view>& SceneProperties();
};

}  // namespace tps
