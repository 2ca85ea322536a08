// Eight-bit row filters with fixed integer kernels that no operation
// calls: smoothing, differences and box sums over three or five taps, with
// 16-bit results. Every result fits 16 bits (at most 16 x 255), so the
// 16-bit lane arithmetic of the vector steps and the 32-bit tails give the
// exact value, which one plain rule computes.
#include "vision/uncalled/uncalled.h"

#include "vision/uncalled/border_rule.h"

#include <cstdint>

namespace {

// Rows of a kernel reaching R pixels to each side.
template <RowBorder B, int R, bool kFlags, class Out>
void rows8(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,
    int64_t borderValue, int64_t flags, Out out)
{
    // The caller passes the width less the kernel's reach, so R is added back to get the pixels
    // per row. With n = 6 and R = 2, w is 8: outputs run over x = 0 to 7, and the window asks for
    // indexes -2 to 9, of which -2, -1, 8 and 9 lie outside the row.
    const int64_t w = n + R;
    // Only the low byte of the border value is kept, so 256 becomes 0 and -1 becomes 255.
    const uint8_t value = uint8_t(borderValue);
    // A row count of zero or less writes nothing.
    for (int64_t y = 0; y < nrows; ++y) {
        // Each of the nrows entries is used as it stands, with no null test to end the image
        // early, so the table must hold a writable row of w results for every y.
        int16_t* d = rowPtrs[y];
        for (int64_t x = 0; x < w; ++x) {
            // Every tap goes through the border rule, inner pixels included, so the loop needs no
            // separate edge code. The index is relative to the current row, and w tells the rule
            // where that row ends. The int result lets the kernels go negative before the value is
            // narrowed.
            auto p = [&](int64_t k) { return int(owncvRowPixel<B, kFlags>(src, x + k, w, value, flags)); };
            // A three-tap kernel gets 0 for the outer two taps and those pixels are never fetched.
            // R must therefore match the kernel: a five-tap kernel run with R = 1 would silently
            // lose its outer terms and also produce rows one pixel narrower.
            d[x] = int16_t(out(R == 2 ? p(-2) : 0, p(-1), p(0), p(1), R == 2 ? p(2) : 0));
        }
        // srcAdvance is the gap from the end of one row to the start of the next, not the full row
        // pitch. With w = 8 and srcAdvance = 4 the next row starts 12 bytes on; a value below -w
        // walks the image upwards.
        src = src + w + srcAdvance;
    }
}

// Writes two results per pixel in one pass: the sum of the two neighbours, and the centre pixel
// times 8. Keeping them apart leaves it to the caller to combine them. For neighbours 10 and 30
// around 20 the results are 40 and 160.
template <RowBorder B>
void sidesCentre(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,
    int64_t secondOffset, int64_t borderValue)
{
    // The reach is one pixel to each side, so the row is n + 1 pixels wide, as in rows8 with R =
    // 1.
    const int64_t w = n + 1;
    const uint8_t value = uint8_t(borderValue);
    for (int64_t y = 0; y < nrows; ++y) {
        int16_t* d = rowPtrs[y];
        // secondOffset counts bytes, not 16-bit elements, and the same distance applies to every
        // row. It must keep int16_t alignment, and the two results of a row stay apart only if it
        // is at least 2 * w bytes in either direction.
        int16_t* d2 = reinterpret_cast<int16_t*>(reinterpret_cast<char*>(d) + secondOffset);
        for (int64_t x = 0; x < w; ++x) {
            // Only the neighbours can fall outside the row, at x = 0 and x = w - 1, so only they
            // go through the border rule. The sum is at most 510.
            d[x] = int16_t(
                owncvRowPixel<B, false>(src, x - 1, w, value, 0) + owncvRowPixel<B, false>(src, x + 1, w, value, 0));
            // x stays within 0 to w - 1, so the centre is read directly. The largest value is 8 *
            // 255 = 2040.
            d2[x] = int16_t(8 * src[x]);
        }
        // Same row step as in rows8: the width plus the gap, in bytes.
        src = src + w + srcAdvance;
    }
}

// The kernels, over s[x-2] .. s[x+2].
struct Scharr {
    // The weights add up to 16, so a flat area of value v gives 16 * v, with 4080 as the maximum;
    // nothing here divides it back. Pixels 10, 20, 30 give 30 + 200 + 90 = 320. All kernels take
    // the same five arguments, so that rows8 can call any of them; the unnamed ones are taps the
    // kernel ignores.
    int operator()(int, int l1, int c, int r1, int) const { return 3 * l1 + 10 * c + 3 * r1; }
};
// Right neighbour less left, so a row that rises to the right gives a positive result: 10, 20, 30
// gives 20. The range is -255 to 255, and the centre pixel has no effect.
struct DiffFwd {
    int operator()(int, int l1, int, int r1, int) const { return r1 - l1; }
};
// Zero on flat areas and on even ramps, positive where the centre lies below the mean of its
// neighbours: 10, 20, 40 gives 10 - 40 + 40 = 10. The range is -510 to 510.
struct Second {
    int operator()(int, int l1, int c, int r1, int) const { return l1 - 2 * c + r1; }
};
// The weights add up to 4, so results run from 0 to 1020 and are left unscaled: 10, 20, 30 gives
// 10 + 40 + 30 = 80.
struct Sobel {
    int operator()(int, int l1, int c, int r1, int) const { return l1 + 2 * c + r1; }
};
// A plain sum, not a mean: the result is up to 3 * 255 = 765, and any division by 3 is left to the
// caller.
struct Box3 {
    int operator()(int, int l1, int c, int r1, int) const { return l1 + c + r1; }
};
// The negative of DiffFwd: 10, 20, 30 gives -20. The two are not interchangeable, as swapping them
// flips the sign of every result.
struct DiffBack {
    int operator()(int, int l1, int, int r1, int) const { return l1 - r1; }
};
// The same form as Second, but with neighbours two pixels away; the pixels next to the centre are
// skipped. Taps 10, 20, 50 at offsets -2, 0, 2 give 10 - 40 + 50 = 20.
struct Second5 {
    int operator()(int l2, int, int c, int, int r2) const { return l2 - 2 * c + r2; }
};
// Left side less right side, so the sign follows DiffBack, not DiffFwd: the ramp 10, 20, 30, 40,
// 50 gives 10 + 40 - 80 - 50 = -80. The weights cancel on flat areas, and the range is -765 to
// 765.
struct Deriv5 {
    int operator()(int l2, int l1, int, int r1, int r2) const { return l2 + 2 * l1 - 2 * r1 - r2; }
};
// An undivided sum of five pixels, at most 5 * 255 = 1275.
struct Box5 {
    int operator()(int l2, int l1, int c, int r1, int r2) const { return l2 + l1 + c + r1 + r2; }
};
// The weights 1, 4, 6, 4, 1 add up to 16, so the ramp 10 to 50 gives 480, which is 16 times its
// centre 30. Together with Scharr this has the largest result of these kernels, 4080.
struct Smooth5 {
    int operator()(int l2, int l1, int c, int r1, int r2) const { return l2 + 4 * l1 + 6 * c + 4 * r1 + r2; }
};

}  // namespace

// The functions without an N in their name, from here to the Sobel group, hand the caller's flags
// to the border rule through kFlags = true and return nothing. The four variants of a kernel
// differ only in the border mode chosen at compile time.
void ownRowScharrSmooth_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Const, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Scharr{});
}

// The signature still carries borderValue, so that the variants of this group can be called alike;
// it is passed on to the border rule in every mode.
void ownRowScharrSmooth_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Repl, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Scharr{});
}

void ownRowScharrSmooth_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Wrap, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Scharr{});
}

void ownRowScharrSmooth_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Mirror, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Scharr{});
}

// DiffFwd is used by this group alone; the N functions further down offer the opposite sign
// through DiffBack.
void ownRowDiffForward_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Const, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, DiffFwd{});
}

void ownRowDiffForward_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Repl, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, DiffFwd{});
}

void ownRowDiffForward_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Wrap, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, DiffFwd{});
}

void ownRowDiffForward_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Mirror, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, DiffFwd{});
}

// Shares the Second kernel with the ownRowSecondDiffN functions, so a change to its weights alters
// both groups.
void ownRowSecondDiff_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Const, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Second{});
}

void ownRowSecondDiff_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Repl, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Second{});
}

void ownRowSecondDiff_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Wrap, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Second{});
}

void ownRowSecondDiff_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Mirror, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Second{});
}

// Shares the Sobel kernel with the ownRowSobelSmoothN functions; the two groups differ in how
// flags reach the border rule and in the return type.
void ownRowSobelSmooth_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Const, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Sobel{});
}

void ownRowSobelSmooth_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Repl, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Sobel{});
}

void ownRowSobelSmooth_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Wrap, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Sobel{});
}

void ownRowSobelSmooth_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t borderValue, int64_t flags)
{
    rows8<RowBorder::Mirror, 1, true>(src, rowPtrs, n, rows, srcAdvance, borderValue, flags, Sobel{});
}

// Unlike the rows8 functions, this one takes secondOffset, the byte distance from each destination
// row to its second result. That argument comes before borderValue, and both are int64_t, so
// swapping them would compile without complaint.
int64_t ownRowSidesCentreN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
    int64_t srcAdvance, int64_t secondOffset, int64_t borderValue)
{
    sidesCentre<RowBorder::Const>(src, rowPtrs, n, rows, srcAdvance, secondOffset, borderValue);
    // The return value is a constant, here and in the functions below; it reports neither errors
    // nor the number of rows done.
    return 0;
}

int64_t ownRowSidesCentreN_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset)
{
    // This signature has no border value, so 0 is passed to fill the parameter.
    sidesCentre<RowBorder::Repl>(src, rowPtrs, n, rows, srcAdvance, secondOffset, 0);
    return 0;
}

int64_t ownRowSidesCentreN_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset)
{
    sidesCentre<RowBorder::Wrap>(src, rowPtrs, n, rows, srcAdvance, secondOffset, 0);
    return 0;
}

int64_t ownRowSidesCentreN_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset)
{
    sidesCentre<RowBorder::Mirror>(src, rowPtrs, n, rows, srcAdvance, secondOffset, 0);
    return 0;
}

// The N functions fix kFlags to false and pass 0 for the flags, so the caller has no say in them.
// Of the variants, only the Const one takes a border value.
int64_t ownRowBox3N_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 1, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Box3{});
    return 0;
}

int64_t ownRowBox3N_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box3{});
    return 0;
}

int64_t ownRowBox3N_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box3{});
    return 0;
}

int64_t ownRowBox3N_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box3{});
    return 0;
}

// Same kernel and same row walk as ownRowScharrSmooth_8u16s_Const, without the flags argument.
int64_t ownRowScharrSmoothN_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 1, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Scharr{});
    return 0;
}

int64_t ownRowScharrSmoothN_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Scharr{});
    return 0;
}

int64_t ownRowScharrSmoothN_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Scharr{});
    return 0;
}

int64_t ownRowScharrSmoothN_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Scharr{});
    return 0;
}

// The result is left less right, despite the otherwise parallel layout with the ownRowDiffForward
// functions.
int64_t ownRowDiffBackwardN_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 1, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, DiffBack{});
    return 0;
}

int64_t ownRowDiffBackwardN_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, DiffBack{});
    return 0;
}

int64_t ownRowDiffBackwardN_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, DiffBack{});
    return 0;
}

int64_t ownRowDiffBackwardN_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, DiffBack{});
    return 0;
}

int64_t ownRowSobelSmoothN_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 1, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Sobel{});
    return 0;
}

int64_t ownRowSobelSmoothN_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Sobel{});
    return 0;
}

int64_t ownRowSobelSmoothN_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Sobel{});
    return 0;
}

int64_t ownRowSobelSmoothN_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Sobel{});
    return 0;
}

int64_t ownRowSecondDiffN_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 1, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Second{});
    return 0;
}

int64_t ownRowSecondDiffN_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second{});
    return 0;
}

int64_t ownRowSecondDiffN_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second{});
    return 0;
}

int64_t ownRowSecondDiffN_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 1, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second{});
    return 0;
}

// From here on the kernels reach two pixels, so n means the width less 2: a row of 8 pixels is
// passed as n = 6, where the three-tap functions would take 7.
int64_t ownRow5SecondDiff_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    // The 2 has to go with the five-tap kernel, as it sets both the row width and whether the
    // outer taps are read.
    rows8<RowBorder::Const, 2, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Second5{});
    return 0;
}

int64_t ownRow5SecondDiff_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second5{});
    return 0;
}

int64_t ownRow5SecondDiff_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second5{});
    return 0;
}

int64_t ownRow5SecondDiff_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second5{});
    return 0;
}

// The five-tap groups have a fifth border mode, MirrorEdge, which the three-tap groups do not
// offer.
int64_t ownRow5SecondDiff_8u16s_MirrorEdge(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::MirrorEdge, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Second5{});
    return 0;
}

// A rising row gives negative results, as the kernel subtracts the right side from the left.
int64_t ownRow5Deriv_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 2, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Deriv5{});
    return 0;
}

int64_t ownRow5Deriv_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Deriv5{});
    return 0;
}

int64_t ownRow5Deriv_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Deriv5{});
    return 0;
}

int64_t ownRow5Deriv_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Deriv5{});
    return 0;
}

int64_t ownRow5Deriv_8u16s_MirrorEdge(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::MirrorEdge, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Deriv5{});
    return 0;
}

// The sums are not divided by 5; a flat area of 100 comes out as 500.
int64_t ownRow5Box_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 2, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Box5{});
    return 0;
}

int64_t ownRow5Box_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box5{});
    return 0;
}

int64_t ownRow5Box_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box5{});
    return 0;
}

int64_t ownRow5Box_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box5{});
    return 0;
}

int64_t ownRow5Box_8u16s_MirrorEdge(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::MirrorEdge, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Box5{});
    return 0;
}

// The results keep the gain of 16, so a caller that wants pixel scale has to divide by it; a flat
// area of 100 comes out as 1600.
int64_t ownRow5Smooth_8u16s_Const(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue)
{
    rows8<RowBorder::Const, 2, false>(src, rowPtrs, n, rows, srcAdvance, borderValue, 0, Smooth5{});
    return 0;
}

int64_t ownRow5Smooth_8u16s_Repl(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Repl, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Smooth5{});
    return 0;
}

int64_t ownRow5Smooth_8u16s_Wrap(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Wrap, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Smooth5{});
    return 0;
}

int64_t ownRow5Smooth_8u16s_Mirror(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::Mirror, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Smooth5{});
    return 0;
}

// As in the other MirrorEdge functions, only the template argument differs from the Mirror
// variant, so rows of the two can differ only where the window leaves the source row.
int64_t ownRow5Smooth_8u16s_MirrorEdge(
    const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance)
{
    rows8<RowBorder::MirrorEdge, 2, false>(src, rowPtrs, n, rows, srcAdvance, 0, 0, Smooth5{});
    return 0;
}
