// The two-factor register path (short.h, shortPairWide) for the interleaved
// plans of double precision above 64 values up to 128, both directions: kept
// out of the computes' translation units, which reach it through this table.
#include "transform/anylen/short.h"

#include <utility>

namespace zylfft {

#if defined(ZYL_FFT_AVX2)
const ShortLongTable<double> kShortLong64fc = shortLongTable<double>(std::make_integer_sequence<int, kShortLongCount>{});
#endif

} // namespace zylfft
