#pragma once
// A number as the data files hold it (four bytes, the binary floating-point
// format of the files), for expected bytes and hand-made records.
#include <string>

#include "records/encoding.h"

namespace ft::test {

// Every value a test writes fits the format; one that did not would throw.
inline std::string Mbf(float value) { return ToMbf(value).value(); }

}  // namespace ft::test
