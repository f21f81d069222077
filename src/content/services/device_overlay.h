// The device's stand-ins drawn over the game in its theme: native toasts, the loading indicator,
// yes/no dialogs, the exit page, the games service's boards and the advertisement's card, on a
// canvas kept across scenes.
#pragma once

#include <memory>
#include <vector>

#include "device/presenter.h"
#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"

namespace eng {
class World;
namespace ui {
class Text;
class Image;
class InputField;
class Button;
}  // namespace ui
}  // namespace eng

namespace content {

/// The overlay's widgets and the timers of what goes by itself. Its clock is real time, since the
/// game's stands still behind a dialog or an advertisement.
class DeviceOverlay : public eng::Behaviour {
 public:
  static inline eng::Ref<DeviceOverlay> Instance;

  struct Toast {
    eng::Ref<eng::Object> root;
    eng::Ref<eng::ui::Text> words;
  } toast;
  struct Loading {
    eng::Ref<eng::Object> root, spinner;
    eng::Ref<eng::ui::Text> title, message;
  } loading;
  struct Dialog {
    eng::Ref<eng::Object> root, panel, field, no;
    eng::Ref<eng::ui::Text> title, message, yesWords, noWords;
    eng::Ref<eng::ui::InputField> input;
    eng::Ref<eng::ui::Button> yes;
  } dialog;
  struct WebView {
    eng::Ref<eng::Object> root;
    eng::Ref<eng::ui::Text> address;
  } webView;
  struct Board {
    struct Row {
      eng::Ref<eng::Object> root;
      eng::Ref<eng::ui::Image> badge;
      eng::Ref<eng::ui::Text> name, value;
    };
    eng::Ref<eng::Object> root;
    eng::Ref<eng::ui::Text> title, empty;
    std::vector<Row> rows;
  } board;
  struct AdCard {
    eng::Ref<eng::Object> root;
    eng::Ref<eng::ui::Text> countdown, caption;
    eng::Ref<eng::ui::Image> bar;
  } adCard;

  void showToast(const std::string& text);
  void showLoading(const std::string& title, const std::string& message);
  void hideLoading();
  void showDialog(const device::DialogSpec& spec, device::DialogAnswered answered);
  void hideDialog();
  void showWebView(const std::string& address, device::WebViewActed acted);
  void hideWebView();
  /// The rows that fit, the best first as the service gives them.
  void showBoard(const device::BoardSpec& spec);
  void closeBoard();
  void showAdCard(const device::AdCardSpec& spec, std::function<void()> closeEarly);
  void setAdCardRemaining(float seconds);
  void hideAdCard();

  // What the overlay's buttons call.
  void dialogYes();
  void dialogNo();
  void webViewClose();
  void webViewStay();
  void webViewRate();
  void adCardClose();

 protected:
  void onCreate() override { Instance = this; }
  void onFrame() override;

 private:
  void answerDialog(bool yes);
  float toastLeft_ = 0;  // s of real time
  float cardSeconds_ = 1;
  device::DialogAnswered answered_;
  device::WebViewActed acted_;
  std::function<void()> closeEarly_;
  BackEntry boardEntry_;
};

/// Composes the overlay once, kept across scene loads, and gives the presenter that draws on it.
std::shared_ptr<device::Presenter> composeDeviceOverlay(eng::World& world);

}  // namespace content
