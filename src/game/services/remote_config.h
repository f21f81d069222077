// The two remote configuration documents, CommonData and BaseData, and how they are read from JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Ad networks, and the states of an ad request (the hub's ad bookkeeping uses the last three).
enum class ADS {
  PELLAM = 0,     // the maker's own house ad
  ENGINEADS = 1,  // the engine maker's network
  ADMOB = 2,
  VUNGLE = 3,
  IRONSOURCE = 4,
  FACEBOOK = 5,
  APPLOVIN = 6,
  MEDIATION = 7,  // the mediation service that serves every interstitial and rewarded video
  NONE = 8,
  LOADING = 9,
  NEWREQUEST = 10,
};

/// How ad requests walk the configured lists.
enum class ADSHOWINGTYPE { NORMAL = 0, ROTATIONAL = 1, BACKUP_ROTATIONAL = 2 };

/// Settings shared by the maker's games: house ad, exit web page, more games, cross-promotion.
/// An empty text stands for an absent one.
struct CommonData {
  struct Pellam {
    std::string Landscape_Link, Portrait_Link;  // picture addresses
    std::string PackageName;                    // store id of the advertised game
  };
  struct MenuAd {
    std::vector<std::string> excludeMenuAds;  // store ids of games that never show the house ad
    Pellam PellamAd;
  };
  struct ExitPage {
    std::string Landscape_Link, Portrait_Link;  // page addresses
  };
  struct MiniMoreGames {
    bool isEnabled = false;
    std::string folderLocation;  // address of the pictures' folder, ending in '/'
    std::vector<std::string> miniGamesPkg;
    int version = 0;
  };

  MenuAd MenuAd;
  ExitPage ExitPage;
  std::string MoreGames;  // a store id, or a publisher's name
  MiniMoreGames MiniMoreGames;
};

/// The game's own service settings: ad networks and their order, delays, pop-ups, promotion,
/// version, exit page.
struct BaseData {
  struct Promo {
    bool isEnabled = false;
    int PromoCoins = 0;
    std::string PromoCode;
  };
  struct Share {
    std::string FacebookShare, WhatsAppShare, TwitterShare;  // texts shared, as a rule links
  };
  struct RatePopUp {
    bool isEnabled = false;
    std::vector<int> levelNumbers;  // levels after which the pop-up is offered
    std::string message;
    int Coins = 0;
    bool isNotNowButton = false;
  };
  struct SharePopUp {
    std::vector<int> levelNumbers;
    std::string message;
    int Coins = 0;
  };
  struct AdsDelay {
    float AdToAdDelay = 0;          // s
    float LevelCompletedDelay = 0;  // s before the level-complete interstitial
    float LevelFailedDelay = 0;     // s before the level-failed interstitial
  };
  struct Version {
    std::string armv7, x86;  // the current version texts; empty: no version check
  };
  struct ExitGame {
    std::string gameLink;     // picture address of the exit-game page
    std::string gamePackage;  // store id opened from it
  };

  ADSHOWINGTYPE InterstitialAdsShowingType = ADSHOWINGTYPE::ROTATIONAL;
  ADSHOWINGTYPE RewardedAdsShowingType = ADSHOWINGTYPE::ROTATIONAL;
  int BackupRotationalInterstitialAdsCount = 0;
  int BackupRotationalRewardedAdsCount = 0;
  std::vector<ADS> MenuAds;  // tried in order for the start-up house ad
  std::vector<ADS> VideoAds;
  std::vector<ADS> RewardVideoAds;
  std::vector<ADS> InterstitialAds;
  Promo Promo;
  Share Share;
  RatePopUp RatePopUp;
  SharePopUp SharePopUp;
  AdsDelay AdsDelay;
  bool isBannerAdAvailable = false;
  bool isMiniBannerAdAvailable = false;
  bool isAdaptiveBannerAdAvailable = false;
  Version version;
  bool isalterAds = false;  // level-failed interstitials only on every second failure
  ExitGame ExitGame;
  int exitPageAdType = 0;  // the back key with nothing left to close: 0 ask, 1 web page, 2 own page
};

/// A document read, or why it was refused.
template <class Record>
struct ReadDocument {
  std::optional<Record> record;
  std::string error;  // names the key at fault
};

/// Reads a document. A key it lacks keeps the new record's value, a key the record lacks is
/// ignored. Refused, as a failed request is: text that is not one JSON object, a value of the
/// wrong type or out of its range, an address that is not http or https, a store id with other
/// characters than letters, digits, '_' and '.'.
ReadDocument<CommonData> readCommonData(std::string_view text);
ReadDocument<BaseData> readBaseData(std::string_view text);
