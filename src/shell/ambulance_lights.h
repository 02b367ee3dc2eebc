#pragma once
// Blinking siren lights on ambulance pictures, the first-launch dimmer, and small utilities.

#include <span>
#include <string>

#include "engine/component.h"
#include "engine/image.h"

namespace sw {

/// One siren light that dims and brightens without end.
class AmbulanceLights : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void LightAnimation();

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the scripts use
  Routine LightAnimation_E();

  Ref<Image> lights;
  float delay = 0;
};

/// A red and a blue light that flash in turn on an ambulance picture.
class AmbulanceScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void StartLights();
  /// Turns a light off.
  static void FadeIn(Image& img);
  /// Turns a light on.
  static void FadeOut(Image& img);

 private:
  Routine LightsBlink();

  Ref<Image> RedLight, BlueLight;
};

/// Dims the screen around the Play button at the very first launch only.
class DemoFade : public Component {
 public:
  void Start() override;
};

/// Marks particle effects that clean themselves up; it does nothing itself.
class PEDestoryTimed : public Component {};
/// Marks the selection scene's root; it does nothing itself.
class NewSelectionManager : public Component {};

struct Vector3Utils {
  /// The sum of the vectors, axis by axis (zero for none).
  static Vec3 Add(std::span<const Vec3> vectors);
};

struct ColorUtils {
  /// Red, green and blue as six upper-case hex digits, without "#"; alpha is left out.
  static std::string FromColor(Color color);
};

/// Where the player is, as the location lookup reports it.
struct Location {
  std::string countryCode;
  std::string regionCode;
};

}  // namespace sw
