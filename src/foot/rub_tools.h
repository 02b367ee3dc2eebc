#pragma once
// The clinic's rubbing tools: cotton, tissue, shower, heel cracker and soap.

#include "engine/image.h"
#include "engine/particles.h"
#include "foot/rub_tool.h"
#include "foot/small_ui.h"

namespace sw::foot {

/// A cotton pad that wipes a spot clean and grows dirtier itself as it does.
class CottonToolScript : public RubTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerExit(Collider& other) override;

 protected:
  float step() const override { return 0.1f; }
  void OnPass(Object& spot, float alpha) override;
  void OnSpotFinished(Object& spot) override;

 private:
  Ref<Image> GO_spriteWithDirt;
  Color alphaColor{1, 1, 1, 1};
  Ref<ProgressBar_Foot> bar;
};

/// A tissue that dabs a spot dry; it goes home after its last spot.
class TissueToolScript : public RubTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  float step() const override { return 0.1f; }
  void OnPass(Object& spot, float alpha) override;
  void OnSpotFinished(Object& spot) override;
  void AfterLastSpot() override;

 private:
  Routine Leave();

  Ref<Object> GO_DonePopUp;
};

/// A shower head that rinses a spot, and the soap bubbles with it, away.
class ShowerToolScript : public RubTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  float step() const override { return 0.1f; }
  void OnPass(Object& spot, float alpha) override;
  void OnSpotFinished(Object& spot) override;
  void AfterLastSpot() override;

 private:
  Ref<Object> GO_bubbles;
  Ref<ProgressBar_Foot> bar;
  Ref<Object> hint;
};

/// A foot file that smooths a cracked heel, pass after pass.
class CrackerToolScript : public RubTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  float step() const override { return 0.05f; }
  void OnPass(Object& spot, float alpha) override;
  void OnSpotFinished(Object& spot) override;
  bool BackAfterEachSpot() const override { return true; }
  float LastSpotWait() const override { return 1.5f; }

 private:
  Ref<ProgressBar_Foot> bar;
};

/// A bar of soap that foams up over a dirty spot.
class SoapToolScript : public RubTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  float step() const override { return 0.05f; }
  void OnPass(Object& spot, float alpha) override;
  void OnSpotFinished(Object& spot) override;
  bool BackAfterEachSpot() const override { return true; }

 private:
  Ref<Image> GO_jhag;
  Ref<ProgressBar_Foot> bar;
};

/// A soap spot's own burst of bubbles.
class SoapToolSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void PlaySoapParticles();
  void StopSoapParticles();

 private:
  Ref<ParticleSystem> soapParticles;
};

/// A marker type that cotton spots may carry; it does nothing.
class CottonCollidersHintCall : public Component {};

}  // namespace sw::foot
