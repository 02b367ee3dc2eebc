#pragma once
// The studio's other games: a panel that shows one of them, picked from a feed fetched once per
// run, and a promo icon that pulses and opens a sister game's store page.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/http.h"
#include "engine/image.h"
#include "engine/tween.h"

namespace sw {

/// Where the promotion's feed and store pages are (the "CrossPromotion" settings section).
struct PromotionSettings {
  std::string feed_url;       // the feed; empty: no promotion
  std::string store_address;  // the store's scheme and host, such as https://store.example
  std::string package_id;     // this game's own package id in the store
  std::string sister_package_id;
  void Describe(Fields& f);
  static PromotionSettings Read();
  /// The store's page of a game, or "" without a store address.
  std::string StorePage(std::string_view package) const;
};

/// A game the feed promotes: its package id and the addresses of its pictures.
struct PromotedGame {
  std::string id;
  std::vector<std::string> pictures;
};

/// A panel that invites the player to try another of the studio's games.
class CrossPromotion : public Component {
 public:
  // The name its callers use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<CrossPromotion> _instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartPromotion();
  /// Shows the panel 2 s from now, when a game and its picture are ready.
  bool ShowPanel();
  bool IsPanelShowing() const { return ISPANELSHOWING; }
  bool IsPanelLoaded() const { return ISCROSSPROMO && ISIMAGELOADED; }
  void OpenLink();
  void ClosePanel();
  const std::string& link() const { return promoLink; }

  std::string _Bundles = "Bundles";  // NOLINT(bugprone-reserved-identifier)
  std::string _ID = "id";            // NOLINT(bugprone-reserved-identifier)
  std::string _Image = "Image";      // NOLINT(bugprone-reserved-identifier)
  std::string _Value = "value";      // NOLINT(bugprone-reserved-identifier)
  std::string _Links = "Links";      // NOLINT(bugprone-reserved-identifier)
  std::string _Data = "Data";        // NOLINT(bugprone-reserved-identifier)
  Ref<Image> imgSprite;
  Ref<Object> PromotionObj;
  std::string url;
  bool ISFIRSTTIME = true;
  bool ISCROSSPROMO = false;
  bool ISIMAGELOADED = false;
  bool ISPANELSHOWING = false;
  std::string promoLink;
  std::vector<PromotedGame> links;

 private:
  void LoadXML();
  void FeedArrived(const HttpResult& result);
  void LoadRandomPromo();
  void DownloadImage(const std::string& image_link);
  void PictureArrived(const HttpResult& result);
  Routine ShowPromotionalAds();

  PromotionSettings settings_;
  HttpRequest feed_request_;
  HttpRequest picture_request_;
  int pick_ = 0;  // which pick a picture answer belongs to
};

/// A promo icon that pulses now and then and opens a sister game's store page.
class CrossPromoScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  /// One pulse: up, down, up, down, 0.15 s each, on real time.
  void AnimateIcon();
  void GoToLink();

  float defaultScale = 1;
  float enlargedScale = 1.15f;
  Ease anim = Ease::kOutQuad;
  float startWait = 6;
  float repeatDelay = 6;

 private:
  Routine Pulse();
};

}  // namespace sw
