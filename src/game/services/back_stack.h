// The back stack: the close actions that pages put on it when they open, newest last. The back key
// runs the newest one; the page's close removes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

/// How an entry's action is called.
enum class MethodType { PARAMETERIZED = 0, NONPARAMETERIZED = 1, GAMEOBJECTPARAM = 2 };

/// One entry: the action of a page, with what it is called with.
struct CallMethod {
  using Func = std::function<void()>;
  using Function = std::function<void(const std::string&)>;
  using FunctionGameObject = std::function<void(eng::Object&)>;

  std::string parameter;
  MethodType methodType = MethodType::NONPARAMETERIZED;
  Func fun;
  Function function;
  FunctionGameObject functionGameObject;
};

/// A page's own entry on the back stack of the running game: put on when the page opens, taken
/// off wherever it stands when the page closes, or when its owner goes.
class BackEntry {
 public:
  BackEntry() = default;
  BackEntry(const BackEntry&) = delete;
  BackEntry& operator=(const BackEntry&) = delete;
  ~BackEntry() { close(); }

  /// Puts `close` on the stack, once: an entry already on it stays as it is.
  void open(std::function<void()> close);
  void close();
  bool isOpen() const { return entry_ != nullptr; }

 private:
  std::shared_ptr<CallMethod> entry_;
};

class StackManager : public eng::Behaviour {
 public:
  /// Entries are shared with the pages that made them, and compared by identity.
  std::vector<std::shared_ptr<CallMethod>> pages;

  /// The stack of the running game, through its device bridge; none before the hub exists.
  static StackManager* active();

  /// Runs the newest entry's action without removing it; false when there is none.
  bool runNewest();
  /// Removes the newest entry, as a page's close does.
  void removeNewest();
  /// Removes one entry wherever it stands (a scene that ends takes its entry along).
  void remove(const std::shared_ptr<CallMethod>& entry);

 protected:
  void onCreate() override;
};
