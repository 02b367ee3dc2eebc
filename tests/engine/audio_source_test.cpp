// Audio sources: what plays follows the clip's length on the game's clock, restarts, overlaps
// as one-shots, and stops with its object or its scene.

#include "engine/audio_source.h"

#include <string>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

class AudioSourceTest : public testing::EngineTest {
 protected:
  void SetUp() override { Write("audio/beep.ogg", ""); }
  // Starts a scene with one Speaker whose AudioSource is described by `fields`, a YAML mapping
  // with its braces. The returned reference belongs to Speaker, so it must not be used once that
  // object or its scene is gone. The empty scene Next gives tests somewhere to go that brings no
  // sound of its own.
  AudioSource& Load(const std::string& fields) {
    Start({{"Main", "objects:\n  - name: Speaker\n    components: [AudioSource: " + fields + "]\n"},
           {"Next", "objects: []\n"}});
    return *engine_->Find("Speaker")->Get<AudioSource>();
  }
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLengthAndPlayRestarts) {
  AudioSource& source = Load("{clip: beep}");  // 1 s long
  EXPECT_FALSE(source.is_playing());
  source.Play();
  Run(0.6f);
  EXPECT_TRUE(source.is_playing());
  // Played at 0 s, the clip would end at 1 s; started again at 0.6 s, it ends at 1.6 s. The check
  // at 1.2 s therefore passes only if Play began anew, and the one at 1.7 s finds it over.
  source.Play();  // from the start again
  Run(0.6f);
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(audio_.voices_playing(), 1) << "a restart replaces the sound";
  Run(0.5f);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, LoopingSourceFromAwakePlaysUntilStopped) {
  AudioSource& source = Load("{clip: beep, loop: true, playOnAwake: true, volume: 0.5}");
  // Three times the clip's length, so a source that did not loop would be silent by now. Nothing
  // here calls Play: playOnAwake alone has to start it.
  Run(3.f);
  EXPECT_TRUE(source.is_playing());
  source.Stop();
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopStopsThemAll) {
  AudioSource& source = Load("{clip: beep, volume: 0.5}");
  source.PlayOneShot();
  Run(0.3f);
  source.PlayOneShot();
  source.PlayOneShot();
  // The first one-shot is 0.3 s into its 1 s, so it still sounds alongside the two started just
  // now.
  EXPECT_EQ(audio_.voices_playing(), 3);
  EXPECT_FALSE(source.is_playing()) << "only the clip started by Play counts";
  // Changes the volume while three one-shots sound. Loudness is not asserted; the point is that
  // Stop still finds and ends all of them afterwards.
  source.set_volume(0.2f);
  source.Stop();
  EXPECT_EQ(audio_.voices_playing(), 0);
}

TEST_F(AudioSourceTest, LoopsStopWhenTheirObjectGoesOrTheSceneChanges) {
  AudioSource& source = Load("{clip: beep, loop: true}");
  source.Play();
  source.object().SetActive(false);
  EXPECT_EQ(audio_.voices_playing(), 0) << "hidden";
  source.object().SetActive(true);
  // Played again by hand so that Speaker has a loop sounding when the scene changes; otherwise the
  // voice count below would prove nothing about it.
  source.Play();
  Object& kept = engine_->Create("Music");
  AudioSource& music = kept.Add<AudioSource>();
  // Reads the clip from Speaker while that object still exists. From here both loops use the same
  // clip, and the load must end one without touching the other.
  music.set_clip(source.clip());
  music.set_loop(true);
  music.Play();
  engine_->KeepOnLoad(kept);
  engine_->LoadScene("Next");
  engine_->Step(0.02f);
  EXPECT_EQ(engine_->Find("Speaker"), nullptr);
  EXPECT_EQ(audio_.voices_playing(), 1);
  EXPECT_TRUE(music.is_playing()) << "a source that survives the scene plays on";
  // The same call is made twice with opposite results. The loop begun in Main is stopped; the one
  // begun after the load, in Next, is left alone, so what counts is the scene in which Play was
  // called, not the one in which the object was created.
  music.StopLoopFromEarlierScene();
  EXPECT_FALSE(music.is_playing()) << "unless its player ends what an earlier scene began";
  music.Play();
  music.StopLoopFromEarlierScene();
  EXPECT_TRUE(music.is_playing()) << "begun in this scene";
}

}  // namespace
}  // namespace sw
