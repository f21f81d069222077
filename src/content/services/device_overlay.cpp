// Composing the device's overlay from the theme's widgets, and showing and hiding its parts.
#include "content/services/device_overlay.h"

#include <algorithm>
#include <cmath>

#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

constexpr float kToastSeconds = 2.5f;
constexpr float kSpinnerTurn = 360;        // degrees a second
constexpr float kButtonLip = 7;            // px, as the theme's buttons stand on their lip
constexpr vec2 kDialogSize{600, 300};      // with a field to type into
constexpr float kPlainDialogHeight = 230;  // px, without one
constexpr float kButtonGap = 62;           // px from a panel's foot to its buttons' middle
constexpr vec2 kDialogButton{230, 80};
constexpr vec2 kCardSize{760, 430};
constexpr vec2 kExitPanelSize{640, 280};
constexpr float kExitPanelY = 40;  // px above the screen's middle
// This count fixes the row widgets made at composition; showBoard fills these and never adds more.
constexpr int kBoardRows = 6;      // rows a board shows
constexpr vec2 kBoardSize{620, 430};
constexpr vec2 kBoardRow{540, 52};
constexpr float kBoardRowStep = 58;  // px between rows' middles

/// The theme's capitals for words that come from the code: ASCII letters only, so that other
/// scripts pass as they are.
std::string capitals(std::string words) {
  // Bytes outside a to z are left alone, so the bytes of a multi-byte UTF-8 letter survive:
  // "délai" becomes "DéLAI".
  for (char& c : words)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return words;
}

/// A themed button whose words are given by the code rather than the language table.
std::pair<eng::ui::Button*, eng::ui::Text*> wordButton(Object& parent, std::string name, const Place& place,
                                                       ButtonKind kind, eng::Callback<> onClick,
                                                       std::vector<Key> keys = {}) {
  auto& b =
      button(parent, std::move(name), place, {.kind = kind, .onClick = std::move(onClick), .keys = keys});
  // Sizes follow the button's face, its height less the lip. An 80 px button has a face of 73, so
  // its words are 36.5 px in a box 58.4 px high, raised by half the lip to sit in the middle of
  // the face.
  const float face = place.size.y - kButtonLip;
  auto& words =
      label(b.object(), "Label", "", {.at = {0, kButtonLip / 2}, .size = {place.size.x - 24, face * 0.8f}},
            TextKind::Heading, face * 0.5f, kind == ButtonKind::Action ? colour::kInk : colour::kText);
  words.style.wrap = false;
  // Both parts are returned because the label starts empty: the caller either sets its words at
  // once or keeps the pointer to set them at each showing.
  return {&b, &words};
}

/// A panel with its shadow, and a banner for a title that the code sets.
std::pair<Object*, eng::ui::Text*> titledPanel(Object& root, vec2 size, vec2 at = vec2(0)) {
  Object& panel = group(root, "Panel", {.at = at, .size = size});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  // The banner overhangs the panel by 30 px a side until the 640 px cap: a 600 px panel would ask
  // for 660 and gets 640.
  Object& b =
      banner(panel, "", {.anchor = {0.5f, 1}, .at = {0, 6}, .size = {std::min(size.x + 60, 640.0f), 72}});
  // The title is looked up by name and used without a check, so this depends on banner() making a
  // child called "Title" that carries a Text.
  return {&panel, b.find("Title")->get<eng::ui::Text>()};
}

void composeToast(DeviceOverlay& o, Object& root) {
  // At the top: the game's own toast rises from the bottom edge, and the two may show at once.
  Object& t = group(root, "NativeToast", {.anchor = {0.5f, 1}, .at = {0, -56}, .size = {640, 64}});
  plate(t, "Plate", "rounded", fill(), vec4(colour::kInk.r, colour::kInk.g, colour::kInk.b, 0.9f));
  auto& words = label(t, "Message", "", {.size = {600, 52}}, TextKind::Body, 24);
  // 24 is the size asked for and 16 the smallest the style allows, which leaves room for longer
  // messages in the fixed box.
  words.style.minSize = 16;
  o.toast = {&t, &words};
  // The root is switched off only after its references are stored; showToast turns it on again
  // through them.
  t.setActive(false);
}

void composeLoading(DeviceOverlay& o, Object& root) {
  Object& l = group(root, "NativeLoading", fill());
  shade(l);
  Object& panel = group(l, "Panel", {.size = {420, 140}});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  auto& spinner = picture(panel, "Spinner", "icon_replay",
                          {.anchor = {0, 0.5f}, .at = {70, 0}, .size = vec2(64)}, colour::kAction);
  auto& title =
      label(panel, "Title", "", {.anchor = {0, 0.5f}, .at = {130, 18}, .size = {260, 44}, .pivot = {0, 0.5f}},
            TextKind::Heading, 34);
  // Title and message share a left edge 130 px into the panel, with pivots on their left side, so
  // words of different lengths begin at the same place beside the spinner.
  title.style.align = eng::Align::Left;
  auto& message = label(panel, "Message", "",
                        {.anchor = {0, 0.5f}, .at = {130, -24}, .size = {260, 32}, .pivot = {0, 0.5f}},
                        TextKind::Caption, 22, colour::kMuted);
  message.style.align = eng::Align::Left;
  o.loading = {&l, &spinner.object(), &title, &message};
  l.setActive(false);
}

void composeDialog(DeviceOverlay& o, Object& root) {
  Object& d = group(root, "NativeDialog", fill());
  shade(d);
  // The panel's size and the buttons' places below are only starting values, since showDialog sets
  // them again for each dialog.
  auto [panel, title] = titledPanel(d, kDialogSize, {0, 30});
  auto& message =
      label(*panel, "Message", "", {.at = {0, 28}, .size = {kDialogSize.x - 80, 120}}, TextKind::Body, 28);
  message.style.minSize = 18;

  // The typing field is a group of its own, so that showDialog can switch its plate, typed words
  // and hint on or off together.
  Object& field = group(*panel, "Field", {.at = {0, -56}, .size = {420, 56}});
  plate(field, "Plate", "row_plate", fill()).slant = kSlant;
  auto& input = field.add<eng::ui::InputField>();
  input.anchorMin = input.anchorMax = vec2(0.5f);
  input.size = {420, 56};
  input.characterLimit = 24;
  input.textComponent = &label(field, "Typed", "", {.size = {380, 44}}, TextKind::Heading, 28);
  input.placeholder = &label(field, "Hint", "", {.size = {380, 44}}, TextKind::Caption, 22, colour::kMuted);
  input.placeholder->text = "TYPE HERE";

  // The buttons are children of the dialog's root and not of the panel, so resizing the panel does
  // not carry them along; showDialog has to place them itself.
  auto [yes, yesWords] = wordButton(d, "YesBtn", {.at = {130, 0}, .size = kDialogButton}, ButtonKind::Action,
                                    {&o, &DeviceOverlay::dialogYes}, {Key::Enter});
  auto [no, noWords] = wordButton(d, "NoBtn", {.at = {-130, 0}, .size = kDialogButton}, ButtonKind::Secondary,
                                  {&o, &DeviceOverlay::dialogNo});
  // The "no" side is kept as an object because it is only moved and hidden, while "yes" is kept as
  // the button.
  o.dialog = {.root = &d,
              .panel = panel,
              .field = &field,
              .no = &no->object(),
              .title = title,
              .message = &message,
              .yesWords = yesWords,
              .noWords = noWords,
              .input = &input,
              .yes = yes};
  d.setActive(false);
}

void composeWebView(DeviceOverlay& o, Object& root) {
  Object& w = group(root, "ExitPage", fill());
  shade(w);
  auto [panel, title] = titledPanel(w, kExitPanelSize, {0, kExitPanelY});
  title->text = "LEAVING?";
  auto& question = label(*panel, "Question", "", {.at = {0, 40}, .size = {560, 100}}, TextKind::Body, 30);
  question.text = "Thanks for riding! Leave now, or ride on?";
  auto& address = label(*panel, "Address", "", {.at = {0, -60}, .size = {560, 30}}, TextKind::Caption, 20,
                        colour::kMuted);
  // The buttons' middle lies below the panel's foot: 40 - 140 - 62 = -162. The three widths of
  // 200, 200 and 260 px with these centres span -350 to 350 and leave 20 px between neighbours.
  const float y = kExitPanelY - kExitPanelSize.y / 2 - kButtonGap;
  wordButton(w, "QuitBtn", {.at = {-250, y}, .size = {200, 80}}, ButtonKind::Secondary,
             {&o, &DeviceOverlay::webViewClose})
      .second->text = "QUIT";
  wordButton(w, "RateBtn", {.at = {-30, y}, .size = {200, 80}}, ButtonKind::Secondary,
             {&o, &DeviceOverlay::webViewRate})
      .second->text = "RATE";
  wordButton(w, "StayBtn", {.at = {220, y}, .size = {260, 80}}, ButtonKind::Action,
             {&o, &DeviceOverlay::webViewStay}, {Key::Enter})
      .second->text = "RIDE ON";
  // Only the address changes between showings, so the title, question and button words are set
  // once here and not kept.
  o.webView = {&w, &address};
  w.setActive(false);
}

void composeAdCard(DeviceOverlay& o, Object& root) {
  Object& a = group(root, "AdCard", fill());
  // The backdrop is a raycast target, so a press beside the card lands on it.
  plate(a, "Backdrop", "rounded", fill(-8), colour::kInk).raycastTarget = true;
  Object& card = group(a, "Card", {.size = kCardSize});
  plate(card, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(card, "Plate", "panel", fill());
  auto& rays = picture(card, "Sunburst", "sunburst", {.at = {0, 40}, .size = vec2(520)}, vec4(1, 1, 1, 0.5f));
  rays.blend = eng::Blend::Additive;
  label(card, "Tag", "", {.anchor = {0, 1}, .at = {110, -30}, .size = {200, 30}}, TextKind::Caption, 20,
        colour::kMuted)
      .text = "ADVERTISEMENT";
  auto& name = label(card, "Game", "gametitle", {.at = {0, 70}, .size = {680, 120}}, TextKind::Title, 92,
                     colour::kAction);
  // The title comes from the language table under "gametitle"; the fixed words stand in only when
  // that lookup leaves the label empty.
  if (name.text.empty()) name.text = "SCREE RIDER";
  auto& caption = label(card, "Caption", "", {.at = {0, -40}, .size = {660, 60}}, TextKind::Heading, 30);
  Object& track = group(card, "Bar", {.at = {0, -130}, .size = {520, 22}});
  plate(track, "Track", "rounded_small", fill(), colour::kSecondary).slant = kSlant;
  auto& bar = plate(track, "Fill", "rounded_small", fill(), colour::kAction);
  // The Filled type is what makes fillAmount show, and setAdCardRemaining drives the bar through
  // that value alone.
  bar.type = eng::ui::Image::Type::Filled;
  bar.slant = kSlant;
  auto& countdown = label(card, "Countdown", "", {.at = {0, -172}, .size = {300, 40}}, TextKind::Number, 30,
                          colour::kMuted);
  button(card, "CloseBtn", {.anchor = {1, 1}, .at = {-60, -52}, .size = {76, 70}},
         {.icon = "icon_close", .onClick = {&o, &DeviceOverlay::adCardClose}});
  o.adCard = {&a, &countdown, &caption, &bar};
  a.setActive(false);
}

void composeBoard(DeviceOverlay& o, Object& root) {
  Object& b = group(root, "GamesBoard", fill());
  shade(b);
  auto [panel, title] = titledPanel(b, kBoardSize, {0, 30});
  o.board.root = &b;
  o.board.title = title;
  o.board.empty = &label(*panel, "Empty", "", {.size = {500, 60}}, TextKind::Body, 28, colour::kMuted);
  // Rows are laid out downwards from the middle of the first: 215 - 70 = 145, then 58 less each
  // time, so the sixth sits at 145 - 5 * 58 = -145. At 52 px high they keep 6 px between them.
  const float top = kBoardSize.y / 2 - 70;
  for (int i = 0; i < kBoardRows; ++i) {
    Object& row =
        group(*panel, "Row" + std::to_string(i), {.at = {0, top - i * kBoardRowStep}, .size = kBoardRow});
    plate(row, "Plate", "row_plate", fill()).slant = kSlant;
    auto& badge = picture(row, "Badge", "star", {.anchor = {0, 0.5f}, .at = {32, 0}, .size = vec2(34)});
    auto& name =
        label(row, "Name", "", {.anchor = {0, 0.5f}, .at = {62, 0}, .size = {300, 40}, .pivot = {0, 0.5f}},
              TextKind::Heading, 24);
    name.style.align = eng::Align::Left;
    auto& value =
        label(row, "Value", "", {.anchor = {1, 0.5f}, .at = {-24, 0}, .size = {180, 40}, .pivot = {1, 0.5f}},
              TextKind::Number, 26);
    value.style.align = eng::Align::Right;
    // Rows are appended in order from the top, and showBoard matches them by index to the rows it
    // is given. Composing twice on one overlay would append a second set.
    o.board.rows.push_back({&row, &badge, &name, &value});
  }
  // The button hangs from the panel's foot as in the dialog; the 30 repeats the panel's own height
  // above the middle, so the two must change together.
  wordButton(b, "OkBtn", {.at = {0, 30 - kBoardSize.y / 2 - kButtonGap}, .size = kDialogButton},
             ButtonKind::Action, {&o, &DeviceOverlay::closeBoard}, {Key::Enter})
      .second->text = "OK";
  b.setActive(false);
}

/// The presenter that the device's stand-ins hold: it reaches the overlay while it lives.
class OverlayPresenter : public device::Presenter {
 public:
  // Holds a reference that can become empty, not ownership, because a presenter may outlast the
  // overlay. Each method tests it first; once the overlay is gone a call does nothing, and a
  // callback passed with it is dropped without being called.
  explicit OverlayPresenter(DeviceOverlay& overlay) : overlay_(&overlay) {}

  void toast(const std::string& text) override {
    if (overlay_) overlay_->showToast(text);
  }
  void showLoading(const std::string& title, const std::string& message) override {
    if (overlay_) overlay_->showLoading(title, message);
  }
  void hideLoading() override {
    if (overlay_) overlay_->hideLoading();
  }
  void showDialog(const device::DialogSpec& spec, device::DialogAnswered answered) override {
    if (overlay_) overlay_->showDialog(spec, std::move(answered));
  }
  void hideDialog() override {
    if (overlay_) overlay_->hideDialog();
  }
  void showWebView(const std::string& address, device::WebViewActed acted) override {
    if (overlay_) overlay_->showWebView(address, std::move(acted));
  }
  void hideWebView() override {
    if (overlay_) overlay_->hideWebView();
  }
  void showBoard(const device::BoardSpec& spec) override {
    if (overlay_) overlay_->showBoard(spec);
  }
  void showAdCard(const device::AdCardSpec& spec, std::function<void()> closeEarly) override {
    if (overlay_) overlay_->showAdCard(spec, std::move(closeEarly));
  }
  void setAdCardRemaining(float seconds) override {
    if (overlay_) overlay_->setAdCardRemaining(seconds);
  }
  void hideAdCard() override {
    if (overlay_) overlay_->hideAdCard();
  }

 private:
  eng::Ref<DeviceOverlay> overlay_;
};

}  // namespace

// Runs the two things that change without a call. The roots are tested for being set as well as
// active, so a frame that comes before composition has filled them passes without effect.
void DeviceOverlay::onFrame() {
  const float seconds = eng::World::current().time().unscaledDeltaTime();
  if (toast.root && toast.root->activeSelf()) {
    toastLeft_ -= seconds;
    if (toastLeft_ <= 0) toast.root->setActive(false);
  }
  if (loading.root && loading.root->activeSelf()) {
    // The angle is cut to less than one turn before it becomes a float, so it stays fine-grained
    // however long the game runs. At 1.25 s, 450 degrees becomes 90. The minus sign below makes
    // the turn clockwise.
    const float turned =
        static_cast<float>(std::fmod(eng::World::current().time().realtime() * kSpinnerTurn, 360.0));
    loading.spinner->setLocalRotation(glm::angleAxis(glm::radians(-turned), eng::vec3(0, 0, 1)));
  }
}

void DeviceOverlay::showToast(const std::string& text) {
  toast.words->text = text;
  toast.root->setActive(true);
  toastLeft_ = kToastSeconds;
}

void DeviceOverlay::showLoading(const std::string& title, const std::string& message) {
  loading.title->text = capitals(title);
  loading.message->text = message;
  loading.root->setActive(true);
}

void DeviceOverlay::hideLoading() { loading.root->setActive(false); }

// Sets every part that differs between dialogs, since the same widgets serve them all and would
// otherwise keep the last one's state. A dialog shown over an open one replaces its callback, and
// the earlier one is not called.
void DeviceOverlay::showDialog(const device::DialogSpec& spec, device::DialogAnswered answered) {
  answered_ = std::move(answered);
  dialog.title->text = capitals(spec.title);
  dialog.message->text = spec.message;
  dialog.yesWords->text = capitals(spec.yes);
  dialog.noWords->text = capitals(spec.no);
  // An empty "no" makes a dialog with a single button.
  dialog.no->setActive(!spec.no.empty());
  const float height = spec.textField ? kDialogSize.y : kPlainDialogHeight;
  dialog.panel->get<eng::ui::Widget>()->size.y = height;
  // With the panel's middle at 30, a dialog with a field puts its buttons at 30 - 150 - 62 = -182,
  // and a plain one at 30 - 115 - 62 = -147.
  const float buttonsY = dialog.panel->local().position.y - height / 2 - kButtonGap;
  // Alone, the main button stands in the middle.
  dialog.yes->object().setLocalPosition({spec.no.empty() ? 0.0f : 130.0f, buttonsY, 0});
  dialog.no->setLocalPosition({-130, buttonsY, 0});
  dialog.field->setActive(spec.textField);
  dialog.message->object().setLocalPosition({0, spec.textField ? 40.0f : -8.0f, 0});
  // Clears what the last dialog left, because answerDialog passes on this text even when no field
  // was shown.
  dialog.input->text.clear();
  dialog.root->setActive(true);
  // Focus is given only after the root is active, so the field is on screen when it starts taking
  // keys.
  if (spec.textField) dialog.input->focus();
}

// Closes without an answer: the callback is dropped, not called with "no".
void DeviceOverlay::hideDialog() {
  answered_ = {};
  dialog.root->setActive(false);
}

void DeviceOverlay::dialogYes() { answerDialog(true); }

void DeviceOverlay::dialogNo() { answerDialog(false); }

void DeviceOverlay::answerDialog(bool yes) {
  // The order matters here. hideDialog clears the stored callback, so it is moved out first, and
  // the text is copied because the callback may open another dialog, which empties the field.
  // Calling last means that new dialog is not hidden by this one's closing.
  auto answered = std::move(answered_);
  const std::string typed = dialog.input->text;
  hideDialog();
  if (answered) answered(yes, typed);
}

void DeviceOverlay::showWebView(const std::string& address, device::WebViewActed acted) {
  acted_ = std::move(acted);
  webView.address->text = address;
  webView.root->setActive(true);
}

void DeviceOverlay::hideWebView() {
  acted_ = {};
  webView.root->setActive(false);
}

// The three page buttons only report a word, here "close", and leave the page up; it goes when
// hideWebView is called. Without a stored callback a press does nothing.
void DeviceOverlay::webViewClose() {
  if (acted_) acted_("close");
}

void DeviceOverlay::webViewStay() {
  if (acted_) acted_("no");
}

void DeviceOverlay::webViewRate() {
  if (acted_) acted_("rateit");
}

void DeviceOverlay::showBoard(const device::BoardSpec& spec) {
  board.title->text = capitals(spec.title);
  board.empty->text = spec.rows.empty() ? spec.empty : "";
  // Walks the widgets and not the data, so leftovers from a longer board are hidden. With four
  // rows given, the last two widgets go off; with nine, the first six are shown and the rest left
  // out.
  for (size_t i = 0; i < board.rows.size(); ++i) {
    const Board::Row& row = board.rows[i];
    row.root->setActive(i < spec.rows.size());
    if (i >= spec.rows.size()) continue;
    const device::BoardRow& shown = spec.rows[i];
    // An id reads as words: "best_canyon" is BEST CANYON.
    std::string words = shown.name;
    std::ranges::replace(words, '_', ' ');
    row.name->text = capitals(words);
    row.value->text = capitals(shown.value);
    row.badge->texture = pictureTexture(shown.done ? "star" : "star_slot");
  }
  board.root->setActive(true);
  // Registers the board with the back stack, whose handler is the same closeBoard that the OK
  // button calls, so both ways hide the root and close the entry together.
  boardEntry_.open([this] { closeBoard(); });
}

void DeviceOverlay::closeBoard() {
  board.root->setActive(false);
  boardEntry_.close();
}

void DeviceOverlay::showAdCard(const device::AdCardSpec& spec, std::function<void()> closeEarly) {
  closeEarly_ = std::move(closeEarly);
  // The length is the divisor in setAdCardRemaining, so it must be set before that call, and it is
  // held to at least one frame so that a card of zero seconds does not divide by zero.
  cardSeconds_ = std::max(spec.seconds, eng::Time::kFrame);
  adCard.caption->text = spec.rewarded ? "WATCH TO THE END FOR YOUR REWARD" : "THANKS FOR RIDING";
  adCard.root->setActive(true);
  setAdCardRemaining(spec.seconds);
}

void DeviceOverlay::setAdCardRemaining(float seconds) {
  // The bar fills as time runs out: with 6 of 15 seconds left it stands at 1 - 0.4 = 0.6. The
  // clamp keeps it within its ends if the time given falls outside the card's length.
  adCard.bar->fillAmount = 1 - std::clamp(seconds / cardSeconds_, 0.0f, 1.0f);
  // Rounding up keeps a started second on show: 4.2 reads "5 s", and "0 s" comes only when no time
  // is left.
  adCard.countdown->text = std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}

void DeviceOverlay::hideAdCard() {
  closeEarly_ = {};
  adCard.root->setActive(false);
}

// Passes the press on and does not hide the card; whoever showed it decides, and hideAdCard takes
// it down.
void DeviceOverlay::adCardClose() {
  if (closeEarly_) closeEarly_();
}

// Each call returns a new presenter, but all of them draw on the one overlay. The canvas is marked
// to survive scene loads, so the references filled here stay good in later scenes.
std::shared_ptr<device::Presenter> composeDeviceOverlay(eng::World& world) {
  // Made once; a scene that is composed while the overlay is made finds it before its creation.
  if (DeviceOverlay* made = DeviceOverlay::Instance.get()) return std::make_shared<OverlayPresenter>(*made);
  Object& root = canvas(world, "DeviceOverlay", canvas_order::kDeviceOverlay);
  world.keepAcrossLoads(root);
  auto& overlay = root.add<DeviceOverlay>();
  composeWebView(overlay, root);
  composeDialog(overlay, root);
  composeBoard(overlay, root);
  composeAdCard(overlay, root);
  composeLoading(overlay, root);
  composeToast(overlay, root);
  return std::make_shared<OverlayPresenter>(overlay);
}

}  // namespace content
