// Introcam: the level intro camera; its statics say whether the intro is skipped and whether the
// run has started.
#pragma once

class Introcam {
 public:
  static inline bool isskiped = false;
  static inline bool nowstart = false;
};
