// Particle systems: bursts and rates emit the right counts, particles die after their lifetime,
// Stop lets them finish, and world and local space differ when the emitter moves.

#include "engine/particles.h"

#include <string>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Runs particle systems inside a real engine and checks their counts and quads at chosen moments.
// Make writes a scene around the given fields, starts the engine and returns the system on the
// object Fx. Tests then let time pass with Run or Step, or call Play, Stop and Emit directly, and
// read particle_count or the quads from AppendQuads. Since Make replaces the engine, a reference
// it returned earlier must not be used after another call.
class ParticlesTest : public testing::EngineTest {
 protected:
  ParticleSystem& Make(const std::string& fields, const std::string& more = "") {
    // Empty files will do, since NoTextures reports a size without reading them.
    Write("art/dot.png", "");
    Write("art/streak.png", "");
    // `more` follows as raw YAML and must bring its own indentation: four spaces continue Fx, two
    // spaces and a dash begin another object.
    Start({{"Main", "objects:\n  - name: Fx\n    components:\n      - ParticleSystem: " + fields +
                        "\n" + more}});
    return *engine_->Find("Fx")->Get<ParticleSystem>();
  }
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
  static Vec2 Center(const ParticleQuad& q) { return (q.corners[0] + q.corners[2]) * 0.5f; }
};

TEST_F(ParticlesTest, BurstEmitsItsCountAfterItsDelayAndEachDiesAfterItsLifetime) {
  ParticleSystem& fx = Make(
      "{looping: false, duration: 0.2, rate: 0, startDelay: 0.25, bursts: [{time: 0.1, count: "
      "30}], "
      "lifetime: [0.4, 0.6], sprites: [dot, streak]}");
  // The burst is due at 0.25 + 0.1 = 0.35 s. The checks fall at 0.3, 0.4, 0.75 and 1.05 s, the
  // last at an age of about 0.7 s, past the longest lifetime.
  Run(0.3f);
  EXPECT_EQ(fx.particle_count(), 0) << "the delay, then 0.1 s into the cycle";
  Run(0.1f);
  EXPECT_EQ(fx.particle_count(), 30);
  Run(0.35f);
  EXPECT_EQ(fx.particle_count(), 30) << "none lives shorter than 0.4 s";
  // The cycle of 0.2 s is long over, but live particles still count as playing.
  EXPECT_TRUE(fx.is_playing());
  Run(0.3f);
  EXPECT_EQ(fx.particle_count(), 0) << "none lives longer than 0.6 s";
  EXPECT_FALSE(fx.is_playing());
  Run(2.f);
  EXPECT_EQ(fx.particle_count(), 0) << "a run that does not loop bursts once";
}

TEST_F(ParticlesTest, RateSpreadsItsParticlesOverTheCycle) {
  ParticleSystem& fx = Make("{looping: false, duration: 1, rate: 40, lifetime: 10}");
  Run(0.5f);
  // 40 a second for 0.5 s gives 20; one either way allows for where the frames fall.
  EXPECT_NEAR(fx.particle_count(), 20, 1);
  Run(1.f);
  // 1.5 s have passed, but emission ended with the cycle at 1 s, and a lifetime of 10 s keeps all
  // 40 alive.
  EXPECT_EQ(fx.particle_count(), 40);
  // Born at steady intervals through the frames: no two share an age.
  std::vector<ParticleQuad> quads;
  fx.AppendQuads(quads);
  EXPECT_EQ(quads.size(), 40u);
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinishAndPlayStartsANewRun) {
  ParticleSystem& fx = Make("{playOnAwake: false, rate: 0, bursts: [{count: 5}], lifetime: 1}");
  Run(0.5f);
  EXPECT_FALSE(fx.is_playing());
  fx.Play();
  Run(0.1f);
  fx.Play();  // already emitting: nothing new
  Run(0.1f);
  EXPECT_EQ(fx.particle_count(), 5);
  fx.Stop();
  Run(1.5f);
  EXPECT_EQ(fx.particle_count(), 0) << "no further cycles once stopped";
  fx.Play();
  Run(0.1f);
  EXPECT_EQ(fx.particle_count(), 5);
  // Unlike Stop, this takes the particles away at once, without a frame.
  fx.Clear();
  EXPECT_EQ(fx.particle_count(), 0);
}

TEST_F(ParticlesTest, PlayAndStopReachTheSystemsOfChildren) {
  ParticleSystem& fx = Make("{playOnAwake: false, rate: 20}",
                            "    children:\n"
                            "      - name: Sparks\n"
                            "        components: [ParticleSystem: {playOnAwake: false}]\n");
  ParticleSystem& sparks = *engine_->Find("Fx/Sparks")->Get<ParticleSystem>();
  // No frame runs between the calls and the checks, so children must follow immediately.
  fx.Play();
  EXPECT_TRUE(sparks.is_emitting());
  fx.Stop();
  EXPECT_FALSE(sparks.is_emitting());
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayWhereEmittedWhileLocalOnesFollow) {
  for (const char* space : {"world", "local"}) {
    SCOPED_TRACE(space);
    ParticleSystem& fx =
        Make(std::string("{space: ") + space + ", rate: 0, speed: 0, lifetime: 5, startSize: 0.5}");
    Object& holder = engine_->Create("Holder");
    holder.local_scale = {2, 2, 1};
    // The holder's scale has to act on the system: a start size of 0.5 times 2 gives the side of 1
    // expected below.
    fx.object().SetParent(&holder, false);
    // Emitted before the holder moves and with speed 0, so any shift comes from the holder alone.
    fx.Emit(1);
    holder.local_position = {3, 0, 0};
    std::vector<ParticleQuad> quads;
    fx.AppendQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    const bool world = std::string(space) == "world";
    EXPECT_NEAR(Center(quads[0]).x, world ? 0.f : 3.f, 1e-5f);
    const Vec2 side = quads[0].corners[1] - quads[0].corners[0];
    EXPECT_NEAR(side.x, 1.f, 1e-5f) << "sized in the system's units, scaled by its parent";
  }
}

TEST_F(ParticlesTest, OverLifetimeCurvesShapeSizeAndColour) {
  ParticleSystem& fx = Make(
      "{rate: 0, speed: 0, lifetime: 1, startSize: 2, startColor: '#ff0000', "
      "sizeOverLifetime: [[0, 0], [0.5, 1], [1, 0]], "
      "colorOverLifetime: [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]}");
  fx.Emit(1);
  engine_->Step(0.05f);
  Run(0.2f, 0.05f);  // half-way through its life
  std::vector<ParticleQuad> quads;
  fx.AppendQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  // Five steps of 0.05 s make an age of 0.25. The size curve, rising from 0 to 1 by 0.5, gives 0.5
  // there, so 2 becomes 1; alpha falls from 1 to 0.75.
  EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 2.f * 0.5f, 0.05f);
  EXPECT_NEAR(quads[0].color.a, 0.75f, 0.03f);
  EXPECT_EQ(quads[0].color.g, 0.f);
}

TEST_F(ParticlesTest, GameTimeFreezesThemAndRealTimeDoesNot) {
  ParticleSystem& game = Make("{rate: 0, lifetime: 0.5}",
                              "  - name: Menu\n    components: [ParticleSystem: "
                              "{rate: 0, lifetime: 0.5, realTime: true}]\n");
  ParticleSystem& menu = *engine_->Find("Menu")->Get<ParticleSystem>();
  engine_->Step(0.02f);
  // With game time stopped, the second that follows outlasts the lifetime of 0.5 s only for the
  // system on real time.
  engine_->time().scale = 0;
  game.Emit(3);
  menu.Emit(3);
  Run(1.f);
  EXPECT_EQ(game.particle_count(), 3);
  EXPECT_EQ(menu.particle_count(), 0);
}

TEST_F(ParticlesTest, FaultyValuesAreRejectedWithTheirLine) {
  Write("scenes/Bad.yaml",
        "objects:\n  - name: Fx\n    components:\n"
        "      - ParticleSystem: {lifetime: [1, 2, 3]}\n");
  Start({{"Main", "objects: []\n"}});
  try {
    // The file is not in the build list, so it is loaded by path into an engine already running.
    engine_->LoadSceneFile(root_.string() + "/scenes/Bad.yaml", "Bad");
    FAIL() << "expected a data error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.line, 4);
    EXPECT_NE(std::string(e.what()).find("[min, max]"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sw
