// Messages by name: a class lists the operations that other objects may call on it by name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

/// The one optional argument of a message ("Closeit" false).
struct MessageArg {
  std::variant<std::monostate, bool, int, float, std::string> value;
};

/// One row of a class's message table: a name and the member it calls.
template <class C>
struct Message {
  using Method = std::variant<void (C::*)(), void (C::*)(bool), void (C::*)(int), void (C::*)(float),
                              void (C::*)(std::string)>;
  std::string_view name;
  Method method;

  Message(std::string_view n, void (C::*m)()) : name(n), method(m) {}
  Message(std::string_view n, void (C::*m)(bool)) : name(n), method(m) {}
  Message(std::string_view n, void (C::*m)(int)) : name(n), method(m) {}
  Message(std::string_view n, void (C::*m)(float)) : name(n), method(m) {}
  Message(std::string_view n, void (C::*m)(std::string)) : name(n), method(m) {}
};

/// A class's message table: `static inline const eng::Messages<Bounceobj> messages{{"Startnow",
/// &Bounceobj::Startnow}};`
template <class C>
struct Messages {
  Messages(std::initializer_list<Message<C>> rows) : entries(rows) {}
  std::vector<Message<C>> entries;
};

/// Calls the row named `name` on `self`; a missing argument reads as false, 0 or "".
template <class C>
bool dispatchMessage(C& self, std::string_view name, const MessageArg& arg) {
  for (const auto& row : C::messages.entries) {
    if (row.name != name) continue;
    std::visit(
        [&](auto method) {
          using M = decltype(method);
          if constexpr (std::is_same_v<M, void (C::*)()>) {
            (self.*method)();
          } else if constexpr (std::is_same_v<M, void (C::*)(bool)>) {
            const bool* b = std::get_if<bool>(&arg.value);
            (self.*method)(b && *b);
          } else if constexpr (std::is_same_v<M, void (C::*)(int)>) {
            const int* i = std::get_if<int>(&arg.value);
            (self.*method)(i ? *i : 0);
          } else if constexpr (std::is_same_v<M, void (C::*)(float)>) {
            const float* f = std::get_if<float>(&arg.value);
            (self.*method)(f ? *f : 0.0f);
          } else {
            const std::string* s = std::get_if<std::string>(&arg.value);
            (self.*method)(s ? *s : std::string());
          }
        },
        row.method);
    return true;
  }
  return false;
}

}  // namespace eng
