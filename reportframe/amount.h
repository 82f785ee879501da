#pragma once
// The money of the reports with rates, in exact whole units: hours in
// tenths, rates in ten-thousandths, amounts in cents. The amount of h hours
// at rate r is INT(h x r x 100 + 1/2) / 100, the product rounded to cents
// with halves up; for t tenths at R ten-thousandths that is the whole part
// of t x R / 1000 + 1/2, computed here without any rounding error.
#include <cstdint>

namespace ft {

inline std::int64_t Amount(std::int64_t tenths, std::int64_t rateTenThousandths) {
  const std::int64_t numerator = tenths * rateTenThousandths + 500;
  // Largest whole number not above numerator / 1000 (also below zero).
  std::int64_t cents = numerator / 1000;
  if (numerator % 1000 != 0 && numerator < 0) --cents;
  return cents;
}

}  // namespace ft
