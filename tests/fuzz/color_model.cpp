// The full-resolution colour conversions on any size and steps: gray,
// PhotoYCC, YCbCr, YUV and YCoCg, the colour models (XYZ, HLS, HSV, Lab,
// Luv), gamma (integer and float ranges), colour twist and 12-bit packing,
// in every layout they have (three and four channels, planes with one
// step, with step arrays and the _L forms, four planes). The input
// picks an export from a table, the region (empty and negative too), row
// padding, upward and zero steps, the values (floats mixed with NaN,
// infinities and huge values), matrices, weights, ranges and now and then a
// null pointer. Every image is guarded (guarded.h). A valid call must
// succeed and a bad one fail with one of the statuses its faults allow,
// writing nothing; the in-place forms give the bytes of the out-of-place
// ones.
// fuzz-links: zylcolor
#include "zylcolor.h"

#include "frame/guarded.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// One side of a call: element size, value kind, channels a pixel of an
// interleaved image, or planes (one step, a step array, 64-bit steps).
enum Val { U8, U16, S16, S32, F32, F64 };
// How a side's pointers and steps reach the export: Packed is one pointer and one step, Planes an
// array of pointers sharing one step, PlaneSteps the same array with a 32-bit step for each plane,
// PlaneStepsL with 64-bit steps. Pics reads it to lay out the memory, and the null cases in
// runMember read it to know which pointers a call really uses.
enum Form { Packed, Planes, PlaneSteps, PlaneStepsL };
// ch counts the elements of a pixel when the form is Packed and the images when it is planar, so
// {U8, 4} is one image of 4-byte pixels and {U8, 4, Planes} is four images of 1-byte pixels.
struct Side {
    Val v;
    int ch;
    Form form = Packed;
    bool dense12 = false; // rows of ceil(3W / 2) bytes of 12-bit samples
};

// S32 and F32 are the kinds left for the final 4; a new kind of another size needs its own case
// here, since buffer sizes and element offsets are computed from this value.
int sizeOf(Val v)
{
    return v == U8 ? 1 : v == U16 || v == S16 ? 2 : v == F64 ? 8 : 4;
}

// Holds the arguments of a call in every form at once; each table lambda picks the fields its
// export takes and leaves the others alone. s, ss, d and ds repeat entry 0 of the arrays. sp and
// dp point at runMember's own arrays, so a plane pointer cleared there after this struct is filled
// is still seen by the call.
struct Args {
    const void* s;
    const void* const* sp;
    int32_t ss;
    const int32_t* ssArr;
    const int64_t* ssL;
    void* d;
    void* const* dp;
    int32_t ds;
    const int32_t* dsArr;
    const int64_t* dsL;
    RoiSize roi;
    const void* extra; // weights or matrix
    float vMin, vMax;
    // Kept as a double and converted to the destination's element type in the lambda. Integer
    // destinations get a whole number from 0 to 255, which each of their types holds exactly.
    double aval;
};

using Call = StatusCode (*)(const Args&);

// What a call needs beyond images and size. The bits choose how the extra bytes are filled,
// whether a null there must be refused, whether a float range can be at fault, and whether the
// fourth element of a pixel is checked, compared or left out.
enum Flags : unsigned {
    AlphaVal = 2,  // fourth element the caller's value
    Weights32 = 4, // three float weights
    Weights64 = 8, // three double weights
    Twist = 16,    // a 3x4 matrix
    Twist4 = 32,   // a 4x4 matrix
    Range = 64,    // float gamma range
};

// One export with the description of its two sides. The compiler checks the element types named in
// the lambda against the export, but nothing ties them to src and dst: those must be kept in step
// by hand, or the buffers get the wrong size. A null inplace skips the last comparison. name is
// more than a label: runMember looks for "YCoCg" in it to decide whether a bad size may be
// accepted.
struct Member {
    const char* name;
    Call call, inplace;
    Side src, dst;
    unsigned flags;
};

// These four helpers give the untyped pointers of Args the element type an export expects. The two
// for plane arrays need reinterpret_cast, because static_cast does not turn a pointer to void
// pointers into a pointer to typed ones.
template <class T>
const T* cp(const void* p)
{
    return static_cast<const T*>(p);
}
template <class T>
T* mp(void* p)
{
    return static_cast<T*>(p);
}
template <class T>
const T* const* cpa(const void* const* p)
{
    return reinterpret_cast<const T* const*>(p);
}
template <class T>
T* const* mpa(void* const* p)
{
    return reinterpret_cast<T* const*>(p);
}
using Mat3 = const float (*)[4];

// Each macro builds a lambda without captures, which converts to the plain function pointer type
// Call. The parameters are the export, then the source and destination element types. These
// variants differ in whether a side is passed as one pointer (s, d) or as an array of planes (sp,
// dp); both kinds take a single step for the side.
#define II(f, S, D) [](const Args& a) { return f(cp<S>(a.s), a.ss, mp<D>(a.d), a.ds, a.roi); }
// W is the type of the weights, not of the pixels: the 8-bit, 16-bit and float exports take float
// weights, the double ones take double weights, and the table's flag has to match so that
// runMember fills the bytes in that type.
#define IIW(f, S, D, W) [](const Args& a) { return f(cp<S>(a.s), a.ss, mp<D>(a.d), a.ds, a.roi, cp<W>(a.extra)); }
#define IIA(f, S, D) [](const Args& a) { return f(cp<S>(a.s), a.ss, mp<D>(a.d), a.ds, a.roi, D(a.aval)); }
#define IP(f, S, D) [](const Args& a) { return f(cp<S>(a.s), a.ss, mpa<D>(a.dp), a.ds, a.roi); }
#define PI(f, S, D) [](const Args& a) { return f(cpa<S>(a.sp), a.ss, mp<D>(a.d), a.ds, a.roi); }
#define PIA(f, S, D) [](const Args& a) { return f(cpa<S>(a.sp), a.ss, mp<D>(a.d), a.ds, a.roi, D(a.aval)); }
#define PP(f, S, D) [](const Args& a) { return f(cpa<S>(a.sp), a.ss, mpa<D>(a.dp), a.ds, a.roi); }
// Both sides pass their whole step arrays here, so the planes of one image may have different
// steps; ss and ds are not used.
#define PAA(f, T)                                                                                                     \
    [](const Args& a) { return f(cpa<T>(a.sp), a.ssArr, mpa<T>(a.dp), a.dsArr, a.roi); }
// The size is widened to the 64-bit struct and the steps come from the 64-bit arrays. The values
// are the same as in the 32-bit form, so these entries take the same checks as their twins.
#define PAL(f, T)                                                                                                     \
    [](const Args& a) {                                                                                               \
        return f(cpa<T>(a.sp), a.ssL, mpa<T>(a.dp), a.dsL, RoiSizeL{a.roi.width, a.roi.height});                       \
    }
// In-place forms take their single image from the destination fields. That is why runMember puts
// the copied source into b.d, b.dp and b.ds before it calls one.
#define IN(f, T) [](const Args& a) { return f(mp<T>(a.d), a.ds, a.roi); }
#define INP(f, T) [](const Args& a) { return f(mpa<T>(a.dp), a.ds, a.roi); }
// The matrix is passed as a pointer to rows of four floats, so element (r, c) is float 4 * r + c
// of extra: a 3x4 matrix uses the first 12 floats, a 4x4 one all 16.
#define TW(f, T) [](const Args& a) { return f(cp<T>(a.s), a.ss, mp<T>(a.d), a.ds, a.roi, Mat3(a.extra)); }
#define TWI(f, T) [](const Args& a) { return f(mp<T>(a.d), a.ds, a.roi, Mat3(a.extra)); }
#define TWP(f, T) [](const Args& a) { return f(cpa<T>(a.sp), a.ss, mpa<T>(a.dp), a.ds, a.roi, Mat3(a.extra)); }
#define TWIP(f, T) [](const Args& a) { return f(mpa<T>(a.dp), a.ds, a.roi, Mat3(a.extra)); }
// The gamma forms with a range exist for float only, so the element type is fixed and the two
// bounds follow the size.
#define GF(f) [](const Args& a) { return f(cp<float>(a.s), a.ss, mp<float>(a.d), a.ds, a.roi, a.vMin, a.vMax); }
#define GFI(f) [](const Args& a) { return f(mp<float>(a.d), a.ds, a.roi, a.vMin, a.vMax); }
#define GFP(f) [](const Args& a) { return f(cpa<float>(a.sp), a.ss, mpa<float>(a.dp), a.ds, a.roi, a.vMin, a.vMax); }
#define GFIP(f) [](const Args& a) { return f(mpa<float>(a.dp), a.ds, a.roi, a.vMin, a.vMax); }

// The fuzz input picks an entry by its position, so adding, removing or moving one changes which
// export a saved input reaches. An entry gives the name for messages, the call, its in-place twin
// or null, the source and destination sides, and the flags. Entries with a twin have the same side
// on both ends, which the in-place comparison relies on.
const Member kMembers[] = {
    // Gray.
    {"RGBToGray_8u_C3C1R", II(zyliRGBToGray_8u_C3C1R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 1}, 0},
    {"RGBToGray_8u_AC4C1R", II(zyliRGBToGray_8u_AC4C1R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 1}, 0},
    {"RGBToGray_16u_C3C1R", II(zyliRGBToGray_16u_C3C1R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 1}, 0},
    {"RGBToGray_16u_AC4C1R", II(zyliRGBToGray_16u_AC4C1R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 1}, 0},
    {"RGBToGray_16s_C3C1R", II(zyliRGBToGray_16s_C3C1R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 1}, 0},
    {"RGBToGray_16s_AC4C1R", II(zyliRGBToGray_16s_AC4C1R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 1}, 0},
    {"RGBToGray_32f_C3C1R", II(zyliRGBToGray_32f_C3C1R, float, float), nullptr, {F32, 3}, {F32, 1}, 0},
    {"RGBToGray_32f_AC4C1R", II(zyliRGBToGray_32f_AC4C1R, float, float), nullptr, {F32, 4}, {F32, 1}, 0},
    {"ColorToGray_8u_C3C1R", IIW(zyliColorToGray_8u_C3C1R, uint8_t, uint8_t, float), nullptr, {U8, 3}, {U8, 1}, Weights32},
    {"ColorToGray_8u_AC4C1R", IIW(zyliColorToGray_8u_AC4C1R, uint8_t, uint8_t, float), nullptr, {U8, 4}, {U8, 1}, Weights32},
    {"ColorToGray_16u_C3C1R", IIW(zyliColorToGray_16u_C3C1R, uint16_t, uint16_t, float), nullptr, {U16, 3}, {U16, 1}, Weights32},
    {"ColorToGray_16u_AC4C1R", IIW(zyliColorToGray_16u_AC4C1R, uint16_t, uint16_t, float), nullptr, {U16, 4}, {U16, 1}, Weights32},
    {"ColorToGray_16s_C3C1R", IIW(zyliColorToGray_16s_C3C1R, int16_t, int16_t, float), nullptr, {S16, 3}, {S16, 1}, Weights32},
    {"ColorToGray_16s_AC4C1R", IIW(zyliColorToGray_16s_AC4C1R, int16_t, int16_t, float), nullptr, {S16, 4}, {S16, 1}, Weights32},
    {"ColorToGray_32f_C3C1R", IIW(zyliColorToGray_32f_C3C1R, float, float, float), nullptr, {F32, 3}, {F32, 1}, Weights32},
    {"ColorToGray_32f_AC4C1R", IIW(zyliColorToGray_32f_AC4C1R, float, float, float), nullptr, {F32, 4}, {F32, 1}, Weights32},
    {"ColorToGray_64f_C3C1R", IIW(zyliColorToGray_64f_C3C1R, double, double, double), nullptr, {F64, 3}, {F64, 1}, Weights64},
    {"ColorToGray_64f_AC4C1R", IIW(zyliColorToGray_64f_AC4C1R, double, double, double), nullptr, {F64, 4}, {F64, 1}, Weights64},
    {"GrayToRGB_8u_C1C3R", II(zyliGrayToRGB_8u_C1C3R, uint8_t, uint8_t), nullptr, {U8, 1}, {U8, 3}, 0},
    {"GrayToRGB_8u_C1C4R", IIA(zyliGrayToRGB_8u_C1C4R, uint8_t, uint8_t), nullptr, {U8, 1}, {U8, 4}, AlphaVal},
    {"GrayToRGB_16u_C1C3R", II(zyliGrayToRGB_16u_C1C3R, uint16_t, uint16_t), nullptr, {U16, 1}, {U16, 3}, 0},
    {"GrayToRGB_16u_C1C4R", IIA(zyliGrayToRGB_16u_C1C4R, uint16_t, uint16_t), nullptr, {U16, 1}, {U16, 4}, AlphaVal},
    {"GrayToRGB_32f_C1C3R", II(zyliGrayToRGB_32f_C1C3R, float, float), nullptr, {F32, 1}, {F32, 3}, 0},
    {"GrayToRGB_32f_C1C4R", IIA(zyliGrayToRGB_32f_C1C4R, float, float), nullptr, {F32, 1}, {F32, 4}, AlphaVal},
    // PhotoYCC, XYZ, HLS: every type.
    {"RGBToYCC_8u_C3R", II(zyliRGBToYCC_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToYCC_8u_AC4R", II(zyliRGBToYCC_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToYCC_16u_C3R", II(zyliRGBToYCC_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"RGBToYCC_16u_AC4R", II(zyliRGBToYCC_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"RGBToYCC_16s_C3R", II(zyliRGBToYCC_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"RGBToYCC_16s_AC4R", II(zyliRGBToYCC_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"RGBToYCC_32f_C3R", II(zyliRGBToYCC_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"RGBToYCC_32f_AC4R", II(zyliRGBToYCC_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"YCCToRGB_8u_C3R", II(zyliYCCToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"YCCToRGB_8u_AC4R", II(zyliYCCToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"YCCToRGB_16u_C3R", II(zyliYCCToRGB_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"YCCToRGB_16u_AC4R", II(zyliYCCToRGB_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"YCCToRGB_16s_C3R", II(zyliYCCToRGB_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"YCCToRGB_16s_AC4R", II(zyliYCCToRGB_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"YCCToRGB_32f_C3R", II(zyliYCCToRGB_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"YCCToRGB_32f_AC4R", II(zyliYCCToRGB_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"RGBToXYZ_8u_C3R", II(zyliRGBToXYZ_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToXYZ_8u_AC4R", II(zyliRGBToXYZ_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToXYZ_16u_C3R", II(zyliRGBToXYZ_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"RGBToXYZ_16u_AC4R", II(zyliRGBToXYZ_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"RGBToXYZ_16s_C3R", II(zyliRGBToXYZ_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"RGBToXYZ_16s_AC4R", II(zyliRGBToXYZ_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"RGBToXYZ_32f_C3R", II(zyliRGBToXYZ_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"RGBToXYZ_32f_AC4R", II(zyliRGBToXYZ_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"XYZToRGB_8u_C3R", II(zyliXYZToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"XYZToRGB_8u_AC4R", II(zyliXYZToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"XYZToRGB_16u_C3R", II(zyliXYZToRGB_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"XYZToRGB_16u_AC4R", II(zyliXYZToRGB_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"XYZToRGB_16s_C3R", II(zyliXYZToRGB_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"XYZToRGB_16s_AC4R", II(zyliXYZToRGB_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"XYZToRGB_32f_C3R", II(zyliXYZToRGB_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"XYZToRGB_32f_AC4R", II(zyliXYZToRGB_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"RGBToHLS_8u_C3R", II(zyliRGBToHLS_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToHLS_8u_AC4R", II(zyliRGBToHLS_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToHLS_16u_C3R", II(zyliRGBToHLS_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"RGBToHLS_16u_AC4R", II(zyliRGBToHLS_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"RGBToHLS_16s_C3R", II(zyliRGBToHLS_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"RGBToHLS_16s_AC4R", II(zyliRGBToHLS_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"RGBToHLS_32f_C3R", II(zyliRGBToHLS_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"RGBToHLS_32f_AC4R", II(zyliRGBToHLS_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"HLSToRGB_8u_C3R", II(zyliHLSToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"HLSToRGB_8u_AC4R", II(zyliHLSToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"HLSToRGB_16u_C3R", II(zyliHLSToRGB_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"HLSToRGB_16u_AC4R", II(zyliHLSToRGB_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"HLSToRGB_16s_C3R", II(zyliHLSToRGB_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"HLSToRGB_16s_AC4R", II(zyliHLSToRGB_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"HLSToRGB_32f_C3R", II(zyliHLSToRGB_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"HLSToRGB_32f_AC4R", II(zyliHLSToRGB_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"RGBToHSV_8u_C3R", II(zyliRGBToHSV_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToHSV_8u_AC4R", II(zyliRGBToHSV_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToHSV_16u_C3R", II(zyliRGBToHSV_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"RGBToHSV_16u_AC4R", II(zyliRGBToHSV_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"HSVToRGB_8u_C3R", II(zyliHSVToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"HSVToRGB_8u_AC4R", II(zyliHSVToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"HSVToRGB_16u_C3R", II(zyliHSVToRGB_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"HSVToRGB_16u_AC4R", II(zyliHSVToRGB_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    // HLS of BGR images, planar and alpha forms.
    {"BGRToHLS_8u_AC4R", II(zyliBGRToHLS_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"BGRToHLS_8u_AC4P4R", IP(zyliBGRToHLS_8u_AC4P4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4, Planes}, 0},
    {"BGRToHLS_8u_AP4C4R", PI(zyliBGRToHLS_8u_AP4C4R, uint8_t, uint8_t), nullptr, {U8, 4, Planes}, {U8, 4}, 0},
    {"BGRToHLS_8u_AP4R", PP(zyliBGRToHLS_8u_AP4R, uint8_t, uint8_t), nullptr, {U8, 4, Planes}, {U8, 4, Planes}, 0},
    {"BGRToHLS_8u_C3P3R", IP(zyliBGRToHLS_8u_C3P3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3, Planes}, 0},
    {"BGRToHLS_8u_P3C3R", PI(zyliBGRToHLS_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"BGRToHLS_8u_P3R", PP(zyliBGRToHLS_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"HLSToBGR_8u_AC4P4R", IP(zyliHLSToBGR_8u_AC4P4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4, Planes}, 0},
    {"HLSToBGR_8u_AP4C4R", PI(zyliHLSToBGR_8u_AP4C4R, uint8_t, uint8_t), nullptr, {U8, 4, Planes}, {U8, 4}, 0},
    {"HLSToBGR_8u_AP4R", PP(zyliHLSToBGR_8u_AP4R, uint8_t, uint8_t), nullptr, {U8, 4, Planes}, {U8, 4, Planes}, 0},
    {"HLSToBGR_8u_C3P3R", IP(zyliHLSToBGR_8u_C3P3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3, Planes}, 0},
    {"HLSToBGR_8u_P3C3R", PI(zyliHLSToBGR_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"HLSToBGR_8u_P3R", PP(zyliHLSToBGR_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    // Lab.
    {"RGBToLab_32f_C3R", II(zyliRGBToLab_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"BGRToLab_32f_C3R", II(zyliBGRToLab_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"RGBToLab_8u_C3R", II(zyliRGBToLab_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"BGRToLab_8u_C3R", II(zyliBGRToLab_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"LabToRGB_32f_C3R", II(zyliLabToRGB_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"LabToBGR_32f_C3R", II(zyliLabToBGR_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"LabToRGB_8u_C3R", II(zyliLabToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"LabToBGR_8u_C3R", II(zyliLabToBGR_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"BGRToLab_8u16u_C3R", II(zyliBGRToLab_8u16u_C3R, uint8_t, uint16_t), nullptr, {U8, 3}, {U16, 3}, 0},
    {"LabToBGR_16u8u_C3R", II(zyliLabToBGR_16u8u_C3R, uint16_t, uint8_t), nullptr, {U16, 3}, {U8, 3}, 0},
    {"RGBToLab_32f_P3R", PAA(zyliRGBToLab_32f_P3R, float), nullptr, {F32, 3, PlaneSteps}, {F32, 3, PlaneSteps}, 0},
    {"RGBToLab_32f_P3R_L", PAL(zyliRGBToLab_32f_P3R_L, float), nullptr, {F32, 3, PlaneStepsL}, {F32, 3, PlaneStepsL}, 0},
    {"RGBToLab_64f_P3R", PAA(zyliRGBToLab_64f_P3R, double), nullptr, {F64, 3, PlaneSteps}, {F64, 3, PlaneSteps}, 0},
    {"RGBToLab_64f_P3R_L", PAL(zyliRGBToLab_64f_P3R_L, double), nullptr, {F64, 3, PlaneStepsL}, {F64, 3, PlaneStepsL}, 0},
    {"LabToRGB_32f_P3R", PAA(zyliLabToRGB_32f_P3R, float), nullptr, {F32, 3, PlaneSteps}, {F32, 3, PlaneSteps}, 0},
    {"LabToRGB_32f_P3R_L", PAL(zyliLabToRGB_32f_P3R_L, float), nullptr, {F32, 3, PlaneStepsL}, {F32, 3, PlaneStepsL}, 0},
    {"LabToRGB_64f_P3R", PAA(zyliLabToRGB_64f_P3R, double), nullptr, {F64, 3, PlaneSteps}, {F64, 3, PlaneSteps}, 0},
    {"LabToRGB_64f_P3R_L", PAL(zyliLabToRGB_64f_P3R_L, double), nullptr, {F64, 3, PlaneStepsL}, {F64, 3, PlaneStepsL}, 0},
    // Luv.
    {"RGBToLUV_8u_C3R", II(zyliRGBToLUV_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToLUV_8u_AC4R", II(zyliRGBToLUV_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToLUV_16u_C3R", II(zyliRGBToLUV_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"RGBToLUV_16u_AC4R", II(zyliRGBToLUV_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"RGBToLUV_16s_C3R", II(zyliRGBToLUV_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"RGBToLUV_16s_AC4R", II(zyliRGBToLUV_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"RGBToLUV_32f_C3R", II(zyliRGBToLUV_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"RGBToLUV_32f_AC4R", II(zyliRGBToLUV_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"BGRToLUV_8u_C3R", II(zyliBGRToLUV_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"BGRToLUV_32f_C3R", II(zyliBGRToLUV_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"LUVToRGB_8u_C3R", II(zyliLUVToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"LUVToRGB_8u_AC4R", II(zyliLUVToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"LUVToRGB_16u_C3R", II(zyliLUVToRGB_16u_C3R, uint16_t, uint16_t), nullptr, {U16, 3}, {U16, 3}, 0},
    {"LUVToRGB_16u_AC4R", II(zyliLUVToRGB_16u_AC4R, uint16_t, uint16_t), nullptr, {U16, 4}, {U16, 4}, 0},
    {"LUVToRGB_16s_C3R", II(zyliLUVToRGB_16s_C3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3}, 0},
    {"LUVToRGB_16s_AC4R", II(zyliLUVToRGB_16s_AC4R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 4}, 0},
    {"LUVToRGB_32f_C3R", II(zyliLUVToRGB_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    {"LUVToRGB_32f_AC4R", II(zyliLUVToRGB_32f_AC4R, float, float), nullptr, {F32, 4}, {F32, 4}, 0},
    {"LUVToBGR_8u_C3R", II(zyliLUVToBGR_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"LUVToBGR_32f_C3R", II(zyliLUVToBGR_32f_C3R, float, float), nullptr, {F32, 3}, {F32, 3}, 0},
    // YCbCr and YUV at full resolution.
    {"RGBToYCbCr_8u_C3R", II(zyliRGBToYCbCr_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToYCbCr_8u_AC4R", II(zyliRGBToYCbCr_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"YCbCrToRGB_8u_C3R", II(zyliYCbCrToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"YCbCrToRGB_8u_AC4R", II(zyliYCbCrToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToYCbCr_8u_C3P3R", IP(zyliRGBToYCbCr_8u_C3P3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3, Planes}, 0},
    {"RGBToYCbCr_8u_AC4P3R", IP(zyliRGBToYCbCr_8u_AC4P3R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 3, Planes}, 0},
    {"RGBToYCbCr_8u_P3R", PP(zyliRGBToYCbCr_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"YCbCrToRGB_8u_P3C3R", PI(zyliYCbCrToRGB_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"YCbCrToBGR_8u_P3C3R", PI(zyliYCbCrToBGR_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"YCbCrToRGB_8u_P3C4R", PIA(zyliYCbCrToRGB_8u_P3C4R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 4}, AlphaVal},
    {"YCbCrToBGR_8u_P3C4R", PIA(zyliYCbCrToBGR_8u_P3C4R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 4}, AlphaVal},
    {"YCbCrToRGB_8u_P3R", PP(zyliYCbCrToRGB_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"YCbCrToBGR_709CSC_8u_P3C3R", PI(zyliYCbCrToBGR_709CSC_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"YCbCrToBGR_709CSC_8u_P3C4R", PIA(zyliYCbCrToBGR_709CSC_8u_P3C4R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 4}, AlphaVal},
    {"RGBToYUV_8u_C3R", II(zyliRGBToYUV_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"RGBToYUV_8u_AC4R", II(zyliRGBToYUV_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"YUVToRGB_8u_C3R", II(zyliYUVToRGB_8u_C3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3}, 0},
    {"YUVToRGB_8u_AC4R", II(zyliYUVToRGB_8u_AC4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4}, 0},
    {"RGBToYUV_8u_C3P3R", IP(zyliRGBToYUV_8u_C3P3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3, Planes}, 0},
    {"RGBToYUV_8u_AC4P4R", IP(zyliRGBToYUV_8u_AC4P4R, uint8_t, uint8_t), nullptr, {U8, 4}, {U8, 4, Planes}, 0},
    {"RGBToYUV_8u_P3R", PP(zyliRGBToYUV_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"YUVToRGB_8u_C3C4R", IIA(zyliYUVToRGB_8u_C3C4R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 4}, AlphaVal},
    {"YUVToRGB_8u_P3C3R", PI(zyliYUVToRGB_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"YUVToRGB_8u_P3R", PP(zyliYUVToRGB_8u_P3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3, Planes}, 0},
    // YCoCg.
    {"BGRToYCoCg_8u16s_C3P3R", IP(zyliBGRToYCoCg_8u16s_C3P3R, uint8_t, int16_t), nullptr, {U8, 3}, {S16, 3, Planes}, 0},
    {"BGRToYCoCg_8u16s_C4P3R", IP(zyliBGRToYCoCg_8u16s_C4P3R, uint8_t, int16_t), nullptr, {U8, 4}, {S16, 3, Planes}, 0},
    {"BGRToYCoCg_Rev_8u16s_C3P3R", IP(zyliBGRToYCoCg_Rev_8u16s_C3P3R, uint8_t, int16_t), nullptr, {U8, 3}, {S16, 3, Planes}, 0},
    {"BGRToYCoCg_Rev_8u16s_C4P3R", IP(zyliBGRToYCoCg_Rev_8u16s_C4P3R, uint8_t, int16_t), nullptr, {U8, 4}, {S16, 3, Planes}, 0},
    {"RGBToYCoCg_8u_C3P3R", IP(zyliRGBToYCoCg_8u_C3P3R, uint8_t, uint8_t), nullptr, {U8, 3}, {U8, 3, Planes}, 0},
    {"SBGRToYCoCg_16s32s_C3P3R", IP(zyliSBGRToYCoCg_16s32s_C3P3R, int16_t, int32_t), nullptr, {S16, 3}, {S32, 3, Planes}, 0},
    {"SBGRToYCoCg_16s32s_C4P3R", IP(zyliSBGRToYCoCg_16s32s_C4P3R, int16_t, int32_t), nullptr, {S16, 4}, {S32, 3, Planes}, 0},
    {"SBGRToYCoCg_16s_C3P3R", IP(zyliSBGRToYCoCg_16s_C3P3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3, Planes}, 0},
    {"SBGRToYCoCg_16s_C4P3R", IP(zyliSBGRToYCoCg_16s_C4P3R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 3, Planes}, 0},
    {"SBGRToYCoCg_Rev_16s32s_C3P3R", IP(zyliSBGRToYCoCg_Rev_16s32s_C3P3R, int16_t, int32_t), nullptr, {S16, 3}, {S32, 3, Planes}, 0},
    {"SBGRToYCoCg_Rev_16s32s_C4P3R", IP(zyliSBGRToYCoCg_Rev_16s32s_C4P3R, int16_t, int32_t), nullptr, {S16, 4}, {S32, 3, Planes}, 0},
    {"SBGRToYCoCg_Rev_16s_C3P3R", IP(zyliSBGRToYCoCg_Rev_16s_C3P3R, int16_t, int16_t), nullptr, {S16, 3}, {S16, 3, Planes}, 0},
    {"SBGRToYCoCg_Rev_16s_C4P3R", IP(zyliSBGRToYCoCg_Rev_16s_C4P3R, int16_t, int16_t), nullptr, {S16, 4}, {S16, 3, Planes}, 0},
    {"YCoCgToBGR_16s8u_P3C3R", PI(zyliYCoCgToBGR_16s8u_P3C3R, int16_t, uint8_t), nullptr, {S16, 3, Planes}, {U8, 3}, 0},
    {"YCoCgToBGR_16s8u_P3C4R", PIA(zyliYCoCgToBGR_16s8u_P3C4R, int16_t, uint8_t), nullptr, {S16, 3, Planes}, {U8, 4}, AlphaVal},
    {"YCoCgToBGR_Rev_16s8u_P3C3R", PI(zyliYCoCgToBGR_Rev_16s8u_P3C3R, int16_t, uint8_t), nullptr, {S16, 3, Planes}, {U8, 3}, 0},
    {"YCoCgToBGR_Rev_16s8u_P3C4R", PIA(zyliYCoCgToBGR_Rev_16s8u_P3C4R, int16_t, uint8_t), nullptr, {S16, 3, Planes}, {U8, 4}, AlphaVal},
    {"YCoCgToRGB_8u_P3C3R", PI(zyliYCoCgToRGB_8u_P3C3R, uint8_t, uint8_t), nullptr, {U8, 3, Planes}, {U8, 3}, 0},
    {"YCoCgToSBGR_16s_P3C3R", PI(zyliYCoCgToSBGR_16s_P3C3R, int16_t, int16_t), nullptr, {S16, 3, Planes}, {S16, 3}, 0},
    {"YCoCgToSBGR_16s_P3C4R", PIA(zyliYCoCgToSBGR_16s_P3C4R, int16_t, int16_t), nullptr, {S16, 3, Planes}, {S16, 4}, AlphaVal},
    {"YCoCgToSBGR_32s16s_P3C3R", PI(zyliYCoCgToSBGR_32s16s_P3C3R, int32_t, int16_t), nullptr, {S32, 3, Planes}, {S16, 3}, 0},
    {"YCoCgToSBGR_32s16s_P3C4R", PIA(zyliYCoCgToSBGR_32s16s_P3C4R, int32_t, int16_t), nullptr, {S32, 3, Planes}, {S16, 4}, AlphaVal},
    {"YCoCgToSBGR_Rev_16s_P3C3R", PI(zyliYCoCgToSBGR_Rev_16s_P3C3R, int16_t, int16_t), nullptr, {S16, 3, Planes}, {S16, 3}, 0},
    {"YCoCgToSBGR_Rev_16s_P3C4R", PIA(zyliYCoCgToSBGR_Rev_16s_P3C4R, int16_t, int16_t), nullptr, {S16, 3, Planes}, {S16, 4}, AlphaVal},
    {"YCoCgToSBGR_Rev_32s16s_P3C3R", PI(zyliYCoCgToSBGR_Rev_32s16s_P3C3R, int32_t, int16_t), nullptr, {S32, 3, Planes}, {S16, 3}, 0},
    {"YCoCgToSBGR_Rev_32s16s_P3C4R", PIA(zyliYCoCgToSBGR_Rev_32s16s_P3C4R, int32_t, int16_t), nullptr, {S32, 3, Planes}, {S16, 4}, AlphaVal},
    // Colour twist.
    {"ColorTwist32f_8u_C3R", TW(zyliColorTwist32f_8u_C3R, uint8_t), TWI(zyliColorTwist32f_8u_C3IR, uint8_t), {U8, 3}, {U8, 3}, Twist},
    {"ColorTwist32f_8u_AC4R", TW(zyliColorTwist32f_8u_AC4R, uint8_t), TWI(zyliColorTwist32f_8u_AC4IR, uint8_t), {U8, 4}, {U8, 4}, Twist},
    {"ColorTwist32f_8u_P3R", TWP(zyliColorTwist32f_8u_P3R, uint8_t), TWIP(zyliColorTwist32f_8u_IP3R, uint8_t), {U8, 3, Planes}, {U8, 3, Planes}, Twist},
    {"ColorTwist32f_16u_C3R", TW(zyliColorTwist32f_16u_C3R, uint16_t), TWI(zyliColorTwist32f_16u_C3IR, uint16_t), {U16, 3}, {U16, 3}, Twist},
    {"ColorTwist32f_16u_AC4R", TW(zyliColorTwist32f_16u_AC4R, uint16_t), TWI(zyliColorTwist32f_16u_AC4IR, uint16_t), {U16, 4}, {U16, 4}, Twist},
    {"ColorTwist32f_16u_P3R", TWP(zyliColorTwist32f_16u_P3R, uint16_t), TWIP(zyliColorTwist32f_16u_IP3R, uint16_t), {U16, 3, Planes}, {U16, 3, Planes}, Twist},
    {"ColorTwist32f_16s_C3R", TW(zyliColorTwist32f_16s_C3R, int16_t), TWI(zyliColorTwist32f_16s_C3IR, int16_t), {S16, 3}, {S16, 3}, Twist},
    {"ColorTwist32f_16s_AC4R", TW(zyliColorTwist32f_16s_AC4R, int16_t), TWI(zyliColorTwist32f_16s_AC4IR, int16_t), {S16, 4}, {S16, 4}, Twist},
    {"ColorTwist32f_16s_P3R", TWP(zyliColorTwist32f_16s_P3R, int16_t), TWIP(zyliColorTwist32f_16s_IP3R, int16_t), {S16, 3, Planes}, {S16, 3, Planes}, Twist},
    {"ColorTwist_32f_C3R", TW(zyliColorTwist_32f_C3R, float), TWI(zyliColorTwist_32f_C3IR, float), {F32, 3}, {F32, 3}, Twist},
    {"ColorTwist_32f_AC4R", TW(zyliColorTwist_32f_AC4R, float), TWI(zyliColorTwist_32f_AC4IR, float), {F32, 4}, {F32, 4}, Twist},
    {"ColorTwist_32f_P3R", TWP(zyliColorTwist_32f_P3R, float), TWIP(zyliColorTwist_32f_IP3R, float), {F32, 3, Planes}, {F32, 3, Planes}, Twist},
    {"ColorTwist_32f_C4R", TW(zyliColorTwist_32f_C4R, float), nullptr, {F32, 4}, {F32, 4}, Twist4},
    // 12-bit packing.
    {"Pack_16u12u_C1R", II(zyliPack_16u12u_C1R, uint16_t, uint8_t), nullptr, {U16, 1}, {U8, 1, Packed, true}, 0},
    {"Unpack_12u16u_C1R", II(zyliUnpack_12u16u_C1R, uint8_t, uint16_t), nullptr, {U8, 1, Packed, true}, {U16, 1}, 0},
    // Gamma: out of place, with the in-place twin.
    {"GammaFwd_8u_C3R", II(zyliGammaFwd_8u_C3R, uint8_t, uint8_t), IN(zyliGammaFwd_8u_C3IR, uint8_t), {U8, 3}, {U8, 3}, 0},
    {"GammaFwd_8u_AC4R", II(zyliGammaFwd_8u_AC4R, uint8_t, uint8_t), IN(zyliGammaFwd_8u_AC4IR, uint8_t), {U8, 4}, {U8, 4}, 0},
    {"GammaFwd_8u_P3R", PP(zyliGammaFwd_8u_P3R, uint8_t, uint8_t), INP(zyliGammaFwd_8u_IP3R, uint8_t), {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"GammaFwd_16u_C3R", II(zyliGammaFwd_16u_C3R, uint16_t, uint16_t), IN(zyliGammaFwd_16u_C3IR, uint16_t), {U16, 3}, {U16, 3}, 0},
    {"GammaFwd_16u_AC4R", II(zyliGammaFwd_16u_AC4R, uint16_t, uint16_t), IN(zyliGammaFwd_16u_AC4IR, uint16_t), {U16, 4}, {U16, 4}, 0},
    {"GammaFwd_16u_P3R", PP(zyliGammaFwd_16u_P3R, uint16_t, uint16_t), INP(zyliGammaFwd_16u_IP3R, uint16_t), {U16, 3, Planes}, {U16, 3, Planes}, 0},
    {"GammaInv_8u_C3R", II(zyliGammaInv_8u_C3R, uint8_t, uint8_t), IN(zyliGammaInv_8u_C3IR, uint8_t), {U8, 3}, {U8, 3}, 0},
    {"GammaInv_8u_AC4R", II(zyliGammaInv_8u_AC4R, uint8_t, uint8_t), IN(zyliGammaInv_8u_AC4IR, uint8_t), {U8, 4}, {U8, 4}, 0},
    {"GammaInv_8u_P3R", PP(zyliGammaInv_8u_P3R, uint8_t, uint8_t), INP(zyliGammaInv_8u_IP3R, uint8_t), {U8, 3, Planes}, {U8, 3, Planes}, 0},
    {"GammaInv_16u_C3R", II(zyliGammaInv_16u_C3R, uint16_t, uint16_t), IN(zyliGammaInv_16u_C3IR, uint16_t), {U16, 3}, {U16, 3}, 0},
    {"GammaInv_16u_AC4R", II(zyliGammaInv_16u_AC4R, uint16_t, uint16_t), IN(zyliGammaInv_16u_AC4IR, uint16_t), {U16, 4}, {U16, 4}, 0},
    {"GammaInv_16u_P3R", PP(zyliGammaInv_16u_P3R, uint16_t, uint16_t), INP(zyliGammaInv_16u_IP3R, uint16_t), {U16, 3, Planes}, {U16, 3, Planes}, 0},
    {"GammaFwd_32f_C3R", GF(zyliGammaFwd_32f_C3R), GFI(zyliGammaFwd_32f_C3IR), {F32, 3}, {F32, 3}, Range},
    {"GammaFwd_32f_AC4R", GF(zyliGammaFwd_32f_AC4R), GFI(zyliGammaFwd_32f_AC4IR), {F32, 4}, {F32, 4}, Range},
    {"GammaFwd_32f_P3R", GFP(zyliGammaFwd_32f_P3R), GFIP(zyliGammaFwd_32f_IP3R), {F32, 3, Planes}, {F32, 3, Planes}, Range},
    {"GammaInv_32f_C3R", GF(zyliGammaInv_32f_C3R), GFI(zyliGammaInv_32f_C3IR), {F32, 3}, {F32, 3}, Range},
    {"GammaInv_32f_AC4R", GF(zyliGammaInv_32f_AC4R), GFI(zyliGammaInv_32f_AC4IR), {F32, 4}, {F32, 4}, Range},
    {"GammaInv_32f_P3R", GFP(zyliGammaInv_32f_P3R), GFIP(zyliGammaInv_32f_IP3R), {F32, 3, Planes}, {F32, 3, Planes}, Range},
};
constexpr uint32_t kMemberCount = sizeof kMembers / sizeof kMembers[0];

// Prints the export, the status and the region, then aborts so that the fuzzer records the input.
// It does not return, so callers need no path after it.
[[noreturn]] void fail(const Member& m, const char* what, int st, RoiSize r)
{
    std::fprintf(stderr, "%s: %s (status %d, %dx%d)\n", m.name, what, st, r.width, r.height);
    abort();
}

// Element values: integers as they come, floats mostly in -0.1..1.2 and
// now and then special.
void fillValues(Val v, uint8_t* p, size_t count, Reader& in)
{
    // Every bit pattern is a valid integer, so these are filled byte by byte; count is in elements
    // and has to be scaled by the element size.
    if (v != F32 && v != F64) {
        for (size_t i = 0; i < count * size_t(sizeOf(v)); ++i)
            p[i] = uint8_t(in.take(1));
        return;
    }
    static const double kSpecial[8] = {std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       -0.0,
                                       1e30,
                                       -1e30,
                                       100.0,
                                       -50.0};
    for (size_t i = 0; i < count; ++i) {
        // Two bytes make one value. A top nibble of 15, one case in sixteen, takes an entry of
        // kSpecial by the low three bits: 0xF002 gives minus infinity. Otherwise the low 12 bits
        // are spread over the range: 0 gives -0.1, 4095 gives 1.2, and 0x07FF gives about 0.55.
        // Values a little outside 0..1 are thus common.
        const uint32_t u = in.take(2);
        const double x = u >> 12 == 0xF ? kSpecial[u & 7] : double(u & 0xFFF) / 4095.0 * 1.3 - 0.1;
        if (v == F32) {
            // 1e30 and -1e30 still fit a float, so the huge values stay finite after this
            // conversion. The bytes are copied because p is a plain byte buffer.
            const float f = float(x);
            std::memcpy(p + 4 * i, &f, 4);
        } else {
            std::memcpy(p + 8 * i, &x, 8);
        }
    }
}

// The images of one side; planes share their padding (one step) unless the
// form has step arrays.
struct Pics {
    // Only the first n entries are set: one for a packed side, one for each plane otherwise.
    std::unique_ptr<Image> img[4];
    int n = 0;
    // Both are for a single image of the side: px is the bytes of a pixel there, elems its
    // elements. Three-channel float gives 12 and 3 when packed, 4 and 1 when planar.
    int64_t px = 0, elems = 0;
    // True when the rows share one row of memory and the step passed to the export is 0.
    bool flat = false;

    // Builds the images from one option byte: bits 0 and 1 choose the padding, bit 2 an upward
    // image, bits 3 and 4 together a zero step, bit 5 one element's size for Image's last size
    // argument. With values set the pixels come from fillValues; without it Image reads them
    // straight from the given reader, which the destination and the in-place copy use.
    Pics(const Side& s, int64_t w, int64_t h, uint32_t opt, bool values, Reader& in)
    {
        // Two 12-bit samples take three bytes, and an odd last one takes two: 4 samples give 6
        // bytes, 5 give 8. From here on w counts bytes, which fits because such a side is declared
        // with one 8-bit channel.
        if (s.dense12)
            w = (3 * w + 1) / 2;
        const int64_t e = sizeOf(s.v);
        const bool planar = s.form != Packed;
        n = planar ? s.ch : 1;
        px = planar ? e : e * s.ch;
        elems = planar ? 1 : s.ch;
        // A zero step is tried only with two rows or more. Just one row is then allocated, and it
        // is enough, because every row address the export computes is that same row.
        flat = (opt & 0x18) == 0x18 && h > 1;
        const int64_t rows = flat ? 1 : h;
        const bool up = (opt & 4) && rows > 0;
        for (int i = 0; i < n; ++i) {
            // Sides with one common step need equal padding in all planes, since the call passes
            // only the step of plane 0. With step arrays the mode moves on by one for each plane:
            // opt & 3 equal to 2 gives modes 2, 3 and 0, that is 2, 16 and 0 elements of padding,
            // so an export that used one plane's step for another would read or write the wrong
            // place.
            const int64_t padMode = s.form == Packed || s.form == Planes ? opt & 3 : (opt + i) & 3;
            // Padding is in whole elements, mode 3 standing for 16 of them: 16 bytes for 8-bit
            // data, 64 for float. A single row has none, as there is no next row to keep apart.
            const int64_t pad = rows > 1 ? (padMode == 3 ? 16 : padMode) * e : 0;
            if (values) {
                // The values are prepared in a buffer without padding, and a second reader over it
                // feeds Image. This way the mix made by fillValues ends up in the pixels, while
                // Image stays unaware of element types. w * rows * px bytes hold exactly w * rows
                // * elems elements.
                std::vector<uint8_t> b(size_t(w * rows * px));
                fillValues(s.v, b.data(), size_t(w * rows * elems), in);
                Reader vr{b.data(), b.size()};
                img[i] = std::make_unique<Image>(w, rows, px, Margins{}, pad, up, size_t((opt >> 5 & 1) * e), vr);
            } else {
                img[i] = std::make_unique<Image>(w, rows, px, Margins{}, pad, up, size_t((opt >> 5 & 1) * e), in);
            }
        }
    }
    // The step as the export gets it: 0 for the shared row, whatever the one-row image itself
    // reports, and below zero for an upward image.
    int32_t step(int i) const { return flat ? 0 : int32_t(img[i]->step()); }
    void check(bool written, int64_t alphaBytes = 0)
    {
        for (int i = 0; i < n; ++i)
            img[i]->check(written, alphaBytes);
    }
};

// Runs one table entry from input to verdict: build the images and extras, perhaps null something,
// work out which statuses the faults permit, call, check the guards, then compare the fourth
// element and the in-place form. The order of the reads is the input format, so moving one gives
// every saved input another meaning.
int runMember(const Member& m, Reader& in)
{
    const uint32_t shape = in.take(1);
    // The top bit of shape lowers the smallest width from 1 to -1 and bit 5 does the same for the
    // height, which is how empty and negative regions arise. Both reads stand in braces, where the
    // language fixes their order from left to right; as function arguments they could run in
    // either order.
    const RoiSize roi{int32_t(in.range(1, shape & 0x80 ? -1 : 1, shape & 0x40 ? 70 : 20)),
                      int32_t(in.range(1, shape & 0x20 ? -1 : 1, 10))};
    // Sizes below zero become 0 for the buffers only; the call still gets the raw region.
    const int64_t w = roi.width > 0 ? roi.width : 0, h = roi.height > 0 ? roi.height : 0;
    const uint32_t so = in.take(1), dOpt = in.take(1);
    // Declarators are initialized in order, so the source takes its bytes before the destination
    // does. The destination's first content also comes from the input.
    Pics s(m.src, w, h, so, true, in), d(m.dst, w, h, dOpt, false, in);

    // Extras: weights, a matrix, a gamma range, an alpha value.
    alignas(8) uint8_t extra[128];
    // One byte steers the extras. Element k of the first three takes three bits from position 2k,
    // so neighbours overlap by a bit: 0x24 picks entries 4, 1 and 2, that is -1, 0.587 and 0.114.
    const uint32_t ex = in.take(1);
    static constexpr float kCoef[8] = {0.299f, 0.587f, 0.114f, 1.0f, -1.0f, 0.0f, 2.5f, 1e20f};
    if (m.flags & Weights64) {
        double wd[3];
        for (int k = 0; k < 3; ++k)
            wd[k] = kCoef[(ex >> (2 * k)) & 7];
        // The export reads these bytes as doubles, hence the 8-byte alignment of extra; the three
        // values take its first 24 bytes.
        std::memcpy(extra, wd, sizeof wd);
    } else {
        float f[16];
        // Members without double weights get all 16 floats, whether they use them or not, so the
        // bytes that follow sit at the same place for each of them. From the fourth on, a signed
        // byte divided by 32 gives -4 to about 3.97: 0xE0 is -32 and becomes -1.
        for (int k = 0; k < 16; ++k)
            f[k] = k < 3 ? kCoef[(ex >> (2 * k)) & 7] : float(int8_t(in.take(1))) / 32.0f;
        // With the two top bits set, one float becomes a NaN at the place given by bits 2 to 5:
        // 0xC4 puts it at index 1. For weights only places 0 to 2 matter; a 3x4 matrix has 12 such
        // places.
        if ((ex & 0xC0) == 0xC0)
            f[int(ex >> 2 & 15)] = std::numeric_limits<float>::quiet_NaN();
        std::memcpy(extra, f, sizeof f);
    }
    // Equal bounds (1, 1) and reversed ones (2, 1 and 0.5, 0.25) are there on purpose, to reach
    // the range check. The widest pair has a span of 2e30, still finite in float.
    static constexpr float kRanges[8][2] = {{0, 1}, {0, 255}, {-1, 1}, {1, 1}, {2, 1}, {0, 1e30f}, {-1e30f, 1e30f}, {0.5f, 0.25f}};
    const uint32_t rg = in.take(1);
    float vMin = kRanges[rg & 7][0], vMax = kRanges[rg & 7][1];
    // A NaN upper bound replaces the chosen one when bits 3 to 5 are all set. The span is then NaN
    // as well, and a comparison with NaN is false, so badRange stays false and the call is
    // expected to go through.
    if ((rg & 0x38) == 0x38)
        vMax = std::numeric_limits<float>::quiet_NaN();

    // Entries past the number of images stay null or zero. Both step widths are filled from the
    // same value, so the 32-bit and 64-bit forms describe the same memory.
    const void* sp[4] = {};
    void* dp[4] = {};
    int32_t ssa[4] = {}, dsa[4] = {};
    int64_t ssl[4] = {}, dsl[4] = {};
    for (int i = 0; i < s.n; ++i) {
        sp[i] = s.img[i]->origin();
        ssl[i] = ssa[i] = s.step(i);
    }
    for (int i = 0; i < d.n; ++i) {
        dp[i] = d.img[i]->origin();
        dsl[i] = dsa[i] = d.step(i);
    }
    // The braces again fix the order, with the alpha byte read last. That byte is taken for every
    // member, also for those without an alpha value.
    Args a{sp[0], sp, ssa[0], ssa, ssl, dp[0], dp, dsa[0], dsa, dsl, roi, extra, vMin, vMax, double(in.take(1))};
    // 0.5 has an exact float form, so the later test for equality needs no tolerance.
    if (m.dst.v == F32)
        a.aval = 0.5;

    // Now and then a null: the image, its array, one plane, a step array or
    // the matrix or weights.
    const uint32_t nul = in.take(1);
    bool nulled = false;
    // 24 of the 256 byte values null something. Bits 2 and 3 choose what and the low two bits
    // which plane: 0xF1 clears source plane 1, 0xF3 the source array itself, 0xF4 to 0xF7 do the
    // same for the destination, 0xE8 to 0xEB clear the step arrays, and 0xEC to 0xEF the extras.
    if (nul >= 0xE8) {
        nulled = true;
        const int k = int(nul & 3);
        switch (nul >> 2 & 3) {
        case 0:
            // A packed side has only its one pointer, so any k clears it. For planes k equal to 3
            // stands for the array, which means that the last plane of a four-plane side is not
            // cleared alone.
            if (k == 3 || m.src.form == Packed) {
                a.s = nullptr;
                a.sp = nullptr;
            } else if (k < s.n) {
                // a.sp still points at this array, so the change reaches the call although a was
                // filled earlier.
                sp[k] = nullptr;
            }
            break;
        case 1:
            if (k == 3 || m.dst.form == Packed) {
                a.d = nullptr;
                a.dp = nullptr;
            } else if (k < d.n) {
                dp[k] = nullptr;
            }
            break;
        case 2:
            a.ssArr = a.dsArr = nullptr;
            a.ssL = a.dsL = nullptr;
            // The other forms never look at the step arrays, so for them the call is as good as
            // before and must be judged as such. Looking at the source is enough, because entries
            // with step arrays have them on both sides.
            nulled = m.src.form == PlaneSteps || m.src.form == PlaneStepsL;
            break;
        default:
            // Null weights select the default ones; a null matrix is refused.
            a.extra = nullptr;
            // Members that take neither matrix nor weights ignore extra, so clearing it is no
            // fault for them either.
            nulled = m.flags & (Twist | Twist4);
            break;
        }
    }

    // The statuses the call's faults allow.
    const float span = vMax - vMin;
    // This fault outranks the others below: with an empty or reversed range the status must be the
    // range one, even if a pointer is null or the region is empty.
    const bool badRange = (m.flags & Range) && span <= 0.0f;
    const bool badSize = roi.width < 1 || roi.height < 1;
    bool badStep = false;
    // Steps below 1 come from upward images and shared rows. They are not a sure refusal: an
    // export may take them or answer StatusBadStep, and both are accepted.
    for (int i = 0; i < s.n; ++i)
        badStep |= s.step(i) < 1;
    for (int i = 0; i < d.n; ++i)
        badStep |= d.step(i) < 1;
    // Some YCoCg conversions do not test the size: nothing to convert.
    const bool sizeUnchecked = std::strstr(m.name, "YCoCg") != nullptr;
    const StatusCode st = m.call(a);
    // When a call has several faults, exports may test them in different orders, so each branch
    // lists the statuses that any of the present faults explains. The order of the branches
    // matters: StatusOk is not accepted after a bad range or a null the export uses, and with a
    // bad size only from the YCoCg group. A region of -1 x 5 with downward steps, for instance,
    // must give StatusBadSize in the other groups.
    bool ok;
    if (badRange)
        ok = st == StatusBadValueRange;
    else if (nulled)
        ok = st == StatusNullPointer || (badSize && st == StatusBadSize) || (badStep && st == StatusBadStep);
    else if (badSize)
        ok = st == StatusBadSize || (badStep && st == StatusBadStep) || (sizeUnchecked && st == StatusOk);
    else
        ok = st == StatusOk || (badStep && st == StatusBadStep);
    if (!ok)
        fail(m, "status", st, roi);
    // The exports differ in what an AC4 destination's fourth element gets
    // (kept, zeroed); it is left out of the comparisons.
    const int64_t alpha =
        m.dst.ch == 4 && m.dst.form == Packed && !(m.flags & (AlphaVal | Twist4)) ? sizeOf(m.dst.v) : 0;
    // The source must be unchanged after any status.
    s.check(false, 0);
    // Writing is allowed only after success on a real region; a refused call or one with nothing
    // to convert must leave the destination as it was.
    d.check(st == StatusOk && !badSize);
    // Shared rows end the test here. In such a destination later rows overwrite earlier ones, and
    // in such a source at(0, y) for y above 0 would point past the one row that exists.
    if (st != StatusOk || badSize || d.flat || s.flat)
        return 0;

    // Each pixel's fourth element must equal the caller's value after conversion to the
    // destination type. The entries with this flag have a packed four-channel destination, so the
    // element starts 3 * e bytes into the pixel: byte 6 for 16-bit data.
    if (m.flags & AlphaVal) {
        const int64_t e = sizeOf(m.dst.v);
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x) {
                const uint8_t* p = d.img[0]->at(x, y) + 3 * e;
                bool same;
                if (m.dst.v == U8)
                    same = *p == uint8_t(a.aval);
                else if (m.dst.v == U16) {
                    uint16_t v;
                    std::memcpy(&v, p, 2);
                    same = v == uint16_t(a.aval);
                } else if (m.dst.v == S16) {
                    int16_t v;
                    std::memcpy(&v, p, 2);
                    same = v == int16_t(a.aval);
                } else {
                    // What is left here is float; a member of another type with an alpha value
                    // needs its own branch above, or its bytes would be read as a float.
                    float v;
                    std::memcpy(&v, p, 4);
                    same = v == float(a.aval);
                }
                if (!same)
                    fail(m, "fourth element", st, roi);
            }
    }
    if (!m.inplace)
        return 0;
    // In place: the source copied into an image of the destination's layout.
    std::vector<uint8_t> copy;
    // Collects the source pixels without padding, plane by plane and from the top row down, which
    // is the order Image reads them back in below. at() takes care of upward images. The source
    // itself is proven unchanged by the check above, so it still holds what the first call saw.
    for (int i = 0; i < s.n; ++i)
        for (int64_t y = 0; y < h; ++y)
            copy.insert(copy.end(), s.img[i]->at(0, y), s.img[i]->at(0, y) + w * s.px);
    Reader cr{copy.data(), copy.size()};
    // Same padding and direction as the destination of the first call; with bits 3 and 4 cleared,
    // flat is false whatever dOpt held. The pixels fit without conversion because both sides of an
    // entry with a twin are declared alike.
    Pics ip(m.dst, w, h, dOpt & ~0x18u, false, cr);
    void* ipp[4] = {};
    for (int i = 0; i < ip.n; ++i)
        ipp[i] = ip.img[i]->origin();
    // Region, matrix and range carry over, so the only difference from the first call is where the
    // pixels live.
    Args b = a;
    b.d = ipp[0];
    b.dp = ipp;
    b.ds = ip.step(0);
    // Only StatusOk will do here, not even StatusBadStep: the first call has already succeeded
    // with a destination step of the same kind.
    if (m.inplace(b) != StatusOk)
        fail(m, "in-place form refused", st, roi);
    ip.check(true);
    // Compares the bytes of each pixel, less the fourth element where alpha is set: 3 of 4 bytes
    // for 8-bit AC4, 12 of 16 for float. Being a comparison of bits, it accepts a NaN that is the
    // same on both sides, but tells -0 from 0.
    for (int i = 0; i < d.n; ++i)
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x)
                if (std::memcmp(ip.img[i]->at(x, y), d.img[i]->at(x, y), size_t(d.px - alpha)) != 0)
                    fail(m, "in place differs", st, roi);
    return 0;
}

} // namespace

// The first two bytes, taken modulo the table size, choose the member, so every value leads to
// one; the rest of the input belongs to runMember.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    return runMember(kMembers[in.take(2) % kMemberCount], in);
}
