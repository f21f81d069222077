// Reading the remote configuration documents: every key optional, every key present checked.
#include "game/services/remote_config.h"

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/services/service_links.h"

namespace {

using nlohmann::json;

/// A key that breaks its rule; its message names the key by its path in the document.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One object of a document, known by its path ("MenuAd.PellamAd"), read key by key.
class Reader {
 public:
  // Keeps a reference, not a copy: the parsed document has to outlive the readers made from it,
  // nested ones included.
  Reader(const json& object, std::string path) : object_(object), path_(std::move(path)) {}

  // An absent key leaves out untouched. A key holding JSON null counts as present and is refused,
  // as null is no text.
  void text(const char* key, std::string& out) {
    if (const json* v = find(key)) out = textOf(*v, key);
  }
  void webAddress(const char* key, std::string& out) {
    // The value is checked in a local first, so out never receives a refused address. An absent
    // key leaves the local empty, so out ends empty, just as with an explicit empty text.
    std::string value;
    text(key, value);
    if (!value.empty() && !isWebAddress(value))
      throw Refusal(fmt::format("{} must be an http or https address", name(key)));
    out = value;
  }
  void storeId(const char* key, std::string& out) {
    std::string value;
    text(key, value);
    checkStoreId(value, name(key));
    out = value;
  }
  void storeIds(const char* key, std::vector<std::string>& out) {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_array()) throw Refusal(fmt::format("{} must be a list of store ids", name(key)));
    // Collected aside and moved over at the end, so a bad id halfway leaves out as it was.
    std::vector<std::string> ids;
    for (const json& id : *v) {
      ids.push_back(textOf(id, key));
      checkStoreId(ids.back(), name(key));
    }
    out = std::move(ids);
  }
  void flag(const char* key, bool& out) {
    const json* v = find(key);
    if (!v) return;
    // Nothing is converted: 1 or "true" in place of true is refused.
    if (!v->is_boolean()) throw Refusal(fmt::format("{} must be true or false", name(key)));
    out = v->get<bool>();
  }
  void whole(const char* key, int& out) {
    if (const json* v = find(key)) out = wholeOf(*v, key, INT_MIN, INT_MAX);
  }
  // Takes whole and fractional numbers, 30 as well as 0.5, and doesn't refuse negative ones.
  // is_number has to be tested first, since get<double> on a text throws the library's own
  // exception, which readDocument doesn't catch.
  void seconds(const char* key, float& out) {
    const json* v = find(key);
    if (!v) return;
    // A number beyond a float's range would not convert; no delay is that long.
    if (!v->is_number() || std::abs(v->get<double>()) > std::numeric_limits<float>::max())
      throw Refusal(fmt::format("{} must be a number of seconds", name(key)));
    out = v->get<float>();
  }
  void wholes(const char* key, std::vector<int>& out) {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_array()) throw Refusal(fmt::format("{} must be a list of whole numbers", name(key)));
    // A present list replaces the old one whole, and [] empties it.
    std::vector<int> values;
    for (const json& n : *v) values.push_back(wholeOf(n, key, INT_MIN, INT_MAX));
    out = std::move(values);
  }
  // The range is checked before the cast, so out can't get a value without an enumerator: 2 is
  // BACKUP_ROTATIONAL, 3 is refused.
  void showingType(const char* key, ADSHOWINGTYPE& out) {
    if (const json* v = find(key))
      out =
          static_cast<ADSHOWINGTYPE>(wholeOf(*v, key, 0, static_cast<int>(ADSHOWINGTYPE::BACKUP_ROTATIONAL)));
  }
  void networks(const char* key, std::vector<ADS>& out) {
    std::vector<int> numbers;
    wholes(key, numbers);
    // numbers is empty both for a missing key and for an empty list. This second look tells them
    // apart: a missing key keeps out as it is, an empty list clears it.
    if (!find(key)) return;
    out.clear();
    for (int n : numbers) {
      // Bounded by the enumeration's last value: [3, 1, 2] becomes VUNGLE, ENGINEADS, ADMOB, while
      // 11 is refused. A refusal here leaves out partly filled, but readDocument then drops the
      // whole record.
      if (n < 0 || n > static_cast<int>(ADS::NEWREQUEST))
        throw Refusal(fmt::format("{} holds {}, which names no ad network", name(key), n));
      out.push_back(static_cast<ADS>(n));
    }
  }
  /// The reader of a nested record, or none when the document lacks it.
  std::optional<Reader> record(const char* key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) throw Refusal(fmt::format("{} must be an object", name(key)));
    // The nested reader carries the full path so far, so a fault deep down is reported as
    // "MenuAd.PellamAd.PackageName".
    return Reader(*v, name(key));
  }

 private:
  // Points into the document instead of copying; null means that the key is absent.
  const json* find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  // The top level has an empty path, so its keys are named without a leading dot: "MoreGames", but
  // "Promo.PromoCoins".
  std::string name(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  std::string textOf(const json& v, const char* key) const {
    if (!v.is_string()) throw Refusal(fmt::format("{} must be a text", name(key)));
    return v.get<std::string>();
  }
  int wholeOf(const json& v, const char* key, int lo, int hi) const {
    // 3.0 is refused too, since the library keeps it as a floating-point number.
    if (!v.is_number_integer()) throw Refusal(fmt::format("{} must be a whole number", name(key)));
    // Read wide first, so that a huge number is refused rather than wrapped.
    const long long n =
        v.is_number_unsigned() && v.get<unsigned long long>() > LLONG_MAX ? LLONG_MAX : v.get<long long>();
    // 4294967297 would become 1 in a 32-bit int, but n still holds it in full, so it fails the
    // upper bound. A value beyond long long was capped at LLONG_MAX, which fails it as well.
    if (n < lo || n > hi) throw Refusal(fmt::format("{} must be from {} to {}", name(key), lo, hi));
    return static_cast<int>(n);
  }
  // An empty id passes, because the records use an empty text for a setting that isn't there.
  static void checkStoreId(const std::string& id, const std::string& name) {
    if (!id.empty() && !isStoreId(id))
      throw Refusal(fmt::format("{} holds \"{}\", which is no store id", name, id));
  }

  const json& object_;
  std::string path_;
};

void readPellam(Reader r, CommonData::Pellam& out) {
  r.webAddress("Landscape_Link", out.Landscape_Link);
  r.webAddress("Portrait_Link", out.Portrait_Link);
  r.storeId("PackageName", out.PackageName);
}

void readCommon(Reader r, CommonData& out) {
  // A missing record skips its whole block, and the fields in it keep their defaults.
  if (auto menu = r.record("MenuAd")) {
    menu->storeIds("excludeMenuAds", out.MenuAd.excludeMenuAds);
    if (auto pellam = menu->record("PellamAd")) readPellam(*pellam, out.MenuAd.PellamAd);
  }
  if (auto exit = r.record("ExitPage")) {
    exit->webAddress("Landscape_Link", out.ExitPage.Landscape_Link);
    exit->webAddress("Portrait_Link", out.ExitPage.Portrait_Link);
  }
  // A publisher's name may hold any characters; the link that carries it encodes them.
  r.text("MoreGames", out.MoreGames);
  if (auto mini = r.record("MiniMoreGames")) {
    mini->flag("isEnabled", out.MiniMoreGames.isEnabled);
    mini->webAddress("folderLocation", out.MiniMoreGames.folderLocation);
    mini->storeIds("miniGamesPkg", out.MiniMoreGames.miniGamesPkg);
    mini->whole("version", out.MiniMoreGames.version);
  }
}

// The first broken key throws and ends the reading. When several are wrong, the error names the
// one that comes first in this function, not in the document.
void readBase(Reader r, BaseData& out) {
  r.showingType("InterstitialAdsShowingType", out.InterstitialAdsShowingType);
  r.showingType("RewardedAdsShowingType", out.RewardedAdsShowingType);
  r.whole("BackupRotationalInterstitialAdsCount", out.BackupRotationalInterstitialAdsCount);
  r.whole("BackupRotationalRewardedAdsCount", out.BackupRotationalRewardedAdsCount);
  r.networks("MenuAds", out.MenuAds);
  r.networks("VideoAds", out.VideoAds);
  r.networks("RewardVideoAds", out.RewardVideoAds);
  r.networks("InterstitialAds", out.InterstitialAds);
  if (auto promo = r.record("Promo")) {
    promo->flag("isEnabled", out.Promo.isEnabled);
    promo->whole("PromoCoins", out.Promo.PromoCoins);
    promo->text("PromoCode", out.Promo.PromoCode);
  }
  if (auto share = r.record("Share")) {
    share->text("FacebookShare", out.Share.FacebookShare);
    share->text("WhatsAppShare", out.Share.WhatsAppShare);
    share->text("TwitterShare", out.Share.TwitterShare);
  }
  if (auto rate = r.record("RatePopUp")) {
    rate->flag("isEnabled", out.RatePopUp.isEnabled);
    rate->wholes("levelNumbers", out.RatePopUp.levelNumbers);
    rate->text("message", out.RatePopUp.message);
    rate->whole("Coins", out.RatePopUp.Coins);
    rate->flag("isNotNowButton", out.RatePopUp.isNotNowButton);
  }
  if (auto share = r.record("SharePopUp")) {
    share->wholes("levelNumbers", out.SharePopUp.levelNumbers);
    share->text("message", out.SharePopUp.message);
    share->whole("Coins", out.SharePopUp.Coins);
  }
  if (auto delay = r.record("AdsDelay")) {
    delay->seconds("AdToAdDelay", out.AdsDelay.AdToAdDelay);
    delay->seconds("LevelCompletedDelay", out.AdsDelay.LevelCompletedDelay);
    delay->seconds("LevelFailedDelay", out.AdsDelay.LevelFailedDelay);
  }
  r.flag("isBannerAdAvailable", out.isBannerAdAvailable);
  r.flag("isMiniBannerAdAvailable", out.isMiniBannerAdAvailable);
  r.flag("isAdaptiveBannerAdAvailable", out.isAdaptiveBannerAdAvailable);
  if (auto version = r.record("version")) {
    // CheckGameUpdatedVersion compares armv7 with the running version; x86 isn't looked at there.
    version->text("armv7", out.version.armv7);
    version->text("x86", out.version.x86);
  }
  r.flag("isalterAds", out.isalterAds);
  if (auto exit = r.record("ExitGame")) {
    exit->webAddress("gameLink", out.ExitGame.gameLink);
    exit->storeId("gamePackage", out.ExitGame.gamePackage);
  }
  r.whole("exitPageAdType", out.exitPageAdType);
}

// All or nothing: the record is handed out after fill has finished, so a fault in the last key
// discards the fields read before it.
template <class Record, class Fill>
ReadDocument<Record> readDocument(std::string_view text, Fill fill) {
  // The false makes the parser return a discarded value on malformed text instead of throwing, and
  // the next line turns that into an error.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return {.error = "not JSON"};
  if (!document.is_object()) return {.error = "not one JSON object"};
  Record record;
  try {
    // document lives until the end of this function, longer than the readers that refer to it, and
    // the values are copied into record.
    fill(Reader(document, ""), record);
  } catch (const Refusal& refusal) {
    return {.error = refusal.what()};
  }
  return {.record = std::move(record)};
}

}  // namespace

ReadDocument<CommonData> readCommonData(std::string_view text) {
  return readDocument<CommonData>(text, readCommon);
}

// Shares readDocument with readCommonData, so both documents follow the same rules of refusal and
// differ just in the record and the function that fills it.
ReadDocument<BaseData> readBaseData(std::string_view text) { return readDocument<BaseData>(text, readBase); }
