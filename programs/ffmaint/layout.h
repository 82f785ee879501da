#pragma once
// The screen of the fire fighter maintenance, "KWS20001": the ID, the name,
// the deleted mark and the confirmation.
#include "form/layout.h"

namespace ft {

// Layout 1: 7 text items, 4 fields.
const LayoutTable& FireFighterLayout();
inline constexpr int FireFighterScreen = 1;

// Field numbers.
inline constexpr int FighterIdField = 1;
inline constexpr int FighterNameField = 2;
inline constexpr int FighterDeletedField = 3;
inline constexpr int FighterConfirmField = 4;
inline constexpr int FighterFieldCount = 4;

// Where the entries stand.
inline constexpr int IdRow = 3;
inline constexpr int EntryColumn = 32;
inline constexpr int NameRow = 6;
inline constexpr int NameLength = 20;
inline constexpr int DeletedRow = 8;
inline constexpr int DeletedAnswerColumn = 35;
inline constexpr int ConfirmRow = 21;
inline constexpr int ConfirmAnswerColumn = 50;

}  // namespace ft
