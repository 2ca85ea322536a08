// Template matching through the 2-D real Fourier transform, tile by tile:
// the template's spectrum once, then for each tile the source staged in
// float, its window sums (running sums in double), the correlation with the
// template from the product with the conjugated template spectrum, and the
// combination into the normalised correlation or the squared distance.
#include "image/match/match.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kEps = 1.1920928955078125e-07f;  // 2^-23
constexpr float kEps2 = 1.4210854715202004e-14f; // 2^-46

// Float value of element i of a row of the given type.
inline float elem(const void* row, int32_t type, int64_t i)
{
    switch (type) {
    case DataType8u: return float(static_cast<const uint8_t*>(row)[i]);
    case DataType16u: return float(static_cast<const uint16_t*>(row)[i]);
    default: return static_cast<const float*>(row)[i];
    }
}

inline int64_t elemSize(int32_t type) { return type == DataType8u ? 1 : type == DataType16u ? 2 : 4; }

// A cols x rows block of the source (from its first pixel) placed at
// (offX, offY) of a zeroed tile, cut at the tile's edges.
void stage(const void* src, int32_t step, int32_t type, int64_t cols, int64_t rows, int64_t offX, int64_t offY,
           float* tile, int64_t tw, int64_t th)
{
    std::fill(tile, tile + tw * th, 0.0f);
    const int64_t nc = std::min(cols, tw - offX), nr = std::min(rows, th - offY);
    for (int64_t y = 0; y < nr; ++y) {
        const void* s = static_cast<const uint8_t*>(src) + y * step;
        float* t = tile + (y + offY) * tw + offX;
        if (type == DataType32f) {
            std::memcpy(t, s, size_t(nc) * 4);
        } else if (type == DataType8u) {
            const auto* b = static_cast<const uint8_t*>(s);
            for (int64_t x = 0; x < nc; ++x)
                t[x] = float(b[x]);
        } else {
            const auto* b = static_cast<const uint16_t*>(s);
            for (int64_t x = 0; x < nc; ++x)
                t[x] = float(b[x]);
        }
    }
}

// Sums (S1) and sums of squares (S2) of every tw x th window of a bw x bh
// block of a tile, by running differences in double: the first window
// directly, the first row slid right, later rows from the row above plus
// the difference of the entering and leaving rows. With clip, pixels at
// columns from bw on and rows from bh on count as 0 (the windows of a
// single-tile full result reach past the tile). emit(x, y, s1, s2) is called
// for every window. s1 and s2 hold bw doubles each (s1 may be null when
// only S2 is wanted).
template <class Emit>
void windowSums(const float* tile, int64_t stride, int64_t tw, int64_t th, int64_t bw, int64_t bh, bool clip,
                double* s1, double* s2, Emit emit)
{
    auto px = [&](int64_t i, int64_t j) -> double {
        if (clip && (i >= bw || j >= bh))
            return 0.0;
        return double(tile[j * stride + i]);
    };
    const bool want1 = s1 != nullptr;
    double a1 = 0, a2 = 0;
    for (int64_t j = 0; j < th; ++j)
        for (int64_t i = 0; i < tw; ++i) {
            const double p = px(i, j);
            a1 += p;
            a2 = std::fma(p, p, a2);
        }
    if (want1)
        s1[0] = a1;
    s2[0] = a2;
    emit(0, 0, a1, a2);
    for (int64_t x = 1; x < bw; ++x) {
        for (int64_t j = 0; j < th; ++j) {
            const double n = px(x + tw - 1, j), o = px(x - 1, j);
            a1 += n - o;
            a2 += std::fma(n, n, -(o * o));
        }
        if (want1)
            s1[x] = a1;
        s2[x] = a2;
        emit(x, 0, a1, a2);
    }
    for (int64_t y = 1; y < bh; ++y) {
        const int64_t bj = y + th - 1, sj = y - 1;
        double g1 = 0, g2 = 0;
        for (int64_t i = 0; i < tw; ++i) {
            const double b = px(i, bj), s = px(i, sj);
            g1 += b - s;
            g2 += std::fma(b, b, -(s * s));
        }
        for (int64_t x = 0; x < bw; ++x) {
            if (x > 0) {
                const double bR = px(x + tw - 1, bj), bL = px(x - 1, bj), sR = px(x + tw - 1, sj),
                             sL = px(x - 1, sj);
                g1 += ((bR - bL) - sR) + sL;
                g2 += std::fma(sL, sL, std::fma(-sR, sR, std::fma(bR, bR, -(bL * bL))));
            }
            double v1 = 0;
            if (want1)
                v1 = s1[x] += g1;
            const double v2 = s2[x] += g2;
            emit(x, y, v1, v2);
        }
    }
}

inline uint8_t toByte(float v)
{
    // NaN and negatives to 0, ties to even.
    if (!(v > 0.0f))
        return 0;
    return uint8_t(int32_t(__builtin_roundevenf(std::min(v, 255.0f))));
}

struct Common {
    int64_t ws, hs, wt, ht, wd, hd, tw, th, bwMax, bhMax;
    int64_t ax, ay;
    int32_t shape, norm;
    float k;
    bool clip;
    FFT2DSpec* spec;
    uint8_t* init;
    uint8_t* work;
    float* den;
    float* tplTile;
    float* srcTile;
};

StatusCode prepare(const MatchParams* p, int32_t scaleFactor, uint8_t* pBuffer, Common* c)
{
    if (p->srcType != DataType8u && p->srcType != DataType16u && p->srcType != DataType32f)
        return StatusBadDataType;
    if (p->dstType != DataType32f && p->dstType != DataType8u)
        return StatusBadDataType;
    c->ws = p->srcSize.width;
    c->hs = p->srcSize.height;
    c->wt = p->tplSize.width;
    c->ht = p->tplSize.height;
    c->wd = p->dstSize.width;
    c->hd = p->dstSize.height;
    c->tw = p->tileSize.width;
    c->th = p->tileSize.height;
    c->bwMax = p->tileOutSize.width;
    c->bhMax = p->tileOutSize.height;
    c->shape = matchShape(p->algType);
    c->norm = matchNorm(p->algType);
    c->ax = c->shape == kMatchShapeFull ? c->wt - 1 : c->shape == kMatchShapeSame ? c->wt / 2 : 0;
    c->ay = c->shape == kMatchShapeFull ? c->ht - 1 : c->shape == kMatchShapeSame ? c->ht / 2 : 0;
    // 2^scaleFactor; factors beyond the normal float exponents are held at
    // the nearest one.
    c->k = p->dstType == DataType32f ? 1.0f : std::ldexp(1.0f, std::clamp(scaleFactor, -126, 127));
    c->clip = c->shape == kMatchShapeFull && c->tw >= c->wd && c->th >= c->hd;
    // Floats and doubles are read from the buffer: cut it from its first
    // 64-byte boundary (the reported size holds those 64 bytes).
    uint8_t* b = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(pBuffer) + 63) & ~uintptr_t(63));
    c->spec = reinterpret_cast<FFT2DSpec*>(b);
    c->init = b + p->fftSpecSize;
    c->work = c->init + p->fftInitSize;
    c->den = reinterpret_cast<float*>(c->work + p->fftWorkSize);
    c->tplTile = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(c->den) + p->normBufSize);
    c->srcTile = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(c->tplTile) + p->tileBufSize / 2);
    return StatusOk;
}

// Template staged, its norm (and mean) in double.
void templateStats(const Common& c, double* nT, double* mean)
{
    double s = 0, q = 0;
    for (int64_t y = 0; y < c.ht; ++y)
        for (int64_t x = 0; x < c.wt; ++x) {
            const double v = c.tplTile[y * c.tw + x];
            s += v;
            q = std::fma(v, v, q);
        }
    *nT = std::sqrt(q);
    *mean = s / double(c.wt * c.ht);
}

void storeBlock(const float* blk, int64_t stride, int64_t bw, int64_t bh, void* pDst, int32_t dstStep, int64_t x0,
                int64_t y0, int32_t dstType, float scale)
{
    for (int64_t y = 0; y < bh; ++y) {
        const float* s = blk + y * stride;
        uint8_t* row = static_cast<uint8_t*>(pDst) + (y0 + y) * dstStep;
        if (dstType == DataType32f) {
            std::memcpy(reinterpret_cast<float*>(row) + x0, s, size_t(bw) * 4);
        } else {
            for (int64_t x = 0; x < bw; ++x)
                row[x0 + x] = toByte(s[x] * scale);
        }
    }
}

enum class Family { CrossCorr, SqrDistance };

template <Family F>
StatusCode run(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst, int32_t dstStep,
               int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer)
{
    Common c;
    StatusCode st = prepare(p, scaleFactor, pBuffer, &c);
    if (st != StatusOk)
        return st;
    const bool valid = c.shape == kMatchShapeValid;
    if (!valid && c.shape != kMatchShapeFull && c.shape != kMatchShapeSame)
        return StatusBadAlgType;
    st = zyliFFTInit_R_32f(p->orderX, p->orderY, 2, 0, c.spec, c.init);
    if (st != StatusOk)
        return st;
    const int32_t tstep = int32_t(c.tw * 4);
    const RoiSize tsize = p->tileSize;
    stage(pTpl, tplStep, p->srcType, c.wt, c.ht, 0, 0, c.tplTile, c.tw, c.th);
    double nT, mean;
    templateStats(c, &nT, &mean);
    const double N = double(c.wt * c.ht);

    // Per-family factors.
    float factor = 0, thr = 0, sT = 0;
    if constexpr (F == Family::CrossCorr) {
        if (c.norm == 2) {
            const float m = float(mean);
            for (int64_t y = 0; y < c.ht; ++y)
                for (int64_t x = 0; x < c.wt; ++x)
                    c.tplTile[y * c.tw + x] -= m;
            const float eT = float(std::fma(nT, nT, -(mean * mean * N)));
            factor = (c.k * c.k) * std::max(eT, kEps2);
            thr = valid ? kEps2 : float(N) * kEps2;
        } else if (c.norm == 1) {
            factor = float(std::max(nT, double(kEps))) * c.k;
            thr = kEps;
        }
    } else {
        sT = float(nT * nT);
        factor = c.k * float(std::max(nT, double(kEps)));
    }
    st = zyliFFTFwd_RToPack_32f_C1R(c.tplTile, tstep, c.tplTile, tstep, c.spec, c.work);
    if (st != StatusOk)
        return st;
    if (c.wd < 1 || c.hd < 1)
        return StatusOk;

    const float inv2sf = 1.0f / c.k;  // 8u, unnormalised: times 2^-scaleFactor
    auto* s1 = reinterpret_cast<double*>(c.work);
    double* s2 = s1 + c.bwMax;
    const int64_t es = elemSize(p->srcType);
    const double m = 1.0 / N;
    for (int64_t j = 0; j < c.hd; j += c.bhMax) {
        for (int64_t i = 0; i < c.wd; i += c.bwMax) {
            const int64_t bw = std::min(c.wd - i, c.bwMax), bh = std::min(c.hd - j, c.bhMax);
            if (valid) {
                const void* s = static_cast<const uint8_t*>(pSrc) + j * srcStep + i * es;
                stage(s, srcStep, p->srcType, std::min(c.ws - i, c.tw), std::min(c.hs - j, c.th), 0, 0, c.srcTile,
                      c.tw, c.th);
            } else {
                const int64_t sx = i == 0 ? 0 : i - c.ax, sy = j == 0 ? 0 : j - c.ay;
                const int64_t ox = i == 0 ? c.ax : 0, oy = j == 0 ? c.ay : 0;
                const int64_t cols = std::min({c.tw, c.ws + c.ax - i, c.ws});
                const int64_t rows = std::min({c.th, c.hs + c.ay - j, c.hs});
                const void* s = static_cast<const uint8_t*>(pSrc) + sy * srcStep + sx * es;
                stage(s, srcStep, p->srcType, cols, rows, ox, oy, c.srcTile, c.tw, c.th);
            }
            float* den = c.den;
            const int64_t ds = c.bwMax;
            const bool sums = F == Family::SqrDistance || c.norm != 0;
            if (sums) {
                const bool centred = F == Family::CrossCorr && c.norm == 2;
                windowSums(c.srcTile, c.tw, c.wt, c.ht, bw, bh, c.clip, centred ? s1 : nullptr, centred ? s2 : s1,
                           [&](int64_t x, int64_t y, double a1, double a2) {
                               den[y * ds + x] = centred ? float(std::fma(-m, a1 * a1, a2)) : float(a2);
                           });
            }
            st = zyliFFTFwd_RToPack_32f_C1R(c.srcTile, tstep, c.srcTile, tstep, c.spec, c.work);
            if (st != StatusOk)
                return st;
            zyliMulPackConj_32f_C1R(c.srcTile, tstep, c.tplTile, tstep, c.srcTile, tstep, tsize);
            st = zyliFFTInv_PackToR_32f_C1R(c.srcTile, tstep, c.srcTile, tstep, c.spec, c.work);
            if (st != StatusOk)
                return st;
            float scale = 1.0f;
            for (int64_t y = 0; y < bh; ++y) {
                float* v = c.srcTile + y * c.tw;
                float* e = den + y * ds;
                for (int64_t x = 0; x < bw; ++x) {
                    if constexpr (F == Family::CrossCorr) {
                        if (c.norm == 0)
                            continue;
                        float d;
                        if (c.norm == 1) {
                            const float q = e[x] < thr ? 0.0f : e[x];
                            d = std::sqrt(q) * factor;
                        } else {
                            const float q = e[x] < thr * factor ? 0.0f : e[x];
                            d = std::sqrt(q * factor);
                        }
                        v[x] = d == 0.0f ? 0.0f : v[x] / d;
                    } else {
                        const float dist = (e[x] + (-2.0f * v[x])) + sT;
                        if (c.norm == 1) {
                            const float q = e[x] < kEps ? 0.0f : e[x];
                            float d = std::sqrt(q) * factor;
                            if (!(d > kEps || d < -kEps))
                                d = kEps;
                            v[x] = dist / d;
                        } else {
                            v[x] = dist;
                        }
                    }
                }
            }
            if (c.norm == 0)
                scale = inv2sf;
            storeBlock(c.srcTile, c.tw, bw, bh, pDst, dstStep, i, j, p->dstType, scale);
        }
    }
    return StatusOk;
}

}  // namespace

StatusCode owniCrossCorrNormValid(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                  int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer)
{
    const int64_t wt = p->tplSize.width, ht = p->tplSize.height, wd = p->dstSize.width, ws = p->srcSize.width;
    const bool direct = matchNorm(p->algType) == 2 && matchAlg(p->algType) != 2 && wt * ht < 32512
        && (wd < 28 || (wd <= 64 && (wt < 11 || ws < 45)));
    if (direct && p->srcType != DataType16u) {
        if (p->srcType == DataType32f && p->dstType == DataType32f)
            return owniCrossCorrCoeffDirect_32f(static_cast<const float*>(pSrc), srcStep, p->srcSize,
                                                static_cast<const float*>(pTpl), tplStep, p->tplSize,
                                                static_cast<float*>(pDst), dstStep);
        if (p->srcType == DataType8u && p->dstType == DataType32f)
            return owniCrossCorrCoeffDirect_8u32f(static_cast<const uint8_t*>(pSrc), srcStep, p->srcSize,
                                                  static_cast<const uint8_t*>(pTpl), tplStep, p->tplSize,
                                                  static_cast<float*>(pDst), dstStep);
        if (p->srcType == DataType8u && p->dstType == DataType8u)
            return owniCrossCorrCoeffDirect_8u_Sfs(static_cast<const uint8_t*>(pSrc), srcStep, p->srcSize,
                                                   static_cast<const uint8_t*>(pTpl), tplStep, p->tplSize,
                                                   static_cast<uint8_t*>(pDst), dstStep,
                                                   std::ldexp(1.0f, std::clamp(scaleFactor, -126, 127)));
    }
    return run<Family::CrossCorr>(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, p, pBuffer);
}

StatusCode owniCrossCorrNormFullSame(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                     int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer)
{
    return run<Family::CrossCorr>(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, p, pBuffer);
}

StatusCode owniSqrDistanceNormValid(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                    int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer)
{
    return run<Family::SqrDistance>(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, p, pBuffer);
}

StatusCode owniSqrDistanceNormFullSame(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep,
                                       void* pDst, int32_t dstStep, int32_t scaleFactor, const MatchParams* p,
                                       uint8_t* pBuffer)
{
    return run<Family::SqrDistance>(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, p, pBuffer);
}
