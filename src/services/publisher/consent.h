#pragma once
// The consent step: the dialog that asks the player's leave for ads, analytics and attribution at
// first launch, its stored answers, and the texts whose links open pages.

#include <string>

#include "engine/component.h"
#include "services/publisher/readiness.h"

namespace sw {

/// The consent dialog: accept, refuse, or decide later; its privacy link opens the privacy page.
class ConsentScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnApplicationQuit() override;

  void ShowConsentDialog();
  void Yes();
  void No();
  void Decline();
  // Names as the consent dialog's buttons and the start-up loader call them.
  // NOLINTBEGIN(readability-identifier-naming)
  void openPrivacyPolicy();
  /// True while the player has not dealt with the dialog.
  static bool showConsent();
  // NOLINTEND(readability-identifier-naming)
  /// The stored consent.
  static bool getuserconsent();

  /// The privacy page; empty takes the one of the settings file.
  std::string PrivacyPolicy;
  Ref<Object> dialog;

 private:
  void Answer(bool consent, bool dealt_with);
};

/// A text whose links open pages: a link id names a page of the settings file, or is an address.
class TextLinks : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLinkClicked(std::string id);

  Ref<Object> textMessage;
};

/// The consent manager's child that runs the consent step: it shows the dialog at first launch
/// when a service that needs consent is on, and is initialised once the player has answered.
class ConsentDialogModule : public OBModuleTemplate<ConsentDialogModule, OBModuleCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.GDPR.ConsentDialogModule";
  static constexpr const char* kDialogPrefab = "shared/consent_dialog";
  std::string ModuleName() const override { return "ConsentDialogModule"; }

 protected:
  void InitializeCallbacks() override { InitWithoutTimer(); }
  void InitializeModule() override;
};

}  // namespace sw
