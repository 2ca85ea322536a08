// The 16-bit gamma tables, built at compile time in a unit of their own.
#include "color/model/gamma_tables.h"

namespace cc {

constexpr std::array<uint16_t, 65536> ownccGammaFwdTable_16u = ownccGammaTable<uint16_t, 65535, true>();
constexpr std::array<uint16_t, 65536> ownccGammaInvTable_16u = ownccGammaTable<uint16_t, 65535, false>();

} // namespace cc
