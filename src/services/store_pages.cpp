/*
 * Checks outside addresses and hands them to the platform's opener. Fixed pages come from the
 * "Links" section, app pages are built from a checked package id, and both end in
 * StorePages::Open, which does nothing until `opener` is set.
 */
#include "services/store_pages.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/cross_promotion.h"
#include "services/publisher/settings.h"

namespace sw {

void StorePages::Addresses::Describe(Fields& f) {
  f.Optional("game_store_page", game_store_page);
  f.Optional("rate_page", rate_page);
  f.Optional("studio_page", studio_page);
  f.Optional("privacy_page", privacy_page);
}

StorePages::Addresses StorePages::addresses() {
  Addresses loaded;
  // An absent section leaves the fields empty, and Open turns an empty address down without a
  // warning.
  ServiceSettings::ReadSection("Links", [&](Fields& f) { loaded.Describe(f); });
  return loaded;
}

bool StorePages::Allowed(std::string_view address) {
  // The cast keeps bytes from 0x80 up, as in UTF-8, from counting as negative and so as below
  // 0x20.
  for (char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') return false;
  for (std::string_view scheme : {"http://", "https://", "market://"})
    if (address.starts_with(scheme) && address.size() > scheme.size()) return true;
  return false;
}

bool StorePages::Open(const std::string& address) {
  if (address.empty()) return false;
  if (!Allowed(address)) {
    log::Warn("not opening '{}': only http, https and market addresses are opened", address);
    return false;
  }
  return opener && opener(address);
}

// OBSingleton::Instance calls KeepOnLoad only for an instance it finds; one it creates depends on
// this call.
void AppstoreHandler::Awake() { engine().KeepOnLoad(object()); }

bool AppstoreHandler::IsPackageId(std::string_view id) {
  // True wherever a name must begin: "a.b2" passes, while "a..b", "a.2b" and "a." fail.
  bool name_start = true;
  for (char c : id) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      if (name_start) return false;
      name_start = true;
    } else if (letter || c == '_' || (digit && !name_start)) {
      name_start = false;
    } else {
      return false;
    }
  }
  return !id.empty() && !name_start;
}

// NOLINTNEXTLINE(readability-identifier-naming): the callers' name
bool AppstoreHandler::openAppInStore(const std::string& appID) {
  // The id may come from a feed or a scene: it becomes part of an address only when it is one.
  if (!IsPackageId(appID)) {
    log::Warn("AppstoreHandler:: '{}' is not a package id", appID);
    return false;
  }
  return StorePages::Open("market://details?id=" + appID);
}

bool AppstoreHandler::openAppInStore() {
  return openAppInStore(PromotionSettings::Read().package_id);
}

}  // namespace sw
