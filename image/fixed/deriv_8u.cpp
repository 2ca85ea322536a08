// The derivative engine for 8u16s images.
//
// The 3x3 masks the filters use run in one pass per destination row: the
// three source rows widened to 16 bits, the row factor and the column factor
// in registers, no ring. Every Sobel, Prewitt and Scharr 3x3 sum of bytes
// fits in 16 bits, so the integer sums are exact in any order and equal the
// ring engine's. Other masks (5x5) take the ring engine.
#include "image/fixed/deriv_impl.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// The three source rows of one destination row: memory rows, or null for
// the constant row.
struct Rows3 {
    const uint8_t* p[3];
};

struct Edge3 {
    int kind;
    bool left, right;
    int64_t width;
    int value;
};

template <int H0, int H1, int H2, int V0, int V1, int V2>
struct Fused3 {
    static constexpr int kH[3] = {H0, H1, H2};
    static constexpr int kV[3] = {V0, V1, V2};
    static constexpr int kHSum = H0 + H1 + H2;

    // The row factor of row p at column x with every tap in memory.
    static int rowSum(const uint8_t* p, int64_t x)
    {
        int s = 0;
        for (int j = 0; j < 3; ++j)
            if (kH[j] != 0)
                s += kH[j] * int(p[x + j - 1]);
        return s;
    }

    // Column x through the border model.
    static int16_t edgePixel(const Rows3& r, const Edge3& e, int64_t x)
    {
        int s = 0;
        for (int i = 0; i < 3; ++i) {
            if (kV[i] == 0)
                continue;
            int rs = 0;
            if (!r.p[i]) {
                rs = kHSum * e.value;
            } else {
                for (int j = 0; j < 3; ++j) {
                    if (kH[j] == 0)
                        continue;
                    const int64_t col = ownDerivIndex(e.kind, e.left, e.right, x + j - 1, e.width);
                    rs += kH[j] * (col == kDerivConst ? e.value : int(r.p[i][col]));
                }
            }
            s += kV[i] * rs;
        }
        return int16_t(s);
    }

    // Columns x0 .. x1 - 1, every tap in memory.
    static void interior(const Rows3& r, const Edge3& e, int16_t* __restrict d, int64_t x0, int64_t x1)
    {
        for (int64_t x = x0; x < x1; ++x) {
            int s = 0;
            for (int i = 0; i < 3; ++i)
                if (kV[i] != 0)
                    s += kV[i] * (r.p[i] ? rowSum(r.p[i], x) : kHSum * e.value);
            d[x] = int16_t(s);
        }
    }

#if defined(__AVX2__)
    // 16 columns from x, widened to 16 bits, shifted by off.
    [[gnu::always_inline]] static __m256i load16(const uint8_t* p, int64_t x, int off)
    {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x + off)));
    }

    // a * W by shifts and adds (16-bit products wrap like the sums).
    template <int W>
    [[gnu::always_inline]] static __m256i mulc(__m256i a)
    {
        if constexpr (W == 1)
            return a;
        else if constexpr (W == -1)
            return _mm256_sub_epi16(_mm256_setzero_si256(), a);
        else if constexpr (W == 2)
            return _mm256_add_epi16(a, a);
        else if constexpr (W == -2)
            return _mm256_sub_epi16(_mm256_setzero_si256(), _mm256_add_epi16(a, a));
        else if constexpr (W == 3)
            return _mm256_add_epi16(_mm256_add_epi16(a, a), a);
        else if constexpr (W == 10)
            return _mm256_add_epi16(_mm256_slli_epi16(a, 3), _mm256_add_epi16(a, a));
        else
            return _mm256_mullo_epi16(a, _mm256_set1_epi16(int16_t(W)));
    }

    // W0 * a + W1 * b + W2 * c, the outer pair grouped where the weights
    // are equal or opposite (exact: integers).
    template <int W0, int W1, int W2>
    [[gnu::always_inline]] static __m256i combine(__m256i a, __m256i b, __m256i c)
    {
        __m256i s;
        if constexpr (W0 != 0 && W0 == W2)
            s = mulc<W0>(_mm256_add_epi16(a, c));
        else if constexpr (W0 != 0 && W0 == -W2)
            s = mulc<W0>(_mm256_sub_epi16(a, c));
        else if constexpr (W0 != 0 && W2 != 0)
            s = _mm256_add_epi16(mulc<W0>(a), mulc<W2>(c));
        else if constexpr (W0 != 0)
            s = mulc<W0>(a);
        else if constexpr (W2 != 0)
            s = mulc<W2>(c);
        else
            s = _mm256_setzero_si256();
        if constexpr (W1 != 0)
            s = _mm256_add_epi16(s, mulc<W1>(b));
        return s;
    }

    [[gnu::always_inline]] static __m256i rowSum16(const uint8_t* p, int64_t x)
    {
        const __m256i z = _mm256_setzero_si256();
        return combine<H0, H1, H2>(H0 ? load16(p, x, -1) : z, H1 ? load16(p, x, 0) : z, H2 ? load16(p, x, 1) : z);
    }

    // 16 columns from x, every tap in memory.
    [[gnu::always_inline]] static __m256i column16(const Rows3& r, const __m256i& cst, int64_t x)
    {
        const __m256i z = _mm256_setzero_si256();
        const auto rs = [&](int i) { return r.p[i] ? rowSum16(r.p[i], x) : cst; };
        return combine<V0, V1, V2>(V0 ? rs(0) : z, V1 ? rs(1) : z, V2 ? rs(2) : z);
    }
#endif

    static void row(const Rows3& r, const Edge3& e, int16_t* __restrict d)
    {
        const int64_t w = e.width;
        // Columns whose taps all lie in the region or in memory beside it.
        const int64_t a = e.left ? 0 : 1;
        const int64_t b = e.right ? w : w - 1;
        if (a >= b) {
            for (int64_t x = 0; x < w; ++x)
                d[x] = edgePixel(r, e, x);
            return;
        }
        for (int64_t x = 0; x < a; ++x)
            d[x] = edgePixel(r, e, x);
        int64_t x = a;
#if defined(__AVX2__)
        const __m256i cst = _mm256_set1_epi16(int16_t(kHSum * e.value));
        // A load at x + 1 reads up to column x + 16, which is below b or
        // in memory beside the region.
        for (; x + 32 <= b; x += 32) {
            const __m256i lo = column16(r, cst, x);
            const __m256i hi = column16(r, cst, x + 16);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), lo);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 16), hi);
        }
        for (; x + 16 <= b; x += 16)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), column16(r, cst, x));
#endif
        interior(r, e, d, x, b);
        for (int64_t xe = b; xe < w; ++xe)
            d[xe] = edgePixel(r, e, xe);
    }

    static void run(const DerivCall<uint8_t, int16_t>& c)
    {
        const unsigned f = unsigned(c.word) & 0xF0u;
        const int kind = c.word & 0xF;
        const bool top = f & 0x10u, bottom = f & 0x20u;
        const Edge3 e{kind, bool(f & 0x40u), bool(f & 0x80u), c.width, int(c.value)};
        for (int64_t y = 0; y < c.height; ++y) {
            Rows3 r;
            for (int i = 0; i < 3; ++i) {
                const int64_t m = ownDerivIndex(kind, top, bottom, y + i - 1, c.height);
                r.p[i] = m == kDerivConst ? nullptr : c.src + m * c.srcStep;
            }
            row(r, e, reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(c.dst) + y * c.dstStep));
        }
    }
};

struct Fused3Entry {
    int h[3], v[3];
    void (*run)(const DerivCall<uint8_t, int16_t>&);
};

template <int H0, int H1, int H2, int V0, int V1, int V2>
constexpr Fused3Entry ownFused3()
{
    return {{H0, H1, H2}, {V0, V1, V2}, &Fused3<H0, H1, H2, V0, V1, V2>::run};
}

// The Sobel, Prewitt and Scharr 3x3 masks.
constexpr Fused3Entry kFused3[] = {
    ownFused3<1, 2, 1, -1, 0, 1>(),  ownFused3<1, 2, 1, 1, -2, 1>(),  ownFused3<1, 0, -1, 1, 2, 1>(),
    ownFused3<-1, 0, 1, 1, 2, 1>(),  ownFused3<1, -2, 1, 1, 2, 1>(),  ownFused3<1, 1, 1, -1, 0, 1>(),
    ownFused3<1, 0, -1, 1, 1, 1>(),  ownFused3<3, 10, 3, -1, 0, 1>(), ownFused3<-1, 0, 1, 3, 10, 3>(),
};

} // namespace

void ownDerivFilter_8u16s(const DerivCall<uint8_t, int16_t>& c, const DerivMask& m)
{
    if (m.k == 3 && c.channels == 1)
        for (const Fused3Entry& f : kFused3)
            if (std::equal(f.h, f.h + 3, m.h) && std::equal(f.v, f.v + 3, m.v)) {
                f.run(c);
                return;
            }
    ownDerivStrips<uint8_t, int16_t, int16_t>(c, m);
}
