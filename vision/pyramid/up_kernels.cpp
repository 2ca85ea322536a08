// Layer-up kernels. The general kernels spread every source sample over the
// positions its kernel reaches at the rate and normalise by the weight sum
// of each position (one table for rows and columns); the vertical pass goes
// by destination row, each row's samples in increasing order, so it adds in
// the same order as a column walk would.
#include "vision/pyramid/up.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

using namespace pyru;

namespace {

// The samples whose footprint may include position q, in increasing order.
inline void sampleRange(int64_t q, int64_t h, float r, int64_t lo, int64_t hi, int64_t& a, int64_t& b)
{
    // The bounds are deliberately loose, so a rounding difference between this division and foot()
    // cannot drop a sample; weightAt does the exact test afterwards. b is exclusive. With q = 10,
    // h = 2 and r = 2 the range is samples 1 to 9, of which weightAt keeps 4, 5 and 6.
    a = std::max<int64_t>(lo, int64_t(std::floor(double(q - h - 2) / double(r))) - 2);
    b = std::min<int64_t>(hi, int64_t(std::ceil(double(q + h + 2) / double(r))) + 3);
}

// The weight of sample i at position q, if it reaches it.
template <bool FloatK, bool Fused, class Tap>
inline bool weightAt(int64_t i, int64_t q, float r, const Tap* tap, int64_t h, bool zeroEnds, bool& grid, Tap& t,
                     float& w)
{
    // grid, t and w are written only when the result is true, so callers must not read them after
    // a false return.
    const Foot ft = foot(i, r);
    if (ft.grid) {
        // With zero end taps the on-grid footprint loses one position at each side. For h = 2 and
        // ft.ip = 6 it covers 4 to 8 with taps 0 to 4, or 5 to 7 with taps 1 to 3 when z is 1.
        const int64_t z = FloatK && zeroEnds ? 1 : 0;
        const int64_t p0 = ft.ip - (h - z);
        if (q < p0 || q > p0 + 2 * (h - z))
            return false;
        grid = true;
        t = tap[z + q - p0];
        w = float(t);
        return true;
    }
    // Between grid positions a sample covers 2h positions instead of 2h + 1, and each weight
    // blends two neighbouring taps. With h = 2, ft.ip = 5 and ft.frac = 0.25, position 6 has j = 2
    // and gets 0.25 * tap[2] + 0.75 * tap[3]. The highest read is tap[2h], so the kernel needs 2h
    // + 1 entries.
    const int64_t p0 = ft.ip - h + 1;
    if (q < p0 || q >= p0 + 2 * h)
        return false;
    const int64_t j = q - p0;
    grid = false;
    // Off the grid t is just the lower of the two blended taps. The integer paths must take w
    // unless grid is set.
    t = tap[j];
    // Both forms are the same blend with different rounding. The variant has to match the one used
    // for the weight table and for the spreading, or the last bits of the results change.
    if constexpr (Fused)
        w = std::fma(ft.frac, float(tap[j]) - float(tap[j + 1]), float(tap[j + 1]));
    else
        w = ft.frac * float(tap[j]) + (1.0f - ft.frac) * float(tap[j + 1]);
    return true;
}

// Sums at each position the weights of the samples around it, then turns the sum into the factor
// num / sum. Position p is stored at table[p + h], so table needs d + 2h floats and callers shift
// their pointer by h. Since d is the larger of the two destination sizes, one table serves both
// passes.
template <bool FloatK, bool Fused, class Tap>
void weightTable(float* table, int64_t d, int64_t h, float r, const Tap* tap, bool zeroEnds, float num)
{
    const int64_t a = margin(h, r);
    std::fill(table, table + d + 2 * h, 0.0f);
    // Samples beyond both ends are included, so that positions near an edge are divided by the
    // full weight sum and not by a part of it.
    for (int64_t i = -a; i < d + a; ++i) {
        const Foot ft = foot(i, r);
        if (Fused && !ft.grid) {
            // The fused member adds entry = fma(frac, g[i] - g[i+1], entry + g[i+1]).
            const int64_t p0 = ft.ip - h + 1;
            // The footprint is clipped to [0, d). With h = 2 and ft.ip = 0, p0 is -1, so positions
            // 0 to 2 are updated with j from 1 to 3.
            for (int64_t p = std::max<int64_t>(0, p0); p < std::min<int64_t>(d, p0 + 2 * h); ++p) {
                const int64_t j = p - p0;
                float& e = table[p + h];
                e = std::fma(ft.frac, float(tap[j]) - float(tap[j + 1]), e + float(tap[j + 1]));
            }
            continue;
        }
        spread<FloatK, Fused>(i, r, tap, h, d, zeroEnds,
                              [&](int64_t p, bool g, Tap t, float w) { table[p + h] += g ? float(t) : w; });
    }
    for (int64_t p = 0; p < d; ++p) {
        float& e = table[p + h];
        // A position with no usable weight keeps its near-zero sum instead of a division result.
        // An unreached position has factor 0 and so produces 0 rather than infinity or NaN.
        if (std::fabs(e) > FLT_MIN)
            e = num / e;
    }
}

// The footprint of sample i over [0, n) into small arrays, once for a block
// of rows; -1 when it has more positions than the arrays hold.
template <bool FloatK, bool Fused, class Tap>
inline int footList(int64_t i, float r, const Tap* tap, int64_t h, int64_t n, bool zeroEnds, int64_t* P, bool* G,
                    Tap* Tt, float* Wt)
{
    // An on-grid footprint holds up to 2h + 1 positions and the callers' arrays hold 64, so h = 31
    // still fits with 63 and h = 32 returns -1. Callers then spread the sample again for each row.
    if (2 * h + 1 > 64)
        return -1;
    int cnt = 0;
    spread<FloatK, Fused>(i, r, tap, h, n, zeroEnds, [&](int64_t p, bool g, Tap t, float w) {
        P[cnt] = p;
        G[cnt] = g;
        Tt[cnt] = t;
        Wt[cnt] = w;
        ++cnt;
    });
    return cnt;
}

// Calls f(row, onGrid, gridTap, weight) for the filtered rows (of bh) that
// destination row q adds, in increasing order.
template <class F>
inline void destRows(int64_t q, int64_t h, float r, int64_t a, int64_t dh, int64_t bh, const int16_t* tap, F&& f)
{
    // Sample i of the image is row i + h of the bordered source, because h border rows come first.
    // Samples that fall outside the bordered rows are skipped, so f may be called fewer times than
    // the kernel has taps, or not at all.
    int64_t i0, i1;
    sampleRange(q, h, r, -a, dh + a, i0, i1);
    for (int64_t i = i0; i < i1; ++i) {
        const int64_t row = i + h;
        if (row < 0 || row >= bh)
            continue;
        bool g;
        int16_t t;
        float wgt;
        if (weightAt<false, false>(i, q, r, tap, h, false, g, t, wgt))
            f(row, g, t, wgt);
    }
}

// The rate-2 road of 16-bit layers by destination row: each filtered row
// is made (both parities, then normalised) just before the first
// destination row that reads it, and each destination row adds its rows
// in registers, so the working rows stay in cache. Every element takes the
// single-precision steps of the pass-by-pass form in the same order.
template <int Ch, int Hc>
void upRate2Words(const uint16_t* bsrc, int64_t bw, int64_t bh, int64_t h, uint16_t* dst, int64_t dstStep,
                  int64_t dw, int64_t dh, const int16_t* tap, const float* T_, float* R, int64_t rp)
{
    // bw and bh count the border of h samples on each side, so the image itself is bw - 2h wide.
    // dstStep is in bytes, while rp counts floats.
    const int64_t w = bw - 2 * h;
    const int64_t a = margin(h, 2.0f);
    // A destination row adds at most h + 1 consecutive filtered rows, and
    // rows are made in order: a ring of 2h + 2 rows holds every live one.
    const int64_t ring = std::min<int64_t>(2 * h + 2, bh);
    // Sample offsets of each parity: ceil((par - h) / 2) to floor((par + h) / 2).
    const int64_t lo[2] = {-(h / 2), -((h - 1) / 2)}, hi[2] = {h / 2, (1 + h) / 2};
    // Writes bordered row y, filtered horizontally and already normalised, into ring slot y %
    // ring. It overwrites the row made ring rows earlier, so rows have to be requested in
    // increasing order.
    auto filterRow = [&](int64_t y) {
        const uint16_t* srow = bsrc + y * bw * Ch + h * Ch; // sample 0
        float* rr = R + (y % ring) * rp + h * Ch;
        int64_t q0 = 0;
#if defined(__AVX2__)
        if constexpr (Ch == 1) {
            // Eight positions of each parity a step, interleaved on the way
            // out; reads stay inside the bordered row.
            auto at = [&](int64_t i) {
                return _mm256_cvtepi32_ps(
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(srow + i))));
            };
            // H is the half width when it is fixed at compile time, and 0 for other widths. With 0
            // the vector loop is switched off and the scalar loop below does the whole row.
            constexpr int64_t H = Hc;
            __m256 tv[2][H > 0 ? H + 1 : 1];
            if constexpr (H > 0)
                for (int par = 0; par < 2; ++par)
                    for (int64_t off = lo[par]; off <= hi[par]; ++off)
                        tv[par][off - lo[par]] = _mm256_set1_ps(float(tap[h + par - 2 * off]));
            // The first condition keeps 16 outputs inside the row, and the other two keep the last
            // sample read, q0 + 7 + hi, below w + h, where the bordered row ends. The left border
            // covers the negative offsets.
            for (; H > 0 && q0 + 8 <= dw / 2 && q0 + 7 + hi[1] < w + h && q0 + 7 + hi[0] < w + h; q0 += 8) {
                __m256 v[2];
                for (int par = 0; par < 2; ++par) {
                    // Sample offsets are known here: the loop unrolls.
                    const int64_t l = -((H - par) / 2), u = (par + H) / 2;
                    __m256 t = _mm256_setzero_ps();
                    for (int64_t off = l; off <= u; ++off)
                        t = _mm256_add_ps(t, _mm256_mul_ps(tv[par][off - l], at(q0 + off)));
                    v[par] = t;
                }
                // The unpacks interleave even and odd positions within each 128-bit lane.
                // Selecting the two low lanes then gives positions p to p + 7, and the two high
                // lanes p + 8 to p + 15.
                const __m256 l = _mm256_unpacklo_ps(v[0], v[1]), u = _mm256_unpackhi_ps(v[0], v[1]);
                const int64_t p = 2 * q0;
                _mm256_storeu_ps(rr + p, _mm256_mul_ps(_mm256_permute2f128_ps(l, u, 0x20), _mm256_loadu_ps(T_ + p)));
                _mm256_storeu_ps(rr + p + 8,
                                 _mm256_mul_ps(_mm256_permute2f128_ps(l, u, 0x31), _mm256_loadu_ps(T_ + p + 8)));
            }
        }
#endif
        // Starts where the vector loop stopped, or at 0 when it did not run, as with three
        // channels.
        for (int64_t p = 2 * q0; p < dw; ++p) {
            const int par = int(p & 1);
            const int64_t qq = p >> 1;
            for (int c = 0; c < Ch; ++c) {
                float t = 0.0f;
                // Offset off uses tap h + par - 2 * off. For h = 2, even positions take offsets -1
                // to 1 with taps 4, 2 and 0, while odd positions take offsets 0 and 1 with taps 3
                // and 1.
                for (int64_t off = lo[par]; off <= hi[par]; ++off)
                    t += float(tap[h + par - 2 * off]) * float(srow[(qq + off) * Ch + c]);
                rr[p * Ch + c] = t * T_[p];
            }
        }
    };
    const int64_t n = dw * Ch;
    // made is the number of filtered rows finished so far. It carries over between destination
    // rows, so each filtered row is computed at most once.
    int64_t made = 0;
    // 64 entries are enough because the caller takes this road only for 2h + 1 <= 64, and a
    // destination row uses at most h + 1 rows.
    const float* rowsOf[64];
    float wOf[64];
    for (int64_t q = 0; q < dh; ++q) {
        int cnt = 0;
        destRows(q, h, 2.0f, a, dh, bh, tap, [&](int64_t row, bool g, int16_t t, float wgt) {
            // Makes the rows up to and including the one needed, also those that no destination
            // row reads, which keeps the ring filled in order.
            for (; made <= row; ++made)
                filterRow(made);
            rowsOf[cnt] = R + (row % ring) * rp + h * Ch;
            wOf[cnt] = g ? float(t) : wgt;
            ++cnt;
        });
        uint16_t* drow = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dst) + q * dstStep);
        const float tq = T_[q];
        int64_t e = 0;
#if defined(__AVX2__)
        // The vertical pass multiplies by the destination row's own factor. The horizontal factor
        // is already in the ring rows, so it must not be applied again.
        const __m256 vq = _mm256_set1_ps(tq), top = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps();
        // The row count arrives as a type, which makes K a compile-time constant and lets the
        // inner loop unroll. The lambda advances e, and the scalar loop after the switch finishes
        // the last n % 8 elements.
        auto rowsSum = [&](auto N) {
            // N rows with their weights in registers.
            constexpr int K = decltype(N)::value;
            __m256 wv[K];
            const float* rp_[K];
            for (int k = 0; k < K; ++k) {
                wv[k] = _mm256_set1_ps(wOf[k]);
                rp_[k] = rowsOf[k];
            }
            for (; e + 8 <= n; e += 8) {
                __m256 acc = _mm256_setzero_ps();
                for (int k = 0; k < K; ++k)
                    acc = _mm256_add_ps(acc, _mm256_mul_ps(wv[k], _mm256_loadu_ps(rp_[k] + e)));
                // v > 65535 gives 65535, otherwise the truncation of max(v, 0).
                const __m256 v = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(acc, vq), zero), top);
                // The conversion truncates, so 99.9 becomes 99, as in the scalar loop. Values are
                // already within 0 to 65535, so the saturating pack changes nothing and only
                // narrows them.
                const __m256i iv = _mm256_cvttps_epi32(v);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + e),
                                 _mm_packus_epi32(_mm256_castsi256_si128(iv), _mm256_extracti128_si256(iv, 1)));
            }
        };
        // For any other count e stays 0 and the scalar loop writes the whole row. With a count of
        // 0 it stores zeros.
        switch (cnt) {
        case 1: rowsSum(std::integral_constant<int, 1>()); break;
        case 2: rowsSum(std::integral_constant<int, 2>()); break;
        case 3: rowsSum(std::integral_constant<int, 3>()); break;
        case 4: rowsSum(std::integral_constant<int, 4>()); break;
        case 5: rowsSum(std::integral_constant<int, 5>()); break;
        default: break;
        }
#endif
        for (; e < n; ++e) {
            float acc = 0.0f;
            for (int k = 0; k < cnt; ++k)
                acc += wOf[k] * rowsOf[k][e];
            const float v = acc * tq;
            drow[e] = v > 65535.0f ? uint16_t(65535) : uint16_t(std::max(v, 0.0f));
        }
    }
}

} // namespace

// Filters rows into rowArea, normalises them, then builds each destination row from the filtered
// rows. The caller supplies bsrc with h border samples on all sides, table with max(dw, dh) + 2h
// floats, accArea with dw * Ch accumulators and, for the general road, rowArea with (dw + 2h) * Ch
// * bh of them. Accumulators are int32_t for 8-bit data and float for 16-bit data.
template <class T, int Ch>
void ownPyrUpFilterInt(const T* bsrc, int64_t bw, int64_t bh, int64_t h, T* dst, int64_t dstStep, int64_t dw,
                       int64_t dh, float r, const int16_t* tap, float* table, void* accArea, void* rowArea)
{
    constexpr bool B8 = sizeof(T) == 1;
    using Acc = std::conditional_t<B8, int32_t, float>;
    const int64_t w = bw - 2 * h;
    const int64_t d = std::max(dw, dh);
    const int64_t a = margin(h, r);
    // For 8-bit data the factors carry a scale of 2^15. The row pass shifts 8 bits back out and
    // leaves pixels times 2^7; the column pass brings them to 2^22, which the final shift removes.
    // Changing one of these constants means changing the others.
    weightTable<false, false>(table, d, h, r, tap, false, B8 ? 32768.0f : 1.0f);
    const float* T_ = table + h;

    const int64_t rp = (dw + 2 * h) * Ch;
    Acc* R = static_cast<Acc*>(rowArea);
    // The shortcut needs exactly 2.0 and bounded sample indices; other cases take the general
    // road, which asks foot() for every sample.
    const bool rate2 = r == 2.0f && w + h + a < (int64_t(1) << 22);
    if constexpr (!B8) {
        if (rate2 && 2 * h + 1 <= 64) {
            // Half widths 1 to 3 are passed as compile-time constants so the vector loop can be
            // used. Other widths pass 0 and run the scalar horizontal loop.
            auto run = [&](auto H) {
                upRate2Words<Ch, decltype(H)::value>(bsrc, bw, bh, h, dst, dstStep, dw, dh, tap, T_, R, rp);
            };
            if (h == 1)
                run(std::integral_constant<int, 1>());
            else if (h == 2)
                run(std::integral_constant<int, 2>());
            else if (h == 3)
                run(std::integral_constant<int, 3>());
            else
                run(std::integral_constant<int, 0>());
            return;
        }
    }
    // The rate-2 road assigns every position it reads later; the general
    // one accumulates.
    if (!rate2)
        std::memset(R, 0, size_t(rp * bh) * sizeof(Acc));
    // On the grid the 8-bit product is an exact integer. Off the grid the weighted value gets 0.5
    // before its conversion to an integer. The sum goes through uint32_t because unsigned
    // wrap-around is defined in C++ and signed overflow is not.
    auto term = [](Acc& e, bool g, int16_t t, float wgt, T v) {
        if constexpr (B8) {
            const int32_t x = g ? int32_t(t) * int32_t(v) : truncSat32(double(wgt * float(v)) + 0.5);
            e = int32_t(uint32_t(e) + uint32_t(x));
        } else {
            e += g ? float(t) * float(v) : float(v) * wgt;
        }
    };
    // At rate 2 every sample lies on the grid: position 2q + par takes
    // samples q + off for a fixed range of off, so each parity is a short
    // correlation over the row, added in increasing sample order.
    if (rate2) {
        // accArea is borrowed as scratch for one parity of one row. The column pass can use it
        // again because it clears it for each destination row.
        Acc* tmp = static_cast<Acc*>(accArea);
        for (int64_t y = 0; y < bh; ++y) {
            const T* srow = bsrc + y * bw * Ch + h * Ch; // sample 0
            Acc* rr = R + y * rp + h * Ch;
            for (int par = 0; par < 2; ++par) {
                // Number of positions of this parity. dw = 5 gives 3 even and 2 odd ones, and dw =
                // 1 gives no odd one, hence the skip.
                const int64_t nq = (dw - par + 1) / 2;
                if (nq <= 0)
                    continue;
                // off from ceil((par - h) / 2) to floor((par + h) / 2).
                const int64_t lo = -((h - par) / 2), hi = (par + h) / 2;
                std::memset(tmp, 0, size_t(nq * Ch) * sizeof(Acc));
                // No bounds are tested here, so the border must cover the reach: nq - 1 + hi has
                // to stay below w + h.
                for (int64_t off = lo; off <= hi; ++off) {
                    const int16_t tv = tap[h + par - 2 * off];
                    const T* sp = srow + off * Ch;
                    for (int64_t e = 0; e < nq * Ch; ++e) {
                        const int64_t qq = e / Ch, c = e % Ch;
                        const T v = sp[qq * Ch + c];
                        if constexpr (B8)
                            tmp[e] = int32_t(uint32_t(tmp[e]) + uint32_t(int32_t(tv) * int32_t(v)));
                        else
                            tmp[e] += float(tv) * float(v);
                    }
                }
                // Puts the parity back at every second position. The two parities together assign
                // all dw positions, which is why the row area needs no clearing on this road.
                for (int64_t qq = 0; qq < nq; ++qq)
                    for (int c = 0; c < Ch; ++c)
                        rr[(2 * qq + par) * Ch + c] = tmp[qq * Ch + c];
            }
        }
    }
    // Rows in blocks, each sample's footprint found once a block; every
    // position still adds its samples in increasing order.
    constexpr int64_t kBlock = 16;
    int64_t P[64];
    bool G[64];
    int16_t Tt[64];
    float Wt[64];
    // At rate 2 the limit is 0 and the loop does nothing, since the rows were filled above.
    for (int64_t y0 = 0; y0 < (rate2 ? 0 : bh); y0 += kBlock) {
        const int64_t y1 = std::min(bh, y0 + kBlock);
        for (int64_t i = -a; i < w + h + a; ++i) {
            const int64_t col = i + h;
            // Skips samples outside the bordered row and those whose footprint misses the
            // destination, before any footprint is computed.
            if (col < 0 || col >= bw || !reaches<false, int16_t>(i, r, h, dw, false))
                continue;
            const int cnt = footList<false, false>(i, r, tap, h, dw, false, P, G, Tt, Wt);
            for (int64_t y = y0; y < y1; ++y) {
                const T* px = bsrc + y * bw * Ch + col * Ch;
                Acc* rr = R + y * rp + h * Ch;
                // The kernel is too wide for the arrays, so the footprint is walked again for each
                // row. Both branches call term with the same values in the same order.
                if (cnt < 0) {
                    spread<false, false>(i, r, tap, h, dw, false, [&](int64_t p, bool g, int16_t t, float wgt) {
                        for (int c = 0; c < Ch; ++c)
                            term(rr[p * Ch + c], g, t, wgt, px[c]);
                    });
                    continue;
                }
                for (int q = 0; q < cnt; ++q)
                    for (int c = 0; c < Ch; ++c)
                        term(rr[P[q] * Ch + c], G[q], Tt[q], Wt[q], px[c]);
            }
        }
    }
    // The row pass is normalised before the column pass reads it. For 8-bit data, a flat area of
    // value 200 gives 200 * 32768 = 6553600; adding 128 and shifting by 8 leaves 25600, which is
    // 200 * 128.
    for (int64_t y = 0; y < bh; ++y) {
        Acc* rr = R + y * rp + h * Ch;
        for (int64_t p = 0; p < dw; ++p)
            for (int c = 0; c < Ch; ++c) {
                Acc& e = rr[p * Ch + c];
                if constexpr (B8)
                    e = truncSat32(float(e) * T_[p] + 128.0f) >> 8;
                else
                    e = e * T_[p];
            }
    }

    Acc* acc = static_cast<Acc*>(accArea);
    const int64_t n = dw * Ch;
    for (int64_t q = 0; q < dh; ++q) {
        std::memset(acc, 0, size_t(n) * sizeof(Acc));
        destRows(q, h, r, a, dh, bh, tap, [&](int64_t row, bool g, int16_t t, float wgt) {
            const Acc* v = R + row * rp + h * Ch;
            if constexpr (B8) {
                if (g) {
                    // Widening to int32_t first keeps the sign of a negative tap, so the unsigned
                    // product is correct modulo 2^32.
                    const uint32_t tt = uint32_t(int32_t(t));
                    for (int64_t e = 0; e < n; ++e)
                        acc[e] = int32_t(uint32_t(acc[e]) + tt * uint32_t(v[e]));
                } else {
                    // Unlike term in the row pass, no 0.5 is added to the off-grid product here,
                    // so the two cannot share one helper without changing results.
                    for (int64_t e = 0; e < n; ++e)
                        acc[e] = int32_t(uint32_t(acc[e]) + uint32_t(truncSat32(wgt * float(v[e]))));
                }
            } else {
                const float ww = g ? float(t) : wgt;
                for (int64_t e = 0; e < n; ++e)
                    acc[e] += ww * v[e];
            }
        });
        T* drow = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + q * dstStep);
        const float tq = T_[q];
        for (int64_t e = 0; e < n; ++e) {
            if constexpr (B8) {
                // 2097152 is 2^21, half of the final 2^22 scale, so the shift rounds to nearest.
                // Continuing with 200: 25600 * 32768 + 2097152 = 840957952, and shifting by 22
                // gives 200. The clamps are needed because kernels with negative taps can
                // overshoot in both directions.
                const int32_t v = truncSat32(float(acc[e]) * tq + 2097152.0f);
                drow[e] = uint8_t(v < 0 ? 0 : std::min(v >> 22, 255));
            } else {
                const float v = acc[e] * tq;
                // 16-bit results are clamped and then truncated, with no half added, to match
                // upRate2Words.
                drow[e] = v > 65535.0f ? uint16_t(65535) : uint16_t(std::max(v, 0.0f));
            }
        }
    }
}

// Floating-point counterpart of the general road, where t is the half width and g the taps. inter
// holds (dw + 2t) * Ch * bh floats and is cleared here. The column sums build up directly in the
// destination row, so no accumulator area is needed, and results are neither clamped nor rounded
// to integers.
template <int Ch, bool Fused>
void ownPyrUpFilterFloat(const float* bsrc, int64_t bw, int64_t bh, int64_t t, float* dst, int64_t dstStep,
                         int64_t dw, int64_t dh, float r, const float* g, float* table, float* inter)
{
    // Only the first tap is tested, but weightAt then drops both end positions on the grid. The
    // kernel therefore has to end in zero on both sides whenever it starts with zero.
    const bool z = g[0] == 0.0f;
    const int64_t w = bw - 2 * t;
    const int64_t d = std::max(dw, dh);
    const int64_t a = margin(t, r);
    weightTable<true, Fused>(table, d, t, r, g, z, 1.0f);
    const float* T_ = table + t;
    const int64_t rp = (dw + 2 * t) * Ch;
    std::memset(inter, 0, size_t(rp * bh) * sizeof(float));
    // The fused form rounds once per step and the plain form twice. Both passes use the same
    // helper, so one choice holds throughout.
    auto add = [](float& e, float w, float s) {
        if constexpr (Fused)
            e = std::fma(w, s, e);
        else
            e += w * s;
    };
    constexpr int64_t kBlock = 16;
    int64_t P[64];
    bool G[64];
    float Tt[64];
    float Wt[64];
    for (int64_t y0 = 0; y0 < bh; y0 += kBlock) {
        const int64_t y1 = std::min(bh, y0 + kBlock);
        // Samples form the outer loop and rows of the block the inner one. A position therefore
        // still receives its samples from left to right, which matters because floating-point sums
        // depend on their order.
        for (int64_t i = -a; i < w + t + a; ++i) {
            const int64_t col = i + t;
            if (col < 0 || col >= bw || !reaches<true, float>(i, r, t, dw, z))
                continue;
            const int cnt = footList<true, Fused>(i, r, g, t, dw, z, P, G, Tt, Wt);
            for (int64_t y = y0; y < y1; ++y) {
                const float* px = bsrc + y * bw * Ch + col * Ch;
                float* rr = inter + y * rp + t * Ch;
                if (cnt < 0) {
                    spread<true, Fused>(i, r, g, t, dw, z, [&](int64_t p, bool, float, float wgt) {
                        for (int c = 0; c < Ch; ++c)
                            add(rr[p * Ch + c], wgt, px[c]);
                    });
                    continue;
                }
                for (int q = 0; q < cnt; ++q)
                    for (int c = 0; c < Ch; ++c)
                        add(rr[P[q] * Ch + c], Wt[q], px[c]);
            }
        }
    }
    // Must come after all blocks, since a position is complete only when the last sample reaching
    // it has been added.
    for (int64_t y = 0; y < bh; ++y) {
        float* rr = inter + y * rp + t * Ch;
        for (int64_t p = 0; p < dw; ++p)
            for (int c = 0; c < Ch; ++c)
                rr[p * Ch + c] *= T_[p];
    }
    const int64_t n = dw * Ch;
    for (int64_t q = 0; q < dh; ++q) {
        float* drow = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(dst) + q * dstStep);
        // The row is the accumulator, so it has to start from zero. A row that no sample reaches
        // stays zero.
        std::memset(drow, 0, size_t(n) * sizeof(float));
        int64_t i0, i1;
        sampleRange(q, t, r, -a, dh + a, i0, i1);
        // Same walk as destRows, written out because that helper is tied to int16_t taps and the
        // plain blend.
        for (int64_t i = i0; i < i1; ++i) {
            const int64_t row = i + t;
            if (row < 0 || row >= bh)
                continue;
            bool gr;
            float tp, wgt;
            if (!weightAt<true, Fused>(i, q, r, g, t, z, gr, tp, wgt))
                continue;
            const float* v = inter + row * rp + t * Ch;
            for (int64_t e = 0; e < n; ++e)
                add(drow[e], wgt, v[e]);
        }
        const float tq = T_[q];
        // Applied once, after the sum is complete; the horizontal factor is already in the inter
        // rows.
        for (int64_t e = 0; e < n; ++e)
            drow[e] *= tq;
    }
}

// ---- Doubling -------------------------------------------------------------------

template <int Ch>
void ownPyrUp2x_8u(const uint8_t* src, int64_t srcStep, int64_t w, int64_t h, uint8_t* dst, int64_t dstStep,
                   int64_t dh, void* work)
{
    // The two borders differ: before the start, index -1 reads sample 1, while past the end the
    // last sample repeats. For w = 4, x = -1 gives 1 and x = 4 gives 3. A side of length 1 always
    // reads sample 0.
    auto s = [&](int64_t y, int64_t x, int c) {
        const int64_t yy = h == 1 ? 0 : (y < 0 ? 1 : (y >= h ? h - 1 : y));
        const int64_t xx = w == 1 ? 0 : (x < 0 ? 1 : (x >= w ? w - 1 : x));
        return int32_t(src[yy * srcStep + xx * Ch + c]);
    };
    const int64_t n = 2 * w * Ch;
    // Row sums at weights (1 6 1) and (4 4): eight times the pixel scale, at
    // most 2040, and the column sums over them at most 16320: 16-bit rows.
    int16_t* rows[3];
    // Aligning up can use 63 bytes, so work must hold three rows of n int16_t values plus 63
    // bytes.
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(work) + 63) & ~uintptr_t(63));
    for (int i = 0; i < 3; ++i)
        rows[i] = reinterpret_cast<int16_t*>(base) + i * n;
    // Writes two outputs per source pixel: x at weights 1 6 1, and the point between x and x + 1
    // at weights 4 4. The first and last pixel go through s for their borders; the rest read the
    // row directly.
    auto rowSums = [&](int64_t y, int16_t* __restrict R) {
        auto edge = [&](int64_t x) {
            for (int c = 0; c < Ch; ++c) {
                R[2 * x * Ch + c] = int16_t(s(y, x - 1, c) + 6 * s(y, x, c) + s(y, x + 1, c));
                R[(2 * x + 1) * Ch + c] = int16_t(4 * (s(y, x, c) + s(y, x + 1, c)));
            }
        };
        edge(0);
        if (w > 1)
            edge(w - 1);
        // The pixels with both neighbours inside, straight from the row.
        const uint8_t* __restrict p = src + (h == 1 ? 0 : y) * srcStep;
        int64_t x = 1;
#if defined(__AVX2__)
        if constexpr (Ch == 3) {
            // Eight source pixels (48 row elements) a step in three
            // registers. Element o of the row is pixel X = o / 3, channel
            // c = o % 3, from source byte i = 3 (X >> 1) + c: (1 6 1) over
            // bytes i - 3, i, i + 3 at even X, (0 4 4) at odd X. Each
            // 128-bit lane makes eight consecutive elements from one
            // 16-byte load, the high lane the ones 24 elements (12 bytes)
            // on, so both lanes shuffle alike: the pairs (i - 3, i + 3) and
            // (i, none) times per-element byte weights, summed in 16 bits.
            static constexpr int kBase[3] = {-3, 0, 4};
            // mOut picks the outer neighbours and mMid the pixel itself, with 0x80 making the
            // shuffle write zero. For k = 1 and q = 1, o is 9, X is 3 and i is 3: bytes 0 and 6
            // get weights 0 and 4, and byte 3 gets 4, which gives 4 * (b + d).
            __m256i mOut[3], mMid[3], wOut[3], wMid[3];
            for (int k = 0; k < 3; ++k) {
                alignas(16) int8_t a[16], b[16], u[16], v[16];
                for (int q = 0; q < 8; ++q) {
                    const int o = 8 * k + q, X = o / 3, c = o % 3, i = 3 * (X >> 1) + c - kBase[k];
                    const bool odd = X & 1;
                    a[2 * q] = int8_t(i - 3);
                    a[2 * q + 1] = int8_t(i + 3);
                    b[2 * q] = int8_t(i);
                    b[2 * q + 1] = int8_t(0x80);
                    u[2 * q] = int8_t(odd ? 0 : 1);
                    u[2 * q + 1] = int8_t(odd ? 4 : 1);
                    v[2 * q] = int8_t(odd ? 4 : 6);
                    v[2 * q + 1] = 0;
                }
                auto bc = [](const int8_t* t) {
                    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(t)));
                };
                mOut[k] = bc(a);
                mMid[k] = bc(b);
                wOut[k] = bc(u);
                wMid[k] = bc(v);
            }
            // Bytes 3x - 3 .. 3x + 31 are read.
            for (; x + 8 <= w - 1 && 3 * x + 32 <= 3 * w; x += 8) {
                const uint8_t* q = p + 3 * x;
                int16_t* o = R + 6 * x;
                for (int k = 0; k < 3; ++k) {
                    const uint8_t* l = q + kBase[k];
                    const __m256i v = _mm256_inserti128_si256(
                        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l))),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + 12)), 1);
                    const __m256i r = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(v, mOut[k]), wOut[k]),
                                                       _mm256_maddubs_epi16(_mm256_shuffle_epi8(v, mMid[k]), wMid[k]));
                    // The low lane holds elements 8k to 8k + 7 and the high lane the same ones 24
                    // further on. After k = 0, 1 and 2 all 48 are written without gaps.
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8 * k), _mm256_castsi256_si128(r));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8 * k + 24), _mm256_extracti128_si256(r, 1));
                }
            }
        }
#endif
        for (; x + 1 < w; ++x)
            for (int c = 0; c < Ch; ++c) {
                const int32_t a = p[(x - 1) * Ch + c], b = p[x * Ch + c], d = p[(x + 1) * Ch + c];
                R[2 * x * Ch + c] = int16_t(a + 6 * b + d);
                R[(2 * x + 1) * Ch + c] = int16_t(4 * (b + d));
            }
    };
    auto out = [&](int64_t q) { return dst + q * dstStep; };
    // With one source row all vertical neighbours are that row, so both weight sets add up to 8.
    // Even and odd outputs are equal, and the second row is a copy, made only when dh allows one.
    if (h == 1) {
        rowSums(0, rows[0]);
        for (int64_t e = 0; e < n; ++e)
            out(0)[e] = uint8_t((8 * rows[0][e] + 32) >> 6);
        if (dh != 1)
            std::memcpy(out(1), out(0), size_t(n));
        return;
    }
    // Rows y - 1, y, y + 1 in the ring; row -1 is row 1, row h is row h - 1.
    int16_t* prev = rows[0];
    int16_t* cur = rows[1];
    int16_t* next = rows[2];
    // Row 1 stands in for row -1, which is why h must be above 1 here. From this point dh is not
    // consulted: 2h destination rows are written.
    rowSums(1, prev);
    rowSums(0, cur);
    for (int64_t y = 0; y < h; ++y) {
        if (y + 1 < h)
            rowSums(y + 1, next);
        else
            std::memcpy(next, cur, size_t(n) * sizeof(int16_t));
        uint8_t* d0 = out(2 * y);
        uint8_t* d1 = out(2 * y + 1);
        int64_t e = 0;
#if defined(__AVX2__)
        {
            // Thirty-two elements a step; every sum stays under 2^15.
            auto ld = [](const int16_t* t) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t)); };
            // 32 is half of the total scale 64. The largest sum, 16320 + 32 = 16352, fits in 16
            // bits, and 6 * cur is formed as 4 * cur + 2 * cur with shifts.
            const __m256i r32 = _mm256_set1_epi16(32);
            auto even = [&](int64_t i) {
                const __m256i c = ld(cur + i);
                const __m256i t = _mm256_add_epi16(_mm256_add_epi16(ld(prev + i), ld(next + i)),
                                                   _mm256_add_epi16(_mm256_slli_epi16(c, 2), _mm256_slli_epi16(c, 1)));
                return _mm256_srli_epi16(_mm256_add_epi16(t, r32), 6);
            };
            auto oddRow = [&](int64_t i) {
                const __m256i t = _mm256_slli_epi16(_mm256_add_epi16(ld(cur + i), ld(next + i)), 2);
                return _mm256_srli_epi16(_mm256_add_epi16(t, r32), 6);
            };
            for (; e + 32 <= n; e += 32) {
                // The pack works within 128-bit lanes and leaves the 64-bit quarters in the order
                // 0, 2, 1, 3. The 0xD8 permutation restores the element order.
                const __m256i a = _mm256_permute4x64_epi64(_mm256_packus_epi16(even(e), even(e + 16)), 0xD8);
                const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(oddRow(e), oddRow(e + 16)), 0xD8);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d0 + e), a);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d1 + e), b);
            }
        }
#endif
        for (; e < n; ++e) {
            // A flat area of 100 has row sums of 800, so the even row gives (8 * 800 + 32) >> 6 =
            // 100, and the odd row the same.
            d0[e] = uint8_t((prev[e] + 6 * cur[e] + next[e] + 32) >> 6);
            d1[e] = uint8_t((4 * cur[e] + 4 * next[e] + 32) >> 6);
        }
        // Only the pointers rotate. The oldest buffer becomes next and is fully overwritten at the
        // start of the next step, so each row's sums move from next to cur to prev.
        int16_t* old = prev;
        prev = cur;
        cur = next;
        next = old;
    }
}

namespace {

// One line doubled, unscaled (the two-dimensional kernels' filtered rows).
template <int Ch, bool Fused>
void doubleLine(const float* __restrict v, int64_t n, int64_t stride, float* __restrict out)
{
    // Edge reads step by stride while the interior loop steps by Ch, so stride must equal Ch, as
    // it does in the calls from ownPyrUp2x_32f.
    auto at = [&](int64_t j, int c) { return v[j * stride + c]; };
    // Interior positions by the interior formulas, straight from the line.
    for (int64_t j = 1; j + 1 < n; ++j)
        for (int c = 0; c < Ch; ++c) {
            const float vm = v[(j - 1) * Ch + c], vj = v[j * Ch + c], vp = v[(j + 1) * Ch + c];
            out[2 * j * Ch + c] = Fused ? std::fma(6.0f, vj, vm) + vp : (6.0f * vj + vm) + vp;
            out[(2 * j + 1) * Ch + c] = Fused ? (vp + vj) * 4.0f : 4.0f * (vj + vp);
        }
    for (int c = 0; c < Ch; ++c) {
        // The borders follow the 8-bit kernel: index -1 reads sample 1 and index n repeats the
        // last one. The plain form folds the equal neighbours, giving 6 * vj + 2 * vp at the start
        // and 7 * vj + vm at the end. The grouping of the additions fixes the rounding, so it
        // should not be simplified.
        for (int64_t j : {int64_t(0), n - 1}) {
            const float vm = at(j == 0 ? (n > 1 ? 1 : 0) : j - 1, c);
            const float vj = at(j, c);
            const float vp = at(j + 1 < n ? j + 1 : n - 1, c);
            float e;
            if constexpr (Fused)
                e = std::fma(6.0f, vj, vm) + vp;
            else if (j == 0)
                e = 6.0f * vj + 2.0f * vp;
            else if (j == n - 1)
                e = (vj + 6.0f * vj) + vm;
            else
                e = (6.0f * vj + vm) + vp;
            out[2 * j * Ch + c] = e;
            out[(2 * j + 1) * Ch + c] = Fused ? (vp + vj) * 4.0f : 4.0f * (vj + vp);
        }
    }
}

// One line doubled and scaled (one-row and one-column sources).
template <int Ch, bool Fused>
void doubleLineScaled(const float* v, int64_t n, int64_t stride, float* out, int64_t outStride)
{
    // stride and outStride count floats between neighbouring positions, which lets the same code
    // run along a row or down a column. The values 8, 16 become 10, 12, 15, 16: (48 + 32) / 8, (8
    // + 16) / 2, (112 + 8) / 8 and the repeated last value.
    auto at = [&](int64_t j, int c) { return v[j * stride + c]; };
    for (int c = 0; c < Ch; ++c)
        for (int64_t j = 0; j < n; ++j) {
            const float vj = at(j, c);
            const float vp = at(j + 1 < n ? j + 1 : n - 1, c);
            float e, o;
            // The start is tested before the end, so a line of one value lands here, uses itself
            // as its neighbour and comes out unchanged up to rounding.
            if (j == 0) {
                const float v1 = n > 1 ? at(1, c) : vj;
                e = Fused ? std::fma(2.0f, v1, 6.0f * vj) * 0.125f : (6.0f * vj + 2.0f * v1) * 0.125f;
            } else if (j == n - 1) {
                const float vm = at(j - 1, c);
                e = Fused ? std::fma(7.0f, vj, vm) * 0.125f : ((vj + 6.0f * vj) + vm) * 0.125f;
            } else {
                const float vm = at(j - 1, c);
                e = Fused ? (std::fma(6.0f, vj, vm) + vp) * 0.125f : ((6.0f * vj + vm) + vp) * 0.125f;
            }
            // At the end vp equals vj. The fused form returns vj directly, while the plain one
            // still computes (vj + vj) * 0.5, which overflows to infinity for values above half
            // the float maximum.
            o = Fused && j == n - 1 && n >= 2 ? vj : (vj + vp) * 0.5f;
            out[2 * j * outStride + c] = e;
            out[(2 * j + 1) * outStride + c] = o;
        }
}

} // namespace

template <int Ch, bool Fused>
void ownPyrUp2x_32f(const float* src, int64_t srcStep, int64_t w, int64_t h, float* dst, int64_t dstStep,
                    int64_t dh, void* work)
{
    auto srow = [&](int64_t y) {
        return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(src) + y * srcStep);
    };
    auto drow = [&](int64_t q) { return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(dst) + q * dstStep); };
    const int64_t n = 2 * w * Ch;
    // A single row needs no vertical filter and no work memory. A 1 by 1 source also ends here,
    // before the one-column case.
    if (h == 1) {
        doubleLineScaled<Ch, Fused>(srow(0), w, Ch, drow(0), Ch);
        if (dh != 1)
            std::memcpy(drow(1), drow(0), size_t(n) * sizeof(float));
        return;
    }
    if (w == 1) {
        // Down the column, each value into both destination columns.
        float* d0 = drow(0);
        // Steps are in bytes and the helper wants floats, so both steps must be multiples of 4 for
        // the division to be exact.
        const int64_t stepF = dstStep / 4;
        doubleLineScaled<Ch, Fused>(srow(0), h, srcStep / 4, d0, stepF);
        // The helper filled only the first destination column, and the second is a copy of it. 2h
        // rows are written whatever dh says.
        for (int64_t q = 0; q < 2 * h; ++q)
            for (int c = 0; c < Ch; ++c)
                drow(q)[Ch + c] = drow(q)[c];
        return;
    }
    // work needs room for three doubled lines of n floats plus up to 63 bytes lost to alignment.
    float* ring = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(work) + 63) & ~uintptr_t(63));
    float* prev = ring;
    float* cur = ring + n;
    float* next = ring + 2 * n;
    // Same row order as in the 8-bit kernel: row 1 is reflected above row 0, and the last row is
    // repeated below itself. Both h and w are above 1 here.
    doubleLine<Ch, Fused>(srow(1), w, Ch, prev);
    doubleLine<Ch, Fused>(srow(0), w, Ch, cur);
    for (int64_t y = 0; y < h; ++y) {
        if (y + 1 < h)
            doubleLine<Ch, Fused>(srow(y + 1), w, Ch, next);
        else
            std::memcpy(next, cur, size_t(n) * sizeof(float));
        float* d0 = drow(2 * y);
        float* d1 = drow(2 * y + 1);
        for (int64_t e = 0; e < n; ++e) {
            if constexpr (Fused) {
                // doubleLine leaves its values at 8 times the pixel scale and the column weights 1
                // 6 1 add another 8, hence 1/64. The odd row folds its weight 4 into the factor:
                // 4/64 = 1/16.
                d0[e] = (std::fma(6.0f, cur[e], prev[e]) + next[e]) * (1.0f / 64.0f);
                d1[e] = (next[e] + cur[e]) * (1.0f / 16.0f);
            } else {
                d0[e] = ((6.0f * cur[e] + prev[e]) + next[e]) * (1.0f / 64.0f);
                d1[e] = (1.0f / 16.0f) * (cur[e] + next[e]);
            }
        }
        float* old = prev;
        prev = cur;
        cur = next;
        next = old;
    }
}

// The templates are defined in a source file, so other files can link only against the
// combinations instantiated here. The fused variants exist for one channel only; a new type or
// channel count needs its own line.
template void ownPyrUpFilterInt<uint8_t, 1>(const uint8_t*, int64_t, int64_t, int64_t, uint8_t*, int64_t, int64_t,
                                            int64_t, float, const int16_t*, float*, void*, void*);
template void ownPyrUpFilterInt<uint8_t, 3>(const uint8_t*, int64_t, int64_t, int64_t, uint8_t*, int64_t, int64_t,
                                            int64_t, float, const int16_t*, float*, void*, void*);
template void ownPyrUpFilterInt<uint16_t, 1>(const uint16_t*, int64_t, int64_t, int64_t, uint16_t*, int64_t,
                                             int64_t, int64_t, float, const int16_t*, float*, void*, void*);
template void ownPyrUpFilterInt<uint16_t, 3>(const uint16_t*, int64_t, int64_t, int64_t, uint16_t*, int64_t,
                                             int64_t, int64_t, float, const int16_t*, float*, void*, void*);
template void ownPyrUpFilterFloat<1, false>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t,
                                            int64_t, float, const float*, float*, float*);
template void ownPyrUpFilterFloat<3, false>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t,
                                            int64_t, float, const float*, float*, float*);
template void ownPyrUpFilterFloat<1, true>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t,
                                           int64_t, float, const float*, float*, float*);
template void ownPyrUp2x_8u<1>(const uint8_t*, int64_t, int64_t, int64_t, uint8_t*, int64_t, int64_t, void*);
template void ownPyrUp2x_8u<3>(const uint8_t*, int64_t, int64_t, int64_t, uint8_t*, int64_t, int64_t, void*);
template void ownPyrUp2x_32f<1, false>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t, void*);
template void ownPyrUp2x_32f<3, false>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t, void*);
template void ownPyrUp2x_32f<1, true>(const float*, int64_t, int64_t, int64_t, float*, int64_t, int64_t, void*);
