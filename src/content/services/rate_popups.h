// The rating pop-ups in the game's theme: the menu's star rating and the level's rate panel.
#pragma once

class RatePopUp_Pellam;
class RateUs_TW;
namespace eng {
class Object;
}

namespace content {

/// Five stars, and a button that follows the choice; hidden until the menu opens it.
RatePopUp_Pellam& starRating(eng::Object& canvas);
/// The level's older panel, which asks for a rating with a close button that waits a second.
RateUs_TW& ratePanel(eng::Object& canvas);

}  // namespace content
