// The subsampled luma-chroma conversions and repacks on any size, layout and
// steps: the input picks an export from a table (RGB to and from 4:2:2,
// 4:2:0 and 4:1:1 in interleaved, planar and two-plane layouts, the repacks
// between them, the interlaced, filtered and plane-resampling forms, the
// strip-wise smoothed forms, the packed 10-bit unpacking), a region (odd,
// empty and negative sizes too), row padding, upward and zero steps, and
// now and then a null pointer or step array. Every plane is guarded
// (guarded.h) and spans exactly the rows the export may read or write: the
// full region where a remainder is converted, the region rounded down to
// the sampling factor where it is not. The status must be the one the
// table's minimum size and odd-size rule give; a refused call writes
// nothing; the repacks must copy luma (and chroma, where it is decimated
// or repeated) byte for byte.
// fuzz-links: zylcolor
#include "zylcolor.h"

#include "frame/guarded.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// Memory layouts. RGB3/RGB4: three or four bytes a pixel; RGBP: three
// full-size planes with one step; C2: interleaved 4:2:2 (order 0 YCbCr, 1
// YCrCb, 2 CbYCr); P422/P420/P411/P1620: luma and two chroma planes (order
// 0 Cb first, 1 Cr first); Q422: 4:2:2 planes of ceil(W/2) chroma samples;
// P2_420/P2_411: luma and one plane of chroma pairs; V210: six pixels in
// four 32-bit words; G16: 16-bit values.
enum Kind { RGB3, RGB4, GRAY, RGBP, C2, P422, P420, P411, P1620, Q422, P2_420, P2_411, V210, G16 };

// The storage order is read together with the kind: for C2 it is the byte order within a pixel
// pair, for the planar and two-plane kinds it says which chroma component comes first. Kinds
// without chroma leave it at 0.
struct Lay {
    Kind k;
    int order = 0;
};

// Size of one plane: bytes in a row without padding, number of rows, and bytes per element. The
// element size scales padding and misalignment, so that 16-bit and 32-bit planes stay aligned to
// their type.
struct Dim {
    int64_t bytes, rows, elem;
};

// Chroma pairs share one plane, so the two-plane kinds count 2. Interleaved, gray and packed kinds
// fall to the default of 1. The count bounds the loops over planes and decides whether a nulled
// plane pointer matters.
int planesOf(Kind k)
{
    switch (k) {
    case RGBP:
    case P422:
    case P420:
    case P411:
    case P1620:
    case Q422:
        return 3;
    case P2_420:
    case P2_411:
        return 2;
    default:
        return 1;
    }
}

// Plane 0 is luma, or the sole plane, and the later planes are chroma. The divisions truncate, so
// an odd size loses its remainder: a 7x5 P420 image has 7x5 luma and 3x2 chroma.
Dim dimOf(Kind k, int plane, int64_t w, int64_t h)
{
    const bool c = plane > 0;
    switch (k) {
    case RGB3: return {3 * w, h, 1};
    case RGB4: return {4 * w, h, 1};
    case GRAY:
    case RGBP: return {w, h, 1};
    // Two bytes a pixel even at odd widths, so a row of 5 pixels is 10 bytes and its last pixel
    // has one chroma byte, not two.
    case C2: return {2 * w, h, 1};
    case P422: return {c ? w / 2 : w, h, 1};
    case P420: return {c ? w / 2 : w, c ? h / 2 : h, 1};
    case P411: return {c ? w / 4 : w, h, 1};
    case P1620: return {c ? w / 4 : w, c ? h / 4 : h, 1};
    // Rounds up so that the last column of an odd width keeps a chroma sample: width 7 gives 4,
    // where P422 would give 3.
    case Q422: return {c ? (w + 1) / 2 : w, h, 1};
    // Dividing first counts whole pairs, and the factor 2 turns pairs into bytes: width 7 holds 3
    // pairs, 6 bytes.
    case P2_420: return {c ? w / 2 * 2 : w, c ? h / 2 : h, 1};
    // One pair covers four pixels, so width 10 gives 2 pairs, 4 bytes.
    case P2_411: return {c ? w / 4 * 2 : w, h, 1};
    // A started group of six pixels takes its full 16 bytes: width 6 needs 16 bytes and width 7
    // needs 32.
    case V210: return {(w + 5) / 6 * 16, h, 4};
    case G16: return {2 * w, h, 2};
    }
    return {0, 0, 1};
}

// How a member treats a size that is not a multiple of its factors.
enum Rule {
    Whole,   // every pixel converted
    Warn,    // rounded down, 35 when anything was cut
    Silent,  // rounded down, no warning
    Refused, // not a multiple: bad size
};

// The flags select the reference checks made after a successful call and mark exports with special
// step rules. A row with no flags is still checked for its status and for the bounds of what it
// touches, but not for the values it writes.
enum Flags : unsigned {
    CopyY = 1,      // luma copied unchanged
    CopyC = 2,      // each chroma sample is the source's at its top-left pixel
    AlphaVal = 4,   // fourth byte the caller's value
    AlphaZero = 8,  // fourth byte 0
    NoStep = 16,    // tightly packed planes, steps derived from the width
    StepsPos = 32,  // steps below 1 refused (counted in elements)
    V210Gray = 64,  // the 10-bit luma field of each pixel
};

// Stands in minH for an export that sets no minimum height. With a valid width, a zero or negative
// height is then expected to return StatusOk on an empty region.
constexpr int32_t kAny = INT32_MIN;

// The arguments a member's call picks from; arrays may be nulled.
struct Call {
    // The pointers and steps are kept twice, once directly here and once in arrays owned by
    // runMember, because some exports take single pointers and others take arrays. Both copies
    // have to agree, also when one entry is nulled.
    const uint8_t* s[3];
    int32_t ss[3];
    uint8_t* d[3];
    int32_t ds[3];
    // These point to local arrays of runMember, so a Call must not outlive the function that
    // filled it.
    const uint8_t* const* sArr;
    const int32_t* ssArr;
    uint8_t* const* dArr;
    const int32_t* dsArr;
    RoiSize roi;
    uint8_t alpha;
};

// One row of the table: how to call an export and what to expect of it. minW and minH give the
// smallest accepted size; wf and hf are the factors the size is rounded to or tested against.
// Minimum and factor are independent, so a minimum of 1 with factor 2 accepts a 1x1 call that
// converts nothing.
struct Member {
    const char* name;
    // A plain function pointer is enough because the lambdas of the macros capture nothing.
    StatusCode (*call)(const Call&);
    Lay src, dst;
    int32_t minW, minH;
    Rule rule;
    int wf, hf;
    unsigned flags;
};

// One lambda a signature shape.
#define CC(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.d[0], c.ds[0], c.roi); }
// Each of these macros expands to two initialisers, the export's name as text and its lambda,
// which fill the first two fields of a Member. A table row therefore goes on with the source
// layout right after the macro.
#define CC4(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.d[0], c.ds[0], c.roi, c.alpha); }
#define CP3A(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.dArr, c.dsArr, c.roi); }
// The destination planes share a single step, taken from plane 0. This holds only if all planes
// were built with equal steps, which Planes ensures when its shared argument is set.
#define CP3S(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.dArr, c.ds[0], c.roi); }
#define P3AC(f) #f, [](const Call& c) { return f(c.sArr, c.ssArr, c.d[0], c.ds[0], c.roi); }
#define P3AC4(f) #f, [](const Call& c) { return f(c.sArr, c.ssArr, c.d[0], c.ds[0], c.roi, c.alpha); }
#define P3SC(f) #f, [](const Call& c) { return f(c.sArr, c.ss[0], c.d[0], c.ds[0], c.roi); }
#define P3SP3A(f) #f, [](const Call& c) { return f(c.sArr, c.ss[0], c.dArr, c.dsArr, c.roi); }
#define P3AP3S(f) #f, [](const Call& c) { return f(c.sArr, c.ssArr, c.dArr, c.ds[0], c.roi); }
#define P3AP3A(f) #f, [](const Call& c) { return f(c.sArr, c.ssArr, c.dArr, c.dsArr, c.roi); }
#define CP2(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.d[0], c.ds[0], c.d[1], c.ds[1], c.roi); }
#define P2C(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.s[1], c.ss[1], c.d[0], c.ds[0], c.roi); }
#define P2C4(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.s[1], c.ss[1], c.d[0], c.ds[0], c.roi, c.alpha); }
#define P2P3A(f) #f, [](const Call& c) { return f(c.s[0], c.ss[0], c.s[1], c.ss[1], c.dArr, c.dsArr, c.roi); }
#define P3AP2(f) #f, [](const Call& c) { return f(c.sArr, c.ssArr, c.d[0], c.ds[0], c.d[1], c.ds[1], c.roi); }
// The forms without steps pass pointers and the region only, so their rows need the NoStep flag;
// otherwise the images could have padding the export is never told about.
#define NCP3(f) #f, [](const Call& c) { return f(c.s[0], c.dArr, c.roi); }
#define NP3P3(f) #f, [](const Call& c) { return f(c.sArr, c.dArr, c.roi); }
#define NP3C(f) #f, [](const Call& c) { return f(c.sArr, c.d[0], c.roi); }
// Steps are held in bytes but these exports count them in elements, hence the division by 4 for
// the source and by 2 for the destination. It leaves no remainder because padding is added in
// whole elements.
#define V2(f)                                                                                                         \
    #f, [](const Call& c) {                                                                                           \
        return f(reinterpret_cast<const uint32_t*>(c.s[0]), c.ss[0] / 4, reinterpret_cast<uint16_t*>(c.d[0]),        \
                 c.ds[0] / 2, c.roi);                                                                                 \
    }

const Lay kRGB3{RGB3}, kRGB4{RGB4}, kGray{GRAY}, kRGBP{RGBP}, kV210{V210}, kG16{G16};
const Lay kYCbCr{C2, 0}, kYCrCb{C2, 1}, kCbYCr{C2, 2};
// The trailing r marks order 1, where Cr is stored before Cb; the same holds for the two-plane
// kN420r.
const Lay k422{P422, 0}, k422r{P422, 1}, k420{P420, 0}, k420r{P420, 1}, k411{P411, 0}, k1620{P1620, 0};
const Lay kQ422{Q422, 0}, kN420{P2_420, 0}, kN420r{P2_420, 1}, kN411{P2_411, 0};

// For conversions that move samples without averaging, so that both luma and chroma can be
// compared with the source. Forms that filter or average chroma carry CopyY alone.
constexpr unsigned kRepack = CopyY | CopyC;

// The columns follow Member: source, destination, minimum width and height, rule, width and height
// factor, flags. With 2, 2, Warn, 2, 2 a 5x4 call must return StatusWarnOddSize and is judged on
// 4x4, while 1x4 is a bad size. The input selects rows by position, so inserting, removing or
// moving a row changes what stored inputs exercise.
const Member kMembers[] = {
    // RGB to interleaved and planar 4:2:2, every pixel converted.
    {CC(zyliRGBToYCbCr422_8u_C3C2R), kRGB3, kYCbCr, 1, 1, Whole, 1, 1, 0},
    {CC(zyliRGBToYCrCb422_8u_C3C2R), kRGB3, kYCrCb, 1, 1, Whole, 1, 1, 0},
    {CC(zyliBGRToYCbCr422_8u_C3C2R), kRGB3, kYCbCr, 2, 1, Whole, 1, 1, 0},
    {CC(zyliBGRToYCbCr422_8u_AC4C2R), kRGB4, kYCbCr, 2, 1, Whole, 1, 1, 0},
    {CC(zyliBGRToCbYCr422_8u_AC4C2R), kRGB4, kCbYCr, 1, 1, Whole, 1, 1, 0},
    {P3SC(zyliRGBToYCbCr422_8u_P3C2R), kRGBP, kYCbCr, 1, 1, Whole, 1, 1, 0},
    {P3SC(zyliRGBToYCrCb422_8u_P3C2R), kRGBP, kYCrCb, 1, 1, Whole, 1, 1, 0},
    {CC(zyliBGRToCbYCr422_709HDTV_8u_C3C2R), kRGB3, kCbYCr, 1, 1, Whole, 1, 1, 0},
    {CC(zyliBGRToCbYCr422_709HDTV_8u_AC4C2R), kRGB4, kCbYCr, 1, 1, Whole, 1, 1, 0},
    {CP3A(zyliRGBToYCbCr422_8u_C3P3R), kRGB3, k422, 2, 1, Whole, 1, 1, 0},
    {CP3A(zyliBGRToYCbCr422_8u_C3P3R), kRGB3, k422, 2, 1, Whole, 1, 1, 0},
    {CP3A(zyliBGRToYCbCr422_8u_AC4P3R), kRGB4, k422, 2, 1, Whole, 1, 1, 0},
    {CC(zyliRGBToCbYCr422_8u_C3C2R), kRGB3, kCbYCr, 1, 1, Whole, 1, 1, 0},
    {CC(zyliRGBToCbYCr422Gamma_8u_C3C2R), kRGB3, kCbYCr, 1, 1, Whole, 1, 1, 0},
    // 4:2:2 to RGB and gray.
    {CC(zyliYCbCr422ToRGB_8u_C2C3R), kYCbCr, kRGB3, 1, 1, Whole, 1, 1, 0},
    {CC(zyliYCbCr422ToBGR_8u_C2C3R), kYCbCr, kRGB3, 2, 1, Whole, 1, 1, 0},
    {CC(zyliYCrCb422ToRGB_8u_C2C3R), kYCrCb, kRGB3, 1, 1, Whole, 1, 1, 0},
    {CC(zyliYCrCb422ToBGR_8u_C2C3R), kYCrCb, kRGB3, 1, 1, Whole, 1, 1, 0},
    {CC(zyliCbYCr422ToRGB_8u_C2C3R), kCbYCr, kRGB3, 1, 1, Whole, 1, 1, 0},
    {CC(zyliCbYCr422ToBGR_709HDTV_8u_C2C3R), kCbYCr, kRGB3, 1, 1, Whole, 1, 1, 0},
    {CC4(zyliCbYCr422ToBGR_709HDTV_8u_C2C4R), kCbYCr, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CC4(zyliCbYCr422ToBGR_8u_C2C4R), kCbYCr, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CC4(zyliYCbCr422ToRGB_8u_C2C4R), kYCbCr, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CC4(zyliYCbCr422ToBGR_8u_C2C4R), kYCbCr, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CC4(zyliYCrCb422ToRGB_8u_C2C4R), kYCrCb, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CC4(zyliYCrCb422ToBGR_8u_C2C4R), kYCrCb, kRGB4, 1, 1, Whole, 1, 1, AlphaVal},
    {CP3S(zyliYCbCr422ToRGB_8u_C2P3R), kYCbCr, kRGBP, 1, 1, Whole, 1, 1, 0},
    {CP3S(zyliYCrCb422ToRGB_8u_C2P3R), kYCrCb, kRGBP, 1, 1, Whole, 1, 1, 0},
    {P3AC(zyliYCbCr422ToRGB_8u_P3C3R), k422, kRGB3, 2, 1, Silent, 2, 1, 0},
    {P3AC(zyliYCbCr422ToBGR_8u_P3C3R), k422, kRGB3, 2, 1, Silent, 2, 1, 0},
    {CC(zyliYCbCr422ToGray_8u_C2C1R), kYCbCr, kGray, 1, 1, Whole, 1, 1, CopyY},
    // Repacking from CbYCr422.
    {CC(zyliCbYCr422ToYCbCr422_8u_C2R), kCbYCr, kYCbCr, 2, 1, Silent, 2, 1, kRepack},
    {CP3A(zyliCbYCr422ToYCbCr422_8u_C2P3R), kCbYCr, k422, 2, 1, Silent, 2, 1, kRepack},
    {CP3A(zyliCbYCr422ToYCbCr420_8u_C2P3R), kCbYCr, k420, 2, 2, Silent, 2, 2, kRepack},
    {CP3A(zyliCbYCr422ToYCrCb420_8u_C2P3R), kCbYCr, k420r, 2, 2, Silent, 2, 2, kRepack},
    {CP2(zyliCbYCr422ToYCbCr420_8u_C2P2R), kCbYCr, kN420, 2, 2, Silent, 2, 2, kRepack},
    {CP3A(zyliCbYCr422ToYCbCr411_8u_C2P3R), kCbYCr, k411, 4, kAny, Silent, 4, 1, kRepack},
    // RGB to 4:2:0 and 4:1:1.
    {CP3A(zyliBGRToYCbCr420_8u_C3P3R), kRGB3, k420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCrCb420_8u_C3P3R), kRGB3, k420r, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCbCr420_8u_AC4P3R), kRGB4, k420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCrCb420_8u_AC4P3R), kRGB4, k420r, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliRGBToYCbCr420_8u_C3P3R), kRGB3, k420, 1, 1, Warn, 2, 2, 0},
    {CP3A(zyliRGBToYCrCb420_8u_AC4P3R), kRGB4, k420r, 2, 2, Warn, 2, 2, 0},
    {CP2(zyliBGRToYCbCr420_8u_C3P2R), kRGB3, kN420, 1, 1, Warn, 2, 2, 0},
    {CP2(zyliBGRToYCbCr420_8u_AC4P2R), kRGB4, kN420, 1, 1, Warn, 2, 2, 0},
    {CP2(zyliRGBToYCbCr420_8u_C4P2R), kRGB4, kN420, 1, 1, Warn, 2, 2, 0},
    {CP2(zyliRGBToYCbCr420_8u_C3P2R), kRGB3, kN420, 1, 1, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCbCr420_709CSC_8u_C3P3R), kRGB3, k420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCrCb420_709CSC_8u_C3P3R), kRGB3, k420r, 2, 2, Warn, 2, 2, 0},
    {CP2(zyliBGRToYCbCr420_709CSC_8u_C3P2R), kRGB3, kN420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCbCr420_709CSC_8u_AC4P3R), kRGB4, k420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCrCb420_709CSC_8u_AC4P3R), kRGB4, k420r, 2, 2, Warn, 2, 2, 0},
    {CP2(zyliBGRToYCbCr420_709CSC_8u_AC4P2R), kRGB4, kN420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCbCr420_709HDTV_8u_AC4P3R), kRGB4, k420, 2, 2, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYCbCr411_8u_C3P3R), kRGB3, k411, 4, 1, Warn, 4, 1, 0},
    {CP3A(zyliBGRToYCbCr411_8u_AC4P3R), kRGB4, k411, 4, 1, Warn, 4, 1, 0},
    // 4:2:0 and 4:1:1 to RGB.
    {P3AC(zyliYCbCr420ToBGR_8u_P3C3R), k420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P3AC(zyliYCbCr420ToRGB_8u_P3C3R), k420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P3AC4(zyliYCbCr420ToBGR_8u_P3C4R), k420, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P3AC4(zyliYCrCb420ToRGB_8u_P3C4R), k420r, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P2C(zyliYCbCr420ToBGR_8u_P2C3R), kN420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P2C(zyliYCbCr420ToRGB_8u_P2C3R), kN420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P2C4(zyliYCbCr420ToBGR_8u_P2C4R), kN420, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P2C4(zyliYCbCr420ToRGB_8u_P2C4R), kN420, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P2C(zyliYCrCb420ToBGR_8u_P2C3R), kN420r, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P2C(zyliYCrCb420ToRGB_8u_P2C3R), kN420r, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P2C4(zyliYCrCb420ToBGR_8u_P2C4R), kN420r, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P2C4(zyliYCrCb420ToRGB_8u_P2C4R), kN420r, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P3AC(zyliYCbCr420ToBGR_709CSC_8u_P3C3R), k420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P3AC4(zyliYCbCr420ToBGR_709HDTV_8u_P3C4R), k420, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P3AC4(zyliYCrCb420ToBGR_Filter_8u_P3C4R), k420r, kRGB4, 1, 1, Warn, 2, 2, AlphaVal},
    {P3AC(zyliYCbCr411ToBGR_8u_P3C3R), k411, kRGB3, 4, 1, Whole, 1, 1, 0},
    {P3AC4(zyliYCbCr411ToBGR_8u_P3C4R), k411, kRGB4, 4, 1, Whole, 1, 1, AlphaVal},
    // Repacking between 4:2:2 layouts.
    {CC(zyliYCbCr422ToCbYCr422_8u_C2R), kYCbCr, kCbYCr, 2, 1, Silent, 2, 1, kRepack},
    {CC(zyliYCbCr422ToYCrCb422_8u_C2R), kYCbCr, kYCrCb, 2, kAny, Silent, 2, 1, kRepack},
    {P3AC(zyliYCbCr422ToCbYCr422_8u_P3C2R), k422, kCbYCr, 2, 1, Silent, 2, 1, kRepack},
    {P3AC(zyliYCbCr422ToYCrCb422_8u_P3C2R), k422, kYCrCb, 2, kAny, Silent, 2, 1, kRepack},
    {P3AC(zyliYCbCr422_8u_P3C2R), k422, kYCbCr, 2, 1, Silent, 2, 1, kRepack},
    {CP3A(zyliYCbCr422_8u_C2P3R), kYCbCr, k422, 2, 1, Silent, 2, 1, kRepack},
    {CP3A(zyliYCrCb422ToYCbCr422_8u_C2P3R), kYCrCb, k422, 2, 1, Silent, 2, 1, kRepack},
    // 4:2:2 to 4:2:0 and 4:1:1.
    {CP2(zyliYCbCr422ToYCbCr420_8u_C2P2R), kYCbCr, kN420, 2, 2, Silent, 2, 2, kRepack},
    {CP2(zyliYCbCr422ToYCrCb420_8u_C2P2R), kYCbCr, kN420r, 2, 2, Silent, 2, 2, kRepack},
    {CP3A(zyliYCbCr422ToYCbCr420_8u_C2P3R), kYCbCr, k420, 2, 2, Silent, 2, 2, kRepack},
    {CP3A(zyliYCrCb422ToYCbCr420_8u_C2P3R), kYCrCb, k420, 2, 2, Silent, 2, 2, kRepack},
    {CP3A(zyliYCbCr422ToYCrCb420_8u_C2P3R), kYCbCr, k420r, 2, 2, Silent, 2, 2, kRepack},
    {P3AP2(zyliYCbCr422ToYCbCr420_8u_P3P2R), k422, kN420, 2, 2, Silent, 2, 2, kRepack},
    {P3AP3A(zyliYCbCr422ToYCbCr420_8u_P3R), k422, k420, 2, 2, Silent, 2, 2, kRepack},
    {CP2(zyliYCbCr422ToYCbCr411_8u_C2P2R), kYCbCr, kN411, 4, kAny, Silent, 4, 1, kRepack},
    {CP3A(zyliYCbCr422ToYCbCr411_8u_C2P3R), kYCbCr, k411, 4, 1, Silent, 4, 1, kRepack},
    {CP3A(zyliYCrCb422ToYCbCr411_8u_C2P3R), kYCrCb, k411, 4, kAny, Silent, 4, 1, kRepack},
    {P3AP2(zyliYCbCr422ToYCbCr411_8u_P3P2R), k422, kN411, 4, kAny, Silent, 4, 1, kRepack},
    {P3AP3A(zyliYCbCr422ToYCbCr411_8u_P3R), k422, k411, 4, kAny, Silent, 4, 1, kRepack},
    // 4:2:0 plane layouts and 4:2:0 to 4:2:2.
    {P2P3A(zyliYCbCr420_8u_P2P3R), kN420, k420, 2, 2, Silent, 2, 2, kRepack},
    {P2P3A(zyliYCbCr420ToYCrCb420_8u_P2P3R), kN420, k420, 2, 2, Silent, 2, 2, kRepack},
    {P3AP2(zyliYCbCr420_8u_P3P2R), k420, kN420, 2, 2, Silent, 2, 2, kRepack},
    {P3AP2(zyliYCrCb420ToYCbCr420_8u_P3P2R), k420r, kN420, 2, 2, Silent, 2, 2, kRepack},
    {P2C(zyliYCbCr420ToYCbCr422_8u_P2C2R), kN420, kYCbCr, 2, 2, Silent, 2, 2, kRepack},
    {P2C(zyliYCbCr420ToCbYCr422_8u_P2C2R), kN420, kCbYCr, 2, 2, Silent, 2, 2, kRepack},
    {P2P3A(zyliYCbCr420ToYCbCr422_8u_P2P3R), kN420, k422, 2, 2, Silent, 2, 2, kRepack},
    {P3AP3A(zyliYCbCr420ToYCbCr422_8u_P3R), k420, k422, 2, 2, Silent, 2, 2, kRepack},
    {P3AP3A(zyliYCrCb420ToYCbCr422_8u_P3R), k420r, k422, 2, 2, Silent, 2, 2, kRepack},
    {P3AC(zyliYCrCb420ToYCbCr422_8u_P3C2R), k420r, kYCbCr, 2, 2, Silent, 2, 2, kRepack},
    {P3AC(zyliYCrCb420ToCbYCr422_8u_P3C2R), k420r, kCbYCr, 2, 2, Silent, 2, 2, kRepack},
    // Interlaced and filtered resampling (luma carried over).
    {P3AP3A(zyliYCbCr420To422_Interlace_8u_P3R), k420, k422, 2, 4, Warn, 2, 4, CopyY},
    {P3AC(zyliYCbCr420ToCbYCr422_Interlace_8u_P3C2R), k420, kCbYCr, 2, 4, Warn, 2, 4, CopyY},
    {P3AP3A(zyliYCbCr422To420_Interlace_8u_P3R), k422, k420, 2, 4, Warn, 2, 4, CopyY},
    {CP3A(zyliCbYCr422ToYCbCr420_Interlace_8u_C2P3R), kCbYCr, k420, 2, 4, Warn, 2, 4, CopyY},
    {P2P3A(zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R), kN420, k422, 2, 8, Silent, 2, 8, CopyY},
    {P3AP3A(zyliYCbCr420ToYCbCr422_Filter_8u_P3R), k420, k422, 2, 8, Silent, 2, 8, CopyY},
    {P3AP3A(zyliYCrCb420ToYCbCr422_Filter_8u_P3R), k420r, k422, 2, 8, Silent, 2, 8, CopyY},
    // 4:1:1 repacking.
    {P2P3A(zyliYCbCr411_8u_P2P3R), kN411, k411, 4, kAny, Silent, 4, 1, kRepack},
    {P3AP2(zyliYCbCr411_8u_P3P2R), k411, kN411, 4, kAny, Silent, 4, 1, kRepack},
    {P2P3A(zyliYCbCr411ToYCbCr420_8u_P2P3R), kN411, k420, 4, 2, Silent, 4, 2, CopyY},
    {P2P3A(zyliYCbCr411ToYCrCb420_8u_P2P3R), kN411, k420r, 4, 2, Silent, 4, 2, CopyY},
    {P3AP2(zyliYCbCr411ToYCbCr420_8u_P3P2R), k411, kN420, 4, 2, Silent, 4, 2, CopyY},
    {P3AP3A(zyliYCbCr411ToYCbCr420_8u_P3R), k411, k420, 4, 2, Silent, 4, 2, CopyY},
    {P2C(zyliYCbCr411ToYCbCr422_8u_P2C2R), kN411, kYCbCr, 4, kAny, Silent, 4, 1, kRepack},
    {P2P3A(zyliYCbCr411ToYCbCr422_8u_P2P3R), kN411, k422, 4, kAny, Silent, 4, 1, kRepack},
    {P3AC(zyliYCbCr411ToYCbCr422_8u_P3C2R), k411, kYCbCr, 4, kAny, Silent, 4, 1, kRepack},
    {P3AC(zyliYCbCr411ToYCrCb422_8u_P3C2R), k411, kYCrCb, 4, kAny, Silent, 4, 1, kRepack},
    {P3AP3A(zyliYCbCr411ToYCbCr422_8u_P3R), k411, k422, 4, kAny, Silent, 4, 1, kRepack},
    {P3AP3A(zyliYCbCr411ToYCrCb422_8u_P3R), k411, k422r, 4, kAny, Silent, 4, 1, kRepack},
    {P2P3A(zyliYCbCr420ToYCbCr411_8u_P2P3R), kN420, k411, 4, 2, Silent, 4, 2, CopyY},
    {P3AP2(zyliYCbCr420ToYCbCr411_8u_P3P2R), k420, kN411, 4, 2, Silent, 4, 2, CopyY},
    {P3AP2(zyliYCrCb420ToYCbCr411_8u_P3P2R), k420r, kN411, 4, 2, Silent, 4, 2, CopyY},
    // Plane resampling: sizes not a multiple of the factors are refused.
    {P3AP3A(zyliYCbCr1620To420_8u_P3R), k1620, k420, 4, 4, Refused, 4, 4, CopyY},
    {P3AP3A(zyliYCbCr420To1620_8u_P3R), k420, k1620, 4, 4, Refused, 4, 4, CopyY},
    {P3AP3A(zyliYCbCr411To420_8u_P3R), k411, k420, 4, 4, Refused, 4, 4, CopyY},
    {P3AP3A(zyliYCbCr420To411_8u_P3R), k420, k411, 4, 2, Refused, 4, 2, CopyY},
    // RGB to YUV 4:2:2 and 4:2:0 (chroma planes of ceil(W/2) for 4:2:2).
    {CC(zyliRGBToYUV422_8u_C3C2R), kRGB3, kYCbCr, 1, 1, Whole, 1, 1, 0},
    {CP3A(zyliRGBToYUV422_8u_C3P3R), kRGB3, kQ422, 1, 1, Whole, 1, 1, 0},
    {NCP3(zyliRGBToYUV422_8u_C3P3), kRGB3, kQ422, 1, 1, Whole, 1, 1, NoStep},
    {P3SP3A(zyliRGBToYUV422_8u_P3R), kRGBP, kQ422, 1, 1, Whole, 1, 1, 0},
    {NP3P3(zyliRGBToYUV422_8u_P3), kRGBP, kQ422, 1, 1, Whole, 1, 1, NoStep},
    {NCP3(zyliRGBToYUV420_8u_C3P3), kRGB3, k420, 1, 1, Warn, 2, 2, NoStep},
    {CP3A(zyliRGBToYUV420_8u_C3P3R), kRGB3, k420, 1, 1, Warn, 2, 2, 0},
    {NP3P3(zyliRGBToYUV420_8u_P3), kRGBP, k420, 1, 1, Warn, 2, 2, NoStep},
    {P3SP3A(zyliRGBToYUV420_8u_P3R), kRGBP, k420, 1, 1, Warn, 2, 2, 0},
    {CP3A(zyliBGRToYUV420_8u_AC4P3R), kRGB4, k420, 1, 1, Warn, 2, 2, 0},
    // Subsampled YUV to RGB.
    {P3AC(zyliYUV420ToBGR_8u_P3C3R), k420, kRGB3, 2, 2, Warn, 2, 2, 0},
    {P3AC(zyliYUV420ToRGB_8u_P3C3R), k420, kRGB3, 1, 1, Warn, 2, 2, 0},
    {P3AC(zyliYUV420ToRGB_8u_P3AC4R), k420, kRGB4, 1, 1, Warn, 2, 2, AlphaZero},
    {P3AP3S(zyliYUV420ToRGB_8u_P3R), k420, kRGBP, 1, 1, Warn, 2, 2, 0},
    {NP3C(zyliYUV420ToRGB_8u_P3C3), k420, kRGB3, 1, 1, Warn, 2, 2, NoStep},
    {NP3P3(zyliYUV420ToRGB_8u_P3), k420, kRGBP, 1, 1, Warn, 2, 2, NoStep},
    {CC(zyliYUV422ToRGB_8u_C2C3R), kYCbCr, kRGB3, 1, 1, Whole, 1, 1, 0},
    {P3AC(zyliYUV422ToRGB_8u_P3C3R), kQ422, kRGB3, 1, 1, Whole, 1, 1, 0},
    {P3AC(zyliYUV422ToRGB_8u_P3AC4R), kQ422, kRGB4, 1, 1, Whole, 1, 1, AlphaZero},
    {P3AP3S(zyliYUV422ToRGB_8u_P3R), kQ422, kRGBP, 1, 1, Whole, 1, 1, 0},
    {NP3C(zyliYUV422ToRGB_8u_P3C3), kQ422, kRGB3, 1, 1, Whole, 1, 1, NoStep},
    {NP3P3(zyliYUV422ToRGB_8u_P3), kQ422, kRGBP, 1, 1, Whole, 1, 1, NoStep},
    // Packed 10-bit 4:2:2 (steps in elements, at least 1).
    {V2(zyliYUV422v210ToBGR_709HDTV_32u16u_C3), kV210, kG16, 1, 1, Whole, 1, 1, StepsPos},
    {V2(zyliYUV422v210ToRGB_709HDTV_32u16u_C3), kV210, kG16, 1, 1, Whole, 1, 1, StepsPos},
    {V2(zyliYUV422v210ToGray_709HDTV_32u16u_C3C1), kV210, kG16, 1, 1, Whole, 1, 1, StepsPos | V210Gray},
};
constexpr uint32_t kMemberCount = sizeof kMembers / sizeof kMembers[0];

// Aborting is what makes the fuzzer record the input as a crash. The region is printed as it was
// passed to the export, before any rounding.
[[noreturn]] void fail(const char* name, const char* what, int st, int want, RoiSize r)
{
    std::fprintf(stderr, "%s: %s (status %d, expected %d, %dx%d)\n", name, what, st, want, r.width, r.height);
    abort();
}

// Row padding, direction, zero step and misalignment of one image.
struct Opt {
    // The padding mode for padOf, 0 to 3, not a byte count.
    uint32_t pad;
    bool up, flat;
    uint32_t misalign;
};

// One byte holds all options: bits 0 and 1 the padding mode, bit 2 the direction, bits 3 to 5 a
// zero step when all three are set, bits 6 and 7 the misalignment. For example 0x7D gives mode 1,
// upward, zero step, misalignment 1. A zero step thus comes up for one byte value in eight.
Opt readOpt(Reader& in)
{
    const uint32_t v = in.take(1);
    return {v & 3, bool(v & 4), (v & 0x38) == 0x38, v >> 6};
}

// Returns the extra bytes after each row. Modes 1 and 3 draw a count of elements from the input,
// while modes 0 and 2 consume nothing, so the mode also affects how later input bytes are read.
int64_t padOf(uint32_t mode, int64_t bytes, int64_t elem, Reader& in)
{
    switch (mode) {
    case 1: return elem * in.range(1, 1, 7);
    // A row of 70 bytes gets 26 more and reaches 96; the outer remainder turns 32 into 0 for a row
    // that is already a multiple.
    case 2: return (32 - bytes % 32) % 32;          // steps a multiple of 32
    case 3: return elem * in.range(1, 16, 48);
    default: return 0;
    }
}

// The planes of one image; all three planes of a shared-step layout get the
// same padding.
struct Planes {
    // Each plane is an allocation of its own with its own guards, so running from one plane into
    // the next is caught as well.
    std::unique_ptr<Image> p[3];
    Dim dim[3];
    int n = 0;
    bool flat = false;

    // Builds the planes in order and draws their padding from the input as it goes. Width and
    // height are those of the region that may be touched, already rounded by the caller where the
    // export rounds.
    Planes(Lay l, int64_t w, int64_t h, const Opt& o, bool shared, Reader& in)
    {
        n = planesOf(l.k);
        flat = o.flat;
        // Negative means that no plane has set the common padding yet; a padding of 0 is a valid
        // choice and is reused by the later planes.
        int64_t pad0 = -1;
        for (int i = 0; i < n; ++i) {
            // Negative sizes become empty planes, so the export still gets pointers to guarded
            // images when it is expected to refuse the size.
            Dim d = dimOf(l.k, i, w < 0 ? 0 : w, h < 0 ? 0 : h);
            // With a zero step every row lands on the same memory, so only one row may be touched
            // and only one is allocated.
            if (flat && d.rows > 1)
                d.rows = 1;
            dim[i] = d;
            int64_t pad = shared && pad0 >= 0 ? pad0 : padOf(o.pad, d.bytes, d.elem, in);
            // With a single row or none, no step leads to further data, so the padding is dropped.
            // Shared-step layouts keep it, and the next test drops it for them too when there are
            // no rows.
            if (d.rows <= 1 || d.bytes == 0)
                pad = shared ? pad : 0;
            if (d.rows == 0)
                pad = 0;
            pad0 = pad;
            // The image is measured in elements, so the byte width is divided by the element size.
            // Misalignment is scaled the other way: 3 on a plane of 32-bit words shifts it by 12
            // bytes and leaves each word aligned.
            p[i] = std::make_unique<Image>(d.bytes / d.elem, d.rows, d.elem, Margins{}, pad, o.up && d.rows > 0,
                                           size_t(o.misalign % 4 * d.elem), in);
        }
    }
    uint8_t* ptr(int i) { return p[i]->origin(); }
    // The image has one real row when flat is set, so the zero handed to the export has to come
    // from here and not from the image's own step.
    int32_t step(int i) { return flat ? 0 : int32_t(p[i]->step()); }
    // The argument tells whether the call was allowed to write these planes: runMember passes
    // false for sources, and for destinations whether the status was non-negative.
    void check(bool written)
    {
        for (int i = 0; i < n; ++i)
            p[i]->check(written);
    }
};

// In interleaved 4:2:2 luma is every second byte, first in the pair for orders 0 and 1 and second
// for order 2: pixel 3 is at byte 6 or byte 7. Elsewhere it is plane 0 itself.
uint8_t lumaAt(Lay l, Planes& p, int64_t x, int64_t y)
{
    if (l.k == C2)
        return *p.p[0]->at(2 * x + (l.order == 2), y);
    return *p.p[0]->at(x, y);
}

// The chroma sample (0 Cb, 1 Cr) that covers pixel (x, y).
uint8_t chromaAt(Lay l, Planes& p, int64_t x, int64_t y, int which)
{
    // Turns the component into its storage position, 0 for the one stored first. With order 1, Cb
    // gives 1 and Cr gives 0; orders 0 and 2 leave it unchanged.
    const int o = which ^ (l.order == 1);
    switch (l.k) {
    case C2:
        // Two pixels share four bytes. For pixel 5 the group starts at byte 8, with Cb at 8 and Cr
        // at 10.
        if (l.order == 2)
            return *p.p[0]->at(4 * (x / 2) + 2 * which, y);
        // Here chroma sits on the odd bytes: for pixel 5, Cb is at 9 and Cr at 11, or the reverse
        // for order 1.
        return *p.p[0]->at(4 * (x / 2) + 1 + 2 * o, y);
    case P422: return *p.p[1 + o]->at(x / 2, y);
    case P420: return *p.p[1 + o]->at(x / 2, y / 2);
    case P411: return *p.p[1 + o]->at(x / 4, y);
    // Pixel (5, 3) uses the pair starting at byte 4 of chroma row 1.
    case P2_420: return *p.p[1]->at(x / 2 * 2 + o, y / 2);
    case P2_411: return *p.p[1]->at(x / 4 * 2 + o, y);
    // The remaining kinds are not compared for chroma. A kind needs a case here, and in
    // sampleOrigin if it is subsampled, before a table row using it can carry CopyC.
    default: return 0;
    }
}

// The top-left pixel of the chroma sample that covers pixel (x, y).
void sampleOrigin(Kind k, int64_t& x, int64_t& y)
{
    // Clearing the low bits rounds down to the sampling block: pixel (7, 3) becomes (6, 2) for
    // 4:2:0, (6, 3) for 4:2:2 and (4, 3) for 4:1:1. The coordinates are changed in place.
    switch (k) {
    case C2:
    case P422: x &= ~int64_t(1); break;
    case P420:
    case P2_420:
        x &= ~int64_t(1);
        y &= ~int64_t(1);
        break;
    case P411:
    case P2_411: x &= ~int64_t(3); break;
    default: break;
    }
}

// Byte 0xFF gives a value close to the most negative 32-bit integer, to provoke overflow in size
// arithmetic. Otherwise a wide size runs from 0 to big - 1 and a narrow one from -2 to 40, so byte
// 0 gives -2 and byte 42 gives 40.
int32_t sizeFrom(Reader& in, bool wide, int64_t big)
{
    const uint32_t v = in.take(1);
    if (v == 0xFF)
        return INT32_MIN + int32_t(in.take(1));
    return int32_t(wide ? v % big : int64_t(v % 43) - 2);
}

// Works out the expected status, builds guarded images of just the permitted region, calls the
// export, then checks status, guards and copied values in that order. The order in which input
// bytes are taken is part of the format: changing it gives stored inputs another meaning.
int runMember(const Member& m, Reader& in)
{
    const uint32_t shape = in.take(1);
    // Braces evaluate their initialisers from left to right, so the width takes its bytes before
    // the height.
    const RoiSize roi{sizeFrom(in, shape & 0x80, 140), sizeFrom(in, shape & 0x40, 36)};
    const int64_t W = roi.width, H = roi.height;

    // The status the table gives.
    int want = StatusOk;
    // The minimum is tested before the factors, so a size that is both too small and odd counts as
    // a bad size and not as a warning: 3x1 with a 2x2 minimum is refused.
    if (W < m.minW || (m.minH != kAny && H < m.minH) || W <= 0)
        want = StatusBadSize;
    else if (m.rule == Refused && (W % m.wf || H % m.hf))
        want = StatusBadSize;
    else if (m.rule == Warn && (W % m.wf || H % m.hf))
        want = StatusWarnOddSize;
    // What may be read and written: the rounded region unless every pixel
    // is converted (or the steps follow from the full width).
    const bool full = m.rule == Whole || (m.flags & NoStep);
    int64_t w = W < 0 ? 0 : W, h = H < 0 ? 0 : H;
    // Rounding is what makes the guards strict: with factors 4 and 2 a 7x5 call gets images for
    // 4x4, so touching the cut columns or rows runs into a guard.
    if (!full) {
        w -= w % m.wf;
        h -= h % m.hf;
    }
    if (want == StatusBadSize && (w > 200 || h > 64))
        w = h = 0;

    Opt so = readOpt(in), dOpt = readOpt(in);
    // An export that derives its steps from the width can only address tightly packed rows going
    // downward. The option bytes were taken from the input anyway, which keeps the bytes after
    // them in place.
    if (m.flags & NoStep)
        so = dOpt = Opt{0, false, false, 0};
    // Three full-size planes are passed with a single step, so they must be padded alike.
    const bool sharedSrc = m.src.k == RGBP, sharedDst = m.dst.k == RGBP;
    Planes s(m.src, w, h, so, sharedSrc, in), d(m.dst, w, h, dOpt, sharedDst, in);

    // Entries beyond the planes of a layout stay null and zero.
    Call c{};
    const uint8_t* sa[3] = {};
    uint8_t* da[3] = {};
    int32_t ssa[3] = {}, dsa[3] = {};
    // Fills the direct fields and the arrays with the same values, so a macro may use either form.
    for (int i = 0; i < s.n; ++i) {
        sa[i] = c.s[i] = s.ptr(i);
        ssa[i] = c.ss[i] = s.step(i);
    }
    for (int i = 0; i < d.n; ++i) {
        da[i] = c.d[i] = d.ptr(i);
        dsa[i] = c.ds[i] = d.step(i);
    }
    c.sArr = sa;
    c.ssArr = ssa;
    c.dArr = da;
    c.dsArr = dsa;
    c.roi = roi;
    c.alpha = uint8_t(in.take(1));

    // Now and then a null pointer: of the source or the destination (the
    // pointer, its array or one plane of it) or of the step arrays.
    const uint32_t nul = in.take(1);
    bool nulled = false, used = false;
    // One byte value in eight asks for a null. Bit 4 picks the step arrays; otherwise bit 2 picks
    // source or destination and bits 0 and 1 the plane, with 3 meaning the whole array. For
    // example 0xE5 nulls destination plane 1.
    if (nul >= 0xE0) {
        nulled = true;
        const int k = int(nul & 3), side = int(nul >> 2 & 1);
        // Both step arrays go at once and used stays false, because exports taking plain steps
        // never see them and must still return the ordinary status.
        if (nul & 0x10) {
            c.ssArr = nullptr;
            c.dsArr = nullptr;
        } else if (side == 0) {
            if (k == 3)
                c.sArr = nullptr;
            else
                sa[k] = nullptr;
            // The direct pointer is nulled along with the array entry, since the macro decides
            // which one the export gets.
            if (k < 3)
                c.s[k] = nullptr;
            // An export without pointer arrays has no array to null, so its first pointer stands
            // in for it.
            if (k == 3)
                c.s[0] = nullptr;
            // Tells whether the export could notice the null. Plane 2 of a two-plane source was
            // null before, so nulling it changes nothing.
            used = k == 3 || k < s.n;
        } else {
            if (k == 3)
                c.dArr = nullptr;
            else
                da[k] = nullptr;
            if (k < 3)
                c.d[k] = nullptr;
            if (k == 3)
                c.d[0] = nullptr;
            used = k == 3 || k < d.n;
        }
    }
    // Steps are in bytes here, so 4 and 2 are one element each. Zero and upward steps therefore
    // become bad sizes for these exports, and this must be settled before the status is compared.
    if ((m.flags & StepsPos) && want != StatusBadSize && (c.ss[0] < 4 || c.ds[0] < 2))
        want = StatusBadSize;

    const StatusCode st = m.call(c);
    if (nulled) {
        // When the size is bad as well, either refusal is accepted, as the table does not fix
        // which check comes first. The ordinary status is accepted only if the nulled argument was
        // not a plane of the layout or was a step array.
        const bool ok = st == StatusNullPointer || (st == StatusBadSize && want == StatusBadSize) ||
            (!used && st == want);
        if (!ok)
            fail(m.name, "null pointer not refused", st, StatusNullPointer, roi);
    } else if (st != want) {
        fail(m.name, "status", st, want, roi);
    }
    // The source has to be untouched whatever the status. The destination may have changed only on
    // a non-negative status, which includes the odd-size warning.
    s.check(false);
    d.check(st >= 0);
    // With a zero step the rows overwrite or repeat each other, so a comparison row by row would
    // mean nothing.
    if (st < 0 || s.flat || d.flat)
        return 0;

    // Reference checks on the converted region.
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            // Both sides go through lumaAt, so layouts with different byte positions can be
            // compared pixel by pixel.
            if (m.flags & CopyY && lumaAt(m.dst, d, x, y) != lumaAt(m.src, s, x, y))
                fail(m.name, "luma not copied", st, want, roi);
            if (m.flags & CopyC) {
                // Copies are needed because sampleOrigin changes its arguments, and the loop
                // counters must not move.
                int64_t x0 = x, y0 = y;
                // The destination's layout sets the origin, which covers both directions. From
                // 4:2:2 to 4:1:1, pixel 7 goes to 4 and must match source sample 2, so sample 3
                // was dropped. From 4:1:1 to 4:2:2, pixel 7 goes to 6 and must match source sample
                // 1, which is repeated.
                sampleOrigin(m.dst.k, x0, y0);
                for (int k = 0; k < 2; ++k)
                    if (chromaAt(m.dst, d, x, y, k) != chromaAt(m.src, s, x0, y0, k))
                        fail(m.name, "chroma not copied", st, want, roi);
            }
            if (m.flags & (AlphaVal | AlphaZero)) {
                // Byte 3 of each four-byte pixel has to be the value passed in, or 0 for the forms
                // that take none.
                const uint8_t a = *d.p[0]->at(4 * x + 3, y);
                if (a != (m.flags & AlphaVal ? c.alpha : 0))
                    fail(m.name, "fourth byte", st, want, roi);
            }
            if (m.flags & V210Gray) {
                uint32_t word;
                // The six-pixel group and the position within it.
                const int64_t g = x / 6, j = x % 6;
                // Word and 10-bit field that hold each pixel's luma within a group. Pixel 8 is
                // position 2 of group 1: word 4 + 1 = 5, field 2, so its value is in bits 20 to
                // 29.
                static constexpr int kWord[6] = {0, 1, 1, 2, 3, 3}, kField[6] = {1, 0, 2, 1, 0, 2};
                // The accessor counts in elements, here 32-bit words, but yields bytes; memcpy
                // reads the word without breaking the aliasing rules.
                std::memcpy(&word, s.p[0]->at(4 * g + kWord[j], y), 4);
                uint16_t got;
                std::memcpy(&got, d.p[0]->at(x, y), 2);
                // The shift binds tighter than the mask, so the field is moved down first and then
                // cut to its ten bits.
                if (got != (word >> (10 * kField[j]) & 0x3FF))
                    fail(m.name, "gray value", st, want, roi);
            }
        }
    return 0;
}

// The strip-wise smoothed 4:2:0 conversions: a middle or bottom strip reads
// the three luma rows and the chroma row above it and writes the two rows
// above it; a two-row top strip of the interleaved form reads one row
// below. Only those rows lie in memory beside the region.
int runSlice(Reader& in)
{
    // Chooses between the two strip-wise exports, the one with an interleaved 4:2:2 destination
    // and the one with three planes.
    const bool interleaved = in.take(1) & 1;
    // The values 1, 4 and 16 change which rows are provided below; for the others the call has to
    // stay within its region.
    static constexpr int32_t kSlices[] = {1, 4, 16, 21, 0, 5, 17, 0x7FFFFFFF};
    const uint32_t pick = in.take(1);
    // Eight of the 256 byte values take an arbitrary 32-bit slice from the input instead of a
    // listed one.
    const int32_t slice = pick >= 0xF8 ? int32_t(in.take(4)) : kSlices[pick % 8];
    const uint32_t shape = in.take(1);
    const RoiSize roi{sizeFrom(in, shape & 0x80, 140), sizeFrom(in, shape & 0x40, 36)};
    // The expected status depends on the size alone. Odd sizes give no warning here, and any slice
    // value is expected to be accepted.
    const int want = roi.width < 2 || roi.height < 2 ? StatusBadSize : StatusOk;
    // Images cover the region rounded down to even sizes while the call gets it unrounded, so a
    // 7x5 call must stay within 6x4.
    const int64_t w = roi.width < 2 ? 0 : roi.width & ~1, h = roi.height < 2 ? 0 : roi.height & ~1;
    const bool above = slice == 4 || slice == 16;
    // Tests the rounded height, so a region three rows high counts as a two-row strip too.
    const bool below = interleaved && slice == 1 && h == 2;
    // Of these options only padding, direction and misalignment are used; zero steps are not tried
    // in this function.
    const Opt so = readOpt(in), dOpt = readOpt(in);

    auto pad = [&](const Opt& o, int64_t bytes) { return padOf(o.pad, bytes, 1, in); };
    // An empty image has no rows to walk upward.
    const bool up = so.up && h > 0;
    // The extra luma rows are margins and not part of the region, so they exist only for the
    // slices that may read them; for any other slice a read above the region meets the guard.
    Image y(w, h, 1, Margins{above ? 3 : 0, below ? 1 : 0, 0, 0}, h ? pad(so, w) : 0, up, so.misalign % 4, in);
    // Half as many rows, each w bytes wide because w / 2 pairs take two bytes apiece. One chroma
    // row above goes with the luma rows above.
    Image cbcr(w, h / 2, 1, Margins{above ? 1 : 0, below ? 1 : 0, 0, 0}, h ? pad(so, w) : 0, up,
               so.misalign % 4, in);
    // Destination planes hold the rows above a middle or bottom strip as
    // rows of their region.
    const int64_t lumaAbove = above ? 2 : 0, chromaAbove = above ? 1 : 0;
    const bool dup = dOpt.up && h > 0;
    StatusCode st;
    if (interleaved) {
        // With slice 4 and a height of 4 the image has 6 rows and the call gets a pointer to row
        // 2, so the two rows above the strip are inside the image but a third is not.
        Image d(2 * w, h + lumaAbove, 1, Margins{}, h ? pad(dOpt, 2 * w) : 0, dup, dOpt.misalign % 4, in);
        st = zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(y.origin(), int32_t(y.step()), cbcr.origin(),
                                                     int32_t(cbcr.step()), d.at(0, lumaAbove), int32_t(d.step()),
                                                     roi, slice);
        // The image lives in this branch only, so it is checked before the scope ends and before
        // the status is compared.
        d.check(st >= 0);
    } else {
        Image d0(w, h + lumaAbove, 1, Margins{}, h ? pad(dOpt, w) : 0, dup, dOpt.misalign % 4, in);
        // The chroma planes have half the height, so one row above matches the two luma rows
        // above. They are never misaligned; only the luma plane is.
        Image d1(w / 2, h / 2 + chromaAbove, 1, Margins{}, h ? pad(dOpt, w / 2) : 0, dup, 0, in);
        Image d2(w / 2, h / 2 + chromaAbove, 1, Margins{}, h ? pad(dOpt, w / 2) : 0, dup, 0, in);
        // Each pointer skips the rows above the strip, two for luma and one for chroma, so the
        // export must step back from it to reach them.
        uint8_t* const da[3] = {d0.at(0, lumaAbove), d1.at(0, chromaAbove), d2.at(0, chromaAbove)};
        const int32_t ds[3] = {int32_t(d0.step()), int32_t(d1.step()), int32_t(d2.step())};
        st = zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(y.origin(), int32_t(y.step()), cbcr.origin(),
                                                     int32_t(cbcr.step()), da, ds, roi, slice);
        d0.check(st >= 0);
        d1.check(st >= 0);
        d2.check(st >= 0);
    }
    if (st != want)
        fail(interleaved ? "zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R" : "zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R",
             "status", st, want, roi);
    // Both source planes must come back unchanged.
    y.check(false);
    cbcr.check(false);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // Two bytes, so that the table may hold more rows than one byte can select.
    const uint32_t pick = in.take(2);
    // Two slots past the end of the table lead to the strip-wise test, so the index below stays
    // within kMembers. The modulus depends on the row count, so a new row also remaps which export
    // existing inputs choose.
    if (pick % (kMemberCount + 2) >= kMemberCount)
        return runSlice(in);
    return runMember(kMembers[pick % (kMemberCount + 2)], in);
}
