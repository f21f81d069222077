// The social login over the device's games service.
#include "game/services/social_network_handler.h"

#include "device/devices.h"

// Hands sign-in and sign-out to the device's games service and reports the sign-in's outcome
// through static events. Without a service the failure is raised before Login returns, so
// listeners must subscribe first.
void FacebookHandler_Pellam::Login() {
  device::Devices* d = device::Devices::Instance.get();
  if (!d || !d->gamesService) return FacebookAuthenticateFailed.raise();
  eng::Ref<FacebookHandler_Pellam> self = this;
  d->gamesService->authenticate([self](bool ok, std::string) {
    if (!self) return;
    if (ok)
      FacebookAuthenticated.raise(LoginHandler::LoginType::FACEBOOK);
    else
      FacebookAuthenticateFailed.raise();
  });
}

void FacebookHandler_Pellam::SignOut() {
  if (device::Devices* d = device::Devices::Instance.get(); d && d->gamesService) d->gamesService->signOut();
}
