#pragma once
// The kinds of recipe the manifest can name. Each makes a mono sound from its parameters and a seeded
// random source; the version of a kind goes into the stamp of every clip made with it, so changing how
// a kind sounds means raising its version.
#include <string_view>

#include "Params.h"
#include "Signal.h"

namespace tps::soundgen {

using Generator = Sound (*)(const Params& params, Rng& rng, int rate);

struct Kind {
  const char* name;
  int version;
  Generator make;
  float peak;  // loudest sample unless the recipe says otherwise
};

/// The kind with that name, or null.
const Kind* FindKind(std::string_view name);
/// Makes a sound of a named kind (for kinds made of others); a ManifestError for an unknown kind.
Sound Generate(std::string_view kind, const Params& params, Rng& rng, int rate);

// Interface and general effects (SfxGenerators.cpp).
Sound MakeBlip(const Params& params, Rng& rng, int rate);
Sound MakeClick(const Params& params, Rng& rng, int rate);
Sound MakeWhoosh(const Params& params, Rng& rng, int rate);
Sound MakeBell(const Params& params, Rng& rng, int rate);
Sound MakeImpact(const Params& params, Rng& rng, int rate);
Sound MakeMechanism(const Params& params, Rng& rng, int rate);
Sound MakeLayered(const Params& params, Rng& rng, int rate);
// Weapons (WeaponGenerators.cpp).
Sound MakeGunshot(const Params& params, Rng& rng, int rate);
Sound MakeRocket(const Params& params, Rng& rng, int rate);
// Bodies (BodyGenerators.cpp).
Sound MakeFootstep(const Params& params, Rng& rng, int rate);
Sound MakeVocal(const Params& params, Rng& rng, int rate);
// Music (MusicGenerators.cpp).
Sound MakeSong(const Params& params, Rng& rng, int rate);
Sound MakeJingle(const Params& params, Rng& rng, int rate);
// Ambience (AmbienceGenerators.cpp).
Sound MakeAmbience(const Params& params, Rng& rng, int rate);
// Voice lines (Speech.cpp).
Sound MakeSpeech(const Params& params, Rng& rng, int rate);

}  // namespace tps::soundgen
