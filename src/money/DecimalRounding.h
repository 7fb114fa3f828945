// Rounding a double to decimal places on its decimal value (15 significant digits first), half
// away from zero or half to the even neighbour: 8.475 gives 8.48 although the double lies below.
#pragma once

// 1.005 -> 1.01, 0.125 -> 0.13, -0.125 -> -0.13 at two places. Not-a-number and infinities
// come back unchanged; a result of zero keeps the value's sign, as std::round does.
double RoundHalfAway(double value, int places);

// 0.125 -> 0.12, 0.135 -> 0.14, -0.125 -> -0.12 at two places; otherwise as RoundHalfAway.
double RoundHalfEven(double value, int places);
