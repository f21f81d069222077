// What the device's stand-ins show over the game: the game's interface draws it in its theme, so
// that this layer needs nothing from above it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace device {

/// A yes/no question, with a field to type into when `textField` is set.
struct DialogSpec {
  std::string title;
  std::string message;
  std::string yes;
  std::string no;
  bool textField = false;
};
/// The player's answer: the main button or the other one, and what was typed.
using DialogAnswered = std::function<void(bool yes, std::string typed)>;

/// The exit page: its address and the actions it offers ("close", "no", "rateit").
using WebViewActed = std::function<void(std::string action)>;

/// One row of a board: a leaderboard's best score, or an achievement and how far it is.
struct BoardRow {
  std::string name;
  std::string value;
  bool done = false;  // a score set, an achievement unlocked
};
/// A screen of the games service: a title over its rows, or `empty` when it has none.
struct BoardSpec {
  std::string title;
  std::vector<BoardRow> rows;
  std::string empty;
};

/// The card that stands for an advertisement.
struct AdCardSpec {
  std::string adUnitId;
  bool rewarded = false;
  float seconds = 5;  // how long it runs to its end
};

class Presenter {
 public:
  virtual ~Presenter() = default;

  /// A short notice that goes by itself.
  virtual void toast(const std::string& text) = 0;
  /// The spinner that says the game is busy; it stays until hidden.
  virtual void showLoading(const std::string& title, const std::string& message) = 0;
  virtual void hideLoading() = 0;
  /// Shows a dialog in place of any open one; `answered` is called when the player answers, and
  /// the dialog closes then.
  virtual void showDialog(const DialogSpec& spec, DialogAnswered answered) = 0;
  virtual void hideDialog() = 0;
  /// The exit page of `address`; `acted` is called with each action the player takes in it.
  virtual void showWebView(const std::string& address, WebViewActed acted) = 0;
  virtual void hideWebView() = 0;
  /// A screen of the games service, until the player closes it.
  virtual void showBoard(const BoardSpec& spec) = 0;
  /// The advertisement's card; `closeEarly` is called when the player closes it before its end.
  virtual void showAdCard(const AdCardSpec& spec, std::function<void()> closeEarly) = 0;
  /// How long the card has yet to run, in seconds, for its countdown.
  virtual void setAdCardRemaining(float seconds) = 0;
  virtual void hideAdCard() = 0;
};

}  // namespace device
