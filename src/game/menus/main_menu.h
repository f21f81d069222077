// QZ_Menu: the main menu's flag that the sound manager reads.
#pragma once

class QZ_Menu {
 public:
  /// Set once the main menu has started in this run of the program.
  static inline bool isFromNextscene = false;
};
