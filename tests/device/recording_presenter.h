// A presenter that draws nothing and keeps what it was asked to show, for the device's tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/presenter.h"

namespace devicetest {

// Stands in for the screen: each show call stores its argument and each hide call empties the
// matching optional, so a test reads what is visible now. The stored callbacks let the test act as
// the player, by pressing a button or closing a card. Toasts alone pile up.
class RecordingPresenter : public device::Presenter {
 public:
  std::vector<std::string> toasts;
  std::optional<std::string> loading;
  std::optional<device::DialogSpec> dialog;
  // Replaced by the next showDialog but left in place by hideDialog, so a test can still press a
  // button of a closed dialog.
  device::DialogAnswered answerDialog;
  std::optional<std::string> webView;
  device::WebViewActed actInWebView;
  std::optional<device::BoardSpec> board;
  std::optional<device::AdCardSpec> adCard;
  std::function<void()> closeAdCard;
  // Stays at -1 until the first setAdCardRemaining.
  float adCardRemaining = -1;

  void toast(const std::string& text) override { toasts.push_back(text); }
  void showLoading(const std::string& title, const std::string&) override { loading = title; }
  void hideLoading() override { loading.reset(); }
  void showDialog(const device::DialogSpec& spec, device::DialogAnswered answered) override {
    dialog = spec;
    answerDialog = std::move(answered);
  }
  void hideDialog() override { dialog.reset(); }
  void showWebView(const std::string& address, device::WebViewActed acted) override {
    webView = address;
    actInWebView = std::move(acted);
  }
  void hideWebView() override { webView.reset(); }
  void showBoard(const device::BoardSpec& spec) override { board = spec; }
  void showAdCard(const device::AdCardSpec& spec, std::function<void()> closeEarly) override {
    adCard = spec;
    closeAdCard = std::move(closeEarly);
  }
  void setAdCardRemaining(float seconds) override { adCardRemaining = seconds; }
  void hideAdCard() override { adCard.reset(); }
};

}  // namespace devicetest
