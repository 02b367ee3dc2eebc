#include "foot/patient.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/random.h"
#include "foot/foot_prefs.h"
#include "foot/foot_sound_controller.h"
#include "shell/sound_controller.h"

namespace sw::foot {

void CharacterControllerScript::Describe(Fields& fields) {
  fields.Required("characterExpressions", characterExpressions);
  fields.Optional("eyeBlink", eyeBlink);
  fields.Method("Happy", &CharacterControllerScript::Happy);
  fields.Method("Normal", &CharacterControllerScript::Normal);
  fields.Method("Pain", &CharacterControllerScript::Pain);
}

void CharacterControllerScript::Show(int expression) {
  for (int i = 0; i < 3; ++i)
    if (Object* face = characterExpressions[i].get()) face->SetActive(i == expression);
}

void GamePlayManager::Describe(Fields& fields) {
  fields.Required("characters", characters);
  fields.Method("CharacterIsHappy", &GamePlayManager::CharacterIsHappy);
  fields.Method("CharacterIsNormal", &GamePlayManager::CharacterIsNormal);
  fields.Method("CharacterIsInPain", &GamePlayManager::CharacterIsInPain);
}

// Chosen at creation, before any tool asks for a face.
void GamePlayManager::Awake() {
  const int count = static_cast<int>(characters.size());
  if (Prefs::HasKey(Constants::Character)) {
    ch_no = Prefs::GetInt(Constants::Character);
    Prefs::DeleteKey(Constants::Character);
    // A number left by a level with more patients than this one: somebody still lies there.
    if (ch_no < 0 || ch_no >= count) RandomChar();
  } else {
    RandomChar();
  }
  GenerateRandomCharacter();
}

void GamePlayManager::Start() {
  // The main game's level music takes over from the clinic's tune.
  SoundControllerScript::Do(FootSound::Stop_BG);
  if (sw::SoundController* main = sw::SoundController::_SC.get()) main->PlayBgMusic();
}

CharacterControllerScript* GamePlayManager::patient() const {
  if (ch_no < 0 || ch_no >= static_cast<int>(characters.size())) return nullptr;
  Object* body = characters[ch_no].get();
  return body ? body->Get<CharacterControllerScript>() : nullptr;
}

void GamePlayManager::CharacterIsHappy() {
  if (auto* p = patient()) p->Happy();
}
void GamePlayManager::CharacterIsNormal() {
  if (auto* p = patient()) p->Normal();
}
void GamePlayManager::CharacterIsInPain() {
  if (auto* p = patient()) p->Pain();
}

namespace {
// Patients 0 and 1 speak with the female voice, 2 and 3 with the male one, others not at all.
void Speak(int ch_no, FootSound female, FootSound male) {
  if (ch_no == 0 || ch_no == 1) SoundControllerScript::Do(female);
  if (ch_no == 2 || ch_no == 3) SoundControllerScript::Do(male);
}
}  // namespace

void GamePlayManager::PlayLaser() {
  Speak(ch_no, FootSound::PlayLaserVocalFeMale, FootSound::PlayLaserVocalMale);
}
void GamePlayManager::PlayInjection() {
  Speak(ch_no, FootSound::PlayInjVocalFeMale, FootSound::PlayInjVocalMale);
}
void GamePlayManager::PlayTakingOutGerms() {
  Speak(ch_no, FootSound::PlayGermsVocalFeMale, FootSound::PlayGermsVocalMale);
}
// The patient says thanks with a smile: every tool that ends a level says it last.
void GamePlayManager::PlayLevelComplete() {
  CharacterIsHappy();
  Speak(ch_no, FootSound::PlayLvlCompVocalFeMale, FootSound::PlayLvlCompVocalMale);
}

void GamePlayManager::RandomChar() {
  ch_no = characters.empty() ? 0 : Random::Range(0, static_cast<int>(characters.size()));
}

void GamePlayManager::GenerateRandomCharacter() {
  for (int i = 0; i < static_cast<int>(characters.size()); ++i)
    if (Object* body = characters[i].get()) body->SetActive(i == ch_no);
  if (ch_no >= 0 && ch_no < static_cast<int>(characters.size()))
    currentCharacter = characters[ch_no];
}

void PatientSkin::Describe(Fields& fields) { fields.Required("pictures", pictures); }

void PatientSkin::Start() {
  const auto* manager = engine().FindObjectOfType<GamePlayManager>();
  const int who = manager ? manager->ch_no : 0;
  if (auto* image = object().Get<Image>();
      image && who >= 0 && who < static_cast<int>(pictures.size()))
    image->sprite = pictures[who];
}

}  // namespace sw::foot
