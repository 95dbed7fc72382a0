// Voice lines: spoken by espeak-ng (started directly, no shell), then cleaned up and, for radio calls,
// squeezed into a radio's band with a little static and a squelch at the end.
#include "Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Generators.h"
#include "WavFile.h"

extern char** environ;

namespace tps::soundgen {
namespace {

/// Runs a program with its arguments and waits for it; false with the reason in `error`.
bool Run(const std::string& program, const std::vector<std::string>& arguments, std::string& error) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Takes program as a path and does not search PATH. The error is the return value, not errno.
  int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    error = "could not start " + program + ": " + std::strerror(failed);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait before the child is done, so EINTR means try again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) {
      error = std::string("could not wait for ") + program + ": " + std::strerror(errno);
      return false;
    }
  // Being killed by a signal counts as failure too. The number reported is the raw wait status,
  // not the exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = program + " failed (status " + std::to_string(status) + ")";
    return false;
  }
  return true;
}

// Builds a name only. The process id separates running programs and the counter separates calls
// within one.
std::string TemporaryWav() {
  static std::atomic<int> counter{0};
  auto name = "soundgen-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".wav";
  return (std::filesystem::temp_directory_path() / name).string();
}

// Interpolates linearly between neighbours. From 22050 to 44100 the ratio is 0.5, so output 3
// reads position 1.5, halfway between inputs 1 and 2. Indices are capped at the last sample, and
// the early return for an empty input keeps size() - 1 from wrapping round.
Sound Resampled(const Sound& in, int rate) {
  if (in.rate == rate || in.samples.empty()) return in;
  Sound out(rate, in.Seconds());
  double ratio = static_cast<double>(in.rate) / rate;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double x = i * ratio;
    size_t k = static_cast<size_t>(x);
    float f = static_cast<float>(x - k);
    float a = in.samples[std::min(k, in.samples.size() - 1)],
          b = in.samples[std::min(k + 1, in.samples.size() - 1)];
    out.samples[i] = a + (b - a) * f;
  }
  return out;
}

void TrimSilence(Sound& s) {
  // Relative to the peak, so quiet recordings are cut the same way as loud ones. Pure silence
  // gives a threshold of 0, which no sample is below, and stays whole.
  float threshold = s.Peak() * 0.02f;
  size_t first = 0, last = s.samples.size();
  while (first < last && std::abs(s.samples[first]) < threshold) ++first;
  while (last > first && std::abs(s.samples[last - 1]) < threshold) --last;
  size_t margin = s.Frames(0.02);
  first = first > margin ? first - margin : 0;
  last = std::min(s.samples.size(), last + margin);
  s.samples = std::vector<float>(s.samples.begin() + first, s.samples.begin() + last);
}

void Radio(Sound& s, Rng& rng) {
  int rate = s.rate;
  Sound out(rate, 0.06);
  // Key-up click, the line, then the squelch tail.
  out.samples[0] = 0.6f;
  out.samples[1] = -0.4f;
  out.Mix(s, 0.03);
  Sound squelch(rate, 0.09);
  Biquad band = Biquad::BandPass(2500, 0.8, rate);
  for (size_t i = 0; i < squelch.samples.size(); ++i) {
    double u = static_cast<double>(i) / squelch.samples.size();
    squelch.samples[i] = 0.5f * band.Process(rng.Bipolar()) * static_cast<float>(1 - u);
  }
  out.Mix(squelch, out.Seconds());
  // Each filter appears twice for a steeper slope, and every entry has its own history.
  for (Biquad f : {Biquad::HighPass(380, 0.7, rate), Biquad::HighPass(380, 0.7, rate),
                   Biquad::LowPass(3000, 0.7, rate), Biquad::LowPass(3000, 0.7, rate)})
    f.Apply(out);
  // Filtering changes the level, so it is set again here to give the saturation a known input. The
  // static goes in afterwards and so is not squashed with the voice.
  out.Normalize(1.f);
  out.Saturate(2.2f);
  for (float& v : out.samples) v += 0.015f * rng.Bipolar();
  s = std::move(out);
}

}  // namespace

std::string FindSpeechProgram() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t at = 0;
  while (at <= dirs.size()) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, end - at)) / kSpeechProgram;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = end + 1;
  }
  return {};
}

Sound MakeSpeech(const Params& p, Rng& rng, int rate) {
  std::string text = p.Str("text", "");
  // The text is passed as an argument of its own, where a leading '-' would look like an option.
  if (text.empty() || text[0] == '-') p.Fail("\"text\" is the line to speak and must not start with '-'");
  std::string program = FindSpeechProgram();
  if (program.empty())
    throw std::runtime_error(
        "espeak-ng is not installed; it speaks the voice lines (Debian package espeak-ng, "
        "see scripts/install-deps)");
  std::string voice = p.Str("voice", "en-us");
  if (p.Has("variant")) voice += "+" + p.Str("variant", "");
  std::string file = TemporaryWav();
  std::string error;
  bool spoken = Run(program,
                    {"-v", voice, "-s", std::to_string(static_cast<int>(p.Num("speed", 160))), "-p",
                     std::to_string(static_cast<int>(p.Num("pitch", 50))), "-w", file, text},
                    error);
  Sound s;
  if (spoken) spoken = ReadWav(file, s, error);
  std::error_code ignored;
  // Runs whether or not speaking worked, and before the throw, so the temporary file is cleared in
  // both cases. With the error code form a failed removal is ignored instead of thrown.
  std::filesystem::remove(file, ignored);
  if (!spoken) throw std::runtime_error(p.where() + ": " + error);
  s = Resampled(s, rate);
  TrimSilence(s);
  // Low rumble goes before the level is set, so it does not take up part of the peak.
  Biquad::HighPass(90, 0.7, rate).Apply(s);
  s.Normalize(1.f);
  if (p.Bool("radio", false)) Radio(s, rng);
  // Comes last, so the static added by Radio also ends at zero.
  s.FadeOut(0.01);
  return s;
}

}  // namespace tps::soundgen
