// The two daily coin timers: a returning player is paid once per 24 hours, on eight claims at most,
// by the daily bonus page (500 a claim) and by the eight-day coin page (1000 rising to 5000).
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "engine/scene/behaviour.h"

/// One timer's rules, over its two stored keys and its table of amounts.
class DailyClaims {
 public:
  using Moment = std::chrono::system_clock::time_point;
  using Duration = std::chrono::system_clock::duration;
  static constexpr int kMaxClaims = 8;  // claims in all; later ones pay nothing

  DailyClaims(std::string_view lastClaimKey, std::string_view countKey, const int* amounts,
              std::optional<Moment>& lastInRun)
      : lastClaimKey_(lastClaimKey), countKey_(countKey), amounts_(amounts), lastInRun_(lastInRun) {}

  /// Now minus the stored last claim; zero when none is stored or it can't be read.
  Duration sinceLastClaim() const;
  /// What a claim would pay now; changes nothing.
  int due() const;
  /// Makes the claim and returns what it pays (0 when nothing is due, and then nothing changes).
  int claim() const;
  /// Stores now as the last claim.
  void startTimer() const;
  /// The number of claims so far.
  int claims() const;

 private:
  std::optional<Moment> lastClaim() const;
  std::string_view lastClaimKey_, countKey_;
  const int* amounts_;
  std::optional<Moment>& lastInRun_;
};

/// A timer's operations over its own keys and table (`Timer::keyy`, `kDayKey`, `daycoins`).
template <class Timer>
class DailyTimer : public eng::Behaviour {
 public:
  static inline std::optional<DailyClaims::Moment> lasttime;  // the last claim made in this run

  static DailyClaims::Duration GetFromLastTimer() { return rules().sinceLastClaim(); }
  static int CheckDailyCoins() { return rules().due(); }
  static int AddDailyCoins() { return rules().claim(); }
  static void StartTimer() { rules().startTimer(); }
  static int GetCurrentDay() { return rules().claims(); }
  static void Testprint();

 private:
  static DailyClaims rules() { return {Timer::keyy, Timer::kDayKey, Timer::daycoins.data(), lasttime}; }
};

/// The daily bonus page's timer: 500 coins a claim.
class DailyBonusTimer : public DailyTimer<DailyBonusTimer> {
 public:
  static constexpr std::string_view keyy = "DailyCoins";
  static constexpr std::string_view kDayKey = "DayKey";
  static constexpr std::array<int, 15> daycoins{500, 500, 500, 500, 500, 500, 500, 500,
                                                500, 500, 500, 500, 500, 500, 500};
};

/// The eight-day coin page's timer: 1000, 2000, 2500 ... 5000 coins, one claim a day.
class RCCoins : public DailyTimer<RCCoins> {
 public:
  static constexpr std::string_view keyy = "RCcoins";
  static constexpr std::string_view kDayKey = "BikeDay";
  static constexpr std::array<int, 8> daycoins{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
  /// The first-completion coins of a level, once for each level beyond the best so far.
  static int AddLevelCoins(int levelno);
};
