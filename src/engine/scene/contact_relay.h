// Contacts reach the components of the touching collider's own object and of its body's object,
// switched off or not; each may destroy things while it hears of the contact.
#pragma once

namespace eng {

class Object;
struct Contact2D;
struct Contact3D;

class ContactRelay {
 public:
  enum class Phase { Enter, Stay, Exit };
  /// Tells `own` and, when it is another object, `body` of a contact or trigger.
  static void deliver(Object& own, Object* body, bool trigger, Phase phase, const Contact2D& contact);
  static void deliver(Object& own, Object* body, bool trigger, Phase phase, const Contact3D& contact);
};

}  // namespace eng
