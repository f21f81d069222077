// Running and removing back-stack entries.
#include "game/services/back_stack.h"

#include <algorithm>

#include "engine/frame/engine.h"
#include "game/services/device_bridge.h"

void StackManager::onCreate() {
  pages.clear();
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get()) bridge->StackManager = this;
}

StackManager* StackManager::active() {
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  return bridge ? bridge->StackManager.get() : nullptr;
}

bool StackManager::runNewest() {
  if (pages.empty()) return false;
  const std::shared_ptr<CallMethod> entry = pages.back();  // kept alive while its action runs
  switch (entry->methodType) {
    case MethodType::PARAMETERIZED:
      if (entry->function) entry->function(entry->parameter);
      break;
    case MethodType::NONPARAMETERIZED:
      if (entry->fun) entry->fun();
      break;
    case MethodType::GAMEOBJECTPARAM:
      if (entry->functionGameObject)
        entry->functionGameObject(eng::engine().create(PellamLibHandler_Pellam::BACKBUTONCODE));
      break;
  }
  return true;
}

void BackEntry::open(std::function<void()> close) {
  ::StackManager* stack = StackManager::active();
  if (entry_ || !stack) return;
  entry_ = std::make_shared<CallMethod>(
      CallMethod{.methodType = MethodType::NONPARAMETERIZED, .fun = std::move(close)});
  stack->pages.push_back(entry_);
}

void BackEntry::close() {
  if (::StackManager* stack = StackManager::active(); stack && entry_) stack->remove(entry_);
  entry_.reset();
}

void StackManager::removeNewest() {
  if (!pages.empty()) pages.pop_back();
}

void StackManager::remove(const std::shared_ptr<CallMethod>& entry) { std::erase(pages, entry); }
