#pragma once
// The title selection of the utilities menu (screen "KWS30010"): the titles
// of the dates of achievement, the MCS evaluation months and the training
// category titles, kept in the control record.
#include <filesystem>
#include <string>

#include "form/form.h"
#include "storage/record_file.h"

namespace ft {

// The fields of the title selection: the eight titles of the dates of
// achievement (row 7), the two MCS evaluation months (row 10), the category
// titles 1 to 14 (row 17) and 15 to 28 (row 22), and the answer.
inline constexpr int FirstAchievementField = 1;
inline constexpr int LastAchievementField = 8;
inline constexpr int FirstMonthField = 9;
inline constexpr int LastMonthField = 10;
inline constexpr int FirstCategoryField = 11;      // category 1
inline constexpr int SecondCategoryRowField = 25;  // category 15
inline constexpr int LastCategoryField = 38;       // category 28
inline constexpr int TitleAnswerField = 39;

// Runs the title selection on the open control file of the department in
// dir and returns to the menu loop: after "Y" with record 1 written and each
// title and month changed added to the log of changes, or after F1 with
// nothing written. Returns the message for the menu: empty, or that the
// titles are saved but the log could not take them.
std::string RunTitleSelection(Form& form, RecordFile& control, const std::filesystem::path& dir);

}  // namespace ft
