/*
 * Turns the name of a sound kind and its parameters into a finished sound. Generate looks the name
 * up in a constant table, calls the function stored there, and runs the result through the
 * optional effects that the same parameters may ask for.
 */
#include "Generators.h"

#include <array>

namespace tps::soundgen {
namespace {

// Names must be unique, because FindKind returns the first match. The table lives as long as the
// program, so the pointers it hands out stay valid.
const std::array kKinds{
    Kind{"blip", 1, &MakeBlip, 0.6f},       Kind{"click", 1, &MakeClick, 0.6f},
    Kind{"whoosh", 1, &MakeWhoosh, 0.55f},  Kind{"bell", 1, &MakeBell, 0.6f},
    Kind{"impact", 1, &MakeImpact, 0.85f},  Kind{"mechanism", 1, &MakeMechanism, 0.7f},
    Kind{"layered", 1, &MakeLayered, 0.7f}, Kind{"gunshot", 2, &MakeGunshot, 0.95f},
    Kind{"rocket", 2, &MakeRocket, 0.95f},  Kind{"footstep", 1, &MakeFootstep, 0.5f},
    Kind{"vocal", 1, &MakeVocal, 0.8f},     Kind{"song", 1, &MakeSong, 0.75f},
    Kind{"jingle", 1, &MakeJingle, 0.7f},   Kind{"ambience", 2, &MakeAmbience, 0.5f},
    Kind{"speech", 1, &MakeSpeech, 0.9f},
};

}  // namespace

// The match is exact, including case; an unknown name gives nullptr, which callers must check.
const Kind* FindKind(std::string_view name) {
  for (const Kind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

namespace {

// The order matters: echo and reverb act on the already filtered and saturated sound, and the fade
// comes last so that it covers their output too.
void PostProcess(Sound& sound, const Params& p) {
  if (p.Has("highpass")) Biquad::HighPass(p.Num("highpass", 0), 0.707, sound.rate).Apply(sound);
  if (p.Has("lowpass")) Biquad::LowPass(p.Num("lowpass", 0), 0.707, sound.rate).Apply(sound);
  if (p.Has("saturate")) sound.Saturate(static_cast<float>(p.Num("saturate", 1)));
  const nlohmann::json& echo = p.Raw("echo");
  if (!echo.is_null()) {
    if (!echo.is_array() || echo.size() != 3) p.Fail("\"echo\" is [delay seconds, feedback, mix]");
    Echo(sound, echo[0].get<double>(), echo[1].get<float>(), echo[2].get<float>());
  }
  const nlohmann::json& reverb = p.Raw("reverb");
  if (!reverb.is_null()) {
    if (!reverb.is_array() || reverb.size() != 2) p.Fail("\"reverb\" is [size 0..1, mix]");
    Reverb(sound, reverb[0].get<float>(), reverb[1].get<float>());
  }
  if (p.Has("fadeOut")) sound.FadeOut(p.Num("fadeOut", 0));
}

}  // namespace

Sound Generate(std::string_view kind, const Params& params, Rng& rng, int rate) {
  const Kind* found = FindKind(kind);
  // `found` is used right after this, so Fail must not return.
  if (!found) params.Fail("there is no kind \"" + std::string(kind) + "\"");
  Sound sound = found->make(params, rng, rate);
  PostProcess(sound, params);
  return sound;
}

}  // namespace tps::soundgen
