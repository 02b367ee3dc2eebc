#pragma once
// The clinic's level selection, which is also the loading screen between two levels, and the
// panel at a level's end that shows the next patient and leads on.

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/button.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw::foot {

/// The clinic's level buttons, opened up to the furthest level reached; or, between two
/// levels, the loading panel before the next one.
class SelectionScreenManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void LoadScene(const std::string& index);
  Routine ChangeScene(std::string index);
  void CheckUnlockLevels();
  void EnableParticles();
  void AdPopUpCrossClicked();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void callAds() {}

 private:
  Ref<Object> selectionParticles;
  Ref<Object> GO_Loading;
  Ref<Object> adPopUp;
  Ref<Object> trans;
  std::vector<Ref<Button>> levelButtonArray;
  std::vector<Vec3> particlePosition;
  int level = 0;
};

/// The next patient, shown at a level's end; its button leads to the next level.
class LoadSceneScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void LoadScene(const std::string& index);
  static std::string RandomSelection(const std::string& index);
  /// The level after `index` in the clinic's order; the menu after the last or any other scene.
  static std::string NextLevel(const std::string& index);

  int next_patient() const { return ch_no; }

 private:
  std::vector<Sprite> sprites;
  Ref<Image> mainImage;
  int ch_no = 0;
};

}  // namespace sw::foot
