#pragma once
// A small department worked by hand against its training requirements,
// shared by the tests of the export's shortfall rows and of the printed
// report, which agree line for line.
#include <string>

#include "tests/support/department.h"

namespace ft::test {

// In master order BAKER (205, deleted, no hours), ADAMS (101), COOK (150,
// no hours); in ID order ADAMS, COOK, BAKER. ADAMS: category 3 level I 1.0
// in July and 0.5 in August; category 1 level II 16.0 in July and 10.0 in
// August, level I 6.0 in August; and 50.0 of category 3 in September,
// which a count through August does not see.
inline Department BehindDepartment() {
  Fighter baker{.id = 205, .name = "BAKER MARY", .deleted = true};
  Fighter adams{.id = 101,
                .name = "ADAMS JOHN",
                .hours = {{1, 3, 7, 10},
                          {1, 3, 8, 5},
                          {2, 1, 7, 160},
                          {2, 1, 8, 100},
                          {1, 1, 8, 60},
                          {1, 3, 9, 500},
                          {1, 3, 7, 999, true}}};
  Fighter cook{.id = 150, .name = "COOK PAT"};
  return {.fighters = {baker, adams, cook}};
}

// Its requirements, out of order: 6 hours a year of category 3 at level
// I, 16 a month of category 1 at every level and at level II.
inline const std::string BehindRequirements =
    "category,level,hours,per\r\n"
    "3,I,6,year\r\n"
    "1,all,16,month\r\n"
    "1,II,16,month\r\n";

// Through August (two months counted): ADAMS meets category 3 (1.5 done of
// 1.0) and category 1 at every level (16.0 each month), but is 6.0 short at
// level II in August; COOK meets nothing.
inline const std::string BehindThroughAugust =
    "id,name,category,title,level,per,required,done,short,months\r\n"
    "101,ADAMS JOHN,1,FIRE,II,month,32.0,26.0,6.0,AUG\r\n"
    "150,COOK PAT,1,FIRE,II,month,32.0,0.0,32.0,JUL AUG\r\n"
    "150,COOK PAT,1,FIRE,all,month,32.0,0.0,32.0,JUL AUG\r\n"
    "150,COOK PAT,3,HAZ,I,year,1.0,0.0,1.0,\r\n";

}  // namespace ft::test
