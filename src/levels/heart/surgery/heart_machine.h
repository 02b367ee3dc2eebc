#pragma once
// The heart machine that keeps the blood flowing while the heart is out: its four pipes go onto
// the heart's vessels one after the other, and are tapped off again once the new heart is in.

#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_events.h"
#include "engine/tween_components.h"

namespace sw {

class HS_Handtray;
class HS_Tools;
class HS_PopupManager;

/// How many pipes have been tapped off.
class HS_Pipes : public Component {  // NOLINT(readability-identifier-naming)
 public:
  int pipe_no = 0;
};

/// The machine, and each of its pipes: a pipe is dragged onto its vessel and tapped off later.
class HS_HeartMachine : public Component,  // NOLINT(readability-identifier-naming)
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { PipeBeginDrag(); }
  void OnDrag(const PointerEvent& /*event*/) override { PipeDrag(Ref<Object>(&object())); }
  void OnEndDrag(const PointerEvent& /*event*/) override {}
  void OnPointerClick(const PointerEvent& /*event*/) override { PipeClick(Ref<Object>(&object())); }

  Routine BringMachine(float delay);
  Routine MachineBack(float delay);
  void BringPipe(int pipe_no);
  void PipeBeginDrag();
  void PipeDrag(const Ref<Object>& pipe);
  void PipeClick(const Ref<Object>& pipe);
  /// Lets the four pipes be tapped off the heart.
  void ChangePipeTags();
  void heartbeat_start();
  Routine heartbeat();

 private:
  /// The machine's own instance, whose references the pipes share.
  HS_HeartMachine& machine();
  bool is_pipe() const;
  static void ShowHose(Object& pipe, bool on);

  Ref<Image> machine_img;
  Ref<PositionTween> tween;
  std::vector<Ref<Object>> pipes;
  std::vector<Sprite> monitor;
  std::vector<Ref<Object>> pipe_hints;
  Ref<HS_Handtray> _tray;
  Ref<HS_Tools> _manager;
  Ref<HS_Pipes> _pipe;
  Ref<HS_PopupManager> _popupManager;
  Ref<HS_HeartMachine> machine_;
  bool isConnected = false;
};

}  // namespace sw
