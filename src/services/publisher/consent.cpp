/*
 * Asks the player for consent, stores the answer and holds back initialisation until there is one.
 * ConsentDialogModule shows the dialog prefab and waits; the buttons end in Answer, which saves
 * the prefs and raises OnConsentGiven, and the module's handler then removes the dialog and
 * completes. The state lives in two prefs: "showConsent" is 1 once the dialog need not come back,
 * and "setConsent" holds the answer itself.
 */
#include "services/publisher/consent.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "services/publisher/settings.h"
#include "services/store_pages.h"

namespace sw {

void ConsentScript::Describe(Fields& fields) {
  fields.Optional("PrivacyPolicy", PrivacyPolicy);
  fields.Required("dialog", dialog);
  fields.Method("ShowConsentDialog", &ConsentScript::ShowConsentDialog);
  fields.Method("Yes", &ConsentScript::Yes);
  fields.Method("No", &ConsentScript::No);
  fields.Method("Decline", &ConsentScript::Decline);
  fields.Method("openPrivacyPolicy", &ConsentScript::openPrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() { dialog->SetActive(true); }

// The prefs are written before the event is raised, so a handler that calls getuserconsent reads
// the new answer. Decline passes false for `dealt_with`, which leaves "showConsent" as it was, so
// the dialog can come back at a later start.
void ConsentScript::Answer(bool consent, bool dealt_with) {
  dialog->SetActive(false);
  Prefs& prefs = engine().prefs();
  if (dealt_with) prefs.SetInt("showConsent", 1);
  prefs.SetInt("setConsent", consent ? 1 : 0);
  engine().time().scale = 1;
  OBGDPRManager::Instance()->Callbacks().OnConsentGiven.Raise(consent);
}

void ConsentScript::Yes() { Answer(true, true); }
void ConsentScript::No() { Answer(false, true); }
void ConsentScript::Decline() { Answer(false, false); }

void ConsentScript::openPrivacyPolicy() {
  // Opening the page already counts as dealing with the dialog; the stored answer is not touched.
  engine().prefs().SetInt("showConsent", 1);
  if (PrivacyPolicy.empty())
    StorePages::OpenPrivacyPage();
  else
    StorePages::Open(PrivacyPolicy);
}

bool ConsentScript::showConsent() {
  // The pref reads the opposite way to the method: 0 or missing means the dialog is still to be
  // shown.
  return Engine::current().prefs().GetInt("showConsent", 0) == 0;
}
bool ConsentScript::getuserconsent() {
  return Engine::current().prefs().GetInt("setConsent", 0) != 0;
}

void ConsentScript::OnApplicationQuit() {
  Prefs& prefs = engine().prefs();
  if (prefs.GetInt("Coming_From_OtherScene", 0) == 1) prefs.SetInt("Coming_From_OtherScene", 0);
}

void TextLinks::Describe(Fields& fields) {
  fields.Required("textMessage", textMessage);
  fields.Method("OnLinkClicked", &TextLinks::OnLinkClicked);
}

void TextLinks::OnLinkClicked(std::string id) {
  if (id.empty()) return;
  log::Info("Open link {}", id);
  // Addresses live in the settings file: a link that names one of its pages opens that page.
  if (id == "privacy_page") {
    StorePages::OpenPrivacyPage();
  } else if (id == "studio_page") {
    StorePages::OpenStudioPage();
  } else if (id == "game_store_page") {
    StorePages::OpenGamePage();
  } else {
    // Any other id is taken as an address without its scheme.
    StorePages::Open("http://" + id);
  }
}

void ConsentDialogModule::InitializeModule() {
  // Asked once, and only when something needs the answer.
  if (!ConsentNeeded() || !ConsentScript::showConsent()) {
    InitializationComplete(true);
    return;
  }
  Object& dialog = engine().InstantiatePrefab(kDialogPrefab);
  engine().KeepOnLoad(dialog);
  Ref<ConsentDialogModule> self(this);
  Ref<Object> shown(&dialog);
  // The handler stays subscribed after the first answer; the IsInitialized test keeps later
  // answers from completing the step twice.
  OBGDPRManager::Instance()->Callbacks().OnConsentGiven += [self, shown](bool) {
    if (!self || self->IsInitialized()) return;
    if (shown) self->engine().Destroy(*shown);
    self->InitializationComplete(true);
  };
  if (auto* script = dialog.GetInChildren<ConsentScript>(true)) script->ShowConsentDialog();
}

}  // namespace sw
