// IIR state sizes, Inits and delay-line accessors for the 26 kinds.
// GCC 12 turns the rounded products of a complex multiplication followed by
// its alternating subtraction and addition into one vfmaddsub even with
// contraction off; the complex arithmetic here must round every product, so
// the vectorizer stays out of this file (the hot kernels are intrinsics).
#pragma GCC optimize("no-tree-vectorize", "no-tree-slp-vectorize")

#include "signal/iir/iir_init_impl.h"

#include <cmath>

namespace zyl::iir {

namespace {

// Searched by kindOfTag, so a new kind has to be added here as well or its states resolve to the
// first entry. That entry, k10, doubles as the answer for a tag found nowhere in the list.
constexpr Kind kAll[] = {k10, k50, k20, k60, k92, k30, k70, k40, k80, k31, k71, k12, k52,
                         k41, k81, k22, k62, k03, k51, k91, k32, k72, k61, k02, k42, k82};

// Multiplies by a reciprocal computed once, which rounds twice and can differ in the last bit from
// dividing each tap. With a0 = 4 the caller passes 0.25, and a tap of 2 becomes 0.5.
template <class R>
void scaleReal(const R* in, int cnt, R inv, R* out)
{
    for (int i = 0; i < cnt; ++i)
        out[i] = in[i] * inv;
}

// Complex reciprocal and products in double, rounded once to the tap type.
template <class R>
Cx<double> recipWide(Cx<R> a0, bool fusedNorm)
{
    // 1/a0 is the conjugate over the squared magnitude: for a0 = 3 + 4i the squared magnitude is
    // 25 and the result 0.12 - 0.16i. a0 must not be zero; normalise tests that before calling.
    const double re = a0.re, im = a0.im;
    // The fused route saves one rounding in the squared magnitude and multiplies both parts by a
    // single reciprocal, while the other route divides each part. The results can differ in the
    // last bits, so swapping the routes can change the taps and with them the filter output.
    if (fusedNorm) {
        const double r = 1.0 / std::fma(re, re, im * im);
        return {re * r, -im * r};
    }
    const double m2 = re * re + im * im;
    return {re / m2, -im / m2};
}
template <class R>
Cx<R> mulWide(Cx<R> t, Cx<double> v)
{
    // Products and sums stay in double and the cast to R comes last. For R = double the cast
    // changes nothing.
    const double re = t.re, im = t.im;
    return {R(re * v.re - im * v.im), R(re * v.im + im * v.re)};
}

} // namespace

// Returns a reference into the static table, so it stays valid for the whole run. An unknown tag
// is not reported; the caller has to check it beforehand, as filterOne does before filterState
// looks up the kind.
const Kind& kindOfTag(int32_t tag)
{
    for (const Kind& k : kAll)
        if (k.tag == tag)
            return k;
    return kAll[0];
}

// Divides the taps by a0 and drops a0 from the layout. For the Arb form n is the order and 2n + 2
// taps become 2n + 1; otherwise n is the number of sections and 6 taps each become 5. With Arb, n
// = 1 and taps 2, 4, 2, 1, a0 is the third tap and out becomes 1, 2, 0.5. A false return means a
// zero a0 or a refused zero b0, and out is then left unwritten.
template <class T>
bool normalise(const Kind& k, const T* taps, int32_t n, T* out)
{
    if (k.form == Form::Arb) {
        const T a0 = taps[n + 1];
        if (isZero(a0))
            return false;
        if constexpr (IsCx<T>::value) {
            // Only the C32 precision takes the fused norm; other complex kinds of this form divide
            // by the plain one.
            const Cx<double> inv = recipWide(a0, k.prec == Prec::C32);
            for (int i = 0; i <= n; ++i)
                out[i] = mulWide(taps[i], inv);
            // a1 to an follow a0 in the input and move down by one place here, directly behind bn,
            // which is where stepDf2 looks for them.
            for (int i = 0; i < n; ++i)
                out[n + 1 + i] = mulWide(taps[n + 2 + i], inv);
        } else {
            const T inv = T(1) / a0;
            scaleReal(taps, n + 1, inv, out);
            scaleReal(taps + n + 2, n, inv, out + n + 1);
        }
        return true;
    }
    // Sections: check every divisor before writing anything.
    for (int32_t s = 0; s < n; ++s) {
        const T* t = taps + 6 * int64_t(s);
        if (isZero(t[3]))
            return false;
        // A zero b0 is refused too, except for kinds of form Df1 other than k03. Nothing below
        // divides by b0, so this is a condition on the input alone.
        if (k.form != Form::Df1 || k.tag == k03.tag)
            if (isZero(t[0]))
                return false;
    }
    for (int32_t s = 0; s < n; ++s) {
        const T* t = taps + 6 * int64_t(s);
        T* o = out + 5 * int64_t(s);
        // Picks b0, b1, b2, a1, a2 and leaves out a0 at index 3. This is the order in which the
        // section steps read their five taps.
        const T in[5] = {t[0], t[1], t[2], t[4], t[5]};
        if constexpr (IsCx<T>::value) {
            using R = typename RealOf<T>::type;
            if constexpr (std::is_same_v<R, float>) {
                // Only the squared magnitude is formed in double; it is cut to float, and the
                // reciprocal and the products then round in float. The Arb form stays in double
                // until the last cast, so using recipWide here could change the last bits of the
                // taps.
                const float m2 = float(double(t[3].re) * t[3].re + double(t[3].im) * t[3].im);
                const Cx<float> inv{t[3].re / m2, -t[3].im / m2};
                for (int i = 0; i < 5; ++i)
                    o[i] = mul(in[i], inv);
            } else {
                // The taps are already double, so the reciprocal and the products each round in
                // double, without the fused norm.
                const Cx<double> inv = recipWide(t[3], false);
                for (int i = 0; i < 5; ++i)
                    o[i] = mul(in[i], inv);
            }
        } else {
            // An a0 of exactly 1 needs no scaling, so a k92 section is copied as it stands. Other
            // real kinds take the reciprocal route even then, where multiplying by 1 leaves the
            // values as they are.
            if (k.tag == k92.tag && t[3] == T(1)) {
                for (int i = 0; i < 5; ++i)
                    o[i] = in[i];
            } else {
                const T inv = T(1) / t[3];
                scaleReal(in, 5, inv, o);
            }
        }
    }
    return true;
}

// The template body is in this source file and not in a header, so these four tap types are the
// ones other files can link to. A further tap type needs its own line here.
template bool normalise<float>(const Kind&, const float*, int32_t, float*);
template bool normalise<double>(const Kind&, const double*, int32_t, double*);
template bool normalise<Cx<float>>(const Kind&, const Cx<float>*, int32_t, Cx<float>*);
template bool normalise<Cx<double>>(const Kind&, const Cx<double>*, int32_t, Cx<double>*);

// The "03II" line is 4 int32 values a section outside and doubles inside;
// reading rounds to nearest even and saturates.
static int32_t rneSat(double v)
{
    // Both limits are tested before any conversion, because casting a double outside the range of
    // int32_t is undefined. Infinities end at the nearer limit as well.
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return int32_t(-2147483647 - 1);
    // A NaN fails both comparisons above and is the only value unequal to itself, so it is caught
    // here and becomes 0.
    if (v != v)
        return 0;
    double f = std::floor(v);
    const double d = v - f;
    // A fraction above one half goes up, and an exact half goes up only when the floor is odd,
    // which lands on the even neighbour. 2.5 has floor 2 and stays 2; 3.5 has floor 3 and becomes
    // 4; -2.5 has floor -3 and becomes -2.
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1.0;
    return int32_t(f);
}

} // namespace zyl::iir

using namespace zyl::iir;

extern "C" {

// The size queries only name their kind and leave the work to stateSize. A query and its Init must
// name the same constant, as this one and zylsIIRInit_32f do with k10, or the buffer would be
// measured for another kind.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_32f(int32_t order, int32_t* pSize)
{
    return stateSize(k10, order, pSize);
}

// k50 is separate from k10 although both have float taps: its states go to the 16-bit filter
// calls, and zylsIIR_32f refuses them.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32f_16s(int32_t order, int32_t* pSize)
{
    return stateSize(k50, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_32f(int32_t order, int32_t* pSize)
{
    return stateSize(k20, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32f_BiQuad_16s(int32_t order, int32_t* pSize)
{
    return stateSize(k60, order, pSize);
}

// States of k92 are run by df1Cascade32f, section by section over the whole vector, and not by the
// block engine.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_DF1_32f(int32_t order, int32_t* pSize)
{
    return stateSize(k92, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_32fc(int32_t order, int32_t* pSize)
{
    return stateSize(k30, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32fc_16sc(int32_t order, int32_t* pSize)
{
    return stateSize(k70, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_32fc(int32_t order, int32_t* pSize)
{
    return stateSize(k40, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32fc_BiQuad_16sc(int32_t order, int32_t* pSize)
{
    return stateSize(k80, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_64f(int32_t order, int32_t* pSize)
{
    return stateSize(k31, order, pSize);
}

// This kind and the other 64f ones that name a second data type filter in double and convert
// samples on the way in and out.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_32f(int32_t order, int32_t* pSize)
{
    return stateSize(k71, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_32s(int32_t order, int32_t* pSize)
{
    return stateSize(k12, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_16s(int32_t order, int32_t* pSize)
{
    return stateSize(k52, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_64f(int32_t order, int32_t* pSize)
{
    return stateSize(k41, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_32f(int32_t order, int32_t* pSize)
{
    return stateSize(k81, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_32s(int32_t order, int32_t* pSize)
{
    return stateSize(k22, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_16s(int32_t order, int32_t* pSize)
{
    return stateSize(k62, order, pSize);
}

// k03 keeps a direct-form-I line of doubles in its state, from which filterState rebuilds the
// transposed line at each call.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_DF1_32s(int32_t order, int32_t* pSize)
{
    return stateSize(k03, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_64fc(int32_t order, int32_t* pSize)
{
    return stateSize(k51, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_32fc(int32_t order, int32_t* pSize)
{
    return stateSize(k91, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_32sc(int32_t order, int32_t* pSize)
{
    return stateSize(k32, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_16sc(int32_t order, int32_t* pSize)
{
    return stateSize(k72, order, pSize);
}

// From here on the queries cover the complex double section kinds, which differ in sample type:
// Zyl64fc, Zyl32fc, Zyl32sc and Zyl16sc.
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_64fc(int32_t order, int32_t* pSize)
{
    return stateSize(k61, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_32fc(int32_t order, int32_t* pSize)
{
    return stateSize(k02, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_32sc(int32_t order, int32_t* pSize)
{
    return stateSize(k42, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_16sc(int32_t order, int32_t* pSize)
{
    return stateSize(k82, order, pSize);
}

// The kind named in an Init decides which filter and delay-line calls accept the state later,
// since those compare its tag with their own list. A k10 state works with zylsIIR_32f and
// zylsIIR_32f_I, while the multi-channel float calls refuse it.
ZYLSIGNAL_API StatusCode zylsIIRInit_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf)
{
    return initState(k10, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit32f_16s(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf)
{
    return initState(k50, ppState, pTaps, order, pDlyLine, pBuf);
}

// k20 is accepted by the single-channel and the multi-channel float calls, provided that all
// channels of one call share the kind.
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf)
{
    return initState(k20, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit32f_BiQuad_16s(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf)
{
    return initState(k60, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_DF1_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf)
{
    return initState(k92, ppState, pTaps, order, pDlyLine, pBuf);
}

// Taps and delay line are passed on in the public complex type, without the cx casts that the
// filter entry points use.
ZYLSIGNAL_API StatusCode zylsIIRInit_32fc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k30, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit32fc_16sc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k70, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_32fc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k40, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit32fc_BiQuad_16sc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k80, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_64f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k31, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_32f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k71, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_32s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k12, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_16s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k52, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_64f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k41, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_32f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k81, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_32s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k22, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_16s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf)
{
    return initState(k62, ppState, pTaps, order, pDlyLine, pBuf);
}

// The one Init whose delay line differs in type from its taps: the line comes in as int32 while
// the taps are double.
ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_DF1_32s(IIRState** ppState, const double* pTaps, int32_t order, const int32_t* pDlyLine, uint8_t* pBuf)
{
    return initState(k03, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_64fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k51, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_32fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k91, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_32sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k32, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_16sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k72, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_64fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k61, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_32fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k02, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_32sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k42, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_16sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf)
{
    return initState(k82, ppState, pTaps, order, pDlyLine, pBuf);
}

// Three kinds share this accessor because their taps and line are all float. The caller must know
// which one it holds, since k92 keeps four history values a section and the transposed sections
// keep two.
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_32f(const IIRState* pState, float* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k10.tag, k20.tag, k92.tag});
}

// The last argument is true in the four setters whose sample and tap types match, the ones that
// can take the grid scheme in filterState, and false in the setters of the mixed kinds.
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_32f(IIRState* pState, const float* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k10.tag, k20.tag, k92.tag}, true);
}

// The 0 fills the third slot of Accepts where a call takes only two kinds, much as tagC does in
// filterOne.
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_32fc(const IIRState* pState, Zyl32fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k30.tag, k40.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_32fc(IIRState* pState, const Zyl32fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k30.tag, k40.tag, 0}, true);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_64f(const IIRState* pState, double* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k31.tag, k41.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_64f(IIRState* pState, const double* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k31.tag, k41.tag, 0}, true);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_64fc(const IIRState* pState, Zyl64fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k51.tag, k61.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_64fc(IIRState* pState, const Zyl64fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k51.tag, k61.tag, 0}, true);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine32f_16s(const IIRState* pState, float* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k50.tag, k60.tag, 0});
}

// Mixed kind: the line is exchanged in the tap type, float, and not in the 16-bit type of the
// samples.
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine32f_16s(IIRState* pState, const float* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k50.tag, k60.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine32fc_16sc(const IIRState* pState, Zyl32fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k70.tag, k80.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine32fc_16sc(IIRState* pState, const Zyl32fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k70.tag, k80.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_16s(const IIRState* pState, double* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k52.tag, k62.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_16s(IIRState* pState, const double* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k52.tag, k62.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_32f(const IIRState* pState, double* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k71.tag, k81.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_32f(IIRState* pState, const double* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k71.tag, k81.tag, 0}, false);
}

// k03 is left out although the same filter calls accept it, because its line is exchanged as int32
// through the DF1 accessors at the end.
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_32s(const IIRState* pState, double* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k12.tag, k22.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_32s(IIRState* pState, const double* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k12.tag, k22.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_16sc(const IIRState* pState, Zyl64fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k72.tag, k82.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_16sc(IIRState* pState, const Zyl64fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k72.tag, k82.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_32fc(const IIRState* pState, Zyl64fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k91.tag, k02.tag, 0});
}

// Takes the line in double precision although the samples are single, so no precision is lost
// between calls when a line is carried over.
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_32fc(IIRState* pState, const Zyl64fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k91.tag, k02.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_32sc(const IIRState* pState, Zyl64fc* pDlyLine)
{
    return getLine(pState, pDlyLine, Accepts{k32.tag, k42.tag, 0});
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_32sc(IIRState* pState, const Zyl64fc* pDlyLine)
{
    return setLine(pState, pDlyLine, Accepts{k32.tag, k42.tag, 0}, false);
}

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_DF1_32s(const IIRState* pState, int32_t* pDlyLine)
{
    if (!pState || !pDlyLine)
        return StatusNullPointer;
    if (tagOfState(pState) != k03.tag)
        return StatusBadContext;
    // The line has four values a section, so this count fits a stored order of two a section:
    // order 4 gives 8 values, enough for two sections.
    const int64_t n = 2 * int64_t(field32(pState, kOffOrder));
    // Reads the direct-form-I line, which biquad keeps current, and not the transposed one. Each
    // section gives x[-2], x[-1], y[-2], y[-1].
    const double* d = fieldPtr<double>(pState, kOffZpLine);
    // The stored outputs are unrounded doubles, so reading a line and setting it again can lose
    // fractions: 2.4 comes out as 2 and goes back in as 2.0.
    for (int64_t i = 0; i < n; ++i)
        pDlyLine[i] = rneSat(d[i]);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_DF1_32s(IIRState* pState, const int32_t* pDlyLine)
{
    // Only the state is required here. A null line is a valid request to clear the history,
    // whereas the getter above refuses one.
    if (!pState)
        return StatusNullPointer;
    if (tagOfState(pState) != k03.tag)
        return StatusBadContext;
    const int64_t n = 2 * int64_t(field32(pState, kOffOrder));
    // Writing this line alone is enough, because the next filter call derives the transposed
    // values from it before the first sample.
    double* d = fieldPtr<double>(pState, kOffZpLine);
    // Each int32 value fits a double exactly, so nothing is rounded on the way in.
    for (int64_t i = 0; i < n; ++i)
        d[i] = pDlyLine ? double(pDlyLine[i]) : 0.0;
    return StatusOk;
}

} // extern "C"
