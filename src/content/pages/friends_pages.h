// The friends page: the friend list with its check boxes, the app requests' buttons on each row,
// and the login or the ask button above it.
#pragma once

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

/// The row template that the friend list clones, one a friend.
void registerFriendRow(eng::Engine& engine);
/// The page, closed, on `canvas`.
eng::Object& friendsPage(eng::Object& canvas);

}  // namespace content
