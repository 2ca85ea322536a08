// The scalar natural logarithm of the Gaussian generator (randgauss.cpp):
// about half a unit in the last place for every double; +-0 gives -Inf
// (division-by-zero flag), negative numbers and -Inf NaN (invalid flag),
// +Inf itself, NaN x + 1.
#pragma once

double ownsLnScalar_64f(double x);
