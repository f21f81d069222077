// The upgrade shop's preview: which bike model shows, and how its rider is dressed.
#include "game/progress/bike_preview.h"

#include "engine/scene/object.h"
#include "game/progress/ride_choices.h"
#include "game/ride/rider_outfit.h"

namespace {

// Numbers count from 1: 10 gives the last texture, at index 9, while 0 or 11 gives null, which
// ShowChar takes as no change.
std::shared_ptr<eng::Texture> numbered(const std::array<std::shared_ptr<eng::Texture>, 10>& textures, int n) {
  return n >= 1 && n <= static_cast<int>(textures.size()) ? textures[static_cast<size_t>(n - 1)] : nullptr;
}

}  // namespace

void BikeUpgrade_Menu::onCreate() {
  current_bikeMenu = RideChoices::current_bike;
  current_jacketMenu = RideChoices::current_jacket;
  current_pantMenu = RideChoices::current_pant;
  current_helmetMenu = RideChoices::current_helmet;
  // Comes after the four copies, since it draws from them.
  UpdateBike();
}

// Activates one model and hides the others: for bike 3, the one at index 2. A number outside the
// list hides them all and leaves Bike on the model shown before.
void BikeUpgrade_Menu::ShowBike() {
  const bool exists = current_bikeMenu >= 1 && current_bikeMenu <= static_cast<int>(bikes.size());
  for (size_t i = 0; i < bikes.size(); ++i)
    if (eng::Object* bike = bikes[i].get())
      bike->setActive(exists && static_cast<int>(i) == current_bikeMenu - 1);
  if (exists && bikes[static_cast<size_t>(current_bikeMenu - 1)])
    Bike = bikes[static_cast<size_t>(current_bikeMenu - 1)];
}

// Dresses the rider found under Bike, so ShowBike must have run first. A missing texture leaves
// that garment as it was.
void BikeUpgrade_Menu::ShowChar() {
  eng::Object* bike = Bike.get();
  RBike_Upgrade* rider = bike ? bike->getInChildren<RBike_Upgrade>() : nullptr;
  if (!rider) return;
  if (auto t = numbered(helmets, current_helmetMenu)) rider->SetHelmetTexture(t);
  if (auto t = numbered(jackets, current_jacketMenu)) rider->SetCharJacketTexture(t);
  if (auto t = numbered(pants, current_pantMenu)) rider->SetCharPantTexture(t);
}
