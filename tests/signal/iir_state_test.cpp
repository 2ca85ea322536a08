// IIR states of all 26 kinds: reported sizes, that every kind stays inside
// them from any buffer alignment, failed Inits, normalisation, and the
// delay-line accessors.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs shared checks over a table of filter kinds that differ in tap type, data type and
// structure. Small templates hide the typed library functions behind untyped pointers, so one loop
// can drive each kind through its row. makeTaps, makeLine and makeData produce raw bytes in the
// row's types, and asDoubles turns results back into numbers. A test queries the size, has Init
// build a state in a byte buffer, then filters or exchanges the delay line. Calls that get a state
// they cannot use must answer StatusBadContext.
enum Tap { F32, F64, C32, C64 };
// The form decides what 'order' counts: for Arb the filter order, with order + 1 b taps and then
// order + 1 a taps; for Bq and Df1 the number of sections, with six taps each.
enum Form { Arb, Bq, Df1 };
// The complex types must stay behind the real ones, because makeData and asDoubles read data >=
// D16sc as two parts per element.
enum Data { D16s, D32s, D32f, D64f, D16sc, D32sc, D32fc, D64fc }; // the vectors' element type

using SizeFn = StatusCode (*)(int32_t, int32_t*);
using InitFn = StatusCode (*)(IIRState**, const void*, int32_t, const void*, uint8_t*);
using FiltFn = StatusCode (*)(const void*, void*, int32_t, IIRState*);
using GetFn = StatusCode (*)(const IIRState*, void*);
using SetFn = StatusCode (*)(IIRState*, const void*);

// C is the tap type and D the delay-line type; they differ only for "03II". F is a template
// argument so that the library function is called with its true signature, since calling it
// through a pointer cast to InitFn would be undefined behaviour.
template <class C, class D, StatusCode (*F)(IIRState**, const C*, int32_t, const D*, uint8_t*)>
StatusCode initAs(IIRState** pp, const void* t, int32_t n, const void* d, uint8_t* b)
{
    return F(pp, static_cast<const C*>(t), n, static_cast<const D*>(d), b);
}
template <class D, StatusCode (*F)(const D*, D*, int32_t, IIRState*)>
StatusCode filtAs(const void* s, void* d, int32_t n, IIRState* st)
{
    return F(static_cast<const D*>(s), static_cast<D*>(d), n, st);
}
// FiltFn has no room for the scale factor of the integer kinds, so it is fixed at 3 here. A test
// that needs another scale calls the library function directly, as DelayLineAccessors does.
template <class D, StatusCode (*F)(const D*, D*, int32_t, IIRState*, int32_t)>
StatusCode filtSfs(const void* s, void* d, int32_t n, IIRState* st)
{
    return F(static_cast<const D*>(s), static_cast<D*>(d), n, st, 3);
}
template <class T, StatusCode (*F)(const IIRState*, T*)>
StatusCode getAs(const IIRState* st, void* line)
{
    return F(st, static_cast<T*>(line));
}
template <class T, StatusCode (*F)(IIRState*, const T*)>
StatusCode setAs(IIRState* st, const void* line)
{
    return F(st, static_cast<const T*>(line));
}

// Taps, lines and samples pass through void pointers, so the compiler cannot check a row: 'tap',
// 'data' and 'dataBytes' must agree with the types given to the wrappers in the same row.
struct KindCase {
    // Also the first four bytes of an initialised state, which EveryKindStaysInsideItsSize
    // compares without the terminator.
    const char* name;
    SizeFn size;
    InitFn init;
    FiltFn filt;
    Tap tap;
    Form form;
    // Size of a whole element, both parts included: 4 for Zyl16sc, 16 for Zyl64fc.
    size_t dataBytes;
    Data data;
    // The pointer also serves as an identity: AccessorsRefuseOtherCombinations takes two kinds as
    // the same combination when their pointers are equal. Null makes the generic accessor tests
    // skip the row.
    GetFn get; // the delay-line accessors of the kind's type combination
    SetFn set; // ("03II" has its own, with 32-bit integer lines)
};

#define INIT(C, D, F) initAs<C, D, F>
#define GETDL(T, F) getAs<T, F>
#define SETDL(T, F) setAs<T, F>
// Rows can share a filter function and accessors and differ in size and init only. zylsIIR_32f
// serves "10II", "20II" and "92II", for example, so it has to learn the structure from the state.
const KindCase kKinds[] = {
    {"10II", zylsIIRGetStateSize_32f, INIT(float, float, zylsIIRInit_32f), filtAs<float, zylsIIR_32f>, F32, Arb, 4, D32f, GETDL(float, zylsIIRGetDlyLine_32f), SETDL(float, zylsIIRSetDlyLine_32f)},
    {"50II", zylsIIRGetStateSize32f_16s, INIT(float, float, zylsIIRInit32f_16s), filtSfs<int16_t, zylsIIR32f_16s_Sfs>, F32, Arb, 2, D16s, GETDL(float, zylsIIRGetDlyLine32f_16s), SETDL(float, zylsIIRSetDlyLine32f_16s)},
    {"20II", zylsIIRGetStateSize_BiQuad_32f, INIT(float, float, zylsIIRInit_BiQuad_32f), filtAs<float, zylsIIR_32f>, F32, Bq, 4, D32f, GETDL(float, zylsIIRGetDlyLine_32f), SETDL(float, zylsIIRSetDlyLine_32f)},
    {"60II", zylsIIRGetStateSize32f_BiQuad_16s, INIT(float, float, zylsIIRInit32f_BiQuad_16s), filtSfs<int16_t, zylsIIR32f_16s_Sfs>, F32, Bq, 2, D16s, GETDL(float, zylsIIRGetDlyLine32f_16s), SETDL(float, zylsIIRSetDlyLine32f_16s)},
    {"92II", zylsIIRGetStateSize_BiQuad_DF1_32f, INIT(float, float, zylsIIRInit_BiQuad_DF1_32f), filtAs<float, zylsIIR_32f>, F32, Df1, 4, D32f, GETDL(float, zylsIIRGetDlyLine_32f), SETDL(float, zylsIIRSetDlyLine_32f)},
    {"30II", zylsIIRGetStateSize_32fc, INIT(Zyl32fc, Zyl32fc, zylsIIRInit_32fc), filtAs<Zyl32fc, zylsIIR_32fc>, C32, Arb, 8, D32fc, GETDL(Zyl32fc, zylsIIRGetDlyLine_32fc), SETDL(Zyl32fc, zylsIIRSetDlyLine_32fc)},
    {"70II", zylsIIRGetStateSize32fc_16sc, INIT(Zyl32fc, Zyl32fc, zylsIIRInit32fc_16sc), filtSfs<Zyl16sc, zylsIIR32fc_16sc_Sfs>, C32, Arb, 4, D16sc, GETDL(Zyl32fc, zylsIIRGetDlyLine32fc_16sc), SETDL(Zyl32fc, zylsIIRSetDlyLine32fc_16sc)},
    {"40II", zylsIIRGetStateSize_BiQuad_32fc, INIT(Zyl32fc, Zyl32fc, zylsIIRInit_BiQuad_32fc), filtAs<Zyl32fc, zylsIIR_32fc>, C32, Bq, 8, D32fc, GETDL(Zyl32fc, zylsIIRGetDlyLine_32fc), SETDL(Zyl32fc, zylsIIRSetDlyLine_32fc)},
    {"80II", zylsIIRGetStateSize32fc_BiQuad_16sc, INIT(Zyl32fc, Zyl32fc, zylsIIRInit32fc_BiQuad_16sc), filtSfs<Zyl16sc, zylsIIR32fc_16sc_Sfs>, C32, Bq, 4, D16sc, GETDL(Zyl32fc, zylsIIRGetDlyLine32fc_16sc), SETDL(Zyl32fc, zylsIIRSetDlyLine32fc_16sc)},
    {"31II", zylsIIRGetStateSize_64f, INIT(double, double, zylsIIRInit_64f), filtAs<double, zylsIIR_64f>, F64, Arb, 8, D64f, GETDL(double, zylsIIRGetDlyLine_64f), SETDL(double, zylsIIRSetDlyLine_64f)},
    {"71II", zylsIIRGetStateSize64f_32f, INIT(double, double, zylsIIRInit64f_32f), filtAs<float, zylsIIR64f_32f>, F64, Arb, 4, D32f, GETDL(double, zylsIIRGetDlyLine64f_32f), SETDL(double, zylsIIRSetDlyLine64f_32f)},
    {"12II", zylsIIRGetStateSize64f_32s, INIT(double, double, zylsIIRInit64f_32s), filtSfs<int32_t, zylsIIR64f_32s_Sfs>, F64, Arb, 4, D32s, GETDL(double, zylsIIRGetDlyLine64f_32s), SETDL(double, zylsIIRSetDlyLine64f_32s)},
    {"52II", zylsIIRGetStateSize64f_16s, INIT(double, double, zylsIIRInit64f_16s), filtSfs<int16_t, zylsIIR64f_16s_Sfs>, F64, Arb, 2, D16s, GETDL(double, zylsIIRGetDlyLine64f_16s), SETDL(double, zylsIIRSetDlyLine64f_16s)},
    {"41II", zylsIIRGetStateSize_BiQuad_64f, INIT(double, double, zylsIIRInit_BiQuad_64f), filtAs<double, zylsIIR_64f>, F64, Bq, 8, D64f, GETDL(double, zylsIIRGetDlyLine_64f), SETDL(double, zylsIIRSetDlyLine_64f)},
    {"81II", zylsIIRGetStateSize64f_BiQuad_32f, INIT(double, double, zylsIIRInit64f_BiQuad_32f), filtAs<float, zylsIIR64f_32f>, F64, Bq, 4, D32f, GETDL(double, zylsIIRGetDlyLine64f_32f), SETDL(double, zylsIIRSetDlyLine64f_32f)},
    {"22II", zylsIIRGetStateSize64f_BiQuad_32s, INIT(double, double, zylsIIRInit64f_BiQuad_32s), filtSfs<int32_t, zylsIIR64f_32s_Sfs>, F64, Bq, 4, D32s, GETDL(double, zylsIIRGetDlyLine64f_32s), SETDL(double, zylsIIRSetDlyLine64f_32s)},
    {"62II", zylsIIRGetStateSize64f_BiQuad_16s, INIT(double, double, zylsIIRInit64f_BiQuad_16s), filtSfs<int16_t, zylsIIR64f_16s_Sfs>, F64, Bq, 2, D16s, GETDL(double, zylsIIRGetDlyLine64f_16s), SETDL(double, zylsIIRSetDlyLine64f_16s)},
    {"03II", zylsIIRGetStateSize64f_BiQuad_DF1_32s, INIT(double, int32_t, zylsIIRInit64f_BiQuad_DF1_32s), filtSfs<int32_t, zylsIIR64f_32s_Sfs>, F64, Df1, 4, D32s, nullptr, nullptr},
    {"51II", zylsIIRGetStateSize_64fc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit_64fc), filtAs<Zyl64fc, zylsIIR_64fc>, C64, Arb, 16, D64fc, GETDL(Zyl64fc, zylsIIRGetDlyLine_64fc), SETDL(Zyl64fc, zylsIIRSetDlyLine_64fc)},
    {"91II", zylsIIRGetStateSize64fc_32fc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_32fc), filtAs<Zyl32fc, zylsIIR64fc_32fc>, C64, Arb, 8, D32fc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_32fc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_32fc)},
    {"32II", zylsIIRGetStateSize64fc_32sc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_32sc), filtSfs<Zyl32sc, zylsIIR64fc_32sc_Sfs>, C64, Arb, 8, D32sc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_32sc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_32sc)},
    {"72II", zylsIIRGetStateSize64fc_16sc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_16sc), filtSfs<Zyl16sc, zylsIIR64fc_16sc_Sfs>, C64, Arb, 4, D16sc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_16sc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_16sc)},
    {"61II", zylsIIRGetStateSize_BiQuad_64fc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit_BiQuad_64fc), filtAs<Zyl64fc, zylsIIR_64fc>, C64, Bq, 16, D64fc, GETDL(Zyl64fc, zylsIIRGetDlyLine_64fc), SETDL(Zyl64fc, zylsIIRSetDlyLine_64fc)},
    {"02II", zylsIIRGetStateSize64fc_BiQuad_32fc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_BiQuad_32fc), filtAs<Zyl32fc, zylsIIR64fc_32fc>, C64, Bq, 8, D32fc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_32fc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_32fc)},
    {"42II", zylsIIRGetStateSize64fc_BiQuad_32sc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_BiQuad_32sc), filtSfs<Zyl32sc, zylsIIR64fc_32sc_Sfs>, C64, Bq, 8, D32sc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_32sc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_32sc)},
    {"82II", zylsIIRGetStateSize64fc_BiQuad_16sc, INIT(Zyl64fc, Zyl64fc, zylsIIRInit64fc_BiQuad_16sc), filtSfs<Zyl16sc, zylsIIR64fc_16sc_Sfs>, C64, Bq, 4, D16sc, GETDL(Zyl64fc, zylsIIRGetDlyLine64fc_16sc), SETDL(Zyl64fc, zylsIIRSetDlyLine64fc_16sc)},
};
#undef INIT
#undef GETDL
#undef SETDL

size_t tapBytes(Tap t)
{
    return t == F32 ? 4 : t == F64 || t == C32 ? 8 : 16;
}

// Tap values of the kind's type: a stable, mildly damped filter (a pure gain
// of 0.25 feeding back 0.5 at each lag but the first), with a0 and b0 at
// scale 'a0'.
std::vector<uint8_t> makeTaps(const KindCase& k, int order, double a0 = 1.0)
{
    // With a0 = 1 the plain filter feeds back 0.3 y[n-1], a pole at 0.3, and each section has the
    // poles 0.3 +- 0.4j, with radius sqrt(0.25) = 0.5. Since a0 scales numerator and denominator
    // alike, it cancels out of the response.
    std::vector<double> re;
    // Order 2 gives {0.5, 0.1, 0.1, 1, -0.3, 0}. So a0 sits at index order + 1, the 3 that
    // FailedInitIsNotUsable counts on.
    auto arb = [&](int n) {
        for (int i = 0; i <= n; ++i)
            re.push_back(i == 0 ? 0.5 * a0 : 0.1 * a0);
        for (int i = 0; i <= n; ++i)
            re.push_back(i == 0 ? a0 : (i == 1 ? -0.3 * a0 : 0.0));
    };
    if (k.form == Arb)
        arb(order);
    else
        for (int s = 0; s < order; ++s)
            for (double v : {0.5, 0.2, 0.1, 1.0, -0.6, 0.25})
                re.push_back(v * a0);
    const bool cplx = k.tap == C32 || k.tap == C64;
    std::vector<uint8_t> out(re.size() * tapBytes(k.tap));
    for (size_t i = 0; i < re.size(); ++i) {
        // Real kinds copy only the first half of the pair; complex kinds copy both and get a zero
        // imaginary part.
        if (k.tap == F32 || k.tap == C32) {
            const float v[2] = {float(re[i]), 0.0f};
            std::memcpy(out.data() + i * tapBytes(k.tap), v, cplx ? 8 : 4);
        } else {
            const double v[2] = {re[i], 0.0};
            std::memcpy(out.data() + i * tapBytes(k.tap), v, cplx ? 16 : 8);
        }
    }
    return out;
}

// Elements of the delay line that the accessors exchange.
int lineCount(const KindCase& k, int order)
{
    return k.form == Arb ? order : k.form == Bq ? 2 * order : 4 * order;
}

// A delay line of the kind's tap type: distinct small values, both parts.
std::vector<uint8_t> makeLine(const KindCase& k, int count)
{
    const bool cplx = k.tap == C32 || k.tap == C64;
    std::vector<uint8_t> out(size_t(count) * tapBytes(k.tap));
    for (int i = 0; i < count; ++i) {
        // For i = 0, 1, 2 the real parts are 0.25, -0.5, 0.75 and the imaginary parts -0.375,
        // -0.5, -0.625. All are multiples of 1/8, so the float versions are exact too.
        const double re = 0.25 * (i + 1) * (i % 2 ? -1 : 1), im = -0.125 * (i + 3);
        if (k.tap == F32 || k.tap == C32) {
            const float v[2] = {float(re), float(im)};
            std::memcpy(out.data() + size_t(i) * tapBytes(k.tap), v, cplx ? 8 : 4);
        } else {
            const double v[2] = {re, im};
            std::memcpy(out.data() + size_t(i) * tapBytes(k.tap), v, cplx ? 16 : 8);
        }
    }
    return out;
}

// n elements of the kind's data type, small integers in every part.
std::vector<uint8_t> makeData(const KindCase& k, int n, std::mt19937& g)
{
    std::vector<uint8_t> out(size_t(n) * k.dataBytes);
    const int parts = k.data >= D16sc ? 2 : 1;
    for (int i = 0; i < n * parts; ++i) {
        // The range is -40 to 40; the floating-point kinds divide by 8, which gives exact steps
        // between -5 and 5.
        const int v = int(g() % 81) - 40;
        // The stride is one part, not one element: for Zyl32fc, i = 3 lands at byte 12, the
        // imaginary part of the second element.
        uint8_t* at = out.data() + size_t(i) * (k.dataBytes / size_t(parts));
        switch (k.data) {
        case D16s: case D16sc: { const int16_t x = int16_t(v); std::memcpy(at, &x, 2); break; }
        case D32s: case D32sc: { const int32_t x = v; std::memcpy(at, &x, 4); break; }
        case D32f: case D32fc: { const float x = float(v) / 8; std::memcpy(at, &x, 4); break; }
        case D64f: case D64fc: { const double x = double(v) / 8; std::memcpy(at, &x, 8); break; }
        }
    }
    return out;
}
// Every part of n elements of the kind's data type, as doubles.
std::vector<double> asDoubles(const KindCase& k, const uint8_t* p, int n)
{
    const int parts = k.data >= D16sc ? 2 : 1;
    const size_t w = k.dataBytes / size_t(parts);
    std::vector<double> out(size_t(n * parts));
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t* at = p + i * w;
        // The floating-point types must be sorted out before the width is looked at, because a
        // float and an int32_t part both take 4 bytes.
        if (k.data == D32f || k.data == D32fc) {
            float f;
            std::memcpy(&f, at, 4);
            out[i] = f;
        } else if (k.data == D64f || k.data == D64fc) {
            std::memcpy(&out[i], at, 8);
        } else if (w == 2) {
            int16_t v;
            std::memcpy(&v, at, 2);
            out[i] = v;
        } else {
            int32_t v;
            std::memcpy(&v, at, 4);
            out[i] = v;
        }
    }
    return out;
}

TEST(IirState, SizeQueries)
{
    for (const KindCase& k : kKinds) {
        // The -1 stays in place through the failing queries, which shows that they leave the
        // output alone.
        int32_t s = -1;
        EXPECT_EQ(k.size(1, nullptr), StatusNullPointer) << k.name;
        EXPECT_EQ(k.size(0, &s), StatusBadFilterOrder) << k.name;
        EXPECT_EQ(s, -1) << k.name;
        // 1 << 30 is a legal positive order, but a single 4-byte value per order would already
        // need 2^32 bytes. The query must refuse this instead of returning a wrapped size.
        EXPECT_EQ(k.size(1 << 30, &s), StatusSizeOverflow) << k.name;
        EXPECT_EQ(s, -1) << k.name;
    }
    int32_t s;
    ASSERT_EQ(zylsIIRGetStateSize_32f(4, &s), StatusOk);
    // Pins the exact byte count, so a layout change that alters the size of the state fails here.
    EXPECT_EQ(s, 5960);
    ASSERT_EQ(zylsIIRGetStateSize_BiQuad_32f(1, &s), StatusOk);
    EXPECT_EQ(s, 4920);
    int32_t s8, s9;
    ASSERT_EQ(zylsIIRGetStateSize_32f(8, &s8), StatusOk);
    ASSERT_EQ(zylsIIRGetStateSize_32f(9, &s9), StatusOk);
    // The size does not grow steadily with the order: 8 needs more than 9. A buffer sized for a
    // higher order may therefore be too small for a lower one, so query the order that is really
    // used.
    EXPECT_GT(s8, s9);
}

// Init, filtering in and out of place and the accessors of every kind stay
// inside the reported size, for buffers at every offset modulo 32.
TEST(IirState, EveryKindStaysInsideItsSize)
{
    std::mt19937 g(7);
    for (const KindCase& k : kKinds) {
        // Orders 8 and 9 stand on either side of the limit up to which some plain kinds take the
        // grouped path.
        for (int order : {1, 2, 3, 8, 9, 17}) {
            int32_t size = 0;
            ASSERT_EQ(k.size(order, &size), StatusOk);
            // The six orders give the offsets 7, 14, 21, 24, 31 and 23 from the start of the
            // vector's storage. The bytes before the offset act as front guards, the 64 behind the
            // reported size as rear guards.
            const size_t off = size_t(order * 7 % 32);
            std::vector<uint8_t> buf(size + 64 + off, 0xA5);
            const std::vector<uint8_t> taps = makeTaps(k, order);
            IIRState* st = nullptr;
            ASSERT_EQ(k.init(&st, taps.data(), order, nullptr, buf.data() + off), StatusOk) << k.name;
            // Init moves the state up to a 32-byte boundary, and the reported size has to include
            // the bytes skipped. From an address 7 past a boundary that is 25 bytes.
            ASSERT_EQ(reinterpret_cast<uintptr_t>(st) % 32, 0u);
            ASSERT_EQ(std::memcmp(st, k.name, 4), 0) << k.name;
            // For order 17 the lengths are 1, 5, 34, 69 and 1100. They run on one state, so short
            // and long calls follow each other without a new Init.
            for (int len : {1, 5, 2 * order, 4 * order + 1, 1100}) {
                std::vector<uint8_t> x(len * k.dataBytes), y(len * k.dataBytes);
                // With no byte above 0x3F, the top byte of a sample cannot form a negative number,
                // an infinity or a NaN in any of the data types.
                for (auto& v : x)
                    v = uint8_t(g() & 0x3F); // small positive values of every type
                ASSERT_EQ(k.filt(x.data(), y.data(), len, st), StatusOk) << k.name;
                // The in-place call goes on from the history left by the call before it, so its
                // output is not compared with y. Only the status and the guard bytes matter here.
                ASSERT_EQ(k.filt(x.data(), x.data(), len, st), StatusOk) << k.name;
            }
            for (size_t i = off + size; i < buf.size(); ++i)
                ASSERT_EQ(buf[i], 0xA5) << k.name << " order " << order << " byte " << i - off - size;
            for (size_t i = 0; i < off; ++i)
                ASSERT_EQ(buf[i], 0xA5) << k.name;
        }
    }
}

// A zero divisor fails the Init and leaves a state that no call accepts.
TEST(IirState, FailedInitIsNotUsable)
{
    for (const KindCase& k : kKinds) {
        int32_t size = 0;
        ASSERT_EQ(k.size(2, &size), StatusOk);
        std::vector<uint8_t> buf(size);
        IIRState* st = nullptr;
        const std::vector<uint8_t> good = makeTaps(k, 2);
        // A good Init comes first so that the buffer holds a working state. The failing Init below
        // must then disable that state, not merely decline to write a new one.
        ASSERT_EQ(k.init(&st, good.data(), 2, nullptr, buf.data()), StatusOk);
        std::vector<uint8_t> bad = good;
        // a0 of the filter, or of the second section, becomes zero.
        const size_t at = (k.form == Arb ? 3 : 9) * tapBytes(k.tap);
        // Index 3 is a0 of the order 2 plain filter, after b0 to b2; index 9 = 6 + 3 is a0 of the
        // second section. Zero bytes read as 0.0 in each tap type.
        std::memset(bad.data() + at, 0, tapBytes(k.tap));
        IIRState* st2 = nullptr;
        EXPECT_EQ(k.init(&st2, bad.data(), 2, nullptr, buf.data()), StatusDivByZero) << k.name;
        // Init hands out the state pointer even when it fails, and the same buffer leads to the
        // same address.
        EXPECT_EQ(st2, st) << k.name;
        // The 0x5A fill shows that the refused filter call writes no output at all.
        std::vector<uint8_t> x(16 * k.dataBytes), y(16 * k.dataBytes, 0x5A);
        EXPECT_EQ(k.filt(x.data(), y.data(), 16, st), StatusBadContext) << k.name;
        EXPECT_EQ(y, std::vector<uint8_t>(16 * k.dataBytes, 0x5A)) << k.name;
        EXPECT_EQ(k.init(nullptr, good.data(), 2, nullptr, buf.data()), StatusNullPointer);
        EXPECT_EQ(k.init(&st2, nullptr, 2, nullptr, buf.data()), StatusNullPointer);
        EXPECT_EQ(k.init(&st2, good.data(), 2, nullptr, nullptr), StatusNullPointer);
        EXPECT_EQ(k.init(&st2, good.data(), 0, nullptr, buf.data()), StatusBadFilterOrder);
    }
    // A zero b0 fails the transposed biquads but not direct form I.
    const float bq[12] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0};
    // The second section {0, 1, 0, 1, 0, 0} is a pure delay of one sample: a valid filter whose b0
    // is zero while its a0 is 1.
    std::vector<uint8_t> buf(20000);
    IIRState* st;
    EXPECT_EQ(zylsIIRInit_BiQuad_32f(&st, bq, 2, nullptr, buf.data()), StatusDivByZero);
    EXPECT_EQ(zylsIIRInit_BiQuad_DF1_32f(&st, bq, 2, nullptr, buf.data()), StatusOk);
    const double bqd[12] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&st, bqd, 2, nullptr, buf.data()), StatusDivByZero);
}

TEST(IirState, TapsAreNormalisedByA0)
{
    // a0 = 2: the impulse response is 0.5 then zeros.
    const float t[10] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    // Order 4 takes five b taps and then five a taps, which makes t[5] = 2 the a0.
    std::vector<uint8_t> buf(8192);
    IIRState* st;
    ASSERT_EQ(zylsIIRInit_32f(&st, t, 4, nullptr, buf.data()), StatusOk);
    float x[12] = {1}, y[12];
    ASSERT_EQ(zylsIIR_32f(x, y, 12, st), StatusOk);
    EXPECT_EQ(y[0], 0.5f);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(y[i], 0.0f);
    // A complex a0 = 2j divides: b0 = 1 gives -0.5j.
    const Zyl64fc tc[4] = {{1, 0}, {0, 0}, {0, 2}, {0, 0}};
    IIRState* sc;
    std::vector<uint8_t> bc(40000);
    ASSERT_EQ(zylsIIRInit_64fc(&sc, tc, 1, nullptr, bc.data()), StatusOk);
    Zyl64fc xc[3] = {{1, 0}}, yc[3];
    ASSERT_EQ(zylsIIR_64fc(xc, yc, 3, sc), StatusOk);
    // 1 / 2j is -0.5j. The comparison with 0.0 also accepts a negative zero, which complex
    // division can produce.
    EXPECT_EQ(yc[0].re, 0.0);
    EXPECT_EQ(yc[0].im, -0.5);
}

TEST(IirState, DelayLineAccessors)
{
    std::vector<uint8_t> buf(40000);
    IIRState* st;
    const float t[8] = {1, 0.5f, 0.25f, 0.125f, 1, 0.1f, 0.1f, 0.1f};
    const float line[3] = {1.5f, -2.5f, 3.25f};
    ASSERT_EQ(zylsIIRInit_32f(&st, t, 3, line, buf.data()), StatusOk);
    // The 99 behind the three elements of an order 3 line must survive the Get.
    float got[4] = {0, 0, 0, 99};
    ASSERT_EQ(zylsIIRGetDlyLine_32f(st, got), StatusOk);
    EXPECT_EQ(std::vector<float>(got, got + 4), (std::vector<float>{1.5f, -2.5f, 3.25f, 99}));
    ASSERT_EQ(zylsIIRSetDlyLine_32f(st, nullptr), StatusOk);
    ASSERT_EQ(zylsIIRGetDlyLine_32f(st, got), StatusOk);
    EXPECT_EQ(std::vector<float>(got, got + 3), std::vector<float>(3, 0.0f));
    // The delay line is the first output's memory: x = 0 gives y0 = z0.
    ASSERT_EQ(zylsIIRSetDlyLine_32f(st, line), StatusOk);
    // The first output is b0 * x[0] + z0 = 1 * 0 + 1.5, so it shows the first line element
    // unchanged.
    float x[2] = {0, 0}, y[2];
    ASSERT_EQ(zylsIIR_32f(x, y, 2, st), StatusOk);
    EXPECT_EQ(y[0], 1.5f);
    EXPECT_EQ(zylsIIRGetDlyLine_32f(nullptr, got), StatusNullPointer);
    EXPECT_EQ(zylsIIRGetDlyLine_32f(st, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsIIRSetDlyLine_32f(nullptr, line), StatusNullPointer);
    // The other accessor also works on float taps but belongs to 16-bit data; a matching tap type
    // alone is not enough.
    EXPECT_EQ(zylsIIRSetDlyLine32f_16s(st, line), StatusBadContext);
    // The refusal has to come before any copying: three doubles need 24 bytes and got holds only
    // 16.
    EXPECT_EQ(zylsIIRGetDlyLine_64f(st, reinterpret_cast<double*>(got)), StatusBadContext);

    // The direct form I line of "03II" reads back rounded to even and
    // saturated.
    const double bq[6] = {1, 0, 0, 1, 0.5, 0.25};
    const int32_t d1[4] = {1, 2, 3, 4};
    IIRState* s3;
    // This Init reuses buf and overwrites the state behind st, so st must not be used from here
    // on.
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s3, bq, 1, d1, buf.data()), StatusOk);
    int32_t o[4];
    ASSERT_EQ(zylsIIRGetDlyLine64f_DF1_32s(s3, o), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(o, o + 4), std::vector<int32_t>(d1, d1 + 4));
    // Feed 2.5 and -3.5 into the line through a unit filter: outputs equal inputs.
    const double unit[6] = {1, 0, 0, 1, 0, 0};
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s3, unit, 1, nullptr, buf.data()), StatusOk);
    // Scale factor 1 halves the results on their way to yi only. The line keeps the unscaled
    // values, so later samples are not affected by the rounding.
    int32_t xi[2] = {5, -7}, yi[2];
    ASSERT_EQ(zylsIIR64f_32s_Sfs(xi, yi, 2, s3, 1), StatusOk); // outputs unscaled inside: 5, -7
    ASSERT_EQ(zylsIIRGetDlyLine64f_DF1_32s(s3, o), StatusOk);
    // The line holds two inputs and then two outputs, the older one first in each pair.
    EXPECT_EQ(std::vector<int32_t>(o, o + 4), (std::vector<int32_t>{5, -7, 5, -7}));
    EXPECT_EQ(yi[0], 2); // 2.5 to even
    EXPECT_EQ(yi[1], -4); // -3.5 to even
    ASSERT_EQ(zylsIIRSetDlyLine64f_DF1_32s(s3, nullptr), StatusOk);
    ASSERT_EQ(zylsIIRGetDlyLine64f_DF1_32s(s3, o), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(o, o + 4), std::vector<int32_t>(4, 0));
    // A line value beyond the 32-bit range saturates on the way out.
    const double big[6] = {4e9, 0, 0, 1, 0, 0};
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s3, big, 1, nullptr, buf.data()), StatusOk);
    int32_t one = 1, out;
    ASSERT_EQ(zylsIIR64f_32s_Sfs(&one, &out, 1, s3, 0), StatusOk);
    EXPECT_EQ(out, 2147483647);
    ASSERT_EQ(zylsIIRGetDlyLine64f_DF1_32s(s3, o), StatusOk);
    // Slot 3 is the newest output. The line holds 4e9 there, and Get limits it just as the filter
    // call limited its output.
    EXPECT_EQ(o[3], 2147483647);
}

// Every kind's accessors: Init's line reads back (exactly the line's
// elements, nothing beyond), a null Set zeroes it, Set then Get round-trips,
// and a fresh state given the line of a running one continues its output.
TEST(IirState, DelayLinesOfEveryKind)
{
    std::mt19937 g(11);
    for (const KindCase& k : kKinds) {
        // "03II" has no accessors in the table; its integer line is checked in DelayLineAccessors.
        if (!k.get)
            continue;
        // Orders 1 and 3 fall within the range of the grouped path, order 9 lies beyond it, so
        // both comparisons at the end of the loop are reached.
        for (int order : {1, 3, 9}) {
            SCOPED_TRACE(std::string(k.name) + " order " + std::to_string(order));
            int32_t size = 0;
            ASSERT_EQ(k.size(order, &size), StatusOk);
            const int count = lineCount(k, order);
            const size_t lineBytes = size_t(count) * tapBytes(k.tap);
            const std::vector<uint8_t> taps = makeTaps(k, order), line = makeLine(k, count);
            // Two buffers, because a and b must both be alive when their outputs are compared.
            std::vector<uint8_t> ba(static_cast<size_t>(size)), bb(static_cast<size_t>(size));
            IIRState *a = nullptr, *b = nullptr;
            ASSERT_EQ(k.init(&a, taps.data(), order, line.data(), ba.data()), StatusOk);
            // The 16 extra bytes of 0x5A reveal a Get that copies more than count elements.
            std::vector<uint8_t> got(lineBytes + 16, 0x5A);
            ASSERT_EQ(k.get(a, got.data()), StatusOk);
            EXPECT_EQ(std::memcmp(got.data(), line.data(), lineBytes), 0);
            EXPECT_EQ(std::vector<uint8_t>(got.begin() + std::ptrdiff_t(lineBytes), got.end()), std::vector<uint8_t>(16, 0x5A));
            ASSERT_EQ(k.set(a, nullptr), StatusOk);
            ASSERT_EQ(k.get(a, got.data()), StatusOk);
            // Comparing bytes is stricter than comparing numbers: a negative zero left in the line
            // would fail.
            EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + std::ptrdiff_t(lineBytes)), std::vector<uint8_t>(lineBytes, 0));
            // Puts the non-zero line back, so that the run below starts from a real history and
            // not from rest.
            ASSERT_EQ(k.set(a, line.data()), StatusOk);
            ASSERT_EQ(k.get(a, got.data()), StatusOk);
            EXPECT_EQ(std::memcmp(got.data(), line.data(), lineBytes), 0);

            // Continuation: a runs 37 samples, b takes its line and both run on.
            const int n1 = 37, n2 = 300;
            const std::vector<uint8_t> x = makeData(k, n1 + n2, g);
            std::vector<uint8_t> ya(size_t(n1 + n2) * k.dataBytes), yb(size_t(n2) * k.dataBytes);
            ASSERT_EQ(k.filt(x.data(), ya.data(), n1, a), StatusOk);
            std::vector<uint8_t> mid(lineBytes);
            // The line must be read before a filters the second part, since that call moves its
            // history on.
            ASSERT_EQ(k.get(a, mid.data()), StatusOk);
            ASSERT_EQ(k.init(&b, taps.data(), order, nullptr, bb.data()), StatusOk);
            // b was initialised at rest, so its whole history comes from this Set.
            ASSERT_EQ(k.set(b, mid.data()), StatusOk);
            ASSERT_EQ(k.filt(x.data() + n1 * k.dataBytes, ya.data() + n1 * k.dataBytes, n2, a), StatusOk);
            ASSERT_EQ(k.filt(x.data() + n1 * k.dataBytes, yb.data(), n2, b), StatusOk);
            // The grouped path of the plain orders 1 to 8 restarts its grid
            // at a Set, so there the two agree within rounding only.
            const std::string tag = k.name;
            // These four are the plain kinds whose samples have the same type as their taps.
            const bool grouped = order <= 8 && (tag == "10II" || tag == "30II" || tag == "31II" || tag == "51II");
            if (!grouped) {
                // Outside the grouped path the line is the complete history, so the outputs must
                // agree to the last bit.
                EXPECT_EQ(std::memcmp(ya.data() + n1 * k.dataBytes, yb.data(), yb.size()), 0);
            } else {
                const std::vector<double> va = asDoubles(k, ya.data() + n1 * k.dataBytes, n2), vb = asDoubles(k, yb.data(), n2);
                // The limit follows the tap precision and mixes absolute with relative error: for
                // float taps, an output of 3 may differ by 4e-5.
                const double tol = k.tap == F32 || k.tap == C32 ? 1e-5 : 1e-12;
                for (size_t i = 0; i < va.size(); ++i)
                    ASSERT_NEAR(va[i], vb[i], tol * (1 + std::fabs(va[i]))) << i;
            }
        }
    }
}

// Each accessor takes the states of its own type combination only and
// changes nothing in the others.
TEST(IirState, AccessorsRefuseOtherCombinations)
{
    // The states live in the inner vectors' heap storage. When bufs grows, those vectors are moved
    // and keep their storage, so the pointers collected in states stay valid.
    std::vector<std::vector<uint8_t>> bufs;
    std::vector<IIRState*> states;
    for (const KindCase& k : kKinds) {
        int32_t size = 0;
        ASSERT_EQ(k.size(2, &size), StatusOk);
        bufs.emplace_back(static_cast<size_t>(size));
        IIRState* st = nullptr;
        const std::vector<uint8_t> taps = makeTaps(k, 2);
        ASSERT_EQ(k.init(&st, taps.data(), 2, nullptr, bufs.back().data()), StatusOk);
        states.push_back(st);
    }
    // 256 bytes are ample: at order 2 the longest line is four Zyl64fc elements, 64 bytes.
    std::vector<uint8_t> line(256, 0x11), got(256);
    for (const KindCase& r : kKinds) {
        if (!r.get)
            continue;
        for (size_t j = 0; j < states.size(); ++j) {
            // Comparing the wrappers groups the kinds: the accessors of "10II" also accept the
            // states of "20II" and "92II". The "03II" state has a null pointer here, so each
            // accessor pair tested must refuse it, even the one for double taps and 32-bit data.
            const bool own = kKinds[j].get == r.get;
            // Taken before both calls, so that a refused Get and a refused Set are together held
            // to leaving the whole buffer unchanged, not just the line.
            const std::vector<uint8_t> before = bufs[j];
            EXPECT_EQ(r.get(states[j], got.data()), own ? StatusOk : StatusBadContext) << r.name << " on " << kKinds[j].name;
            EXPECT_EQ(r.set(states[j], line.data()), own ? StatusOk : StatusBadContext) << r.name << " on " << kKinds[j].name;
            if (!own) {
                EXPECT_EQ(bufs[j], before) << r.name << " on " << kKinds[j].name;
            }
        }
        // A null state is reported as a null pointer, not as a bad context.
        EXPECT_EQ(r.get(nullptr, got.data()), StatusNullPointer) << r.name;
        EXPECT_EQ(r.set(nullptr, line.data()), StatusNullPointer) << r.name;
    }
}

} // namespace
