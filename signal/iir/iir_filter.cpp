// IIR filtering of real, complex and mixed-precision vectors.
// GCC 12 turns the rounded products of a complex multiplication followed by
// its alternating subtraction and addition into one vfmaddsub even with
// contraction off; the complex arithmetic here must round every product, so
// the vectorizer stays out of this file (the hot kernels are intrinsics).
#pragma GCC optimize("no-tree-vectorize", "no-tree-slp-vectorize")

#include "signal/iir/iir_engine.h"
#include "signal/iir/iir_init_impl.h"

namespace zyl::iir {

namespace {

// Direct form I sections, each over the whole vector (in place after the first).
void df1Cascade32f(const float* src, float* dst, int64_t len, uint8_t* st)
{
    // The recursion below has no a0 term, so the five taps a section must already have a0 divided
    // out. History takes four values a section.
    const int32_t sections = field32(st, kOffSections);
    const float* taps = fieldPtr<float>(st, kOffTaps);
    float* dly = fieldPtr<float>(st, kOffDly);
    for (int32_t s = 0; s < sections; ++s) {
        const float* t = taps + 5 * int64_t(s);
        float* h = dly + 4 * int64_t(s);
        // History is stored older value first: x[-2], x[-1], y[-2], y[-1].
        float x2 = h[0], x1 = h[1], y2 = h[2], y1 = h[3];
        // Only the first section reads the source; later ones filter the previous section's output
        // where it lies. in[i] is read before dst[i] is written and older values live in the
        // locals, so src may equal dst.
        const float* in = s == 0 ? src : dst;
        for (int64_t i = 0; i < len; ++i) {
            const float x = in[i];
            // The brackets fix the order of the roundings, so regrouping the sum can change the
            // last bits. With taps 1, 0.5, 0, -0.5, 0 and zero history, input 1 gives 1, and a
            // following 0 gives 0.5·1 + 0.5·1 = 1.
            const float y = (((t[0] * x + t[1] * x1) + t[2] * x2) - t[3] * y1) - t[4] * y2;
            dst[i] = y;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
        }
        // Stored back so that a stream cut into several calls gives the same output as one long
        // call.
        h[0] = x2;
        h[1] = x1;
        h[2] = y2;
        h[3] = y1;
    }
}

// Runs one call whose arguments filterOne has already checked, choosing by form between the grid
// scheme, the split scheme and the biquad cascade. T must be the tap type the state was built
// with, because the casts below are not checked again.
template <class T, class D, StepMode M>
void filterState(const D* src, D* dst, int64_t len, uint8_t* st, int32_t sf)
{
    const int32_t tag = tagOfState(st);
    const Kind& k = kindOfTag(tag);
    const Narrow<D, T> out(sf);
    T* taps = fieldPtr<T>(st, kOffTaps);
    T* z = fieldPtr<T>(st, kOffDly);
    T* work = fieldPtr<T>(st, kOffWork);
    T* work2 = fieldPtr<T>(st, kOffWork2);
    if (k.form == Form::Arb) {
        const int32_t n = field32(st, kOffOrder);
        // gridFilter has one type for samples and taps, so it is compiled in only where the data
        // needs no conversion. Mixed kinds of form Arb go on to Engine::arb.
        if constexpr (std::is_same_v<T, D>) {
            if (usesBlockMatrix(k, n)) {
                const T* mat = static_cast<const T*>(zylAlignPtr(fieldPtr<uint8_t>(st, kOffBlock), 64));
                // phase is the position inside the current group of G samples, and fill counts the
                // samples seen, up to n; below n there is too little history for the kernel. With
                // n = 3 and fill 0, a call of 2 samples is stepped one by one and leaves fill 2;
                // the next call steps 1 more and then starts the grid at phase 0.
                int32_t phase = field32(st, phaseOffset(k.prec));
                int32_t fill = field32(st, phaseOffset(k.prec) + 4);
                gridFilter<T, M>(src, dst, len, n, taps, z, mat, reinterpret_cast<T*>(st + inHistOffset(k.prec)),
                                 reinterpret_cast<T*>(st + outHistOffset(k.prec)), phase, fill);
                // gridFilter changed only the local copies. Without this write-back the next call
                // would place its groups wrongly, and the output would depend on how the stream
                // was cut.
                setField32(st, phaseOffset(k.prec), phase);
                setField32(st, phaseOffset(k.prec) + 4, fill);
                return;
            }
        }
        Engine<T, D, M>::arb(src, dst, len, n, taps, z, work, work2, out);
        return;
    }
    const int32_t sections = field32(st, kOffSections);
    // Stays null for the other kinds, which tells biquad to keep no direct-form-I history.
    T* df1 = nullptr;
    if (tag == k03.tag) {
        // The direct-form-I line carries this kind; the transposed line is
        // rebuilt from it at the start of every call.
        df1 = fieldPtr<T>(st, kOffZpLine);
        if constexpr (!IsCx<T>::value) {
            for (int32_t s = 0; s < sections; ++s) {
                const T* t = taps + 5 * s;
                const T* h = df1 + 4 * s;
                // h holds x[-2], x[-1], y[-2], y[-1], and the result is what the transposed form
                // would hold after those samples. With taps 1, 2, 3, 0.5, 0.25 and h = 1, 2, 4, 8
                // the first value is (2·2 + 3·1) - (0.5·8 + 0.25·4) = 2 and the second 3·2 -
                // 0.25·8 = 4.
                z[2 * s] = (t[1] * h[1] + t[2] * h[0]) - (t[3] * h[3] + t[4] * h[2]);
                z[2 * s + 1] = t[2] * h[1] - t[4] * h[3];
            }
        }
    }
    // For k03 this also brings the df1 line up to date, which the rebuild in the next call depends
    // on.
    Engine<T, D, M>::biquad(src, dst, len, sections, taps, z, work, out, df1);
}

// Shared gate of the single-channel entry points: it checks the arguments, then the kind, and only
// then touches the samples. tagA to tagC list the kinds the caller accepts, and a tagC of 0 means
// there is no third one.
template <class T, class D, StepMode M>
StatusCode filterOne(const D* src, D* dst, int32_t len, IIRState* pState, int32_t sf, int32_t tagA, int32_t tagB,
                     int32_t tagC = 0)
{
    // Pointers come first because the tag is read through pState further down.
    if (!pState || !src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const int32_t tag = tagOfState(pState);
    // The tag tells which tap type and layout the buffer was built for; another T would read the
    // taps as the wrong type. Testing tagC against 0 keeps a state whose tag reads 0 from matching
    // the empty third slot.
    if (tag != tagA && tag != tagB && (tagC == 0 || tag != tagC))
        return StatusBadContext;
    uint8_t* st = reinterpret_cast<uint8_t*>(pState);
    // df1Cascade32f takes float pointers, so this branch must drop out at compile time for other
    // types. k92 is caught here and does not reach filterState.
    if constexpr (std::is_same_v<T, float> && std::is_same_v<D, float>) {
        if (tag == k92.tag) {
            df1Cascade32f(src, dst, len, st);
            return StatusOk;
        }
    }
    filterState<T, D, M>(src, dst, len, st, sf);
    return StatusOk;
}

// Filters nCh separate streams in channel order, one state each. Pointers and tags of a channel
// are checked just before it runs, so an error at channel 2 returns with channels 0 and 1 already
// filtered and their states advanced.
StatusCode multi32f(const float* const* ppSrc, float* const* ppDst, int32_t len, int32_t nCh, IIRState** ppState)
{
    if (!ppState || !ppSrc || !ppDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (nCh < 1)
        return StatusBadChannelCount;
    // Channel 0 sets the kind for the whole call, so its state is needed before the loop.
    if (!ppState[0])
        return StatusNullPointer;
    const int32_t tag = tagOfState(ppState[0]);
    if (tag != k92.tag && tag != k20.tag)
        return StatusBadContext;
    for (int32_t c = 0; c < nCh; ++c) {
        if (!ppState[c] || !ppSrc[c] || !ppDst[c])
            return StatusNullPointer;
        if (tagOfState(ppState[c]) != tag)
            return StatusBadContext;
        // The status is dropped because every condition filterOne tests has just been met. The one
        // tag fills both required slots.
        filterOne<float, float, StepMode::Plain>(ppSrc[c], ppDst[c], len, ppState[c], 0, tag, tag);
    }
    return StatusOk;
}

// Same scheme as multi32f, for double taps on 32-bit integers and with a scale factor for each
// channel. A channel count below 1 returns a different code from the one multi32f uses.
StatusCode multi64f32s(const int32_t* const* ppSrc, int32_t* const* ppDst, int32_t len, int32_t nCh,
                       IIRState** ppState, const int32_t* pSf)
{
    if (!ppState || !ppSrc || !ppDst || !pSf)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (nCh < 1)
        return StatusUnsupportedParam;
    if (!ppState[0])
        return StatusNullPointer;
    const int32_t tag = tagOfState(ppState[0]);
    if (tag != k12.tag && tag != k22.tag && tag != k03.tag)
        return StatusBadContext;
    for (int32_t c = 0; c < nCh; ++c) {
        if (!ppState[c] || !ppSrc[c] || !ppDst[c])
            return StatusNullPointer;
        if (tagOfState(ppState[c]) != tag)
            return StatusBadContext;
        filterOne<double, int32_t, StepMode::MixedWide>(ppSrc[c], ppDst[c], len, ppState[c], pSf[c], tag, tag);
    }
    return StatusOk;
}

using C32 = Cx<float>;
using C64 = Cx<double>;
using P = StepMode;

template <class D>
const D* asIs(const D* p)
{
    return p;
}
// The cx overloads view public complex arrays as the engine's Cx type without copying, so both
// types must keep the same size and the same order of real and imaginary parts.
inline const C32* cx(const Zyl32fc* p)
{
    return reinterpret_cast<const C32*>(p);
}
inline C32* cx(Zyl32fc* p)
{
    return reinterpret_cast<C32*>(p);
}
inline const C64* cx(const Zyl64fc* p)
{
    return reinterpret_cast<const C64*>(p);
}
inline C64* cx(Zyl64fc* p)
{
    return reinterpret_cast<C64*>(p);
}

} // namespace

} // namespace zyl::iir

using namespace zyl::iir;

extern "C" {

ZYLSIGNAL_API StatusCode zylsIIR_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState)
{
    return filterOne<float, float, P::Plain>(pSrc, pDst, len, pState, 0, k10.tag, k20.tag, k92.tag);
}

// One array serves as source and destination; the passes read or save the inputs they still need
// before writing over them.
ZYLSIGNAL_API StatusCode zylsIIR_32f_I(float* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<float, float, P::Plain>(pSrcDst, pSrcDst, len, pState, 0, k10.tag, k20.tag, k92.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_32f_P(const float* const* ppSrc, float** ppDst, int32_t len, int32_t nChannels,
                                       IIRState** ppState)
{
    return multi32f(ppSrc, ppDst, len, nChannels, ppState);
}

ZYLSIGNAL_API StatusCode zylsIIR_32f_IP(float** ppSrcDst, int32_t len, int32_t nChannels, IIRState** ppState)
{
    return multi32f(ppSrcDst, ppSrcDst, len, nChannels, ppState);
}

// Fused lets the per-sample steps use fma, which rounds a product and a sum together, so the last
// bits can differ from Plain.
ZYLSIGNAL_API StatusCode zylsIIR_64f(const double* pSrc, double* pDst, int32_t len, IIRState* pState)
{
    return filterOne<double, double, P::Fused>(pSrc, pDst, len, pState, 0, k31.tag, k41.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_64f_I(double* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<double, double, P::Fused>(pSrcDst, pSrcDst, len, pState, 0, k31.tag, k41.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, IIRState* pState)
{
    return filterOne<C32, C32, P::Plain>(cx(pSrc), cx(pDst), len, pState, 0, k30.tag, k40.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_32fc_I(Zyl32fc* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<C32, C32, P::Plain>(cx(pSrcDst), cx(pSrcDst), len, pState, 0, k30.tag, k40.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, IIRState* pState)
{
    return filterOne<C64, C64, P::Plain>(cx(pSrc), cx(pDst), len, pState, 0, k51.tag, k61.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR_64fc_I(Zyl64fc* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<C64, C64, P::Plain>(cx(pSrcDst), cx(pSrcDst), len, pState, 0, k51.tag, k61.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR32f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, IIRState* pState,
                                            int32_t scaleFactor)
{
    return filterOne<float, int16_t, P::Plain>(pSrc, pDst, len, pState, scaleFactor, k50.tag, k60.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR32f_16s_ISfs(int16_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<float, int16_t, P::Plain>(pSrcDst, pSrcDst, len, pState, scaleFactor, k50.tag, k60.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, IIRState* pState,
                                            int32_t scaleFactor)
{
    return filterOne<double, int16_t, P::MixedWide>(pSrc, pDst, len, pState, scaleFactor, k52.tag, k62.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_16s_ISfs(int16_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<double, int16_t, P::MixedWide>(pSrcDst, pSrcDst, len, pState, scaleFactor, k52.tag, k62.tag);
}

// k03 is the third kind accepted here; its direct-form-I history is kept alongside the transposed
// line.
ZYLSIGNAL_API StatusCode zylsIIR64f_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, IIRState* pState,
                                            int32_t scaleFactor)
{
    return filterOne<double, int32_t, P::MixedWide>(pSrc, pDst, len, pState, scaleFactor, k12.tag, k22.tag,
                                                    k03.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_32s_ISfs(int32_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<double, int32_t, P::MixedWide>(pSrcDst, pSrcDst, len, pState, scaleFactor, k12.tag, k22.tag,
                                                    k03.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_32s_PSfs(const int32_t* const* ppSrc, int32_t** ppDst, int32_t len,
                                             int32_t nChannels, IIRState** ppState, const int32_t* pScaleFactor)
{
    return multi64f32s(ppSrc, ppDst, len, nChannels, ppState, pScaleFactor);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_32s_IPSfs(int32_t** ppSrcDst, int32_t len, int32_t nChannels, IIRState** ppState,
                                              const int32_t* pScaleFactor)
{
    return multi64f32s(ppSrcDst, ppSrcDst, len, nChannels, ppState, pScaleFactor);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState)
{
    return filterOne<double, float, P::MixedWide>(pSrc, pDst, len, pState, 0, k71.tag, k81.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64f_32f_I(float* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<double, float, P::MixedWide>(pSrcDst, pSrcDst, len, pState, 0, k71.tag, k81.tag);
}

// No cx cast: the sample type stays Zyl16sc, so T and D differ and the engine widens each sample
// before filtering and narrows the result with the scale factor.
ZYLSIGNAL_API StatusCode zylsIIR32fc_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, IIRState* pState,
                                              int32_t scaleFactor)
{
    return filterOne<C32, Zyl16sc, P::Plain>(pSrc, pDst, len, pState, scaleFactor, k70.tag, k80.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR32fc_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<C32, Zyl16sc, P::Plain>(pSrcDst, pSrcDst, len, pState, scaleFactor, k70.tag, k80.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64fc_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, IIRState* pState,
                                              int32_t scaleFactor)
{
    return filterOne<C64, Zyl16sc, P::Plain>(pSrc, pDst, len, pState, scaleFactor, k72.tag, k82.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64fc_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<C64, Zyl16sc, P::Plain>(pSrcDst, pSrcDst, len, pState, scaleFactor, k72.tag, k82.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64fc_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len, IIRState* pState,
                                              int32_t scaleFactor)
{
    return filterOne<C64, Zyl32sc, P::Plain>(pSrc, pDst, len, pState, scaleFactor, k32.tag, k42.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64fc_32sc_ISfs(Zyl32sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor)
{
    return filterOne<C64, Zyl32sc, P::Plain>(pSrcDst, pSrcDst, len, pState, scaleFactor, k32.tag, k42.tag);
}

// The samples keep their public type because they are only converted; the filtering itself runs in
// Cx<double>.
ZYLSIGNAL_API StatusCode zylsIIR64fc_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, IIRState* pState)
{
    return filterOne<C64, Zyl32fc, P::Plain>(pSrc, pDst, len, pState, 0, k91.tag, k02.tag);
}

ZYLSIGNAL_API StatusCode zylsIIR64fc_32fc_I(Zyl32fc* pSrcDst, int32_t len, IIRState* pState)
{
    return filterOne<C64, Zyl32fc, P::Plain>(pSrcDst, pSrcDst, len, pState, 0, k91.tag, k02.tag);
}

} // extern "C"
