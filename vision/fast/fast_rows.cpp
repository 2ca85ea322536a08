// FAST-N row kernels: the segment test one pixel at a time for every
// circle, and for the 16-point circle with arcs of 9 the test and score of
// 32 pixels at once (saturated byte differences, minima and maxima over
// arcs), behind cheaper tests that most blocks fail.
#include "vision/fast/fast_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Bits s of `m` (a circular mask of L points) whose window of N points
// starting at s is all set.
inline unsigned __int128 ownRunStarts(uint64_t m, int l, int n)
{
    const unsigned __int128 x = (unsigned __int128)m | ((unsigned __int128)m << l);
    unsigned __int128 y = x;
    for (int len = 1; len < n;) {
        const int s = std::min(len, n - len);
        y &= y >> s;
        len += s;
    }
    return y & ((((unsigned __int128)1) << l) - 1);
}

#if defined(__AVX2__)
inline __m256i ownLoad(const uint8_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Per lane, the largest over the arcs of 9 of the 16 points of the arc's
// smallest value (`Lo` = min, `Hi` = max), or the smallest of the largest
// with the two swapped. The arcs from i and i + 1 (i even) share the eight
// points M from i + 1, and Hi(Lo(q[i], M), Lo(M, q[i + 9])) is
// Lo(M, Hi(q[i], q[i + 9])): eight pairs of arcs, their shared parts
// built from runs of two and four from odd points.
template <__m256i (*Lo)(__m256i, __m256i), __m256i (*Hi)(__m256i, __m256i)>
inline __m256i ownArc9(const __m256i* q)
{
    __m256i m2[8], m4[8];
    for (int j = 0; j < 8; ++j)
        m2[j] = Lo(q[2 * j + 1], q[(2 * j + 2) & 15]); // points 2j + 1 to 2j + 2
    for (int j = 0; j < 8; ++j)
        m4[j] = Lo(m2[j], m2[(j + 1) & 7]); // 2j + 1 to 2j + 4
    __m256i best = Lo(Lo(m4[0], m4[2]), Hi(q[0], q[9]));
    for (int j = 1; j < 8; ++j)
        best = Hi(best, Lo(Lo(m4[j], m4[(j + 2) & 7]), Hi(q[2 * j], q[(2 * j + 9) & 15])));
    return best;
}

// Per lane, the largest over the runs of four of the eight even points e
// of the run's smallest value (or the smallest of the largest, swapped):
// as above, the runs from e[i] and e[i + 1] (i even) in pairs, sharing
// e[i + 1] to e[i + 3].
template <__m256i (*Lo)(__m256i, __m256i), __m256i (*Hi)(__m256i, __m256i)>
inline __m256i ownArc4Even(const __m256i* q)
{
    const auto e = [q](int i) { return q[(2 * i) & 15]; };
    const __m256i h04 = Hi(e(0), e(4)), h26 = Hi(e(2), e(6));
    __m256i best = Lo(Lo(Lo(e(1), e(2)), e(3)), h04);
    best = Hi(best, Lo(Lo(Lo(e(3), e(4)), e(5)), h26));
    best = Hi(best, Lo(Lo(Lo(e(5), e(6)), e(7)), h04));
    return Hi(best, Lo(Lo(Lo(e(7), e(0)), e(1)), h26));
}

inline __m256i ownMin(__m256i a, __m256i b)
{
    return _mm256_min_epu8(a, b);
}
inline __m256i ownMax(__m256i a, __m256i b)
{
    return _mm256_max_epu8(a, b);
}

// The 9-of-16 test of the 32 pixels at p that passed the quick test: the
// class and score vectors, and the corner mask as the result.
//
// A point's excess is q - (c + t) when brighter (0 when not; a saturated
// c + t admits none) and (c - t) - q when darker. The scalar score is the
// largest over the passing arcs of the smallest |q - c| in the arc, that
// is t plus the largest arc excess; only one of the two classes can pass
// with arcs of 9 of 16. The excess is monotone in q, so the arc's smallest
// excess is the excess of the arc's smallest (brighter) or largest
// (darker) value, and the search runs on the values themselves.
[[gnu::noinline]] uint32_t ownFast9Full(const uint8_t* p, const int32_t* off, __m256i tv, __m256i* kv, __m256i* sv)
{
    const __m256i c = ownLoad(p);
    const __m256i hiB = _mm256_adds_epu8(c, tv), loD = _mm256_subs_epu8(c, tv);
    const __m256i zero = _mm256_setzero_si256();
    __m256i q[16];
    for (int k = 0; k < 16; ++k)
        q[k] = ownLoad(p + off[k]);
    // Each class only where some lane passes a second sieve: an arc of
    // nine holds four neighbouring points of the eight even ones, so
    // their largest four-point minimum (smallest maximum) must clear the
    // threshold. Many blocks that pass the compass test fail here.
    const __m256i qb = _mm256_subs_epu8(ownArc4Even<ownMin, ownMax>(q), hiB);
    const __m256i qd = _mm256_subs_epu8(loD, ownArc4Even<ownMax, ownMin>(q));
    const __m256i nb = _mm256_cmpeq_epi8(qb, zero), nd = _mm256_cmpeq_epi8(qd, zero);
    const __m256i ones = _mm256_set1_epi8(-1);
    __m256i isB, isD, a;
    const bool anyB = !_mm256_testc_si256(nb, ones), anyD = !_mm256_testc_si256(nd, ones);
    if (!anyB && !anyD) {
        *kv = *sv = zero;
        return 0;
    }
    if (anyB && anyD && _mm256_testc_si256(_mm256_or_si256(nb, nd), ones)) {
        // Both classes, but no lane passes both sieves: one arc search. In
        // the lanes that can only be darker the values are inverted, which
        // turns the darker excess (c - t) - max into the brighter one of
        // the inverted values, min' - (c' + t) (255 - (c - t) is the
        // saturated (255 - c) + t), and the largest maximum into the
        // smallest minimum.
        isD = _mm256_andnot_si256(nd, nb);
        __m256i qf[16];
        for (int k = 0; k < 16; ++k)
            qf[k] = _mm256_xor_si256(q[k], isD);
        a = _mm256_subs_epu8(ownArc9<ownMin, ownMax>(qf), _mm256_adds_epu8(_mm256_xor_si256(c, isD), tv));
        const __m256i corner = _mm256_xor_si256(_mm256_cmpeq_epi8(a, zero), ones);
        isB = _mm256_andnot_si256(isD, corner);
        isD = _mm256_and_si256(isD, corner);
    } else {
        const __m256i ab = anyB ? _mm256_subs_epu8(ownArc9<ownMin, ownMax>(q), hiB) : zero;
        const __m256i ad = anyD ? _mm256_subs_epu8(loD, ownArc9<ownMax, ownMin>(q)) : zero;
        isB = _mm256_xor_si256(_mm256_cmpeq_epi8(ab, zero), ones);
        isD = _mm256_xor_si256(_mm256_cmpeq_epi8(ad, zero), ones);
        a = _mm256_max_epu8(ab, ad);
    }
    const __m256i corner = _mm256_or_si256(isB, isD);
    *kv = _mm256_or_si256(_mm256_and_si256(isB, _mm256_set1_epi8(0x40)),
                          _mm256_and_si256(isD, _mm256_set1_epi8(char(0x80))));
    *sv = _mm256_and_si256(_mm256_adds_epu8(a, tv), corner);
    return uint32_t(_mm256_movemask_epi8(corner));
}

// The quick test of the 32 pixels at p: nonzero lanes where two
// neighbouring compass points are both brighter or both darker (an arc of
// nine holds two neighbouring ones, and most pixels fail here). With a, b,
// c, d the compass values in turn, the largest of the neighbouring pairs'
// minima is min(max(a, c), max(b, d)), the smallest of their maxima
// max(min(a, c), min(b, d)). A value v is brighter than the centre c by
// more than t where v - c (saturated at 0) exceeds t, darker where c - v
// does.
inline __m256i ownFast9Quick(const uint8_t* p, const int32_t* off, __m256i tv)
{
    const __m256i c = ownLoad(p);
    const __m256i q0 = ownLoad(p + off[0]), q4 = ownLoad(p + off[4]), q8 = ownLoad(p + off[8]),
                  q12 = ownLoad(p + off[12]);
    const __m256i pairLo = _mm256_min_epu8(_mm256_max_epu8(q0, q8), _mm256_max_epu8(q4, q12));
    const __m256i pairHi = _mm256_max_epu8(_mm256_min_epu8(q0, q8), _mm256_min_epu8(q4, q12));
    return _mm256_subs_epu8(_mm256_max_epu8(_mm256_subs_epu8(pairLo, c), _mm256_subs_epu8(c, pairHi)), tv);
}

// The vertical half of the quick test, cheaper and looser: per lane the
// larger of how far the brighter of the compass points above and below
// the centre exceeds it and how far the darker one falls short of it
// (saturated at 0). Every lane that passes the quick test has this above
// the threshold (an arc of nine holds one of the two points).
inline __m256i ownFast9Along(const uint8_t* p, const int32_t* off)
{
    const __m256i c = ownLoad(p);
    const __m256i q0 = ownLoad(p + off[0]), q8 = ownLoad(p + off[8]);
    return _mm256_max_epu8(_mm256_subs_epu8(_mm256_max_epu8(q0, q8), c),
                           _mm256_subs_epu8(c, _mm256_min_epu8(q0, q8)));
}

inline void ownStoreZero(uint8_t* p)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_setzero_si256());
}

// The 32 pixels from column xb, given their quick test: classes and scores
// written (to sc2 only where the full test ran), the corner mask returned
// (bit i: pixel xb + i).
inline uint32_t ownFast9Block(const uint8_t* row, int64_t xb, int64_t x0, const int32_t* off, __m256i tv,
                              __m256i quick, uint8_t* cls, uint8_t* sc, uint8_t* sc2)
{
    uint32_t m = 0;
    __m256i kv = _mm256_setzero_si256(), sv = kv;
    const bool full = !_mm256_testz_si256(quick, quick);
    if (full)
        m = ownFast9Full(row + xb, off, tv, &kv, &sv);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cls + (xb - x0)), kv);
    if (sc)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sc + (xb - x0)), sv);
    if (sc2 && full)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sc2 + (xb - x0)), sv);
    return m;
}

// The same, the quick test behind its vertical half.
inline uint32_t ownFast9Single(const uint8_t* row, int64_t xb, int64_t x0, const int32_t* off, __m256i tv,
                               uint8_t* cls, uint8_t* sc, uint8_t* sc2)
{
    const __m256i h = _mm256_subs_epu8(ownFast9Along(row + xb, off), tv);
    const __m256i quick = _mm256_testz_si256(h, h) ? h : ownFast9Quick(row + xb, off, tv);
    return ownFast9Block(row, xb, x0, off, tv, quick, cls, sc, sc2);
}
#endif

} // namespace

int ownFastTest(const uint8_t* p, const FastCtx& c, int* score, int* d)
{
    const int v = p[0], t = c.t, l = c.l;
    auto cls = [&](int i) {
        const int e = p[c.off[i]] - v;
        return (e > t) | ((e < -t) << 1);
    };
    if (!(cls(l / 4) | cls(3 * l / 4)) || !(cls(0) | cls(l / 2)))
        return 0;
    uint64_t bright = 0, dark = 0;
    for (int i = 0; i < l; ++i) {
        d[i] = p[c.off[i]] - v;
        bright |= uint64_t(d[i] > t) << i;
        dark |= uint64_t(d[i] < -t) << i;
    }
    int k = 0;
    unsigned __int128 starts = ownRunStarts(bright, l, c.n);
    if (starts)
        k = 0x40;
    else if ((starts = ownRunStarts(dark, l, c.n)) != 0)
        k = 0x80;
    else
        return 0;
    if (score) {
        int best = 0;
        for (int s = 0; s < l; ++s) {
            if (!((starts >> s) & 1))
                continue;
            int m = 255;
            for (int j = 0; j < c.n; ++j) {
                const int e = d[(s + j) % l];
                m = std::min(m, e < 0 ? -e : e);
            }
            best = std::max(best, m);
        }
        *score = best;
    }
    return k;
}

int64_t ownFastRowScalar(const uint8_t* row, int64_t x0, int64_t x1, const FastCtx& c, uint8_t* cls, uint8_t* sc)
{
    int d[52];
    int64_t n = 0;
    for (int64_t x = x0; x < x1; ++x) {
        int s = 0;
        const int k = ownFastTest(row + x, c, sc ? &s : nullptr, d);
        cls[x - x0] = uint8_t(k);
        if (sc)
            sc[x - x0] = uint8_t(k ? s : 0);
        n += k != 0;
    }
    return n;
}

int64_t ownFastRow(const uint8_t* row, int64_t x0, int64_t x1, const FastCtx& c, uint8_t* cls, uint8_t* sc,
                   uint8_t* sc2)
{
#if defined(__AVX2__)
    if (c.r == 3 && c.n == 9 && x1 - x0 >= 32) {
        int32_t off[16];
        for (int k = 0; k < 16; ++k)
            off[k] = c.off[k];
        const __m256i tv = _mm256_set1_epi8(char(c.t));
        int64_t n = 0, x = x0;
        // A first block up to the first class column on a 32-byte boundary
        // (the blocks after it store whole vectors there); the pixels it
        // shares with the next block are counted there.
        if (const int64_t head = int64_t(-reinterpret_cast<uintptr_t>(cls) & 31); head != 0) {
            const uint32_t m = ownFast9Single(row, x, x0, off, tv, cls, sc, sc2);
            n += std::popcount(m & ((1u << head) - 1));
            x += head;
        }
        // Two blocks at a time, one branch when both fail the vertical half
        // of the quick test.
        for (; x + 64 <= x1; x += 64) {
            const __m256i h =
                _mm256_subs_epu8(_mm256_max_epu8(ownFast9Along(row + x, off), ownFast9Along(row + x + 32, off)), tv);
            if (_mm256_testz_si256(h, h)) {
                ownStoreZero(cls + (x - x0));
                ownStoreZero(cls + (x - x0) + 32);
                if (sc) {
                    ownStoreZero(sc + (x - x0));
                    ownStoreZero(sc + (x - x0) + 32);
                }
                continue;
            }
            n += std::popcount(ownFast9Block(row, x, x0, off, tv, ownFast9Quick(row + x, off, tv), cls, sc, sc2));
            n += std::popcount(
                ownFast9Block(row, x + 32, x0, off, tv, ownFast9Quick(row + x + 32, off, tv), cls, sc, sc2));
        }
        for (; x + 32 <= x1; x += 32)
            n += std::popcount(ownFast9Single(row, x, x0, off, tv, cls, sc, sc2));
        if (x < x1) {
            // The last block overlaps the previous one, whose pixels from
            // x1 - 32 to x - 1 are already counted.
            const int64_t xb = x1 - 32;
            n += std::popcount(ownFast9Single(row, xb, x0, off, tv, cls, sc, sc2) >> (x - xb));
        }
        return n;
    }
#endif
    const int64_t n = ownFastRowScalar(row, x0, x1, c, cls, sc);
    if (sc && sc2)
        std::memcpy(sc2, sc, size_t(x1 - x0));
    return n;
}
