#include "platform/ui/UiFontMetrics.h"

namespace tps {
namespace {

// Average advances of the game's sans-serif face, in ems, by kind of character.
class ApproximateMetrics : public UiFontMetrics {
 public:
  float Advance(char32_t c, float pixels, bool bold) const override {
    float em = 0.62f;
    if (c == ' ')
      em = 0.32f;
    else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '!' || c == '|')
      em = 0.3f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
      em = 0.92f;
    else if (c >= 'A' && c <= 'Z')
      em = 0.7f;
    else if (c >= '0' && c <= '9')
      em = 0.64f;
    return pixels * em * (bold ? 1.08f : 1.f);
  }
};

}  // namespace

const UiFontMetrics& UiFontMetrics::Approximate() {
  static const ApproximateMetrics metrics;
  return metrics;
}

}  // namespace tps
