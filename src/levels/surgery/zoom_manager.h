#pragma once
// The two views of a canvas surgery level, the whole patient and the close-up: each switch
// happens behind a short blackout, and the tray starts once the close-up has settled.

#include <vector>

#include "engine/component.h"

namespace sw {

class Image;
class SurgeryTrayManager;

class SurgeryZoomManager : public Component {
 public:
  explicit SurgeryZoomManager(float zoom_scale, float out_wait)
      : zoom_scale_(zoom_scale), out_wait_(out_wait) {}

  void Describe(Fields& fields) override;
  void Awake() override;

  /// Back to the whole patient; the close-up keeps the scale it reached.
  void SwitchToCharScene();

 protected:
  Routine ZoomIn();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine SwitchToCharScene_E();

  Ref<Object> myChar;
  Ref<Object> zoom_bg;
  Ref<Object> zoom_knee;
  /// Parts of the whole-patient view that would show round the close-up (tools at work on her);
  /// their pictures are hidden while it shows, and the parts go on working.
  std::vector<Ref<Object>> hiddenInCloseUp;
  Ref<SurgeryTrayManager> _toolsManager;

 private:
  float zoom_scale_;
  float out_wait_;

  void HideCharParts();
  void ShowCharParts();

  std::vector<Ref<Image>> hidden_;
};

/// The knee level: a tap on the knee opens the close-up once.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class KneeSurgery_Manager : public SurgeryZoomManager {
 public:
  KneeSurgery_Manager() : SurgeryZoomManager(1.2f, 0.8f) {}
  void Describe(Fields& fields) override;
  void ZoomKnee(const Ref<Object>& knee);
};

/// The rib-cage level: the forceps open the chest, and the close-up of the ribs follows.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class RibSugery_Manager : public SurgeryZoomManager {
 public:
  RibSugery_Manager() : SurgeryZoomManager(1.1f, 0.5f) {}
  void Describe(Fields& fields) override;
  void ZoomRib();
};

}  // namespace sw
