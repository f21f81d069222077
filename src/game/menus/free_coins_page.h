// The free coins page: 500 coins once for each of four social actions, each opening the maker's
// page on that service; once all four are taken the main menu's free-coins button goes for good.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class FreecoinsPage : public eng::Behaviour {
 public:
  static constexpr int kReward = 500;    // coins an action
  static constexpr float kPayDelay = 1;  // s after the action
  static constexpr int kActions = 4;
  static constexpr float kTakenAlpha = 0.2f;

  eng::Ref<eng::Object> Fb_Btn, Subscribe_Btn, Follow_Btn, DownloadBtn;
  /// The maker's pages, settings of the page.
  std::string facebookPage, youtubeChannel, instagramPage, twitterPage;

  void LikeonFaceBook() { act(kLikeKey, Fb_Btn.get(), facebookPage); }
  void SubscribeYoutube() { act(kSubscribeKey, Subscribe_Btn.get(), youtubeChannel); }
  void FollowInstagram() { act(kInstagramKey, Follow_Btn.get(), instagramPage); }
  void DownloadFreegame() { act(kTwitterKey, DownloadBtn.get(), twitterPage); }
  void FadeGameObject(eng::Object* button);
  void addCoins();
  void HideFreegamePage();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  static constexpr const char* kLikeKey = "LikeFB";
  static constexpr const char* kSubscribeKey = "Subscribe";
  static constexpr const char* kInstagramKey = "Instagram";
  static constexpr const char* kTwitterKey = "Twitter";
  void act(const char* key, eng::Object* button, const std::string& page);
  int waiting_ = 0;  // actions whose coins are still to come
};
