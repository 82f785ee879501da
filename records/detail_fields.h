#pragma once
// The field table of the training-hours detail record: 515 bytes, of which
// four record texts of 133, 132, 132 and 114 hold the ID, the record code
// and 168 hours cells, fourteen category positions for each training month;
// the four bytes behind them are carried as they are. Twelve records per
// master; within a group the records of level L (1..3) start at
// 4(L-1)+1: current 1-14, current 15-28, prior 1-14, prior 15-28.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int DetailLength = 515;
inline constexpr int DetailCells = 168;
inline constexpr int DetailGroupSize = 12;
inline constexpr int CellsPerMonth = 14;
// What the cells of a group count: three levels, each 28 categories (two
// records of fourteen), in the twelve months of the training year, July
// first.
inline constexpr int Levels = 3;
inline constexpr int Categories = 2 * CellsPerMonth;
inline constexpr int Months = 12;
static_assert(DetailGroupSize == 2 * 2 * Levels);

inline constexpr RecordField DetailIdField{0, 5, FieldEncoding::ZeroFilled, "ID number"};
inline constexpr RecordField DetailCodeField =
    FieldBehind(DetailIdField, 2, FieldEncoding::ZeroFilled, "record code");
inline constexpr RecordField FirstCellField =
    FieldBehind(DetailCodeField, 3, FieldEncoding::ZeroFilled, "hours");

// Hours cell k (1..168).
constexpr RecordField CellField(int cell) { return FieldOfRun(FirstCellField, cell); }

// Cell index (1..168) of training month f (1..12), category position j (1..14).
constexpr int DetailCell(int trainingMonth, int position) {
  return CellsPerMonth * (trainingMonth - 1) + position;
}
// The hours cell of training month f (1..12), category position j (1..14).
constexpr RecordField MonthCellField(int trainingMonth, int position) {
  return CellField(DetailCell(trainingMonth, position));
}

inline constexpr int DetailUsed = CellField(DetailCells).End();
inline constexpr std::array<int, 4> DetailChunks{133, 132, 132, 114};

static_assert(DetailUsed == 511);
static_assert(DetailChunks[0] + DetailChunks[1] + DetailChunks[2] + DetailChunks[3] == DetailUsed);

}  // namespace ft
