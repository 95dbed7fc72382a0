#pragma once
#include <cstdint>
#include <string_view>

namespace tps {

/// What the player chose on the rate prompt.
enum class RateAnswer { Rate, Later, Never };

/// The rate-the-app prompt. The game counts its custom events here and asks the prompt to show itself;
/// the prompt decides: after the fifth custom event since it last showed, never twice within three days
/// (Device clock), and never again once the player rated or said never. Its state is kept in the saved
/// settings under "rate." keys. Showing only sets IsShowing for a UI to draw (`rate: shown`).
class RatePrompt {
 public:
  static constexpr int kEventsBeforeShowing = 5;
  static constexpr int64_t kSecondsBetweenShowings = 3 * 24 * 3600;

  /// Counts one custom event (`rate: event N`).
  static void CustomEvent();
  /// Custom events counted since the prompt last showed.
  static int EventCount();
  /// True when ShowIfDue would show the prompt now.
  static bool IsDue();
  /// Shows the prompt when it is due (`rate: shown`); true when it showed.
  static bool ShowIfDue();
  /// True from showing until the player answers.
  static bool IsShowing();
  /// The player's answer (`rate: answer rate|later|never`): Rate opens the store link and, like Never,
  /// ends the asking; Later only closes the prompt. Ignored while the prompt is not showing.
  static void Answer(RateAnswer answer);
  /// The store page Rate opens.
  static void SetStoreLink(std::string_view link);
  /// Closes the prompt and forgets the link; the saved state stays.
  static void Reset();
};

}  // namespace tps
