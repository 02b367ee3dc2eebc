#pragma once
// The clinic's patients: which one lies on the table, their faces and their spoken lines.

#include <array>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace sw::foot {

/// Indices of a patient's three faces.
struct Expressions {
  // NOLINTBEGIN(readability-identifier-naming)
  static constexpr int normal = 0;
  static constexpr int happy = 1;
  static constexpr int pain = 2;
  // NOLINTEND(readability-identifier-naming)
};

/// A patient on the table who looks calm, happy or hurt.
class CharacterControllerScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Happy() { Show(Expressions::happy); }
  void Normal() { Show(Expressions::normal); }
  void Pain() { Show(Expressions::pain); }

 private:
  void Show(int expression);

  std::array<Ref<Object>, 3> characterExpressions;
  Ref<Object> eyeBlink;
};

/// Chooses the level's patient, starts the level music and turns the patient's face and voice
/// as the tools ask.
class GamePlayManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  void CharacterIsHappy();
  void CharacterIsNormal();
  void CharacterIsInPain();
  void PlayLaser();
  void PlayInjection();
  void PlayTakingOutGerms();
  void PlayLevelComplete();
  void RandomChar();
  void GenerateRandomCharacter();

  int ch_no = 0;

 private:
  CharacterControllerScript* patient() const;

  std::vector<Ref<Object>> characters;
  Ref<Object> currentCharacter;
};

/// A picture of the patient's own body (a foot, a hand) in the skin of whoever lies on the table.
class PatientSkin : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  std::vector<Sprite> pictures;
};

}  // namespace sw::foot
