#pragma once
// The germs that crawl on the foot of a germ level, and their end under the laser.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw::foot {

/// A germ's spot: under the laser the germ fades away, a splash shows and the creature stops.
class GermsKillController : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void KillGerm();

 private:
  Ref<Image> GO_GermSplashImage;
  Ref<Object> GO_GermAnimationScript;
  std::string funtionToStopAnimation;
  Ref<Component> nextToolScript;
};

/// One step of a creature's lap: an optional angle set at once, then a move or a turn.
struct CrawlStep {
  std::optional<float> set_angle{};
  std::optional<Vec3> move_to{};
  std::optional<float> turn_to{};
  float time = 0;
  float wait = 0;
};

/// A creature that crawls a fixed lap, with its own sound, until it is stopped for good.
class CrawlingGerm : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  virtual void StopAnimation();

 protected:
  virtual std::span<const CrawlStep> lap() const = 0;

 private:
  Routine Crawl();

  bool isAlive = true;
};

/// The ant: a 15.5-s lap over the foot.
class AntAnimationScript : public CrawlingGerm {
 protected:
  std::span<const CrawlStep> lap() const override;
};

/// The lobster: a 17.5-s lap; stopped, it disappears.
class LobsterAnimationScript : public CrawlingGerm {
 public:
  void StopAnimation() override;

 protected:
  std::span<const CrawlStep> lap() const override;
};

/// The earthworm: it swells and shrinks in place.
class EarthWormAnimationScript : public Component {
 public:
  void Start() override;
  void StopAnimation();
};

/// Walks one object through positions set in the scene, step after step, over and over.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class GermsAnimationScript_Tovik : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Routine Walk();

  Ref<Object> ant;
  Ref<Object> lobster;
  std::vector<float> antMovementsTime;
  std::vector<Vec3> antMovements;
  std::vector<float> antMovementsWait;
  std::vector<float> lobsterMovementsTime;
  std::vector<Vec3> lobsterMovements;
  std::vector<float> lobsterMovementsWait;
};

}  // namespace sw::foot
