// Playback rules of audio sources and the listener, seen through the headless backend.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

/// A component with a list of clips, as game scripts hold them.
class ClipListProbe : public Behaviour {
  TPS_TYPE(ClipListProbe)
 public:
  AudioClipRef single;
  std::vector<AudioClipRef> clips;
};

// Makes both members reachable by name, so the reflection test can assign plain strings and have
// them turned into clip references.
TPS_REFLECT(ClipListProbe, Behaviour) {
  type.Field("single", &ClipListProbe::single);
  type.Field("clips", &ClipListProbe::clips);
}

namespace {

// Generated clips the tests play: a short one, a longer one and a loop.
constexpr const char* kShort = "ui_coin";
constexpr const char* kLong = "jingle_success1";
constexpr const char* kLoop = "amb_wind";

// Runs every test on the headless backend with one listener in the world, so playback can be
// checked without a sound device. Tests make sources with Source, advance the clock with Run, and
// compare what the source reports with the voice records the backend holds for it.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The headless backend is required here, because Backend() dereferences Audio::Headless()
    // without a check.
    Audio::Start(true);
    // Effective volumes are 0 without an enabled listener, so the volume checks depend on this
    // one.
    listener = world.CreateGameObject("Camera")->AddComponent<AudioListener>();
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so audio stops while the world and
    // its sources still exist.
    Audio::Stop();
    // The time scale belongs to the process, so a changed value would carry over into later tests.
    Time::SetTimeScale(1);
  }

  AudioSource* Source(const char* clip, const char* name = "Speaker") {
    auto* source = world.CreateGameObject(name)->AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
  }
  /// Whole frames of real time.
  void Run(double seconds) {
    // Rounds up to whole frames: 0.5 s is 30 frames, and 0.02 s, or 1.2 frames, becomes 2. The
    // small subtraction keeps a rounding error in a whole product from adding a frame.
    for (int i = 0, n = static_cast<int>(std::ceil(seconds * 60 - 1e-6)); i < n; ++i) world.Frame(1.0 / 60);
  }
  // Dereferences the result of the lookup, so it may only be called with clips that exist.
  static double Length(const char* clip) { return AudioLibrary::Find(clip)->length(); }
  HeadlessAudioBackend& Backend() { return *Audio::Headless(); }
  // Voices are matched by the source's description, so tests with several sources give them
  // different names. The list is a snapshot, so it has to be fetched again after playback changes.
  std::vector<VoiceRecord> Voices(AudioSource* source) { return Backend().PlayingOf(source->Describe()); }

  World world;
  AudioListener* listener = nullptr;
};

TEST_F(AudioSourceTest, ADisabledOrInactiveSourcePlaysNothingAndWarnsOnce) {
  struct Case {
    const char* what;
    void (*silence)(AudioSource&);
  };
  const Case cases[] = {
      {"disabled source", [](AudioSource& s) { s.SetEnabled(false); }},
      {"inactive object", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"inactive parent",
       [](AudioSource& s) {
         GameObject* parent = World::Current().CreateGameObject("Parent");
         s.gameObject().SetParent(parent);
         // Only the parent is switched off. The source and its own object stay on, so the source
         // has to take its ancestors into account.
         parent->SetActive(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, so the line count at the end belongs to this source alone.
    Log::Clear();
    AudioSource* source = Source(kShort, c.what);
    c.silence(*source);
    for (int i = 0; i < 3; ++i) {
      source->Play();
      source->PlayOneShot(kLong, 0.5f);
    }
    EXPECT_FALSE(source->isPlaying());
    // A refused call leaves no record, so lastPlayed() tells what really started and not what was
    // asked for.
    EXPECT_EQ(source->lastPlayed(), "");
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(Voices(source).empty());
    EXPECT_EQ(Log::Lines().size(), 1u) << "one warning for the source, not one a call";
  }
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsPlayback) {
  AudioSource* disabled = Source(kLoop, "Disabled");
  AudioSource* deactivated = Source(kLoop, "Deactivated");
  for (AudioSource* s : {disabled, deactivated}) {
    s->loop = true;
    s->Play();
    s->PlayOneShot(kShort);
    // Makes sure both the clip and the one-shot hold a voice, so that the empty lists below prove
    // something was stopped.
    ASSERT_EQ(Voices(s).size(), 2u);
  }
  disabled->SetEnabled(false);
  deactivated->gameObject().SetActive(false);
  for (AudioSource* s : {disabled, deactivated}) {
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_TRUE(Voices(s).empty());
  }
  // Back on, playOnAwake starts the clip again.
  deactivated->gameObject().SetActive(true);
  EXPECT_TRUE(deactivated->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
  AudioSource* source = Source(kLoop);
  source->loop = true;
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(kShort, 0.5f);
  source->PlayOneShot(kShort, 0.25f);

  EXPECT_EQ(source->clip().name(), kLoop);
  EXPECT_TRUE(source->isPlaying());
  // The record follows the latest sound started, here a one-shot, although the source's clip is
  // still the loop.
  EXPECT_EQ(source->lastPlayed(), kShort);
  EXPECT_FLOAT_EQ(source->lastVolumeScale(), 0.25f);
  EXPECT_EQ(source->oneShotCount(), 2);
  std::vector<VoiceRecord> voices = Voices(source);
  ASSERT_EQ(voices.size(), 3u);
  // Voices are listed in the order they started: the clip first, then the two one-shots.
  EXPECT_EQ(voices[0].clip, kLoop);
  // The source's volume multiplies each one-shot's own scale, giving 0.8 * 0.5 = 0.4 here and 0.8
  // * 0.25 = 0.2 for the next.
  EXPECT_FLOAT_EQ(Backend().EffectiveVolume(voices[1]), 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(Backend().EffectiveVolume(voices[2]), 0.8f * 0.25f);

  Run(Length(kShort) + 0.05);
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_EQ(Voices(source).size(), 1u) << "finished one-shots free their voices";
  EXPECT_TRUE(source->isPlaying());

  // Play counts as a scale of 1 and replaces the 0.25 the last one-shot left in the record.
  source->Play();
  EXPECT_FLOAT_EQ(source->lastVolumeScale(), 1.f);
  EXPECT_EQ(source->lastPlayed(), kLoop);
}

TEST_F(AudioSourceTest, PlaybackRunsOnRealTimeWhateverTheTimeScale) {
  // At this scale a second of real time is only 0.01 s of game time, so a source on the scaled
  // clock would hardly have moved.
  Time::SetTimeScale(0.01f);
  AudioSource* source = Source(kLong);
  source->Play();
  double length = Length(kLong);
  Run(length - 0.05);
  EXPECT_TRUE(source->isPlaying());
  // Run rounds up to a whole frame, so the position may be up to 1/60 s past the time asked for.
  EXPECT_NEAR(source->time(), length - 0.05, 1.0 / 60 + 1e-3);
  Run(0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.f);
  EXPECT_TRUE(Voices(source).empty());
  EXPECT_EQ(source->lastPlayed(), kLong) << "the record stays after the clip ends";
}

TEST_F(AudioSourceTest, LoopingAndMutedSourcesKeepPlaying) {
  AudioSource* source = Source(kShort);
  source->loop = true;
  source->mute = true;
  source->Play();
  // Long enough for a clip that does not loop to have ended, even though the source is muted.
  Run(3 * Length(kShort));
  EXPECT_TRUE(source->isPlaying());
  std::vector<VoiceRecord> voices = Voices(source);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0].settings.loop);
  EXPECT_EQ(Backend().EffectiveVolume(voices[0]), 0.f) << "muted, so heard at nothing";

  // Without the loop it plays out the round it is in.
  source->loop = false;
  // At most one round is left when the loop is switched off, so one clip length and a small margin
  // must finish it.
  Run(Length(kShort) + 0.05);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndANewClipStopsTheOld) {
  AudioSource* source = Source(kLong);
  source->Play();
  Run(0.5);
  source->Pause();
  float held = source->time();
  // A whole clip length passes while paused. If the position still moved, the clip would have
  // ended and the exact comparison below would fail.
  Run(Length(kLong));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), held);
  // A paused source reports that it is not playing but keeps its voice, which is what lets UnPause
  // go on from the same place.
  ASSERT_EQ(Voices(source).size(), 1u);
  EXPECT_TRUE(Voices(source)[0].settings.paused);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());

  source->Play();
  EXPECT_EQ(source->time(), 0.f) << "Play starts over";
  source->SetClip(kShort);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Voices(source).empty());
}

TEST_F(AudioSourceTest, WithoutAListenerEverythingIsSilent) {
  AudioSource* source = Source(kLoop);
  source->loop = true;
  source->Play();
  // Fetches the voices anew on each call, as an older list would hold outdated records. at(0)
  // throws if the voice is gone, where plain indexing would be undefined.
  auto heard = [&] { return Backend().EffectiveVolume(Voices(source).at(0)); };
  EXPECT_EQ(heard(), 1.f);

  listener->SetEnabled(false);
  // Disabling the listener drops the gain at once, with no frame needed in between.
  EXPECT_EQ(Backend().ListenerGain(), 0.f);
  EXPECT_EQ(heard(), 0.f);
  EXPECT_TRUE(source->isPlaying()) << "sources go on; only the master gain drops";
  listener->SetEnabled(true);
  EXPECT_EQ(heard(), 1.f);

  listener->gameObject().SetActive(false);
  Run(0.02);
  EXPECT_EQ(heard(), 0.f);
  // Switched back on before it is destroyed, so the zero gain afterwards comes from the
  // destruction and not from the inactive object.
  listener->gameObject().SetActive(true);
  world.DestroyImmediate(&listener->gameObject());
  EXPECT_EQ(Backend().ListenerGain(), 0.f) << "a destroyed listener hears nothing";
}

TEST_F(AudioSourceTest, ReflectionReadsTheStateAndTakesClipsAsStrings) {
  AudioSource* source = Source("");
  const TypeInfo& type = AudioSource::StaticType();
  std::string error;
  ASSERT_TRUE(type.FindField("clip")->set(*source, Value("ui_coin"), error)) << error;
  // A value out of range is accepted, not refused: setting 3 succeeds and is stored as 1.
  ASSERT_TRUE(type.FindField("volume")->set(*source, Value(3.f), error));
  EXPECT_EQ(source->volume(), 1.f) << "volume is clamped";
  EXPECT_EQ(type.FindField("clip")->type.kind, ValueKind::String);

  ASSERT_TRUE(world.CallOperation(*source, "PlayOneShot", {Value(kShort), Value(0.3f)}, "test"));
  // Play comes after the one-shot, so the scale read below must be 1 and not the 0.3 passed above.
  ASSERT_TRUE(world.CallOperation(*source, "Play", {}, "test"));
  EXPECT_EQ(type.FindField("isPlaying")->get(*source), Value(true));
  EXPECT_EQ(type.FindField("lastPlayed")->get(*source), Value(kShort));
  EXPECT_EQ(type.FindField("lastVolumeScale")->get(*source), Value(1.f));
  // Setting a read-only state reports success and changes nothing, so callers cannot tell from the
  // result that it was ignored.
  ASSERT_TRUE(type.FindField("isPlaying")->set(*source, Value(false), error));
  EXPECT_TRUE(source->isPlaying()) << "playback state is read-only";

  auto* probe = world.CreateGameObject("Probe")->AddComponent<ClipListProbe>();
  const TypeInfo& probeType = ClipListProbe::StaticType();
  ASSERT_TRUE(probeType.FindField("clips")->set(*probe, Value(Value::List{Value("a"), Value("b")}), error));
  ASSERT_EQ(probe->clips.size(), 2u);
  EXPECT_EQ(probe->clips[1].name(), "b");
  // A number is not converted to a clip name. The set fails, and the error names the expected
  // kind.
  EXPECT_FALSE(probeType.FindField("single")->set(*probe, Value(3), error));
  EXPECT_NE(error.find("string"), std::string::npos) << error;
}

}  // namespace
}  // namespace tps
