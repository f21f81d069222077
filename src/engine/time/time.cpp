// Advancing the game clock by one logic frame.
#include "engine/time/time.h"

namespace eng {

int Time::beginFrame() {
  ++frames_;
  realtime_ += kFrame;
  frameDelta_ = kFrame * scale_;
  time_ += frameDelta_;
  accumulator_ += frameDelta_;
  int steps = 0;
  while (accumulator_ >= kStep - 1e-9 && steps < kMaxStepsPerFrame) {
    accumulator_ -= kStep;
    ++steps;
  }
  if (accumulator_ < 0) accumulator_ = 0;
  if (steps == kMaxStepsPerFrame && accumulator_ > kStep) accumulator_ = 0;  // never spiral
  return steps;
}

}  // namespace eng
