/*
 * Advertises another game in a panel, with a picture and a store link chosen from an XML feed, and
 * pulses an icon that opens a store page. In CrossPromotion the feed fills `links`, one game and
 * one of its pictures are picked at random, and the picture is downloaded, checked and made a
 * sprite; until then ShowPanel refuses. The steps are joined by network callbacks and by the flags
 * ISCROSSPROMO and ISIMAGELOADED, and closing the panel starts the next pick. CrossPromoScript
 * runs on its own and shares only the settings.
 */
#include "services/cross_promotion.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/picture_size.h"
#include "engine/random.h"
#include "services/network.h"
#include "services/publisher/settings.h"
#include "services/store_pages.h"

namespace sw {
namespace {

// Feed values are read without regard to case; anything but true or false is a broken feed.
std::optional<bool> ParseFlag(std::string_view text) {
  // "TRUE" and "True" both count as true. A missing attribute reads as an empty text and so gives
  // nullopt.
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// The picture as a texture: the texture source reads files, so the checked bytes go through a
// file of our own (made anew, readable by us alone) that is removed at once.
Sprite DecodePicture(const std::string& bytes) {
  // mkstemp writes the final name over the X's, so the string has to be modifiable, and it holds
  // the real path afterwards.
  std::string name =
      (std::filesystem::temp_directory_path() / "sunny-ward-picture-XXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return nullptr;
  bool written = true;
  // One write may take only part of the bytes: if 4096 of 10000 are taken, the next call goes on
  // from 4096. A result of 0 or less ends the loop as a failure.
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  TextureSource& textures = Engine::current().assets().textures();
  Vec2 size{0, 0};
  const int texture = written ? textures.Load(name, size) : -1;
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
  if (texture < 0) return nullptr;
  auto* asset = new SpriteAsset{"promotion", texture, size};
  // The asset's deleter also unloads its texture. It keeps a reference to the texture source,
  // which therefore has to outlive the sprite.
  return {asset, [&textures](const SpriteAsset* a) {
            textures.Unload(a->texture);
            delete a;
          }};
}

}  // namespace

void PromotionSettings::Describe(Fields& f) {
  f.Optional("feed_url", feed_url);
  f.Optional("store_address", store_address);
  f.Optional("package_id", package_id);
  f.Optional("sister_package_id", sister_package_id);
}

PromotionSettings PromotionSettings::Read() {
  PromotionSettings settings;
  ServiceSettings::ReadSection("CrossPromotion", [&](Fields& f) { settings.Describe(f); });
  return settings;
}

std::string PromotionSettings::StorePage(std::string_view package) const {
  // Without an address or a package there is no page, and callers get an empty string.
  if (store_address.empty() || package.empty()) return "";
  std::string base = store_address;
  while (base.ends_with('/')) base.pop_back();
  // Slashes at the end of the address are gone by now, so exactly one stands before the path. The
  // package can be an id from the feed, hence the encoding.
  return base + "/store/apps/details?id=" + PercentEncode(package);
}

// ---- the panel ----

void CrossPromotion::Describe(Fields& fields) {
  fields.Optional("imgSprite", imgSprite);
  fields.Optional("PromotionObj", PromotionObj);
  fields.Method("OpenLink", &CrossPromotion::OpenLink);
  fields.Method("ClosePanel", &CrossPromotion::ClosePanel);
  fields.Method("ShowPanel", &CrossPromotion::ShowPanel);
}

void CrossPromotion::Awake() {
  // The first one to wake becomes the instance; a later one has itself destroyed.
  if (_instance) {
    engine().Destroy(*this);
    return;
  }
  _instance.Reset(this);
  engine().KeepOnLoad(object());
}

void CrossPromotion::Start() {
  // A duplicate turned away in Awake must not load a feed if its Start still runs.
  if (_instance.get() != this) return;
  settings_ = PromotionSettings::Read();
  url = settings_.feed_url;
  if (PromotionObj) PromotionObj->SetActive(false);
  StartPromotion();
}

void CrossPromotion::OnDestroy() {
  feed_request_.Cancel();
  picture_request_.Cancel();
}

// Called by Start and again by ClosePanel. LoadXML clears ISFIRSTTIME, so later calls only make a
// new pick from the feed already read, and do nothing if that feed did not switch the promotion
// on.
void CrossPromotion::StartPromotion() {
  if (ISFIRSTTIME) {
    LoadXML();
  } else if (ISCROSSPROMO) {
    LoadRandomPromo();
  }
}

void CrossPromotion::LoadXML() {
  // Both flags are cleared before the address is tested, so without a feed address the promotion
  // stays off.
  ISFIRSTTIME = false;
  ISCROSSPROMO = false;
  if (url.empty()) return;
  // The answer may come after this object is destroyed, so the callback tests the reference before
  // using it.
  Ref<CrossPromotion> self(this);
  // The feed is asked for with an empty form, as its server expects.
  HttpOptions options = NetworkLimits::Read().document();
  options.post_empty_form = true;
  feed_request_ = ServiceNetwork::client().Get(url, options, [self](const HttpResult& result) {
    if (self) self->FeedArrived(result);
  });
}

void CrossPromotion::FeedArrived(const HttpResult& result) {
  if (!result.ok()) {
    log::Warn("promotion: no feed ({} {}, {})", HttpErrorName(result.error), result.status,
              result.detail);
    return;
  }
  pugi::xml_document document;
  if (!document.load_buffer(result.body.data(), result.body.size())) {
    log::Warn("promotion: the feed is not XML");
    return;
  }
  const std::string& own = settings_.package_id;
  // A broken entry ends the reading; what was found before it stands.
  for (pugi::xml_node section : document.document_element().children()) {
    if (section.type() != pugi::node_element) return;
    // The search goes to any depth below the section, not only to its direct children.
    for (pugi::xpath_node found : section.select_nodes((".//" + _Bundles).c_str())) {
      for (pugi::xml_node entry : found.node().children()) {
        if (entry.type() != pugi::node_element) return;
        // The flag is read before the id is compared, so a broken flag in another game's entry
        // ends the reading too.
        const std::optional<bool> on = ParseFlag(entry.attribute(_Value.c_str()).value());
        if (!on) {
          log::Warn("promotion: '{}' is neither true nor false",
                    entry.attribute(_Value.c_str()).value());
          return;
        }
        // Only an entry with this game's own id that is switched on counts. Without a package_id
        // no entry can match.
        if (own.empty() || entry.attribute(_ID.c_str()).value() != own || !*on) continue;
        ISCROSSPROMO = true;
        const pugi::xml_node list = section.select_node((".//" + _Links).c_str()).node();
        if (!list) return;
        // A further matching entry replaces the games of the one before it instead of adding to
        // them.
        links.clear();
        for (pugi::xml_node data : list.children()) {
          if (data.type() != pugi::node_element || data.name() != _Data) return;
          PromotedGame game{data.attribute(_ID.c_str()).value(), {}};
          for (pugi::xml_node image : data.children(_Image.c_str())) {
            const std::string address = image.attribute(_Value.c_str()).value();
            if (IsFetchableUrl(address)) {
              game.pictures.push_back(address);
            } else {
              log::Warn("promotion: skipping picture address '{}'", address);
            }
          }
          // The game never promotes itself, nor a game it has no picture of.
          if (game.id != own && !game.id.empty() && !game.pictures.empty())
            links.push_back(std::move(game));
        }
        LoadRandomPromo();
      }
    }
  }
}

void CrossPromotion::LoadRandomPromo() {
  // Cleared first, so ShowPanel refuses until the new pick's picture is in place.
  ISIMAGELOADED = false;
  // Marks answers to earlier picks as outdated: one requested as pick 3 is ignored once pick_ is
  // 4.
  ++pick_;
  picture_request_.Cancel();
  if (links.empty()) return;
  const PromotedGame& game = links[Random::Range(0, static_cast<int>(links.size()))];
  // FeedArrived adds only games with at least one picture, so there is one to choose.
  const std::string& picture =
      game.pictures[Random::Range(0, static_cast<int>(game.pictures.size()))];
  // Set along with the picture's choice, so that the link and the picture belong to the same game.
  promoLink = settings_.StorePage(game.id);
  DownloadImage(picture);
}

void CrossPromotion::DownloadImage(const std::string& image_link) {
  Ref<CrossPromotion> self(this);
  // The callback keeps this copy, while pick_ itself may have moved on when the answer arrives.
  const int pick = pick_;
  picture_request_ = ServiceNetwork::client().Get(image_link, NetworkLimits::Read().picture(),
                                                  [self, pick](const HttpResult& result) {
                                                    if (self && self->pick_ == pick)
                                                      self->PictureArrived(result);
                                                  });
}

void CrossPromotion::PictureArrived(const HttpResult& result) {
  if (!result.ok()) {
    log::Warn("promotion: no picture ({} {}, {})", HttpErrorName(result.error), result.status,
              result.detail);
    return;
  }
  // The size is checked on the downloaded bytes, before any decoding. This return and the others
  // on failure leave ISIMAGELOADED false, so the panel stays unavailable for this pick.
  const int side = NetworkLimits::Read().max_picture_side;
  if (!BoundedPictureSize(result.body, {side, side})) {
    log::Warn("promotion: the picture is not a PNG or JPEG of at most {} pixels a side", side);
    return;
  }
  Sprite sprite = DecodePicture(result.body);
  if (!sprite) {
    log::Warn("promotion: the picture could not be decoded");
    return;
  }
  if (imgSprite) imgSprite->sprite = std::move(sprite);
  ISIMAGELOADED = true;
}

// True means that the panel will appear, not that it is visible: ShowPromotionalAds first waits 2
// seconds.
bool CrossPromotion::ShowPanel() {
  if (!ISCROSSPROMO || !ISIMAGELOADED) return false;
  Run(&CrossPromotion::ShowPromotionalAds);
  return true;
}

Routine CrossPromotion::ShowPromotionalAds() {
  co_await Seconds(2);
  ISPANELSHOWING = true;
  if (PromotionObj) PromotionObj->SetActive(true);
}

void CrossPromotion::OpenLink() {
  // The link has to be opened before the panel closes, because ClosePanel makes a new pick and
  // that replaces promoLink.
  StorePages::Open(promoLink);
  ClosePanel();
}

void CrossPromotion::ClosePanel() {
  if (PromotionObj) PromotionObj->SetActive(false);
  ISPANELSHOWING = false;
  // Prepares the next game while the panel is hidden.
  StartPromotion();
}

// ---- the icon ----

void CrossPromoScript::Describe(Fields& fields) {
  fields.Optional("defaultScale", defaultScale);
  fields.Optional("enlargedScale", enlargedScale);
  fields.Optional("anim", anim);
  fields.Optional("startWait", startWait);
  fields.Optional("repeatDelay", repeatDelay);
  fields.Method("AnimateIcon", &CrossPromoScript::AnimateIcon);
  fields.Method("GoToLink", &CrossPromoScript::GoToLink);
}

void CrossPromoScript::Start() { Run(&CrossPromoScript::Pulse); }

Routine CrossPromoScript::Pulse() {
  co_await RealSeconds(startWait);
  while (true) {
    AnimateIcon();
    // A pulse is four steps of 0.15 seconds, 0.6 in all, and this wait counts from its start. The
    // lower bound keeps pulses from overlapping: a repeatDelay of 0.2 waits 0.6, one of 5 waits 5.
    co_await RealSeconds(std::max(repeatDelay, 0.6f));
  }
}

void CrossPromoScript::AnimateIcon() {
  Sequence pulse = NewSequence();
  // Grows and shrinks twice, ending at defaultScale so that the next pulse starts from there.
  for (float to : {enlargedScale, defaultScale, enlargedScale, defaultScale})
    pulse.Append(DoScale(object(), to, 0.15f).SetEase(anim));
  // Real time matches the RealSeconds waits in Pulse.
  pulse.SetRealTime();
}

void CrossPromoScript::GoToLink() {
  // The settings are read at each click, so the icon works without a CrossPromotion in the scene.
  const PromotionSettings settings = PromotionSettings::Read();
  StorePages::Open(settings.StorePage(settings.sister_package_id));
}

}  // namespace sw
