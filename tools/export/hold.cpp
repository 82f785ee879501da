#include "tools/export/hold.h"

namespace ft::exporter {

DepartmentHold HoldDepartment(const std::filesystem::path& /*dir*/) { return {}; }

}  // namespace ft::exporter
