// Weak handles: every reference to an object or component tests as empty once its target is gone.
#pragma once

#include <memory>

namespace eng {

void fault(const char* what);  // defined by the engine's fault policy (scene/faults.cpp)

/// The shared flag that a tracked thing clears when it dies; handles hold it weakly.
struct Life {
  bool alive = true;
};

/// Base of everything that a Ref may point at. Not copyable: identity is the point.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }

  const std::shared_ptr<Life>& life() const { return life_; }

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// A weak handle to a Tracked T. Empty by default, and empty again once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) {
      life_ = target->life();
      lifeSeen_ = target->life().get();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    // Handles live on the engine's thread alone, so a look at the count does without the lock's
    // two atomic updates: while any owner holds the flag, it is there to read.
    return !life_.expired() && lifeSeen_->alive ? ptr_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  /// Using an empty handle is an engine fault: logged in play, fatal in tests and playtests.
  T* operator->() const {
    T* target = get();
    if (!target) fault("use of an empty reference");
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  std::weak_ptr<Life> life_;
  const Life* lifeSeen_ = nullptr;  // what `life_` points at, read only while it has not expired
  T* ptr_ = nullptr;
};

}  // namespace eng
