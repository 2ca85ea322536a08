// Adaptive homogeneity-directed demosaicing of 8-bit and 16-bit Bayer
// images to RGB: green interpolated along the rows and along the columns,
// red and blue rebuilt from each direction's green, and per pixel the
// direction whose colours are locally more homogeneous in a luma-chroma
// space. One template over the sample type serves both depths and every
// cell phase; source positions beyond the image are mirrored.
//
// The kernel walks the region in tiles (a band of rows, as many columns as
// its rings hold) and streams over a tile's rows, each stage a whole row at
// a time and the luma and chroma of each row formed once for the three map
// rows that take them: the rows it reads are found once per row, a column
// is mirrored only where its neighbourhood leaves the image (the few
// columns at each end, done one pixel at a time), and the columns between
// run as 256-bit blocks of the same integer arithmetic for either sample
// type, the few left over (and everything without 256-bit vectors) as
// plain loops.
#include "zylcolor.h"

#include "image/frame/roi.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Site classes: 0 red, 1 green on a blue row, 2 blue, 3 green on a red row.
// One column flips both bits, one row the low bit.
inline int ownSiteClass(int base, int64_t x, int64_t y)
{
    return base ^ ((x & 1) ? 3 : 0) ^ ((y & 1) ? 1 : 0);
}
constexpr int kClassOfGrid[4] = {2, 0, 1, 3};

// An index reflected at 0 and at last, the edge sample not repeated.
inline int64_t ownMirror(int64_t i, int64_t last)
{
    int64_t a = i < 0 ? -i : i;
    if (a > 2 * last)
        a -= 2 * last;
    if (a > last)
        a = 2 * last - a;
    return a;
}

template <class T>
inline int32_t ownLoad(const unsigned char* row, int64_t c)
{
    T v;
    std::memcpy(&v, row + c * int64_t(sizeof(T)), sizeof(T));
    return int32_t(v);
}

// Green at a red or blue site from its two neighbours a, b and the samples
// pa, pb beyond them along one direction; the two terms are floored apart
// and the result stays between a and b.
inline int32_t ownGreenEst(int32_t p, int32_t a, int32_t b, int32_t pa, int32_t pb)
{
    const int32_t t = ((a + b) >> 1) + ((2 * p - pa - pb) >> 2);
    return std::min(std::max(t, std::min(a, b)), std::max(a, b));
}

template <class T>
struct AhdKernel {
    static constexpr int32_t kMax = std::numeric_limits<T>::max();
    using SignedMap = std::conditional_t<sizeof(T) == 1, int8_t, int16_t>;

    const unsigned char* src;
    int64_t srcStep;       // bytes
    int64_t lastCol, lastRow;
    int base;              // class of source pixel (0, 0)
    int64_t x, y, w, h;    // the tile computed: columns of a band of rows
    T* work;
    int64_t workStep;      // elements
    unsigned char* dst;    // output of pixel (regionX, regionY)
    int64_t dstStep;       // bytes
    int64_t regionX, regionY;
    // Rows cutY0 .. cutY1 - 1 restart the direction at columns cutX0 and
    // cutX1 too, and start a band whose origin is bandStep bytes a row
    // from dst (the 16-bit origins are whole elements), as do the rows below.
    int64_t cutY0, cutY1, cutX0, cutX1, bandStep;
    // Per row of the tile, the direction at the end of the tile to the left
    // (1 vertical), and on return at the end of this one.
    unsigned char* carry;
    // Chroma of both directions, a ring of two image rows (their luma is
    // in work rows): component c (0 u, 1 v) of direction dir kYuv (2 dir + c)
    // entries into the row, entry e standing for plane entry 1 + e. Bytes
    // for 8-bit samples (each chroma within +-112), 16 bits for 16-bit ones.
    using ChromaE = std::conditional_t<sizeof(T) == 1, int8_t, int16_t>;
    ChromaE* chroma;
    // The distances of the last map row done to the row below it, map entry
    // m at [m] of direction dir kYuv dir entries on: luma ones in 16 bits,
    // chroma ones in 16 bits (bytes) or 32 (16-bit samples).
    using DistE = std::conditional_t<sizeof(T) == 1, uint16_t, uint32_t>;
    int16_t* downL;
    DistE* downC;
    // Tiles of at most kTileW columns (the width of the rings, 16 bytes an
    // entry for 8-bit samples and 28 for 16-bit ones) and kTileH rows.
    static constexpr int64_t kTileW = sizeof(T) == 1 ? 3072 : 1984, kTileH = 512, kYuv = kTileW + 16;

    // The source row standing for row r.
    const unsigned char* srow(int64_t r) const { return src + ownMirror(r, lastRow) * srcStep; }
    // 1 where column c of row r is a green site.
    int greenBit(int64_t c, int64_t r) const { return int((base ^ c ^ r) & 1); }
    // Red rows hold red and green sites (classes 0 and 3).
    bool redRow(int64_t r) const
    {
        const int k = ownSiteClass(base, 0, r);
        return k == 0 || k == 3;
    }

    // Work rows: greens of both directions, a ring of four image rows (rows
    // 0-7); red and blue of both directions, three image rows (8-19); the
    // difference map, three image rows (20-22); the luma of both directions
    // (below 220 a step of 8-bit samples), two image rows (23-26). Plane
    // entry j is column x - 3 + j, map entry m column x - 1 + m, luma entry
    // e plane entry 1 + e.
    T* green(int dir, int64_t r) const { return work + (2 * ((r - y + 3) & 3) + dir) * workStep; }
    T* colour(int dir, int c /*0 red, 1 blue*/, int64_t r) const { return work + (8 + 4 * ((r - y + 2) % 3) + 2 * c + dir) * workStep; }
    T* map(int64_t r) const { return work + (20 + ((r - y + 1) % 3)) * workStep; }
    T* luma(int dir, int64_t r) const { return work + (23 + 2 * ((r - y) & 1) + dir) * workStep; }
    ChromaE* chromaRow(int64_t r) const { return chroma + ((r - y) & 1) * 4 * kYuv; }

    static int32_t clampT(int32_t v) { return std::min(std::max(v, 0), kMax); }

    // The entries [lo, hi) of a row of n entries whose source neighbourhood,
    // reach columns either side of column x - 3 + j, lies inside the image.
    void inner(int64_t n, int64_t reach, int64_t first, int64_t& lo, int64_t& hi) const
    {
        lo = std::clamp<int64_t>(reach - (x - 3), first, n);
        hi = std::clamp<int64_t>(lastCol - reach - (x - 3) + 1, lo, n);
    }

    // The plain loops between the row ends, entry k from the first one
    // passed; gp is 1 where that entry is a green site. Unaliased pointers
    // and masks rather than branches let the compiler vectorise them.
    static void greenPlain(const unsigned char* __restrict q0, const unsigned char* __restrict q1, const unsigned char* __restrict q2,
                           const unsigned char* __restrict q3, const unsigned char* __restrict q4, T* __restrict oh, T* __restrict ov, int64_t gp,
                           int64_t cnt)
    {
        for (int64_t k = 0; k < cnt; ++k) {
            const int32_t p = ownLoad<T>(q2, k);
            const int32_t eh = ownGreenEst(p, ownLoad<T>(q2, k - 1), ownLoad<T>(q2, k + 1), ownLoad<T>(q2, k - 2), ownLoad<T>(q2, k + 2));
            const int32_t ev = ownGreenEst(p, ownLoad<T>(q1, k), ownLoad<T>(q3, k), ownLoad<T>(q0, k), ownLoad<T>(q4, k));
            const int32_t g = -int32_t((gp ^ k) & 1); // all ones at green sites
            oh[k] = T((p & g) | (eh & ~g));
            ov[k] = T((p & g) | (ev & ~g));
        }
    }
    static void colourPlain(const unsigned char* __restrict u, const unsigned char* __restrict m, const unsigned char* __restrict d,
                            const T* __restrict a, const T* __restrict cc, const T* __restrict bl, T* __restrict o, T* __restrict xo, int64_t gp,
                            int64_t cnt)
    {
        for (int64_t k = 0; k < cnt; ++k) {
            const int32_t sv = ownLoad<T>(m, k);
            const int32_t dg =
                ownLoad<T>(u, k - 1) + ownLoad<T>(u, k + 1) + ownLoad<T>(d, k - 1) + ownLoad<T>(d, k + 1) - a[k - 1] - a[k + 1] - bl[k - 1] - bl[k + 1];
            const int32_t ownG = clampT(sv + (((ownLoad<T>(m, k - 1) - cc[k - 1]) + (ownLoad<T>(m, k + 1) - cc[k + 1])) >> 1));
            const int32_t othG = clampT(sv + (((ownLoad<T>(u, k) - a[k]) + (ownLoad<T>(d, k) - bl[k])) >> 1));
            const int32_t othS = clampT(int32_t(cc[k]) + (dg >> 2));
            const int32_t g = -int32_t((gp ^ k) & 1);
            o[k] = T((ownG & g) | (sv & ~g));
            xo[k] = T((othG & g) | (othS & ~g));
        }
    }

    // Green of row r, both directions, entries 0 .. w + 5.
    void greenRow(int64_t r) const
    {
        const unsigned char* s[5] = {srow(r - 2), srow(r - 1), srow(r), srow(r + 1), srow(r + 2)};
        T* gh = green(0, r);
        T* gv = green(1, r);
        const int64_t n = w + 6, c0 = x - 3;
        const int g0 = greenBit(c0, r);
        auto edge = [&](int64_t j) {
            const int64_t c = c0 + j;
            auto S = [&](int k, int64_t cc) { return ownLoad<T>(s[k], ownMirror(cc, lastCol)); };
            const int32_t p = S(2, c);
            if ((g0 ^ j) & 1) {
                gh[j] = gv[j] = T(p);
                return;
            }
            gh[j] = T(ownGreenEst(p, S(2, c - 1), S(2, c + 1), S(2, c - 2), S(2, c + 2)));
            gv[j] = T(ownGreenEst(p, S(1, c), S(3, c), S(0, c), S(4, c)));
        };
        int64_t lo, hi;
        inner(n, 2, 0, lo, hi);
        for (int64_t j = 0; j < lo; ++j)
            edge(j);
        int64_t j = lo;
#if defined(__AVX2__)
        j = greenBlocks(s, gh, gv, j, hi, g0);
#endif
        {
            constexpr int64_t z = int64_t(sizeof(T));
            const int64_t o = (c0 + j) * z;
            greenPlain(s[0] + o, s[1] + o, s[2] + o, s[3] + o, s[4] + o, gh + j, gv + j, (g0 ^ j) & 1, hi - j);
        }
        for (j = hi; j < n; ++j)
            edge(j);
    }

    // Red and blue of row r, entries 1 .. w + 4, both directions. The row's
    // own colour is the sample at its red or blue sites and from the left
    // and right neighbours at its green sites; the other colour comes from
    // the diagonals at red and blue sites and from above and below at green
    // sites.
    void colourRow(int64_t r) const
    {
        const unsigned char* q[3] = {srow(r - 1), srow(r), srow(r + 1)};
        const int64_t n = w + 5, c0 = x - 3;
        const int g0 = greenBit(c0, r);
        const int ownC = redRow(r) ? 0 : 1;
        const T* ga[2] = {green(0, r - 1), green(1, r - 1)};
        const T* gc[2] = {green(0, r), green(1, r)};
        const T* gb[2] = {green(0, r + 1), green(1, r + 1)};
        T* own[2] = {colour(0, ownC, r), colour(1, ownC, r)};
        T* oth[2] = {colour(0, 1 - ownC, r), colour(1, 1 - ownC, r)};
        int64_t lo, hi;
        inner(n, 1, 1, lo, hi);
        int64_t jv = lo;
#if defined(__AVX2__)
        jv = colourBlocks(q, ga, gc, gb, own, oth, lo, hi, g0);
#endif
        for (int dir = 0; dir < 2; ++dir) {
            const T* A = ga[dir];
            const T* C = gc[dir];
            const T* Bl = gb[dir];
            T* O = own[dir];
            T* X = oth[dir];
            auto edge = [&](int64_t j) {
                const int64_t c = c0 + j;
                auto S = [&](int k, int64_t cc) { return ownLoad<T>(q[k], ownMirror(cc, lastCol)); };
                const int32_t s = S(1, c);
                if (!((g0 ^ j) & 1)) {
                    const int32_t d = S(0, c - 1) + S(0, c + 1) + S(2, c - 1) + S(2, c + 1) - A[j - 1] - A[j + 1] - Bl[j - 1] - Bl[j + 1];
                    O[j] = T(s);
                    X[j] = T(clampT(int32_t(C[j]) + (d >> 2)));
                } else {
                    O[j] = T(clampT(s + (((S(1, c - 1) - C[j - 1]) + (S(1, c + 1) - C[j + 1])) >> 1)));
                    X[j] = T(clampT(s + (((S(0, c) - A[j]) + (S(2, c) - Bl[j])) >> 1)));
                }
            };
            for (int64_t j = 1; j < lo; ++j)
                edge(j);
            {
                constexpr int64_t z = int64_t(sizeof(T));
                const int64_t o = (c0 + jv) * z;
                colourPlain(q[0] + o, q[1] + o, q[2] + o, A + jv, C + jv, Bl + jv, O + jv, X + jv, (g0 ^ jv) & 1, hi - jv);
            }
            for (int64_t j = std::max(hi, lo); j < n; ++j)
                edge(j);
        }
    }

    // The difference map of row r, entries 0 .. w + 1 (plane entries
    // 2 .. w + 3), in plain loops (narrow tiles, and everything without
    // 256-bit vectors): a span at a time, the luma and chroma of rows
    // r - 1 .. r + 1 into small arrays (entry b: plane entry i0 + 1 + b),
    // then the map from them, both loops plain enough for the compiler to
    // vectorise. The chroma distances are formed in unsigned 32 bits, where
    // they are exact.
    void mapRow(int64_t r) const
    {
        T* mp = map(r);
        constexpr int kC = 64;
        int32_t yy[3][2][kC + 2], uu[3][2][kC + 2], vv[3][2][kC + 2];
        for (int64_t i0 = 0; i0 < w + 2; i0 += kC) {
            const int64_t N = std::min<int64_t>(kC, w + 2 - i0);
            for (int k = 0; k < 3; ++k)
                for (int dir = 0; dir < 2; ++dir) {
                    const T* Rp = colour(dir, 0, r - 1 + k) + i0 + 1;
                    const T* Gp = green(dir, r - 1 + k) + i0 + 1;
                    const T* Bp = colour(dir, 1, r - 1 + k) + i0 + 1;
                    for (int64_t b = 0; b < N + 2; ++b) {
                        const int32_t r = Rp[b], g = Gp[b], bl = Bp[b];
                        yy[k][dir][b] = (66 * r + 129 * g + 25 * bl + 128) >> 8;
                        uu[k][dir][b] = (112 * bl - 38 * r - 74 * g + 128) >> 8;
                        vv[k][dir][b] = (112 * r - 94 * g - 18 * bl + 128) >> 8;
                    }
                }
            T* out = mp + i0;
            for (int64_t b = 0; b < N; ++b) {
                uint32_t dl[2][4], dc[2][4];
                for (int dir = 0; dir < 2; ++dir) {
                    const int32_t py = yy[1][dir][b + 1], pu = uu[1][dir][b + 1], pv = vv[1][dir][b + 1];
                    const int32_t ny[4] = {yy[1][dir][b], yy[1][dir][b + 2], yy[0][dir][b + 1], yy[2][dir][b + 1]};
                    const int32_t nu[4] = {uu[1][dir][b], uu[1][dir][b + 2], uu[0][dir][b + 1], uu[2][dir][b + 1]};
                    const int32_t nv[4] = {vv[1][dir][b], vv[1][dir][b + 2], vv[0][dir][b + 1], vv[2][dir][b + 1]};
                    for (int q = 0; q < 4; ++q) {
                        const int32_t d = py - ny[q];
                        dl[dir][q] = uint32_t(d < 0 ? -d : d);
                        const uint32_t du = uint32_t(pu - nu[q]), dv = uint32_t(pv - nv[q]);
                        dc[dir][q] = du * du + dv * dv;
                    }
                }
                const uint32_t epsL = std::min(std::max(dl[0][0], dl[0][1]), std::max(dl[1][2], dl[1][3]));
                const uint32_t epsC = std::min(std::max(dc[0][0], dc[0][1]), std::max(dc[1][2], dc[1][3]));
                int32_t hom[2] = {0, 0};
                for (int dir = 0; dir < 2; ++dir)
                    for (int q = 0; q < 4; ++q)
                        hom[dir] += int32_t(dl[dir][q] <= epsL) & int32_t(dc[dir][q] <= epsC);
                out[b] = T(SignedMap(hom[0] - hom[1]));
            }
        }
    }

    // Output row r: per pixel the map summed over its 3 x 3 neighbourhood,
    // the sign choosing the direction and a zero keeping the last one; the
    // direction starts horizontal at the first pixel of the region, of the
    // inner rectangle and of the stripe to its right, and is carried in
    // from the tile to the left.
    void outputRow(int64_t r) const
    {
        const T* m0 = map(r - 1);
        const T* m1 = map(r);
        const T* m2 = map(r + 1);
        const T* RR[2] = {colour(0, 0, r), colour(1, 0, r)};
        const T* GG[2] = {green(0, r), green(1, r)};
        const T* BB[2] = {colour(0, 1, r), colour(1, 1, r)};
        const int64_t band = r < cutY0 ? regionY : r < cutY1 ? cutY0 : cutY1;
        unsigned char* d = dst + (band - regionY) * bandStep + (r - band) * dstStep + 3 * (x - regionX) * int64_t(sizeof(T));
        auto col = [&](int64_t k) { return int32_t(SignedMap(m0[k])) + int32_t(SignedMap(m1[k])) + int32_t(SignedMap(m2[k])); };
        // Pixels i .. end - 1, the direction carried in and out.
        auto segment = [&](int64_t i, int64_t end, bool& vertical) {
#if defined(__AVX2__)
            if constexpr (sizeof(T) == 1)
                i = outputBlocks8(m0, m1, m2, RR, GG, BB, d, i, end, vertical);
            else
                i = outputBlocks16(m0, m1, m2, RR, GG, BB, d, i, end, vertical);
#endif
            // A span at a time: the sums in a loop the compiler vectorises,
            // then the choice from left to right.
            constexpr int kC = 64;
            int32_t cs[kC + 2], ts[kC];
            while (i < end) {
                const int64_t n = std::min<int64_t>(kC, end - i);
                for (int64_t k = 0; k < n + 2; ++k)
                    cs[k] = col(i + k);
                for (int64_t k = 0; k < n; ++k)
                    ts[k] = cs[k] + cs[k + 1] + cs[k + 2];
                for (int64_t k = 0; k < n; ++k, ++i) {
                    if (ts[k] != 0)
                        vertical = ts[k] < 0;
                    const int dir = vertical ? 1 : 0;
                    const int64_t j = i + 3;
                    const T out[3] = {RR[dir][j], GG[dir][j], BB[dir][j]};
                    std::memcpy(d + 3 * i * int64_t(sizeof(T)), out, sizeof out);
                }
            }
        };
        // The columns of this tile where the direction restarts: the
        // region's first, and in the inner rectangle's rows its two sides.
        const bool cut = r >= cutY0 && r < cutY1;
        int64_t restart[3];
        int nr = 0;
        for (int64_t c : {regionX, cut ? cutX0 : regionX, cut ? cutX1 : regionX})
            if (c >= x && c < x + w && (nr == 0 || c - x > restart[nr - 1]))
                restart[nr++] = c - x;
        bool vertical = carry[r - y] != 0;
        int64_t i = 0;
        for (int k = 0; k < nr; ++k) {
            segment(i, restart[k], vertical);
            i = restart[k];
            vertical = false;
        }
        segment(i, w, vertical);
        carry[r - y] = vertical ? 1 : 0;
    }

#if defined(__AVX2__)
    static __m256i widen(const void* p) { return _mm256_cvtepu8_epi16(_mm_loadu_si128(static_cast<const __m128i*>(p))); }
    // Blocks of 256 bits of entries split by column parity, one site class
    // each: every other sample of a 256-bit load, zero-extended in lanes of
    // twice its width (16-bit lanes for bytes, 32-bit ones for 16-bit
    // samples), so the parity with nothing to compute keeps its samples and
    // the other gets its results back into the odd or even ones.
    static constexpr int64_t kBlock = 32 / int64_t(sizeof(T));
    static __m256i add(__m256i a, __m256i b) { return sizeof(T) == 1 ? _mm256_add_epi16(a, b) : _mm256_add_epi32(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return sizeof(T) == 1 ? _mm256_sub_epi16(a, b) : _mm256_sub_epi32(a, b); }
    static __m256i min(__m256i a, __m256i b) { return sizeof(T) == 1 ? _mm256_min_epi16(a, b) : _mm256_min_epi32(a, b); }
    static __m256i max(__m256i a, __m256i b) { return sizeof(T) == 1 ? _mm256_max_epi16(a, b) : _mm256_max_epi32(a, b); }
    template <int k>
    static __m256i sra(__m256i v)
    {
        return sizeof(T) == 1 ? _mm256_srai_epi16(v, k) : _mm256_srai_epi32(v, k);
    }
    // Lanes with all ones in the samples of parity o (0 even, 1 odd).
    static __m256i parityMask(int o)
    {
        if constexpr (sizeof(T) == 1)
            return _mm256_set1_epi16(o ? int16_t(0xFF00) : int16_t(0x00FF));
        else
            return _mm256_set1_epi32(o ? int32_t(0xFFFF0000u) : 0x0000FFFF);
    }
    // The even samples of the block starting k entries from p.
    static __m256i even(const void* p, int64_t k)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(static_cast<const unsigned char*>(p) + k * int64_t(sizeof(T))));
        return _mm256_and_si256(v, parityMask(0));
    }
    static __m256i raw(const void* p, int64_t k)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(static_cast<const unsigned char*>(p) + k * int64_t(sizeof(T))));
    }
    // Lanes of 0..kMax into the samples of parity o.
    static __m256i atParity(__m256i v, int o)
    {
        if (!o)
            return v;
        return sizeof(T) == 1 ? _mm256_slli_epi16(v, 8) : _mm256_slli_epi32(v, 16);
    }
    static __m256i clip(__m256i v)
    {
        return max(min(v, sizeof(T) == 1 ? _mm256_set1_epi16(int16_t(kMax)) : _mm256_set1_epi32(kMax)), _mm256_setzero_si256());
    }

    // Blocks of kBlock entries from j while a block's reach (kBlock entries
    // and what its loads need beyond them) stays below hi; then one block
    // more, overlapping the last, ending as near hi as the parity allows (it
    // writes the same values again). Returns the first entry not done.
    template <class Block>
    static int64_t ownBlocks(int64_t j, int64_t hi, int64_t reach, Block&& block)
    {
        const int64_t first = j;
        for (; j + reach <= hi; j += kBlock)
            block(j);
        if (j > first && j < hi) {
            const int64_t last = (hi - reach) - ((hi - reach - first) & 1);
            block(last);
            j = last + kBlock;
        }
        return j;
    }

    int64_t greenBlocks(const unsigned char* const* s, T* gh, T* gv, int64_t j, int64_t hi, int g0) const
    {
        auto est = [](__m256i p, __m256i a, __m256i b, __m256i pa, __m256i pb) {
            const __m256i t = add(sra<1>(add(a, b)), sra<2>(sub(sub(add(p, p), pa), pb)));
            return min(max(t, min(a, b)), max(a, b));
        };
        const int64_t c0 = x - 3;
        // Entries j + o, j + o + 2, .. are the red or blue sites.
        const int o = ((g0 ^ j) & 1) ? 1 : 0;
        const __m256i keep = parityMask(1 - o);
        auto block = [&](int64_t j) {
            const int64_t k = c0 + j + o;
            const __m256i p = even(s[2], k);
            const __m256i eh = est(p, even(s[2], k - 1), even(s[2], k + 1), even(s[2], k - 2), even(s[2], k + 2));
            const __m256i ev = est(p, even(s[1], k), even(s[3], k), even(s[0], k), even(s[4], k));
            const __m256i kept = _mm256_and_si256(raw(s[2], c0 + j), keep);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(gh + j), _mm256_or_si256(kept, atParity(eh, o)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(gv + j), _mm256_or_si256(kept, atParity(ev, o)));
        };
        return ownBlocks(j, hi, kBlock + 2, block);
    }

    int64_t colourBlocks(const unsigned char* const* q, const T* const* ga, const T* const* gc, const T* const* gb, T* const* own,
                         T* const* oth, int64_t j, int64_t hi, int g0) const
    {
        const int64_t c0 = x - 3;
        const int o = ((g0 ^ j) & 1) ? 1 : 0; // parity of the red or blue sites
        const int e = 1 - o;                  // and of the green sites
        const __m256i keep = parityMask(o);
        auto block = [&](int64_t j) {
            const unsigned char* u = q[0];
            const unsigned char* m = q[1];
            const unsigned char* b = q[2];
            const int64_t ko = c0 + j + o, ke = c0 + j + e;
            const __m256i diag = add(add(even(u, ko - 1), even(u, ko + 1)), add(even(b, ko - 1), even(b, ko + 1)));
            const __m256i sg = even(m, ke), sl = even(m, ke - 1), sr = even(m, ke + 1), su = even(u, ke), sd = even(b, ke);
            const __m256i kept = _mm256_and_si256(raw(m, c0 + j), keep);
            for (int dir = 0; dir < 2; ++dir) {
                const T* A = ga[dir] + j;
                const T* C = gc[dir] + j;
                const T* Bl = gb[dir] + j;
                const __m256i gd = add(add(even(A, o - 1), even(A, o + 1)), add(even(Bl, o - 1), even(Bl, o + 1)));
                const __m256i othS = clip(add(even(C, o), sra<2>(sub(diag, gd))));
                const __m256i ownG = clip(add(sg, sra<1>(add(sub(sl, even(C, e - 1)), sub(sr, even(C, e + 1))))));
                const __m256i othG = clip(add(sg, sra<1>(add(sub(su, even(A, e)), sub(sd, even(Bl, e))))));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(own[dir] + j), _mm256_or_si256(kept, atParity(ownG, e)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(oth[dir] + j), _mm256_or_si256(atParity(othS, o), atParity(othG, e)));
            }
        };
        return ownBlocks(j, hi, kBlock + 1, block);
    }

    // Luma and chroma in 16-bit lanes. Red and blue share a lane as two
    // bytes, green and the constant 2 another, so each chroma is two byte
    // pair products (no sum of a pair leaves the signed 16-bit range) and
    // the luma one such product and a product by 129; the luma sum is
    // below 2^16 and the chroma sums within the signed range, so the
    // wrapping sums are exact.
    struct Yuv16 {
        __m256i y, u, v;
    };
    static Yuv16 yuv16(const T* R, const T* G, const T* B, int64_t j)
    {
        const __m256i g = widen(G + j);
        return yuvLanes(_mm256_or_si256(widen(R + j), _mm256_slli_epi16(widen(B + j), 8)), g, _mm256_or_si256(g, _mm256_set1_epi16(0x0200)));
    }
    // The same from the lanes: red and blue, green, green and 2.
    static Yuv16 yuvLanes(__m256i rb, __m256i g, __m256i g2)
    {
        auto k = [](int lo, int hi) { return _mm256_set1_epi16(int16_t(uint16_t(uint8_t(lo)) | uint16_t(uint8_t(hi) << 8))); };
        Yuv16 o;
        o.y = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(rb, k(66, 25)), _mm256_mullo_epi16(g, _mm256_set1_epi16(129))),
                                                 _mm256_set1_epi16(128)),
                                8);
        o.u = _mm256_srai_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(rb, k(-38, 112)), _mm256_maddubs_epi16(g2, k(-74, 64))), 8);
        o.v = _mm256_srai_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(rb, k(112, -18)), _mm256_maddubs_epi16(g2, k(-94, 64))), 8);
        return o;
    }
    // For 16-bit samples, each less 32768 in a signed 16-bit lane, red with
    // green and blue with the constant 1 in pairs, so luma and chroma are
    // two pair products each in 32 bits (the coefficients of the chroma sum
    // to 0, their rounding constant rides on the 1), shifted, and packed
    // back in order: the luma, below 2^16, unsigned; the chroma, within
    // +-2^15, signed.
    static Yuv16 yuv16w(const T* R, const T* G, const T* B, int64_t j)
    {
        const __m256i flip = _mm256_set1_epi16(int16_t(0x8000));
        auto ld = [&](const T* p) { return _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + j)), flip); };
        const __m256i r = ld(R), g = ld(G), b = ld(B), one = _mm256_set1_epi16(1);
        const __m256i rg[2] = {_mm256_unpacklo_epi16(r, g), _mm256_unpackhi_epi16(r, g)};
        const __m256i b1[2] = {_mm256_unpacklo_epi16(b, one), _mm256_unpackhi_epi16(b, one)};
        auto k = [](int lo, int hi) { return _mm256_set1_epi32(int32_t(uint32_t(uint16_t(int16_t(lo))) | (uint32_t(uint16_t(int16_t(hi))) << 16))); };
        auto dot = [&](int h, int cr, int cg, int cb, int c1, int32_t add) {
            return _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(rg[h], k(cr, cg)), _mm256_madd_epi16(b1[h], k(cb, c1))),
                                                      _mm256_set1_epi32(add)),
                                     8);
        };
        constexpr int32_t kY = 220 * 32768 + 128; // the luma's offsets and rounding
        Yuv16 o;
        o.y = _mm256_packus_epi32(dot(0, 66, 129, 25, 0, kY), dot(1, 66, 129, 25, 0, kY));
        o.u = _mm256_packs_epi32(dot(0, -38, -74, 112, 128, 0), dot(1, -38, -74, 112, 128, 0));
        o.v = _mm256_packs_epi32(dot(0, 112, -94, -18, 128, 0), dot(1, 112, -94, -18, 128, 0));
        return o;
    }
    static Yuv16 yuvOf(const T* R, const T* G, const T* B, int64_t j)
    {
        if constexpr (sizeof(T) == 1)
            return yuv16(R, G, B, j);
        else
            return yuv16w(R, G, B, j);
    }
    // 16 entries in 16-bit lanes: bytes widened, the luma without sign.
    template <class E>
    static __m256i ld16(const E* p)
    {
        if constexpr (sizeof(E) == 1) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            return std::is_signed_v<E> ? _mm256_cvtepi8_epi16(v) : _mm256_cvtepu8_epi16(v);
        } else {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        }
    }
    // The distances of 16 entries to a neighbour: luma in 16-bit lanes;
    // chroma in 16-bit lanes for bytes (every distance fits, unsigned), for
    // 16-bit samples the luma ones unsigned, each the larger value less the
    // smaller, and the chroma ones the same (below 2^16) squared into 32
    // bits as low and high halves and summed there (below 2^32: the chroma
    // of two colours differs by less than 2^16 sqrt(0.88)), in the halves'
    // lane order (entries 0-3 and 8-11 in c0, 4-7 and 12-15 in c1) that a
    // signed pack undoes.
    struct Dist {
        __m256i l, c0, c1;
    };
    static Dist distance(const __m256i (&p)[3], __m256i qy, __m256i qu, __m256i qv)
    {
        if constexpr (sizeof(T) == 1) {
            const __m256i du = _mm256_sub_epi16(p[1], qu), dv = _mm256_sub_epi16(p[2], qv);
            return Dist{_mm256_abs_epi16(_mm256_sub_epi16(p[0], qy)), _mm256_add_epi16(_mm256_mullo_epi16(du, du), _mm256_mullo_epi16(dv, dv)),
                        _mm256_setzero_si256()};
        } else {
            auto absd = [](__m256i a, __m256i b, bool luma) {
                return luma ? _mm256_sub_epi16(_mm256_max_epu16(a, b), _mm256_min_epu16(a, b)) : _mm256_sub_epi16(_mm256_max_epi16(a, b), _mm256_min_epi16(a, b));
            };
            const __m256i du = absd(p[1], qu, false), dv = absd(p[2], qv, false);
            const __m256i ul = _mm256_mullo_epi16(du, du), uh = _mm256_mulhi_epu16(du, du);
            const __m256i vl = _mm256_mullo_epi16(dv, dv), vh = _mm256_mulhi_epu16(dv, dv);
            return Dist{absd(p[0], qy, true), _mm256_add_epi32(_mm256_unpacklo_epi16(ul, uh), _mm256_unpacklo_epi16(vl, vh)),
                        _mm256_add_epi32(_mm256_unpackhi_epi16(ul, uh), _mm256_unpackhi_epi16(vl, vh))};
        }
    }
    // Distances kept between map rows, in entry order.
    static void putDist(int16_t* l, DistE* c, const Dist& d)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(l), d.l);
        if constexpr (sizeof(T) == 1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(c), d.c0);
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(c), _mm256_permute2x128_si256(d.c0, d.c1, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(c + 8), _mm256_permute2x128_si256(d.c0, d.c1, 0x31));
        }
    }
    static Dist getDist(const int16_t* l, const DistE* c)
    {
        auto ld = [](const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); };
        if constexpr (sizeof(T) == 1) {
            return Dist{ld(l), ld(c), _mm256_setzero_si256()};
        } else {
            const __m256i n0 = ld(c), n1 = ld(c + 8);
            return Dist{ld(l), _mm256_permute2x128_si256(n0, n1, 0x20), _mm256_permute2x128_si256(n0, n1, 0x31)};
        }
    }
    // Luma and chroma of the 16 entries of direction dir from entry b:
    // Y the luma rows of the directions, C the chroma row.
    static void yuvAt(__m256i (&o)[3], const T* const (&Y)[2], const ChromaE* C, int dir, int64_t b)
    {
        o[0] = ld16(Y[dir] + b);
        o[1] = ld16(C + b + kYuv * (2 * dir));
        o[2] = ld16(C + b + kYuv * (2 * dir + 1));
    }
    // The map of 16 entries: Y[0] and C the luma and chroma of their own row
    // (entry b at [b + 1], its left and right neighbours beside it), Y[1] and
    // D those of the row below at [b + 1], and the distances to the row above
    // kept from the map row before; in 16-bit lanes the number of homogeneous
    // neighbours horizontally less that vertically, and in down the
    // distances to the row below. The four distances that set the bounds
    // first, then the other four, each tested as it is formed.
    [[gnu::always_inline]] static __m256i homBlock(const T* const (&Y)[2][2], const ChromaE* C, const ChromaE* D, const int16_t* upL,
                                                   const DistE* upC, Dist (&down)[2], int64_t b)
    {
        __m256i p[2][3], q[3];
        for (int dir = 0; dir < 2; ++dir)
            yuvAt(p[dir], Y[0], C, dir, b + 1);
        auto to = [&](int dir, const T* const (&y)[2], const ChromaE* c, int64_t at) {
            yuvAt(q, y, c, dir, at);
            return distance(p[dir], q[0], q[1], q[2]);
        };
        const Dist h0 = to(0, Y[0], C, b), h1 = to(0, Y[0], C, b + 2), v2 = getDist(upL + kYuv + b, upC + kYuv + b);
        down[1] = to(1, Y[1], D, b + 1);
        const Dist& v3 = down[1];
        if constexpr (sizeof(T) == 1) {
            const __m256i epsL = _mm256_min_epi16(_mm256_max_epi16(h0.l, h1.l), _mm256_max_epi16(v2.l, v3.l));
            const __m256i epsC = _mm256_min_epu16(_mm256_max_epu16(h0.c0, h1.c0), _mm256_max_epu16(v2.c0, v3.c0));
            auto ok = [&](const Dist& d) { return _mm256_andnot_si256(_mm256_cmpgt_epi16(d.l, epsL), _mm256_cmpeq_epi16(_mm256_min_epu16(d.c0, epsC), d.c0)); };
            // Minus the counts.
            __m256i neg0 = _mm256_add_epi16(ok(h0), ok(h1)), neg1 = _mm256_add_epi16(ok(v2), ok(v3));
            down[0] = to(0, Y[1], D, b + 1);
            neg0 = _mm256_add_epi16(neg0, _mm256_add_epi16(ok(getDist(upL + b, upC + b)), ok(down[0])));
            neg1 = _mm256_add_epi16(neg1, _mm256_add_epi16(ok(to(1, Y[0], C, b)), ok(to(1, Y[0], C, b + 2))));
            return _mm256_sub_epi16(neg1, neg0);
        } else {
            const __m256i epsL = _mm256_min_epu16(_mm256_max_epu16(h0.l, h1.l), _mm256_max_epu16(v2.l, v3.l));
            const __m256i epsC0 = _mm256_min_epu32(_mm256_max_epu32(h0.c0, h1.c0), _mm256_max_epu32(v2.c0, v3.c0));
            const __m256i epsC1 = _mm256_min_epu32(_mm256_max_epu32(h0.c1, h1.c1), _mm256_max_epu32(v2.c1, v3.c1));
            auto ok = [&](const Dist& d) {
                auto le = [](__m256i v, __m256i e) { return _mm256_cmpeq_epi32(_mm256_min_epu32(v, e), v); };
                const __m256i okC = _mm256_packs_epi32(le(d.c0, epsC0), le(d.c1, epsC1));
                const __m256i okL = _mm256_cmpeq_epi16(_mm256_min_epu16(d.l, epsL), d.l);
                return _mm256_and_si256(okL, okC);
            };
            __m256i neg0 = _mm256_add_epi16(ok(h0), ok(h1)), neg1 = _mm256_add_epi16(ok(v2), ok(v3));
            down[0] = to(0, Y[1], D, b + 1);
            neg0 = _mm256_add_epi16(neg0, _mm256_add_epi16(ok(getDist(upL + b, upC + b)), ok(down[0])));
            neg1 = _mm256_add_epi16(neg1, _mm256_add_epi16(ok(to(1, Y[0], C, b)), ok(to(1, Y[0], C, b + 2))));
            return _mm256_sub_epi16(neg1, neg0);
        }
    }

    // Luma and chroma of row r, both directions, plane entries 1 .. w + 4
    // (w + 4 at least 16), into their rings: each row's once, for the two
    // map rows that take it.
    void yuvFill(int64_t r) const
    {
        const int64_t n = w + 4;
        ChromaE* ch = chromaRow(r);
        for (int dir = 0; dir < 2; ++dir) {
            const T* R = colour(dir, 0, r);
            const T* G = green(dir, r);
            const T* B = colour(dir, 1, r);
            T* ly = luma(dir, r);
            ChromaE* cu = ch + 2 * dir * kYuv;
            ChromaE* cv = cu + kYuv;
            auto st = [](auto* p, __m256i v, bool luma) {
                if constexpr (sizeof(T) == 1) {
                    const __m256i k = luma ? _mm256_packus_epi16(v, v) : _mm256_packs_epi16(v, v);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(_mm256_permute4x64_epi64(k, 0x08)));
                } else {
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
                }
            };
            auto put = [&](int64_t b) {
                const Yuv16 o = yuvOf(R, G, B, 1 + b);
                st(ly + b, o.y, true);
                st(cu + b, o.u, false);
                st(cv + b, o.v, false);
            };
            int64_t b = 0;
            if constexpr (sizeof(T) == 1) {
                // 32 entries a block: the lanes by interleaving the bytes
                // (entries 0-7 and 16-23 in the low unpacks, the rest in the
                // high ones), so the packs put them back in order.
                auto put32 = [&](int64_t b) {
                    auto ld = [&](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1 + b)); };
                    const __m256i r = ld(R), g = ld(G), bl = ld(B), z = _mm256_setzero_si256(), two = _mm256_set1_epi8(2);
                    const Yuv16 lo = yuvLanes(_mm256_unpacklo_epi8(r, bl), _mm256_unpacklo_epi8(g, z), _mm256_unpacklo_epi8(g, two));
                    const Yuv16 hi = yuvLanes(_mm256_unpackhi_epi8(r, bl), _mm256_unpackhi_epi8(g, z), _mm256_unpackhi_epi8(g, two));
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ly + b), _mm256_packus_epi16(lo.y, hi.y));
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cu + b), _mm256_packs_epi16(lo.u, hi.u));
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cv + b), _mm256_packs_epi16(lo.v, hi.v));
                };
                if (n >= 32) {
                    for (; b + 32 <= n; b += 32)
                        put32(b);
                    if (b < n)
                        put32(n - 32); // the last entries again with those before them
                    continue;
                }
            }
            for (; b + 16 <= n; b += 16)
                put(b);
            if (b < n)
                put(n - 16);
        }
    }
    // The distances of row r to row r + 1, both in the rings, for the first
    // map row of a tile.
    void primeDown(int64_t r) const
    {
        const int64_t n = w + 2;
        const T* Y[2][2] = {{luma(0, r), luma(1, r)}, {luma(0, r + 1), luma(1, r + 1)}};
        const ChromaE* C = chromaRow(r);
        const ChromaE* D = chromaRow(r + 1);
        auto block = [&](int64_t b) {
            for (int dir = 0; dir < 2; ++dir) {
                __m256i p[3], q[3];
                yuvAt(p, Y[0], C, dir, b + 1);
                yuvAt(q, Y[1], D, dir, b + 1);
                putDist(downL + dir * kYuv + b, downC + dir * kYuv + b, distance(p, q[0], q[1], q[2]));
            }
        };
        int64_t b = 0;
        for (; b + 16 <= n; b += 16)
            block(b);
        if (b < n)
            block(n - 16);
    }
    // Map row r, entries 0 .. w + 1 (w + 2 at least 16), from the luma and
    // chroma of rows r and r + 1 and the distances to row r - 1; those to
    // row r + 1 replace them. A last block that overlaps the one before it
    // is done first and stored last, so each block reads the distances the
    // map row before left.
    void mapBlocks(int64_t r) const
    {
        const int64_t n = w + 2;
        const T* Y[2][2] = {{luma(0, r), luma(1, r)}, {luma(0, r + 1), luma(1, r + 1)}};
        const ChromaE* C = chromaRow(r);
        const ChromaE* D = chromaRow(r + 1);
        T* mp = map(r);
        auto store = [&](int64_t b, __m256i diff, const Dist (&down)[2]) {
            for (int dir = 0; dir < 2; ++dir)
                putDist(downL + dir * kYuv + b, downC + dir * kYuv + b, down[dir]);
            if constexpr (sizeof(T) == 1)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(mp + b), _mm_packs_epi16(_mm256_castsi256_si128(diff), _mm256_extracti128_si256(diff, 1)));
            else
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(mp + b), diff);
        };
        Dist lastDown[2];
        const __m256i last = homBlock(Y, C, D, downL, downC, lastDown, n - 16);
        for (int64_t b = 0; b + 16 <= n; b += 16) {
            Dist down[2];
            const __m256i diff = homBlock(Y, C, D, downL, downC, down, b);
            store(b, diff, down);
        }
        store(n - 16, last, lastDown);
    }

    // Sixteen output pixels a block: the nine map bytes summed, the sign of
    // each sum as 1 (horizontal) or 2 (vertical) and 0 for a tie, ties
    // filled from the left in four doubling steps and from the block
    // before, then the chosen direction's bytes interleaved as R, G, B.
    static int64_t outputBlocks8(const T* m0, const T* m1, const T* m2, const T* const* RR, const T* const* GG, const T* const* BB,
                                 unsigned char* d, int64_t i, int64_t end, bool& vertical)
    {
        alignas(16) static constexpr int8_t kPick[3][3][16] = {
            {{0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1, 5},
             {-1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1},
             {-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1}},
            {{-1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10, -1},
             {5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10},
             {-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1}},
            {{-1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1, -1},
             {-1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1},
             {10, -1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15}},
        };
        // Output vector o of 32 bytes (pixels 32o/3 ..), channel c: in each
        // 128-bit half the index of the pixel within the channel half that
        // the vector's source holds there (the lower half twice, the halves
        // as they are, the upper half twice), or -1.
        alignas(32) static constexpr auto kPick32 = [] {
            std::array<std::array<std::array<int8_t, 32>, 3>, 3> t{};
            for (int o = 0; o < 3; ++o)
                for (int c = 0; c < 3; ++c)
                    for (int k = 0; k < 32; ++k) {
                        const int g = 32 * o + k, px = g / 3;
                        const int from = o == 0 ? 0 : o == 2 ? 16 : (k < 16 ? 0 : 16);
                        t[size_t(o)][size_t(c)][size_t(k)] = int8_t(g % 3 == c ? px - from : -1);
                    }
            return t;
        }();
        auto ld = [](const T* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const __m128i zero = _mm_setzero_si128();
        auto interleave = [&](const __m128i* ch, unsigned char* to) {
            for (int o = 0; o < 3; ++o) {
                const __m128i* pk = reinterpret_cast<const __m128i*>(kPick[o]);
                const __m128i out = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(ch[0], _mm_load_si128(pk)), _mm_shuffle_epi8(ch[1], _mm_load_si128(pk + 1))),
                                                 _mm_shuffle_epi8(ch[2], _mm_load_si128(pk + 2)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * o), out);
            }
        };
        // 32 pixels: the choice as bit masks. Adding a vertical pixel's bit
        // one place up to the mask of the tied pixels carries through the
        // ties after it and stops at the next decided pixel, so the flipped
        // tied bits are those that follow a vertical choice (the carry in
        // counts as one just before the block). The bits then become byte
        // masks, and each output vector takes its bytes by an in-lane shuffle
        // of one channel half repeated or as it stands.
        {
            auto ld32 = [](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
            const __m256i z = _mm256_setzero_si256();
            const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
            const __m256i bit = _mm256_set1_epi64x(int64_t(0x8040201008040201ull));
            uint64_t carry = vertical ? 1 : 0;
            for (; i + 32 <= end; i += 32) {
                __m256i t = z;
                for (int k = 0; k < 3; ++k)
                    t = _mm256_add_epi8(t, _mm256_add_epi8(_mm256_add_epi8(ld32(m0 + i + k), ld32(m1 + i + k)), ld32(m2 + i + k)));
                const uint64_t tied = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(t, z)));
                const uint64_t vert = uint32_t(_mm256_movemask_epi8(_mm256_cmpgt_epi8(z, t)));
                const uint64_t flip = (tied + (vert << 1) + carry) ^ tied;
                const uint32_t chosen = uint32_t((flip & tied) | vert);
                carry = chosen >> 31;
                const __m256i v = _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi32(int32_t(chosen)), spread), bit), bit);
                const int64_t j = i + 3;
                const __m256i ch[3] = {_mm256_blendv_epi8(ld32(RR[0] + j), ld32(RR[1] + j), v), _mm256_blendv_epi8(ld32(GG[0] + j), ld32(GG[1] + j), v),
                                       _mm256_blendv_epi8(ld32(BB[0] + j), ld32(BB[1] + j), v)};
                for (int o = 0; o < 3; ++o) {
                    __m256i out = z;
                    for (int c = 0; c < 3; ++c) {
                        const __m256i src = o == 0 ? _mm256_permute4x64_epi64(ch[c], 0x44) : o == 1 ? ch[c] : _mm256_permute4x64_epi64(ch[c], 0xEE);
                        out = _mm256_or_si256(out, _mm256_shuffle_epi8(src, _mm256_load_si256(reinterpret_cast<const __m256i*>(kPick32[size_t(o)][size_t(c)].data()))));
                    }
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 3 * i + 32 * o), out);
                }
            }
            vertical = carry != 0;
        }
        __m128i carry = _mm_set1_epi8(vertical ? 2 : 1);
        for (; i + 16 <= end; i += 16) {
            __m128i t = zero;
            for (int k = 0; k < 3; ++k)
                t = _mm_add_epi8(t, _mm_add_epi8(_mm_add_epi8(ld(m0 + i + k), ld(m1 + i + k)), ld(m2 + i + k)));
            __m128i e = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(t, zero), _mm_set1_epi8(1)), _mm_and_si128(_mm_cmpgt_epi8(zero, t), _mm_set1_epi8(2)));
            e = _mm_or_si128(e, _mm_and_si128(_mm_slli_si128(e, 1), _mm_cmpeq_epi8(e, zero)));
            e = _mm_or_si128(e, _mm_and_si128(_mm_slli_si128(e, 2), _mm_cmpeq_epi8(e, zero)));
            e = _mm_or_si128(e, _mm_and_si128(_mm_slli_si128(e, 4), _mm_cmpeq_epi8(e, zero)));
            e = _mm_or_si128(e, _mm_and_si128(_mm_slli_si128(e, 8), _mm_cmpeq_epi8(e, zero)));
            e = _mm_or_si128(e, _mm_and_si128(carry, _mm_cmpeq_epi8(e, zero)));
            carry = _mm_shuffle_epi8(e, _mm_set1_epi8(15));
            const __m128i v = _mm_cmpeq_epi8(e, _mm_set1_epi8(2));
            const int64_t j = i + 3;
            const __m128i ch[3] = {_mm_blendv_epi8(ld(RR[0] + j), ld(RR[1] + j), v), _mm_blendv_epi8(ld(GG[0] + j), ld(GG[1] + j), v),
                                   _mm_blendv_epi8(ld(BB[0] + j), ld(BB[1] + j), v)};
            interleave(ch, d + 3 * i);
        }
        vertical = _mm_extract_epi8(carry, 0) == 2;
        return i;
    }

    // The same for 16-bit samples, sixteen pixels a block: the sums in
    // 16-bit lanes, their signs as bit masks (one bit a pixel) with the ties
    // filled by the carry, then the chosen direction's samples interleaved
    // as R, G, B eight pixels (48 bytes) a 128-bit half.
    static int64_t outputBlocks16(const T* m0, const T* m1, const T* m2, const T* const* RR, const T* const* GG, const T* const* BB,
                                  unsigned char* d, int64_t i, int64_t end, bool& vertical)
    {
        // Output vector o of a half, channel c: byte k takes byte k & 1 of
        // the channel's pixel (8 o + k / 2) / 3 where that element is c.
        alignas(32) static constexpr auto kPick = [] {
            std::array<std::array<std::array<int8_t, 32>, 3>, 3> t{};
            for (int o = 0; o < 3; ++o)
                for (int c = 0; c < 3; ++c)
                    for (int k = 0; k < 32; ++k) {
                        const int e = 8 * o + (k % 16) / 2;
                        t[size_t(o)][size_t(c)][size_t(k)] = int8_t(e % 3 == c ? 2 * (e / 3) + (k & 1) : -1);
                    }
            return t;
        }();
        auto ld = [](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
        const __m256i z = _mm256_setzero_si256();
        const __m256i bit = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, int16_t(-32768));
        uint64_t carry = vertical ? 1 : 0;
        for (; i + 16 <= end; i += 16) {
            __m256i t = z;
            for (int k = 0; k < 3; ++k)
                t = _mm256_add_epi16(t, _mm256_add_epi16(_mm256_add_epi16(ld(m0 + i + k), ld(m1 + i + k)), ld(m2 + i + k)));
            const uint64_t tied = _pext_u32(uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi16(t, z))), 0x55555555u);
            const uint64_t vert = _pext_u32(uint32_t(_mm256_movemask_epi8(_mm256_cmpgt_epi16(z, t))), 0x55555555u);
            const uint64_t flip = (tied + (vert << 1) + carry) ^ tied;
            const uint32_t chosen = uint32_t((flip & tied) | vert);
            carry = (chosen >> 15) & 1;
            const __m256i v = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(int16_t(chosen)), bit), bit);
            const int64_t j = i + 3;
            const __m256i ch[3] = {_mm256_blendv_epi8(ld(RR[0] + j), ld(RR[1] + j), v), _mm256_blendv_epi8(ld(GG[0] + j), ld(GG[1] + j), v),
                                   _mm256_blendv_epi8(ld(BB[0] + j), ld(BB[1] + j), v)};
            __m256i out[3];
            for (int o = 0; o < 3; ++o) {
                out[o] = z;
                for (int c = 0; c < 3; ++c)
                    out[o] = _mm256_or_si256(out[o], _mm256_shuffle_epi8(ch[c], _mm256_load_si256(reinterpret_cast<const __m256i*>(kPick[size_t(o)][size_t(c)].data()))));
            }
            unsigned char* to = d + 6 * i;
            for (int o = 0; o < 3; ++o) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * o), _mm256_castsi256_si128(out[o]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 48 + 16 * o), _mm256_extracti128_si256(out[o], 1));
            }
        }
        vertical = carry != 0;
        return i;
    }
#endif

    // Each output row once the map rows about it are done, each map row
    // once the luma and chroma of its rows are, those of a row once its
    // colour row is, each colour row once its green rows are.
    void run() const
    {
#if defined(__AVX2__)
        const bool rings = w + 2 >= 16;
#else
        const bool rings = false;
#endif
        int64_t gN = y - 3, cN = y - 2, yN = y - 2, mN = y - 1;
        for (int64_t s = y; s < y + h; ++s) {
            for (; mN <= s + 1; ++mN) {
                while (cN <= mN + 1) {
                    while (gN <= cN + 1)
                        greenRow(gN++);
                    colourRow(cN++);
                }
#if defined(__AVX2__)
                if (rings) {
                    if (mN == y - 1) {
                        yuvFill(yN++);
                        yuvFill(yN++);
                        primeDown(y - 2);
                    }
                    while (yN <= mN + 1)
                        yuvFill(yN++);
                    mapBlocks(mN);
                    continue;
                }
#endif
                mapRow(mN);
            }
            outputRow(s);
        }
        (void)rings;
        (void)yN;
    }
};
// The region: clipped at the right and bottom, a negative origin raised to
// 0; an inner rectangle starting on a red site with an even size, at least
// five pixels inside the image, and the stripes around it, each starting
// its rows horizontal. The planes and the map do not depend on the
// rectangle that computes them, so one pass over the region serves the inner
// rectangle and every stripe, the direction restarting where each starts.
template <class T>
StatusCode ownccDemosaicAHD(const T* pSrc, RoiRect roi, RoiSize size, int32_t srcStep, T* pDst, int32_t dstStep, int32_t grid,
                            T* pWork, int32_t workStep)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (size.width < 5 || size.height < 5)
        return StatusBadSize;
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    const int64_t W = size.width, H = size.height;
    const int64_t x0 = std::max<int64_t>(roi.x, 0), y0 = std::max<int64_t>(roi.y, 0);
    const int64_t w = roi.width + std::min<int64_t>(0, W - (x0 + roi.width));
    const int64_t h = roi.height + std::min<int64_t>(0, H - (y0 + roi.height));
    if (w <= 0 || h <= 0)
        return StatusOk;
    const int base = kClassOfGrid[grid];
    // 16-bit work rows are counted in elements; band origins in whole
    // elements of the destination step.
    const int64_t wstep = sizeof(T) == 2 ? int64_t(workStep >> 1) : int64_t(workStep);
    const int64_t drow = sizeof(T) == 2 ? 2 * int64_t(dstStep / 2) : int64_t(dstStep);
    int64_t xi = std::max<int64_t>(roi.x, 5), yi = std::max<int64_t>(roi.y, 5);
    int64_t wi = std::max<int64_t>(0, std::min(W - 5, x0 + w) - xi);
    int64_t hi = std::max<int64_t>(0, std::min(H - 5, y0 + h) - yi);
    int p = ownSiteClass(base, xi, yi);
    if (p == 2 || p == 3) {
        ++xi;
        --wi;
        p = 3 - p;
    }
    if (p == 1) {
        ++yi;
        --hi;
    }
    if (wi < 2 || hi < 2) {
        yi = xi = y0 + h; // no inner rectangle: the region is one stripe
        wi = hi = 0;
    } else {
        wi &= ~int64_t(1);
        hi &= ~int64_t(1);
    }
    // Tiles of at most kTileW columns and kTileH rows, left to right along
    // a band of rows, then the next band: each tile's planes, map and luma
    // in the work rows (a tile's rows are no longer than the region's), its
    // ring of chroma and the kept distances on the stack (under 56 KiB),
    // and per row the direction carried from one tile to the next.
    constexpr int64_t kTileW = AhdKernel<T>::kTileW, kTileH = AhdKernel<T>::kTileH, kYuv = AhdKernel<T>::kYuv;
    alignas(32) typename AhdKernel<T>::ChromaE chroma[2 * 2 * 2 * kYuv];
    alignas(32) int16_t downL[2 * kYuv];
    alignas(32) typename AhdKernel<T>::DistE downC[2 * kYuv];
    unsigned char carry[kTileH];
    const int64_t tiles = (w + kTileW - 1) / kTileW;
    for (int64_t yb = y0; yb < y0 + h; yb += kTileH) {
        const int64_t hb = std::min(kTileH, y0 + h - yb);
        std::memset(carry, 0, size_t(hb));
        for (int64_t t = 0; t < tiles; ++t) {
            const int64_t xs = x0 + t * w / tiles, xe = x0 + (t + 1) * w / tiles;
            const AhdKernel<T> k{reinterpret_cast<const unsigned char*>(pSrc),
                                 srcStep,
                                 W - 1,
                                 H - 1,
                                 base,
                                 xs,
                                 yb,
                                 xe - xs,
                                 hb,
                                 pWork,
                                 wstep,
                                 reinterpret_cast<unsigned char*>(pDst),
                                 dstStep,
                                 x0,
                                 y0,
                                 yi,
                                 yi + hi,
                                 xi,
                                 xi + wi,
                                 drow,
                                 carry,
                                 chroma,
                                 downL,
                                 downC};
            k.run();
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, uint8_t* pTmp, int32_t tmpStep)
{
    return ownccDemosaicAHD(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pTmp, tmpStep);
}
ZYLCOLOR_API StatusCode zyliDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, uint16_t* pTmp, int32_t tmpStep)
{
    return ownccDemosaicAHD(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pTmp, tmpStep);
}

} // extern "C"
