#pragma once
// Outside pages: the game's store page, the studio's page, the privacy page. Their addresses come
// from the settings file; only http, https and market addresses are ever opened, never through a
// shell.

#include <functional>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "services/publisher/singletons.h"

namespace sw {

struct StorePages {
  struct Addresses {
    std::string game_store_page;  // the game's own store page (settings, rate popup)
    std::string rate_page;        // the menu's rate page
    std::string studio_page;      // the studio's developer page
    std::string privacy_page;
    void Describe(Fields& f);
  };

  /// The addresses of the settings file (read once).
  static Addresses addresses();
  static void OpenGamePage() { Open(addresses().game_store_page); }
  static void OpenRatePage() { Open(addresses().rate_page); }
  static void OpenStudioPage() { Open(addresses().studio_page); }
  static void OpenPrivacyPage() { Open(addresses().privacy_page); }
  /// Opens an address in the system browser when it is safe; false otherwise.
  static bool Open(const std::string& address);
  /// Whether an address may be opened: http, https or market, with no control characters.
  static bool Allowed(std::string_view address);
  /// The platform's opener (the system browser); tests replace it.
  static inline std::function<bool(const std::string&)> opener;
};

/// Opens a game's page in the store app by its package id.
class AppstoreHandler : public OBSingleton<AppstoreHandler> {
 public:
  static constexpr const char* kFullName = "Ombrix.Tools.AppstoreHandler";
  void Awake() override;
  // Names as the store-page callers use them.
  // NOLINTBEGIN(readability-identifier-naming)
  /// The page of `appID`; false when it is no package id or nothing opened the page.
  bool openAppInStore(const std::string& appID);
  /// This game's own page (the package id of the settings file).
  bool openAppInStore();
  // NOLINTEND(readability-identifier-naming)

  /// Whether `id` is a package id: dot-separated names of letters, digits and underscores.
  static bool IsPackageId(std::string_view id);
};

}  // namespace sw
