// The two-factor register path (short.h, shortPairWide) for the interleaved
// plans of single precision above 64 values up to 128, both directions: kept
// out of the computes' translation units, which reach it through this table.
#include "transform/anylen/short.h"

#include <utility>

namespace zylfft {

#if defined(ZYL_FFT_AVX2)
const ShortLongTable<float> kShortLong32fc = shortLongTable<float>(std::make_integer_sequence<int, kShortLongCount>{});
#endif

} // namespace zylfft
