// LutSpec objects: their size, their construction, and the
// builders of the per-channel tables (8u, 16u, 16s) and of the per-interval
// slopes and cubic coefficients (32f).
//
// Integer tables: entries below the first level and from the last level on
// map to themselves; interval k (l[k] <= x < l[k+1]) holds v[k] (nearest),
// the line to v[k+1] with half added and truncated (linear), or the cubic
// through four neighbouring levels (cubic); later intervals overwrite
// earlier ones. Level and value differences are taken exactly (no 32-bit
// wrap), and an object whose size would not fit an int32 is refused.
#include "zylimage.h"

#include "image/lut/lut_spec.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

using lut::Header;

// ---- integer tables ---------------------------------------------------------

template <class T>
struct Range {
    // MIN is also the table origin: the entry of x lies at x - MIN. Both bounds are 64-bit, so MAX
    // + 1 can serve as an exclusive end and int32 levels compare without conversion trouble.
    static constexpr int64_t MIN = std::is_signed_v<T> ? -32768 : 0;
    static constexpr int64_t MAX = sizeof(T) == 1 ? 255 : std::is_signed_v<T> ? 32767 : 65535;
};

template <class T>
inline T saturate(int64_t v)
{
    // Clamps before narrowing: for 8u, 300 gives 255 and -5 gives 0, where a bare cast would give
    // 44 and 251.
    return T(v < Range<T>::MIN ? Range<T>::MIN : v > Range<T>::MAX ? Range<T>::MAX : v);
}

// Entries of source values [from, to) set to their own value.
template <class T>
inline void identity(T* table, int64_t from, int64_t to)
{
    // The caller must keep the range within [MIN, MAX + 1], as nothing is clipped here. An empty
    // range writes nothing.
    for (int64_t x = from; x < to; ++x)
        table[x - Range<T>::MIN] = T(x);
}

// Sets the entries of source values [from, to) to one value, with the same clipping duty on the
// caller as identity.
template <class T>
inline void fill(T* table, int64_t from, int64_t to, T v)
{
    for (int64_t x = from; x < to; ++x)
        table[x - Range<T>::MIN] = v;
}

// Truncation and saturation of an interpolated value, by type: 8u goes
// through the 32-bit truncating conversion (out of range and undefined give
// its most negative value, so 0); 16-bit types clamp in double first, an
// undefined value giving the lowest entry.
template <class T>
inline T fromDouble(double v)
{
    if constexpr (sizeof(T) == 1) {
        // So 255.9 becomes 255 and 300.7 becomes 300, then 255, but 3e9 does not fit 32 bits,
        // converts to the most negative int and ends as 0 rather than 255.
        return saturate<T>(_mm_cvttsd_si32(_mm_set_sd(v)));
    } else {
        // Written as a negated comparison because comparisons with a NaN are false: a NaN enters
        // this branch, where v < MIN would let it through to the cast below.
        if (!(v >= double(Range<T>::MIN)))
            return T(Range<T>::MIN);
        if (v > double(Range<T>::MAX))
            return T(Range<T>::MAX);
        // The value is now within the type's range, so the cast is defined. It truncates toward
        // zero.
        return T(int64_t(v));
    }
}

// The frame every builder shares: identity below the first level, the
// intervals in order, identity from the last level on.
template <class T, class Rule>
void buildTable(const int32_t* l, int32_t n, T* table, Rule rule)
{
    constexpr int64_t MIN = Range<T>::MIN, MAX = Range<T>::MAX;
    // When even the first level lies above MAX, the end is cut to MAX + 1 and the whole table
    // becomes identity.
    if (l[0] > MIN)
        identity(table, MIN, std::min<int64_t>(l[0], MAX + 1));
    // Intervals run in ascending k, which is what lets a later one overwrite an earlier one where
    // levels overlap. The n levels make n - 1 intervals.
    for (int32_t k = 0; k + 1 < n; ++k)
        rule(k);
    // A last level of MAX + 1 skips this step, so 8u levels ending at 256 let the last interval
    // cover sample 255 too. A last level below MIN is raised to MIN.
    if (l[n - 1] <= MAX)
        identity(table, std::max<int64_t>(l[n - 1], MIN), MAX + 1);
}

// Constant value per interval. For 8u, levels 0, 128, 256 with values 10, 20, 30 give 10 for 0-127
// and 20 for 128-255; the last value is never stored, since no interval starts at the last level.
template <class T>
void ownLutBuildNearest(const int32_t* v, const int32_t* l, int32_t n, T* table)
{
    constexpr int64_t MIN = Range<T>::MIN, MAX = Range<T>::MAX;
    buildTable(l, n, table, [&](int32_t k) {
        const int64_t lo = std::max<int64_t>(l[k], MIN);
        // Levels are arbitrary int32 values, so both ends are clipped to the table before filling.
        // An interval that is empty, reversed or wholly outside ends with lo >= hi and is skipped.
        const int64_t hi = std::min<int64_t>(std::max<int64_t>(l[k + 1], MIN), MAX + 1);
        if (lo < hi)
            fill(table, lo, hi, saturate<T>(v[k]));
    });
}

// The interval's entries lo .. hi - 1, or the one-entry case; false when
// the interval writes nothing.
template <class T>
inline bool span(const int32_t* v, const int32_t* l, int32_t k, T* table, int64_t& lo, int64_t& hi)
{
    constexpr int64_t MIN = Range<T>::MIN, MAX = Range<T>::MAX;
    // Empty and reversed intervals stop here, before lo and hi are set, so callers may use those
    // two only after a true result. This also guarantees the linear builder a positive level
    // difference to divide by.
    if (l[k + 1] <= l[k])
        return false;
    lo = std::min<int64_t>(std::max<int64_t>(l[k], MIN), MAX);
    hi = std::min<int64_t>(std::max<int64_t>(l[k + 1], MIN), MAX + 1);
    // An interval such as 7 to 8 holds only x = 7, where the curve starts at v[k], so the value is
    // stored directly and false tells the caller that nothing is left to do.
    if (hi - lo == 1) {
        table[lo - MIN] = saturate<T>(v[k]);
        return false;
    }
    return hi > lo;
}

template <class T>
void ownLutBuildLinear(const int32_t* v, const int32_t* l, int32_t n, T* table)
{
    buildTable(l, n, table, [&](int32_t k) {
        int64_t lo, hi;
        if (!span(v, l, k, table, lo, hi))
            return;
        // The subtraction is done in 64 bits: levels of -2000000000 and 2000000000 are 4000000000
        // apart, which an int32 cannot hold.
        const double d = 1.0 / double(int64_t(l[k + 1]) - l[k]);
        // The half is folded into the base so that the later truncation rounds. With levels 0 and
        // 10 and values 0 and 5, x = 5 gives 2.5 + 0.5 = 3.
        const double base = double(v[k]) + 0.5;
        const double dv = double(int64_t(v[k + 1]) - v[k]);
        const double slope = dv * d;
        // Whole groups of four from lo take the slope form, the rest the
        // product form (the two can differ in the last bit).
        const int64_t grouped = lo + (hi - lo) / 4 * 4;
        for (int64_t x = lo; x < hi; ++x) {
            // Measured from the level, not from lo, so a clipped interval stays on its line: with
            // levels -10 and 10 the 8u entry 0 is at t = 10.
            const double t = double(x - l[k]);
            const double r = x < grouped ? std::fma(t, slope, base) : std::fma(d, t * dv, base);
            table[x - Range<T>::MIN] = fromDouble<T>(std::trunc(r));
        }
    });
}

// The cubic through four points, relative to the second of them: the
// coefficients of t, t^2 and t^3 times D, and D.
struct Cubic {
    // The coefficients are left unscaled; the callers multiply by 1 / D, so the one division is
    // shared by all three.
    double D, N1, N2, N3;
};

// Arguments are offsets from the second point: levels a, b, c and values p, q, r of the first,
// third and fourth. The curve passes through the origin and has no constant term. For y = t * t at
// a = -1, b = 1, c = 2 (values 1, 1, 4) it yields D = 12, N1 = 0, N2 = 12, N3 = 0, hence 1 * t^2.
inline Cubic cubicThrough(double a, double b, double c, double p, double q, double r)
{
    const double a2 = a * a, a3 = a2 * a, b2 = b * b, b3 = b2 * b, c2 = c * c, c3 = c2 * c;
    Cubic k;
    // Equal to a * b * c * (a - b) * (b - c) * (a - c), so it is nonzero in exact arithmetic when
    // the four levels are distinct.
    k.D = a * b3 * c2 + a2 * b * c3 + a3 * b2 * c - a * b2 * c3 - a3 * b * c2 - a2 * b3 * c;
    k.N1 = a2 * c3 * q + a3 * b2 * r + b3 * c2 * p - b2 * c3 * p - a3 * c2 * q - a2 * b3 * r;
    k.N2 = b * c3 * p + a3 * c * q + a * b3 * r - a * c3 * q - a3 * b * r - b3 * c * p;
    k.N3 = a2 * b * r + b2 * c * p + a * c2 * q - a * b2 * r - b * c2 * p - a2 * c * q;
    return k;
}

template <class T>
void ownLutBuildCubic(const int32_t* v, const int32_t* l, int32_t n, T* table)
{
    buildTable(l, n, table, [&](int32_t k) {
        int64_t lo, hi;
        if (!span(v, l, k, table, lo, hi))
            return;
        // The window is levels k - 1 to k + 2, shifted inward at the ends: with n = 5, intervals
        // 0, 1, 2, 3 use windows starting at 0, 0, 1, 1. It needs n >= 4, otherwise j would be
        // negative; initInteger switches to linear in that case.
        const int32_t j = std::min(std::max(k - 1, 0), n - 4);
        // Held in 64 bits so that the differences below are exact before they become doubles.
        const int64_t x1 = l[j + 1], y1 = v[j + 1];
        const Cubic c = cubicThrough(double(l[j] - x1), double(l[j + 2] - x1), double(l[j + 3] - x1),
                                     double(v[j] - y1), double(v[j + 2] - y1), double(v[j + 3] - y1));
        // The second point's value is added back here, together with the half that makes the
        // truncation in fromDouble round.
        const double R = 1.0 / c.D, y = double(y1) + 0.5;
        for (int64_t x = lo; x < hi; ++x) {
            // The origin is the window's second level, not l[k]; in the first interval x1 is l[1],
            // so t is negative there.
            const double t = double(x - x1);
            // Evaluates ((N3 * t + N2) * t^2 + N1 * t) / D + y. The grouping and the fused
            // operations fix how the result rounds, so rearranging them can change entries.
            const double u = std::fma(c.N3, t, c.N2);
            const double w = std::fma(u, t * t, c.N1 * t);
            table[x - Range<T>::MIN] = fromDouble<T>(std::fma(w, R, y));
        }
    });
}

// ---- sizes ---------------------------------------------------------------------

// Bytes of the data area, or -1 when the whole object would not fit an
// int32 (so that no caller is told a size that wrapped).
int64_t dataBytes(int kind, int type, int layout, const int32_t* counts)
{
    const int m = lut::mappedChannels(layout);
    int64_t S = 0;
    bool allFour = true;
    for (int c = 0; c < m; ++c) {
        // S counts the levels of all mapped channels; the number of intervals is therefore S - m,
        // one fewer per channel.
        S += counts[c];
        allFour = allFour && counts[c] >= 4;
    }
    // Each level costs 8 bytes, a 4-byte value and a 4-byte level. The total is rounded up because
    // what follows the copies starts on a 64-byte boundary.
    const int64_t copies = lut::roundUp64(8 * S);
    int64_t bytes;
    if (type == lut::T8u) {
        // 8u objects hold just the 256-byte tables, whatever the kind or the level counts.
        bytes = 256 * m;
    } else if (type != lut::T32f) {
        // These sizes must follow the placement in initInteger: only nearest LC1 and LC3 objects
        // carry copies, so only there does the size depend on the level counts.
        if (kind != lut::Nearest)
            bytes = lut::kTable16Bytes * m;
        else if (layout == lut::LC1)
            bytes = lut::kTable16Bytes + 8 * int64_t(counts[0]);
        else if (layout == lut::LC3)
            bytes = copies + 3 * lut::kTable16Bytes;
        else
            bytes = lut::kTable16Bytes * m;
    } else if (kind == lut::Nearest) {
        // Nearest 32f stores nothing but the copies, and a single channel needs no rounding
        // because nothing comes after it.
        bytes = layout == lut::LC1 ? 8 * int64_t(counts[0]) : copies;
    } else if (kind == lut::Cubic && allFour) {
        // Three doubles per interval. Three channels of 5 levels give S = 15, copies of 120
        // rounded to 128, and 24 * 12 = 288, in total 416 bytes.
        bytes = copies + 24 * (S - m);
    } else {
        // One double per interval. A cubic request with any channel under four levels also lands
        // here, as initFloat then stores slopes for all channels.
        bytes = copies + 8 * (S - m);
    }
    // The limit is tested on the total that zyliLUT_GetSize reports, header and 64 extra bytes
    // included, not on the data area alone.
    return bytes + lut::kHeaderBytes + 64 > INT32_MAX ? -1 : bytes;
}

// ---- Init --------------------------------------------------------------------

template <class V>
struct Channels {
    // Borrowed views of the caller's arrays, used only during the Init call.
    const V* const* values;
    const V* const* levels;
    const int32_t* counts;
};

// The checks of one channel; 0 when they pass.
template <class V>
StatusCode checkChannel(const Channels<V>& ch, int c)
{
    // Used where channels are handled one at a time, so a bad later channel can be reported after
    // earlier ones were already written to the object.
    if (!ch.values[c] || !ch.levels[c])
        return StatusNullPointer;
    if (ch.counts[c] < 2)
        return StatusBadLutLevels;
    return StatusOk;
}

// All channels at once: value pointers, level pointers, counts.
template <class V>
StatusCode checkAll(const Channels<V>& ch, int m)
{
    // The order of the loops sets which error wins: if channel 0 has one level and channel 2 a
    // null pointer, this returns StatusNullPointer, whereas checkChannel called per channel would
    // return StatusBadLutLevels.
    for (int c = 0; c < m; ++c)
        if (!ch.values[c])
            return StatusNullPointer;
    for (int c = 0; c < m; ++c)
        if (!ch.levels[c])
            return StatusNullPointer;
    for (int c = 0; c < m; ++c)
        if (ch.counts[c] < 2)
            return StatusBadLutLevels;
    return StatusOk;
}

// The object size of the counts seen so far must fit an int32 (the sizing
// function refuses the same counts).
template <class V>
bool sizeFits(int kind, int type, int layout, const Channels<V>& ch, int upTo)
{
    // Channels not checked yet stand at 2, the smallest accepted count, so the result is the least
    // the object could need. With upTo at the last mapped channel it is the exact size.
    int32_t counts[4] = {2, 2, 2, 2};
    for (int c = 0; c <= upTo; ++c)
        counts[c] = ch.counts[c];
    return dataBytes(kind, type, layout, counts) >= 0;
}

// Byte offset of element c in a header array that starts at base, for use with lut::writeField.
inline size_t field(size_t base, int c, size_t size)
{
    return base + size_t(c) * size;
}

// Records channel c's copies (values at `vals`, levels at `levs`) and count.
inline void recordCopies(void* spec, int c, void* vals, void* levs, int32_t n)
{
    // What is stored are addresses inside the object itself, so a bytewise copy of the object
    // would still refer to the first one's memory.
    lut::writeField(spec, field(offsetof(Header, valueCopies), c, sizeof(void*)), vals);
    lut::writeField(spec, field(offsetof(Header, levelCopies), c, sizeof(void*)), levs);
    lut::writeField(spec, field(offsetof(Header, levelCounts), c, sizeof(int32_t)), n);
}

// For integer cubic objects, which record the level counts but have no copies to point at.
inline void recordCount(void* spec, int c, int32_t n)
{
    lut::writeField(spec, field(offsetof(Header, levelCounts), c, sizeof(int32_t)), n);
}

// The cubic branch needs n >= 4; the caller has to have replaced the kind by linear otherwise.
template <class T>
void buildChannel(int kind, const int32_t* v, const int32_t* l, int32_t n, T* table)
{
    if (kind == lut::Nearest)
        ownLutBuildNearest(v, l, n, table);
    else if (kind == lut::Linear)
        ownLutBuildLinear(v, l, n, table);
    else
        ownLutBuildCubic(v, l, n, table);
}

// The integer types.
template <class T>
StatusCode initInteger(int32_t interpolation, int32_t layoutCode, RoiSize roi, const int32_t* const* pValues,
                       const int32_t* const* pLevels, const int32_t* nLevels, void* spec)
{
    constexpr int type = sizeof(T) == 1 ? lut::T8u : std::is_signed_v<T> ? lut::T16s : lut::T16u;
    int kind = lut::kindOf(interpolation);
    // The order of these checks decides which status a call with several bad arguments gets:
    // interpolation, then size, then null pointers, then layout.
    if (kind < 0)
        return StatusBadInterpolation;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (!pValues || !pLevels || !nLevels || !spec)
        return StatusNullPointer;
    unsigned char* data = lut::dataArea(spec);
    // Default place of the tables; the LC3 nearest branch replaces it later. It is written before
    // the layout check, so even a call refused there has changed the object.
    lut::writeField(spec, offsetof(Header, tables), static_cast<void*>(data));
    const int layout = lut::layoutOf(layoutCode);
    if (layout < 0)
        return StatusUnsupportedParam;
    const int m = lut::mappedChannels(layout);
    const Channels<int32_t> ch{pValues, pLevels, nLevels};
    constexpr int64_t tableBytes = sizeof(T) == 1 ? 256 : lut::kTable16Bytes;
    auto tableOf = [&](unsigned char* base, int c) { return reinterpret_cast<T*>(base + c * tableBytes); };

    // 8u and the interpolating kinds store tables only. Every channel is checked before the first
    // table is built, unlike the 16-bit nearest branches below.
    if (type == lut::T8u || kind != lut::Nearest) {
        if (const StatusCode st = checkAll(ch, m))
            return st;
        if (!sizeFits(kind, type, layout, ch, m - 1))
            return StatusBadLutLevels;
        if (kind == lut::Cubic) {
            bool allFour = true;
            for (int c = 0; c < m; ++c) {
                recordCount(spec, c, nLevels[c]);
                allFour = allFour && nLevels[c] >= 4;
            }
            // One short channel turns all channels linear, not just itself. The size is
            // unaffected, since integer tables of both kinds are equally large.
            if (!allFour)
                kind = lut::Linear; // the tag stays the cubic one
        }
        for (int c = 0; c < m; ++c)
            buildChannel(kind, pValues[c], pLevels[c], nLevels[c], tableOf(data, c));
    } else if (layout == lut::LC1) {
        if (const StatusCode st = checkChannel(ch, 0))
            return st;
        if (!sizeFits(kind, type, layout, ch, 0))
            return StatusBadLutLevels;
        const int32_t n = nLevels[0];
        ownLutBuildNearest(pValues[0], pLevels[0], n, tableOf(data, 0));
        // In the one-channel object the table comes first, then the n values, then the n levels.
        unsigned char* vals = data + lut::kTable16Bytes;
        unsigned char* levs = vals + 4 * int64_t(n);
        std::memcpy(vals, pValues[0], size_t(n) * 4);
        std::memcpy(levs, pLevels[0], size_t(n) * 4);
        recordCopies(spec, 0, vals, levs, n);
    } else if (layout == lut::LC3) {
        // The three-channel object is the other way round: the copies of channels 0, 1, 2 come
        // first and the tables after them.
        unsigned char* at = data;
        for (int c = 0; c < 3; ++c) {
            if (const StatusCode st = checkChannel(ch, c))
                return st;
            // Tested before this channel's copies are written, using the counts seen so far.
            if (!sizeFits(kind, type, layout, ch, c))
                return StatusBadLutLevels;
            const int32_t n = nLevels[c];
            std::memcpy(at, pValues[c], size_t(n) * 4);
            std::memcpy(at + 4 * int64_t(n), pLevels[c], size_t(n) * 4);
            recordCopies(spec, c, at, at + 4 * int64_t(n), n);
            at += 8 * int64_t(n);
        }
        // Level counts of 2, 3 and 4 take 72 bytes, so the tables start at byte 128 of the data
        // area.
        unsigned char* tables = data + lut::roundUp64(at - data);
        lut::writeField(spec, offsetof(Header, tables), static_cast<void*>(tables));
        // A second loop is needed because the start of the tables is known only once all three
        // counts are.
        for (int c = 0; c < 3; ++c)
            ownLutBuildNearest(pValues[c], pLevels[c], nLevels[c], tableOf(tables, c));
    } else if (layout == lut::LC4) {
        // No copies are kept here, so the size does not depend on the counts and needs no test.
        // Channels are checked and built in turn: an error in channel 2 leaves tables 0 and 1
        // already written.
        for (int c = 0; c < 4; ++c) {
            if (const StatusCode st = checkChannel(ch, c))
                return st;
            ownLutBuildNearest(pValues[c], pLevels[c], nLevels[c], tableOf(data, c));
        }
    } else {
        // Unlike the four-channel case, all three channels are checked before any table is
        // written.
        for (int c = 0; c < 3; ++c)
            if (const StatusCode st = checkChannel(ch, c))
                return st;
        for (int c = 0; c < 3; ++c)
            ownLutBuildNearest(pValues[c], pLevels[c], nLevels[c], tableOf(data, c));
    }
    // Takes the kind from the request, not from the local variable that the linear fallback may
    // have changed. Written last, so a call that fails leaves the tag as it was.
    lut::writeField(spec, offsetof(Header, kindTag), lut::tag(lut::kindOf(interpolation), type, layout));
    return StatusOk;
}

// 32f: copies of every channel's values and levels, then the slopes or the
// cubic coefficients of every interval from the next 64-byte boundary.
void ownLutSlopes_32f(const float* v, const float* l, int32_t n, double* slope)
{
    for (int32_t i = 0; i + 1 < n; ++i) {
        const float dl = l[i + 1] - l[i];
        // A zero-width interval has no slope; its slot is left unwritten, and the others keep
        // their index i.
        if (dl == 0.0f)
            continue;
        // Differences and quotient are computed in float and only then widened, so the slope
        // carries float precision although it is stored as double.
        slope[i] = double((v[i + 1] - v[i]) / dl);
    }
}

void ownLutCubicCoeffs_32f(const float* v, const float* l, int32_t n, double* c3, double* c2, double* c1)
{
    for (int32_t i = 0; i + 1 < n; ++i) {
        // The negated form also skips intervals with a NaN level. Skipped intervals leave their
        // three slots unwritten.
        if (!(l[i + 1] > l[i]))
            continue;
        // Same window rule as in ownLutBuildCubic, with the same need for n >= 4, which the caller
        // ensures through allFour.
        const int32_t j = std::min(std::max(i - 1, 0), n - 4);
        const float x1 = l[j + 1], y1 = v[j + 1];
        const Cubic k = cubicThrough(double(l[j] - x1), double(l[j + 2] - x1), double(l[j + 3] - x1),
                                     double(v[j] - y1), double(v[j + 2] - y1), double(v[j + 3] - y1));
        // The coefficients are stored already divided by D, ready for use; the integer builder
        // instead applies the factor to each entry.
        const double R = 1.0 / k.D;
        c1[i] = k.N1 * R;
        c2[i] = k.N2 * R;
        c3[i] = k.N3 * R;
    }
}

StatusCode initFloat(int32_t interpolation, int32_t layoutCode, RoiSize roi, const float* const* pValues,
                     const float* const* pLevels, const int32_t* nLevels, void* spec)
{
    const int kind = lut::kindOf(interpolation);
    if (kind < 0)
        return StatusBadInterpolation;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (!pValues || !pLevels || !nLevels || !spec)
        return StatusNullPointer;
    unsigned char* data = lut::dataArea(spec);
    lut::writeField(spec, offsetof(Header, tables), static_cast<void*>(data));
    const int layout = lut::layoutOf(layoutCode);
    if (layout < 0)
        return StatusUnsupportedParam;
    const int m = lut::mappedChannels(layout);
    const Channels<float> ch{pValues, pLevels, nLevels};
    // Cubic objects are checked as a whole before anything is copied; the other kinds check each
    // channel inside the loop, just before its copy.
    if (kind == lut::Cubic) {
        if (const StatusCode st = checkAll(ch, m))
            return st;
        if (!sizeFits(kind, lut::T32f, layout, ch, m - 1))
            return StatusBadLutLevels;
    }
    unsigned char* at = data;
    for (int c = 0; c < m; ++c) {
        if (kind != lut::Cubic) {
            if (const StatusCode st = checkChannel(ch, c))
                return st;
            if (!sizeFits(kind, lut::T32f, layout, ch, c))
                return StatusBadLutLevels;
        }
        // Values, then levels, 4 bytes each, with the channels packed one after another without
        // padding between them.
        const int32_t n = nLevels[c];
        std::memcpy(at, pValues[c], size_t(n) * 4);
        std::memcpy(at + 4 * int64_t(n), pLevels[c], size_t(n) * 4);
        recordCopies(spec, c, at, at + 4 * int64_t(n), n);
        at += 8 * int64_t(n);
    }
    bool allFour = true;
    for (int c = 0; c < m; ++c)
        allFour = allFour && nLevels[c] >= 4;
    // Rounding the end of the copies up matches the rounding in dataBytes; without it the doubles
    // could start at an address that is only a multiple of 8.
    auto* arrays = reinterpret_cast<double*>(data + lut::roundUp64(at - data));
    if (kind == lut::Cubic && allFour) {
        for (int c = 0; c < m; ++c) {
            // Each channel owns three runs of k doubles in the order cubic, square, linear. With 5
            // levels k is 4, so c2 starts at 4, c1 at 8 and the next channel at 12.
            const int32_t k = nLevels[c] - 1;
            double* c3 = arrays;
            double* c2 = c3 + k;
            double* c1 = c2 + k;
            ownLutCubicCoeffs_32f(pValues[c], pLevels[c], nLevels[c], c3, c2, c1);
            lut::writeField(spec, field(offsetof(Header, cubicCoeff3), c, sizeof(void*)), static_cast<void*>(c3));
            lut::writeField(spec, field(offsetof(Header, cubicCoeff2), c, sizeof(void*)), static_cast<void*>(c2));
            lut::writeField(spec, field(offsetof(Header, cubicCoeff1), c, sizeof(void*)), static_cast<void*>(c1));
            arrays += 3 * k;
        }
    } else if (kind != lut::Nearest) {
        for (int c = 0; c < m; ++c) {
            ownLutSlopes_32f(pValues[c], pLevels[c], nLevels[c], arrays);
            lut::writeField(spec, field(offsetof(Header, slopes), c, sizeof(void*)), static_cast<void*>(arrays));
            arrays += nLevels[c] - 1;
        }
    }
    lut::writeField(spec, offsetof(Header, kindTag), lut::tag(kind, lut::T32f, layout));
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliLUT_GetSize(InterpolationKind interpolation, DataTypeCode dataType, int32_t channels, RoiSize roiSize, const int32_t nLevels[], int32_t* pSize)
{
    const int kind = lut::kindOf(interpolation);
    if (kind < 0)
        return StatusBadInterpolation;
    // Null pointers are tested before the size here, the reverse of the Init functions, so a call
    // with both errors gets a different status.
    if (!nLevels || !pSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int layout = lut::layoutOf(channels);
    if (layout < 0)
        return StatusUnsupportedParam;
    const int m = lut::mappedChannels(layout);
    // The counts are checked before the data type, so an unknown type is reported only when every
    // count is acceptable.
    for (int c = 0; c < m; ++c)
        if (nLevels[c] < 2)
            return StatusBadLutLevels;
    const int type = dataType == DataType8u    ? lut::T8u
                     : dataType == DataType16u ? lut::T16u
                     : dataType == DataType16s ? lut::T16s
                     : dataType == DataType32f ? lut::T32f
                                               : -1;
    if (type < 0)
        return StatusBadDataType;
    // The same calculation that sizeFits uses, so the sizes Init refuses are refused here as well.
    // The result is written to pSize only on success.
    const int64_t bytes = dataBytes(kind, type, layout, nLevels);
    if (bytes < 0)
        return StatusBadLutLevels;
    *pSize = int32_t(bytes + lut::kHeaderBytes + 64);
    return StatusOk;
}

// The object must be at least as large as zyliLUT_GetSize reports for the same kind, type,
// channels and counts; Init is not told the size and cannot check it. The ROI is only tested for
// being positive and does not influence the contents.
ZYLIMAGE_API StatusCode zyliLUT_Init_8u(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec)
{
    return initInteger<uint8_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// The 16-bit forms take their values and levels as int32 as well, so both may lie outside the
// sample range: levels are clipped and values saturated when the tables are built.
ZYLIMAGE_API StatusCode zyliLUT_Init_16u(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec)
{
    return initInteger<uint16_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_Init_16s(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec)
{
    return initInteger<int16_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// Builds no lookup table: the object keeps the float values and levels, plus slopes or
// coefficients for the interpolating kinds.
ZYLIMAGE_API StatusCode zyliLUT_Init_32f(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const float* pValues[], const float* pLevels[], const int32_t nLevels[], LutSpec* pSpec)
{
    return initFloat(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}

} // extern "C"
