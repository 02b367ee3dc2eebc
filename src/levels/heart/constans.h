#pragma once
// What the heart course carries from a check-up into the operation: which operation the player
// is on and which patient it is.

namespace sw {

struct Constans {
  // Names as the course's scripts use them.
  // NOLINTBEGIN(readability-identifier-naming)
  /// The patient, 1 to 5; nothing chooses another one yet.
  static inline int CHAR_NO = 1;
  /// The course's variant: 1 angina, 2 heart block, 3 valve, 4 repair, 5 heart exchange.
  static inline int GP_NO = 1;

  static constexpr const char* GP_02_UNLOCK = "gp_02_unlock";
  static constexpr const char* GP_03_UNLOCK = "gp_03_unlock";
  static constexpr const char* GP_04_UNLOCK = "gp_04_unlock";
  static constexpr const char* GP_05_UNLOCK = "gp_05_unlock";
  static constexpr const char* CHAR_02_UNLOCK = "char_02_unlock";
  static constexpr const char* CHAR_03_UNLOCK = "char_03_unlock";
  static constexpr const char* CHAR_04_UNLOCK = "char_04_unlock";
  static constexpr const char* CHAR_05_UNLOCK = "char_05_unlock";
  // NOLINTEND(readability-identifier-naming)
};

}  // namespace sw
