// The scene "Login": the agreements, the language board, the guest and profile logins, the way
// to the friends page and back to the menu.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerLogin(eng::Engine& engine);

}  // namespace content
