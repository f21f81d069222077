// Tutorialhelp: the editor tutorial. It locks the editor's buttons and walks a first-time player
// through a track: pick the first piece, place it, turn it and move it into the target, set the end
// and the start, test-ride and finish. The editor's parts report each action by raising Helpcount
// and calling Nexthelp().
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

class Tutorialhelp : public eng::Behaviour {
 public:
  static inline eng::Ref<Tutorialhelp> Obj;
  static inline bool HelpMode = true;  // never cleared: a tutorial in the scene runs
  static inline int Helpcount = 0;
  static inline int HelpNum = 0;  // the page to show, from 1
  static inline int Xpos = 0, Ypos = 0;

  // Where the first piece must be turned to and moved into, and where the finish stands.
  static constexpr float kTurnLow = 20, kTurnHigh = 25;  // degrees, exclusive
  static constexpr float kTargetLeft = 20, kTargetRight = 30, kTargetLow = -5, kTargetHigh = -2;
  static constexpr eng::vec3 kFinish{48.5f, -4.03f, 0};
  static constexpr float kPageDelay = 0.5f;  // s before a page that follows an action

  eng::Ref<eng::Object> HelpHolder, Help_images, Arrow, okBtn, Objlistpar, Inventorylist;
  eng::Ref<eng::Object> Inventorybtn, Snapbtn, Themebtn, Endpointbtn, Startpointbtn, Testlevelbtn;

  void Nexthelp();
  void ShowHelp(int page, float x, float y, int direction);
  void CallAfterDlay();
  void Disableallbtns();
  void Checknow();
  void Disablescrollbar();
  void Enableendpoint();
  void HideRTController() { Enableendpoint(); }
  void gotoEditor();
  void Disableobjbutton();
  void DisbleStartPoint();

  /// Whether a tutorial runs in this scene.
  static bool running() { return Obj && HelpMode; }
  /// An action reported: the counter goes on by one and its step shows.
  static void advance();
  /// An action that sets the counter: its step shows.
  static void reach(int step);

  static inline const eng::Messages<Tutorialhelp> messages{
      {"CallAfterDlay", &Tutorialhelp::CallAfterDlay},
      {"Disableallbtns", &Tutorialhelp::Disableallbtns},
      {"Checknow", &Tutorialhelp::Checknow},
      {"Disablescrollbar", &Tutorialhelp::Disablescrollbar}};

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void later(int page, int x, int y);
  void finished() { advance(); }
};
