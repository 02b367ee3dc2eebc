#include "services/store_pages.h"

#include "engine/log.h"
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
  ServiceSettings::ReadSection("Links", [&](Fields& f) { loaded.Describe(f); });
  return loaded;
}

bool StorePages::Allowed(std::string_view address) {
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

}  // namespace sw
