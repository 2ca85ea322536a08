// The causal median filter: y[i] is the median of x[i] and the M - 1 values
// before it, M the mask (an even mask works as one less and warns). The
// history comes from the input delay line (or is x[0] repeated); the output
// delay line receives the values that continue the signal.
//
// Masks 3 to 9 run the networks of network.h; larger masks keep the window
// sorted in the work buffer (the sorted values, then the same values in
// arrival order) and update it by one deletion and one insertion a sample.
//
// The delay lines are read before either is written, on every path, so one
// array may serve as both. Floating-point windows may hold NaN: the outgoing
// value is found by ordered equality as usual, and by its bit pattern when
// it is a NaN, so the search stays inside the window.
#include "zylsignal.h"

#include "signal/median/network.h"
#include "signal/vector/copy.h"

#include <cstring>
#include <type_traits>

namespace {

// ---- network kernels, by mask and type -------------------------------------------------------

void ownsFilterMedianNet3_8u(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t* h) { ownmedian::filterMedianNet<uint8_t, 3>(s, d, n, h); }
// NetFn takes a 32-bit length while filterMedianNet takes a 64-bit one, so the template's address
// does not fit the table type; these plain functions widen n and give each mask and type a pointer
// that does.
void ownsFilterMedianNet5_8u(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t* h) { ownmedian::filterMedianNet<uint8_t, 5>(s, d, n, h); }
void ownsFilterMedianNet7_8u(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t* h) { ownmedian::filterMedianNet<uint8_t, 7>(s, d, n, h); }
void ownsFilterMedianNet9_8u(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t* h) { ownmedian::filterMedianNet<uint8_t, 9>(s, d, n, h); }
void ownsFilterMedianNet3_16s(const int16_t* s, int16_t* d, int32_t n, const int16_t* h) { ownmedian::filterMedianNet<int16_t, 3>(s, d, n, h); }
void ownsFilterMedianNet5_16s(const int16_t* s, int16_t* d, int32_t n, const int16_t* h) { ownmedian::filterMedianNet<int16_t, 5>(s, d, n, h); }
void ownsFilterMedianNet7_16s(const int16_t* s, int16_t* d, int32_t n, const int16_t* h) { ownmedian::filterMedianNet<int16_t, 7>(s, d, n, h); }
void ownsFilterMedianNet9_16s(const int16_t* s, int16_t* d, int32_t n, const int16_t* h) { ownmedian::filterMedianNet<int16_t, 9>(s, d, n, h); }
void ownsFilterMedianNet3_32s(const int32_t* s, int32_t* d, int32_t n, const int32_t* h) { ownmedian::filterMedianNet<int32_t, 3>(s, d, n, h); }
void ownsFilterMedianNet5_32s(const int32_t* s, int32_t* d, int32_t n, const int32_t* h) { ownmedian::filterMedianNet<int32_t, 5>(s, d, n, h); }
void ownsFilterMedianNet7_32s(const int32_t* s, int32_t* d, int32_t n, const int32_t* h) { ownmedian::filterMedianNet<int32_t, 7>(s, d, n, h); }
void ownsFilterMedianNet9_32s(const int32_t* s, int32_t* d, int32_t n, const int32_t* h) { ownmedian::filterMedianNet<int32_t, 9>(s, d, n, h); }
void ownsFilterMedianNet3_32f(const float* s, float* d, int32_t n, const float* h) { ownmedian::filterMedianNet<float, 3>(s, d, n, h); }
void ownsFilterMedianNet5_32f(const float* s, float* d, int32_t n, const float* h) { ownmedian::filterMedianNet<float, 5>(s, d, n, h); }
void ownsFilterMedianNet7_32f(const float* s, float* d, int32_t n, const float* h) { ownmedian::filterMedianNet<float, 7>(s, d, n, h); }
void ownsFilterMedianNet9_32f(const float* s, float* d, int32_t n, const float* h) { ownmedian::filterMedianNet<float, 9>(s, d, n, h); }
void ownsFilterMedianNet3_64f(const double* s, double* d, int32_t n, const double* h) { ownmedian::filterMedianNet<double, 3>(s, d, n, h); }
void ownsFilterMedianNet5_64f(const double* s, double* d, int32_t n, const double* h) { ownmedian::filterMedianNet<double, 5>(s, d, n, h); }
void ownsFilterMedianNet7_64f(const double* s, double* d, int32_t n, const double* h) { ownmedian::filterMedianNet<double, 7>(s, d, n, h); }
void ownsFilterMedianNet9_64f(const double* s, double* d, int32_t n, const double* h) { ownmedian::filterMedianNet<double, 9>(s, d, n, h); }

template <class T>
using NetFn = void (*)(const T*, T*, int32_t, const T*);

// Kernels of masks 3, 5, 7, 9 for a type.
template <class T> struct Nets;
// The order of the entries is part of the contract: ownsFilterMedian indexes with M / 2 - 1, so
// mask 3 must be entry 0 and mask 9 entry 3.
template <> struct Nets<uint8_t> { static constexpr NetFn<uint8_t> fn[4] = {ownsFilterMedianNet3_8u, ownsFilterMedianNet5_8u, ownsFilterMedianNet7_8u, ownsFilterMedianNet9_8u}; };
template <> struct Nets<int16_t> { static constexpr NetFn<int16_t> fn[4] = {ownsFilterMedianNet3_16s, ownsFilterMedianNet5_16s, ownsFilterMedianNet7_16s, ownsFilterMedianNet9_16s}; };
template <> struct Nets<int32_t> { static constexpr NetFn<int32_t> fn[4] = {ownsFilterMedianNet3_32s, ownsFilterMedianNet5_32s, ownsFilterMedianNet7_32s, ownsFilterMedianNet9_32s}; };
template <> struct Nets<float> { static constexpr NetFn<float> fn[4] = {ownsFilterMedianNet3_32f, ownsFilterMedianNet5_32f, ownsFilterMedianNet7_32f, ownsFilterMedianNet9_32f}; };
template <> struct Nets<double> { static constexpr NetFn<double> fn[4] = {ownsFilterMedianNet3_64f, ownsFilterMedianNet5_64f, ownsFilterMedianNet7_64f, ownsFilterMedianNet9_64f}; };

// ---- sorted window -----------------------------------------------------------------------------

// Working value of a type: 32-bit integers for the integer types.
template <class T>
using Work = std::conditional_t<std::is_floating_point_v<T>, T, int32_t>;

// The work buffer arrives as bytes of unknown alignment. aligned(1) lets a value be read or
// written at any address, and may_alias permits access to storage declared as another type; plain
// int32_t, float or double pointers would promise the compiler more than the buffer guarantees.
typedef int32_t LooseI32 __attribute__((aligned(1), may_alias));
typedef float LooseF32 __attribute__((aligned(1), may_alias));
typedef double LooseF64 __attribute__((aligned(1), may_alias));
// Maps a working type to its loose form. Templates take the plain type and look the loose one up
// here, because GCC drops such attributes from a type passed as a template argument.
template <class W> struct LooseOf;
template <> struct LooseOf<int32_t> { using type = LooseI32; };
template <> struct LooseOf<float> { using type = LooseF32; };
template <> struct LooseOf<double> { using type = LooseF64; };

// Stable ascending sort of a[0 .. c-1] (ordered >: equal values keep their
// order), merging runs through tmp (c entries); short windows by insertion.
template <class W>
void ownsSortWindow(typename LooseOf<W>::type* a, int64_t c, typename LooseOf<W>::type* tmp)
{
    using A = typename LooseOf<W>::type;
    // The strict > stops at an equal value, which keeps equal values in order. A NaN compares
    // false on both sides, so it stays where it is met and the values around it may end up not
    // fully ordered; the array remains a permutation of its input either way.
    if (c <= 32) {
        for (int64_t i = 1; i < c; ++i) {
            const auto v = a[i];
            int64_t k = i;
            while (k > 0 && a[k - 1] > v) {
                a[k] = a[k - 1];
                --k;
            }
            a[k] = v;
        }
        return;
    }
    // Each pass merges neighbouring runs of length w into the other array, then the two arrays
    // change roles.
    A* from = a;
    A* to = tmp;
    for (int64_t w = 1; w < c; w *= 2) {
        for (int64_t lo = 0; lo < c; lo += 2 * w) {
            // Both bounds are clipped to c, so a last run without a partner is simply copied
            // across: with c = 33 and w = 1, lo = 32 gives mid = hi = 33.
            const int64_t mid = std::min(lo + w, c), hi = std::min(lo + 2 * w, c);
            int64_t i = lo, j = mid, o = lo;
            while (i < mid && j < hi)
                to[o++] = (from[i] > from[j]) ? from[j++] : from[i++];
            while (i < mid)
                to[o++] = from[i++];
            while (j < hi)
                to[o++] = from[j++];
        }
        std::swap(from, to);
    }
    // After an odd number of passes the result lies in tmp and must go back. 33 values take six
    // passes (w = 1 to 32) and end in a; 65 take seven and end in tmp.
    if (from != a)
        for (int64_t i = 0; i < c; ++i)
            a[i] = from[i];
}

// W has to be spelled out here, as it cannot be deduced from a parameter of type LooseOf<W>::type.
void ownsSortWindow_32s(LooseI32* a, int64_t c, LooseI32* tmp) { ownsSortWindow<int32_t>(a, c, tmp); }
void ownsSortWindow_32f(LooseF32* a, int64_t c, LooseF32* tmp) { ownsSortWindow<float>(a, c, tmp); }
void ownsSortWindow_64f(LooseF64* a, int64_t c, LooseF64* tmp) { ownsSortWindow<double>(a, c, tmp); }

// Picks the sort of the working type at compile time; 8- and 16-bit elements arrive here already
// widened to int32_t.
template <class W>
void ownsSortWindowOf(typename LooseOf<W>::type* a, int64_t c, typename LooseOf<W>::type* tmp)
{
    if constexpr (std::is_same_v<W, int32_t>)
        ownsSortWindow_32s(a, c, tmp);
    else if constexpr (std::is_same_v<W, float>)
        ownsSortWindow_32f(a, c, tmp);
    else
        ownsSortWindow_64f(a, c, tmp);
}

// Lowest j with sorted[j] equal to old: ordered equality, then (for a NaN)
// the same bits.
template <class W>
inline int64_t ownsFindOutgoing(const typename LooseOf<W>::type* sorted, int64_t M, W old)
{
    for (int64_t j = 0; j < M; ++j)
        if (sorted[j] == old)
            return j;
    // Runs only when no element compared equal, which for a value taken from the window means that
    // it is a NaN. Comparing bytes finds it again where == cannot.
    if constexpr (std::is_floating_point_v<W>) {
        for (int64_t j = 0; j < M; ++j) {
            const W s = sorted[j];
            if (std::memcmp(&s, &old, sizeof(W)) == 0)
                return j;
        }
    }
    // Keeps the result a valid index even when neither search matches.
    return M - 1;
}

// Writes the output delay line: the last M - 1 values of history and source.
template <class T>
void ownsWriteDelay(const T* x, int64_t n, const T* hist, bool histIsRepeat, T* dout, int64_t M)
{
    // Example with M = 5, so h = 4: for n = 6 the line is x[2..5]; for n = 2 it is hist[2],
    // hist[3], x[0], x[1].
    const int64_t h = M - 1;
    if (n >= h) {
        std::memcpy(dout, x + (n - h), size_t(h) * sizeof(T));
        return;
    }
    if (histIsRepeat)
        for (int64_t k = 0; k < h - n; ++k)
            dout[k] = x[0];
    else
        std::memmove(dout, hist + n, size_t(h - n) * sizeof(T));
    std::memcpy(dout + (h - n), x, size_t(n) * sizeof(T));
}

// Large masks: sorted holds the window in ascending order and ring the same M values by arrival, r
// marking the oldest. Each sample costs a linear search and a shift of neighbours, so the time
// grows with n * M. The buffer needs 2 * M * sizeof(W) bytes.
template <class T>
void ownsFilterMedianSorted(const T* x, T* y, int64_t n, int64_t M, const T* din, T* dout, uint8_t* buffer)
{
    using W = Work<T>;
    using A = typename LooseOf<W>::type;
    A* sorted = reinterpret_cast<A*>(buffer);
    A* ring = reinterpret_cast<A*>(buffer + M * int64_t(sizeof(W)));
    // Taken before any output is written, since y may be x.
    const W x0 = W(x[0]);
    if (din) {
        for (int64_t k = 0; k < M - 1; ++k)
            sorted[k] = W(din[k]);
        sorted[M - 1] = x0;
        // ring serves as the scratch array of the sort, so it can only be filled with the arrival
        // order afterwards, by reading din a second time.
        ownsSortWindowOf<W>(sorted, M, ring);
        for (int64_t k = 0; k < M - 1; ++k)
            ring[k] = W(din[k]);
        ring[M - 1] = x0;
    } else {
        // A window of M equal values is sorted already, and needs no pass through the sort.
        for (int64_t k = 0; k < M; ++k)
            sorted[k] = ring[k] = x0;
    }
    // Has to stand after the last read of din, because dout may be the same array, and before the
    // first write to y, because in place that would destroy the source values the delay line
    // needs.
    if (dout)
        ownsWriteDelay(x, n, din, din == nullptr, dout, M);

    const int64_t half = M / 2;
    // The first window is complete once x[0] is in it, so y[0] needs no update; the loop starts at
    // 1 with ring[0], the oldest value, as the first to leave.
    y[0] = T(W(sorted[half]));
    int64_t r = 0;
    for (int64_t i = 1; i < n; ++i) {
        const W old = ring[r];
        int64_t j = ownsFindOutgoing<W>(sorted, M, old);
        // x[i] is read before y[i] is written, and older samples come from ring rather than x,
        // which is what makes y equal to x work.
        const W v = W(x[i]);
        ring[r] = v;
        // The new value takes the slot of the outgoing one and moves in one direction only, past
        // neighbours on the wrong side. Shown with five values: in 2 4 6 8 9, replacing 4 (j = 1)
        // by 7 moves 6 down and stops at 8, giving 2 6 7 8 9 and the median 7. A new NaN fails
        // every comparison and stays in slot j.
        if (W(sorted[j]) > v) {
            while (j > 0 && W(sorted[j - 1]) > v) {
                sorted[j] = sorted[j - 1];
                --j;
            }
        } else {
            while (j < M - 1 && W(sorted[j + 1]) < v) {
                sorted[j] = sorted[j + 1];
                ++j;
            }
        }
        sorted[j] = v;
        // Narrowing back to T loses nothing, as each value in the window came from a T.
        y[i] = T(W(sorted[half]));
        if (++r == M)
            r = 0;
    }
}

// Common body of all typed entry points: checks the arguments, makes the mask odd, then chooses
// between copy, network and sorted window. The even-mask warning is returned after the work is
// done, so the output is valid with it.
template <class T>
StatusCode ownsFilterMedian(const T* x, T* y, int32_t n, int32_t m, const T* din, T* dout, uint8_t* buffer)
{
    if (!x || !y)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (m < 1)
        return StatusBadMaskSize;
    // Required for every mask, although only masks above 10 go on to use the buffer.
    if (!buffer)
        return StatusNullPointer;
    const StatusCode status = (m % 2 == 0) ? StatusWarnEvenMaskSize : StatusOk;
    const int64_t M = (m % 2 == 0) ? m - 1 : m;
    // Masks 1 and 2 both end here. The delay line would hold M - 1 = 0 values, so dout is left
    // untouched.
    if (M == 1) {
        if (x != y)
            ownsCopyBody(x, y, int64_t(n) * int64_t(sizeof(T)));
        return status;
    }
    if (M <= 9) {
        // Eight entries suffice for the largest network mask, 9. The local copy also separates the
        // history from din, so writing dout next cannot change what the kernel reads; a missing
        // din is already expanded here, hence the false passed to ownsWriteDelay.
        T hist[8];
        for (int64_t k = 0; k < M - 1; ++k)
            hist[k] = din ? din[k] : x[0];
        if (dout)
            ownsWriteDelay(x, n, hist, false, dout, M);
        Nets<T>::fn[M / 2 - 1](x, y, n, hist);
        return status;
    }
    ownsFilterMedianSorted(x, y, n, M, din, dout, buffer);
    return status;
}

} // namespace

extern "C" {

// Sizes beyond the int32 answer (masks above 134217728) are refused with
// StatusSizeOverflow instead of wrapping.
ZYLSIGNAL_API StatusCode zylsFilterMedianGetBufferSize(int32_t maskSize, DataTypeCode dataType, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (maskSize < 1)
        return StatusBadMaskSize;
    // The type is checked but does not affect the size, which covers the widest case: two arrays
    // of M eight-byte values.
    if (dataType != DataType8u && dataType != DataType16s && dataType != DataType32s && dataType != DataType32f &&
        dataType != DataType64f)
        return StatusBadDataType;
    const int64_t M = (maskSize % 2 == 0) ? maskSize - 1 : maskSize;
    // The product is formed in 64 bits, so the test sees its true value. Mask 134217728 works as
    // 134217727 and gives 2147483632, which still fits; on refusal *pBufferSize is not written.
    if (16 * M > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(16 * M);
    // The size has been stored by this point, so it is usable with the warning too.
    return (maskSize % 2 == 0) ? StatusWarnEvenMaskSize : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFilterMedian_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t maskSize, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer)
{
    return ownsFilterMedian(pSrc, pDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t maskSize, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer)
{
    return ownsFilterMedian(pSrc, pDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t maskSize, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer)
{
    return ownsFilterMedian(pSrc, pDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_32f(const float* pSrc, float* pDst, int32_t len, int32_t maskSize, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer)
{
    return ownsFilterMedian(pSrc, pDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
// The only type that fills the whole reported size: mask 11 gives 176 bytes, 88 for the sorted
// values and 88 for the ring. The others work in four-byte values and use half.
ZYLSIGNAL_API StatusCode zylsFilterMedian_64f(const double* pSrc, double* pDst, int32_t len, int32_t maskSize, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer)
{
    return ownsFilterMedian(pSrc, pDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}

// The in-place forms pass one array as source and destination. That relies on the order kept in
// the shared body: the delay line is taken from the source before the first output is stored, and
// mask 1 skips the copy.
ZYLSIGNAL_API StatusCode zylsFilterMedian_8u_I(uint8_t* pSrcDst, int32_t len, int32_t maskSize, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer)
{
    return zylsFilterMedian_8u(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_16s_I(int16_t* pSrcDst, int32_t len, int32_t maskSize, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer)
{
    return zylsFilterMedian_16s(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_32s_I(int32_t* pSrcDst, int32_t len, int32_t maskSize, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer)
{
    return zylsFilterMedian_32s(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_32f_I(float* pSrcDst, int32_t len, int32_t maskSize, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer)
{
    return zylsFilterMedian_32f(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsFilterMedian_64f_I(double* pSrcDst, int32_t len, int32_t maskSize, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer)
{
    return zylsFilterMedian_64f(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}

} // extern "C"
