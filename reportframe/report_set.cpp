/*
 * Joins a set's message head, file name and tail; the wording supplies the blanks.
 */
#include "reportframe/report_set.h"


namespace ft {


std::string DamagedSetMessage(const ReportSet& set, std::string_view file) {
  return std::string(set.damagedHead) + std::string(file) + std::string(set.damagedTail);
}

}  // namespace ft
