/*
 * Checks the library's bzip2 stages one by one, with worked examples, round trips and refused
 * arguments, and then as whole streams. The forward path is run-length coding, block sort,
 * dictionary reduction, move-to-front, zero-run coding and Huffman coding; decoding walks it
 * backwards. The resumable stages move the caller's pointers and lengths and keep the rest in a
 * state buffer that an init call prepares. Stream tests go through encodeStream and decodeStream,
 * and when libbz2 is available each side also reads what the other wrote.
 */
#include "zylcompress.h"

#include "common/fenced.h"
#include "common/test_data.h"
#include "compress/bzip2_harness.h"

#include <gtest/gtest.h>
#if defined(ZYL_HAVE_BZ2)
#include <bzlib.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The transform by sorting every rotation.
void naiveBwt(const std::vector<uint8_t>& b, std::vector<uint8_t>& out, std::vector<int>& order)
{
    const int n = int(b.size());
    order.resize(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Compares rotations cyclically over all n bytes. In a periodic block some rotations are equal
    // and keep their starting order; the output is the same either way, since equal rotations also
    // end in the same byte.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        for (int k = 0; k < n; ++k) {
            const uint8_t a = b[static_cast<size_t>((x + k) % n)], c = b[static_cast<size_t>((y + k) % n)];
            if (a != c)
                return a < c;
        }
        return false;
    });
    out.resize(static_cast<size_t>(n));
    // The byte before a rotation's start is its last one; adding n first keeps the index from
    // going negative for the rotation at 0.
    for (int k = 0; k < n; ++k)
        out[static_cast<size_t>(k)] = b[static_cast<size_t>((order[static_cast<size_t>(k)] + n - 1) % n)];
}

// Test blocks: random bytes over small and full alphabets, runs, periodic
// strings and text-like mixtures.
std::vector<std::vector<uint8_t>> bwtBlocks()
{
    std::vector<std::vector<uint8_t>> v;
    auto& g = zyltest::rng();
    // Each length gives three random blocks, one periodic and one with runs; with the block of 500
    // equal bytes that makes 66.
    for (int n : {1, 2, 3, 5, 17, 98, 99, 100, 101, 150, 257, 1000, 4000}) {
        for (int alpha : {2, 4, 256}) {
            std::vector<uint8_t> b(static_cast<size_t>(n));
            for (auto& x : b)
                x = uint8_t('a' + g() % unsigned(alpha));
            v.push_back(b);
        }
        std::vector<uint8_t> per(static_cast<size_t>(n));
        // When n is a larger multiple of 5, such as 100, rotations five places apart are equal,
        // which tests how an engine treats ties.
        for (int i = 0; i < n; ++i)
            per[static_cast<size_t>(i)] = uint8_t("abcab"[i % 5]);
        v.push_back(per);
        std::vector<uint8_t> runs(static_cast<size_t>(n));
        // Runs of 37 'x' alternate with 74 bytes of letters that change after one or two places.
        for (int i = 0; i < n; ++i)
            runs[static_cast<size_t>(i)] = uint8_t((i / 37) % 3 == 0 ? 'x' : 'a' + (i * 7 / 13) % 5);
        v.push_back(runs);
    }
    v.push_back(std::vector<uint8_t>(500, 'z'));
    return v;
}

// Sorted, the rotations are abanan, anaban, ananab, banana, nabana, nanaba. Their last letters
// read nnbaaa and the original is at index 3.
TEST(Bwt, BananaAndSizes)
{
    const auto b = bytesOf("banana");
    std::vector<uint8_t> buf(600000), out(6);
    int idx = -1;
    ASSERT_EQ(zylsBWTFwd_8u(b.data(), out.data(), 6, &idx, buf.data()), StatusOk);
    EXPECT_EQ(std::string(out.begin(), out.end()), "nnbaaa");
    EXPECT_EQ(idx, 3);
    int size = 0;
    // The answers are 6 * 1 + 524484 and 18 * 100000 + 80, so a forward buffer should be sized by
    // the query and not by one fixed multiple of n. The inverse's answer is 4 * 10 + 1024.
    EXPECT_EQ(zylsBWTFwdGetSize_8u(1, &size), StatusOk);
    EXPECT_EQ(size, 524490);
    EXPECT_EQ(zylsBWTFwdGetSize_8u(100000, &size), StatusOk);
    EXPECT_EQ(size, 1800080);
    EXPECT_EQ(zylsBWTInvGetSize_8u(10, &size), StatusOk);
    EXPECT_EQ(size, 1064);
}

// Every engine gives the sorted output for every block; the inverse brings
// the block back from the index each returned.
TEST(Bwt, EveryEngineSortsAndInverts)
{
    for (const auto& b : bwtBlocks()) {
        const int n = int(b.size());
        std::vector<uint8_t> want;
        std::vector<int> order;
        naiveBwt(b, want, order);
        // Kind -1 stands for zylsBWTFwd_8u, which takes no kind; 0 to 3 go to the selectable
        // sorter.
        for (int kind : {-1, 0, 1, 2, 3}) {
            int size = 0;
            if (kind < 0)
                zylsBWTFwdGetSize_8u(n, &size);
            else
                zylsBWTFwdGetBufSize_SelectSort_8u(n, &size, kind);
            // The work buffer has exactly the size the query gave for this kind.
            std::vector<uint8_t> buf(static_cast<size_t>(size)), out(static_cast<size_t>(n)), back(static_cast<size_t>(n));
            int idx = -1;
            const StatusCode st = kind < 0 ? zylsBWTFwd_8u(b.data(), out.data(), n, &idx, buf.data())
                                           : zylsBWTFwd_SelectSort_8u(b.data(), out.data(), n, &idx, buf.data(), kind);
            // Only kind 0 may give up. It must then leave idx alone, and there is no output to
            // compare.
            if (kind == 0 && st == StatusWarnBwtSortFallback) {
                EXPECT_EQ(idx, -1) << "nothing written when the budget ran out";
                continue;
            }
            ASSERT_EQ(st, StatusOk) << "n=" << n << " kind=" << kind;
            ASSERT_EQ(out, want) << "n=" << n << " kind=" << kind;
            std::vector<uint8_t> ib(static_cast<size_t>(4 * n + 1024));
            // The index is checked through the inverse and not against the naive order: for equal
            // rotations more than one index is right.
            ASSERT_EQ(zylsBWTInv_8u(out.data(), back.data(), n, idx, ib.data()), StatusOk);
            ASSERT_EQ(back, b) << "n=" << n << " kind=" << kind;
        }
    }
}

// Two bytes repeated 50000 times: every B* rotation is equal, so the main
// engine's budget runs out.
TEST(Bwt, BudgetRunsOutOnLongRepeats)
{
    std::vector<uint8_t> b(100000);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t("ab"[i % 2]);
    // The 50000 rotations starting with 'a' sort first and each ends in 'b'; those starting with
    // 'b' end in 'a'.
    std::vector<uint8_t> want(100000);
    for (size_t i = 0; i < want.size(); ++i)
        want[i] = uint8_t(i < 50000 ? 'b' : 'a');
    std::vector<uint8_t> buf(1900000), out(100000, 0xEE);
    // A value no sort can return, so an untouched index is recognisable.
    int idx = -7;
    EXPECT_EQ(zylsBWTFwd_SelectSort_8u(b.data(), out.data(), 100000, &idx, buf.data(), 0), StatusWarnBwtSortFallback);
    EXPECT_EQ(idx, -7);
    EXPECT_EQ(out[0], 0xEE);
    // Kind 1 compares the equal rotations to their end: a shorter block.
    for (int kind : {1, 2, 3, -1}) {
        const int n = kind == 1 ? 20000 : 100000;
        // The expected output for n bytes is n / 2 times 'b', then 'a' to the end: 10000 of each
        // for kind 1.
        std::vector<uint8_t> w(want.begin(), want.begin() + n / 2);
        w.resize(static_cast<size_t>(n), 'a');
        const StatusCode st = kind < 0 ? zylsBWTFwd_8u(b.data(), out.data(), n, &idx, buf.data())
                                       : zylsBWTFwd_SelectSort_8u(b.data(), out.data(), n, &idx, buf.data(), kind);
        EXPECT_EQ(st, StatusOk);
        // Both comparisons cover the first n bytes only, because out and b keep their full 100000
        // bytes when n is 20000.
        EXPECT_TRUE(std::equal(w.begin(), w.end(), out.begin())) << kind;
        std::vector<uint8_t> back(static_cast<size_t>(n)), ib(401024);
        ASSERT_EQ(zylsBWTInv_8u(out.data(), back.data(), n, idx, ib.data()), StatusOk);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), b.begin())) << kind;
    }
}

// A refused call must leave its outputs alone: size keeps 77 and d keeps its nines until the one
// valid call at the end.
TEST(Bwt, ArgumentChecks)
{
    uint8_t s[4] = {1, 2, 3, 4}, d[4] = {9, 9, 9, 9}, buf[2048];
    int idx = 0, size = 77;
    EXPECT_EQ(zylsBWTFwd_8u(nullptr, d, 4, &idx, buf), StatusNullPointer);
    EXPECT_EQ(zylsBWTFwd_8u(s, d, 4, nullptr, buf), StatusNullPointer);
    EXPECT_EQ(zylsBWTFwd_8u(s, d, 0, &idx, buf), StatusBadSize);
    EXPECT_EQ(zylsBWTFwd_SelectSort_8u(s, d, -1, &idx, buf, 1), StatusBadSize);
    EXPECT_EQ(zylsBWTFwd_SelectSort_8u(s, d, 4, &idx, buf, 4), StatusBadArgument) << "an unknown kind is refused";
    EXPECT_EQ(zylsBWTFwdGetBufSize_SelectSort_8u(4, &size, 9), StatusBadArgument);
    EXPECT_EQ(zylsBWTFwdGetBufSize_SelectSort_8u(-4, &size, 2), StatusBadSize);
    EXPECT_EQ(zylsBWTFwdGetSize_8u(0x7FFFFFF0, &size), StatusBadSize) << "a size beyond int is refused";
    EXPECT_EQ(size, 77);
    // Valid indices are 0 to n - 1, so for four bytes 4 is already refused.
    EXPECT_EQ(zylsBWTInv_8u(s, d, 4, 4, buf), StatusBadSize);
    EXPECT_EQ(zylsBWTInv_8u(s, d, 4, -1, buf), StatusBadSize) << "negative index";
    EXPECT_EQ(zylsBWTInv_8u(s, d, 0, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsBWTInv_8u(s, nullptr, 4, 0, buf), StatusNullPointer);
    for (uint8_t x : d)
        EXPECT_EQ(x, 9);
    // The smallest valid inverse: one byte at index 0.
    EXPECT_EQ(zylsBWTInv_8u(s, d, 1, 0, buf), StatusOk);
    EXPECT_EQ(d[0], 1);
}

TEST(Mtf, CodingStateAndSplits)
{
    uint8_t st[256], inv[256];
    zylsMTFInit_8u(st);
    // The list starts in byte order. 97 is at rank 97 and moves to the front, so the second 97
    // codes as 0. That move shifted only the values below 97, so 98 still codes as 98.
    const uint8_t s[3] = {97, 97, 98};
    uint8_t d[3];
    ASSERT_EQ(zylsMTFFwd_8u(s, d, 3, st), StatusOk);
    EXPECT_EQ(d[0], 97);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 98);
    // The state maps a value to its rank and is not the list itself: after the three bytes 98 is
    // first and 97 second.
    EXPECT_EQ(st[98], 0);
    EXPECT_EQ(st[97], 1);
    const auto data = zyltest::randomVector<uint8_t>(3000);
    std::vector<uint8_t> one(3000), two(3000), back(3000);
    uint8_t a[256], b[256];
    zylsMTFInit_8u(a);
    zylsMTFInit_8u(b);
    zylsMTFFwd_8u(data.data(), one.data(), 3000, a);
    // The same data cut at 1001 must give the same ranks and the same final state, because the
    // state carries the list from call to call.
    zylsMTFFwd_8u(data.data(), two.data(), 1001, b);
    zylsMTFFwd_8u(data.data() + 1001, two.data() + 1001, 1999, b);
    EXPECT_EQ(one, two);
    EXPECT_EQ(std::memcmp(a, b, 256), 0);
    // The inverse starts from the same init as the forward direction and needs a fresh state, not
    // the one the encoder left behind.
    zylsMTFInit_8u(inv);
    zylsMTFInv_8u(one.data(), back.data(), 3000, inv);
    EXPECT_EQ(back, data);
    EXPECT_EQ(zylsMTFFwd_8u(s, d, 0, st), StatusBadSize);
    EXPECT_EQ(zylsMTFInv_8u(nullptr, d, 3, st), StatusNullPointer);
    int size = 0;
    EXPECT_EQ(zylsMTFGetSize_8u(&size), StatusOk);
    EXPECT_EQ(size, 256);
}

TEST(Dictionary, ReduceAndExpand)
{
    uint8_t inUse[256] = {};
    inUse[65] = inUse[66] = 1;
    // 65 and 66 are the only used values and become ranks 0 and 1, so the buffer reads 0, 1, 1, 0.
    uint8_t d[4] = {65, 66, 66, 65};
    int n = 0;
    ASSERT_EQ(zylsReduceDictionary_8u_I(inUse, d, 4, &n), StatusOk);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 1);
    // The table marks two values, so a stated count of 3 is refused before the buffer changes; the
    // next line checks that.
    EXPECT_EQ(zylsExpandDictionary_8u_I(inUse, d, 4, 3), StatusFailed);
    EXPECT_EQ(d[1], 1);
    ASSERT_EQ(zylsExpandDictionary_8u_I(inUse, d, 4, 2), StatusOk);
    EXPECT_EQ(d[0], 65);
    EXPECT_EQ(d[2], 66);
    // With all 256 values in use each byte is its own rank, so reduction changes nothing.
    uint8_t all[256];
    std::memset(all, 1, 256);
    std::vector<uint8_t> v(256);
    std::iota(v.begin(), v.end(), 0);
    ASSERT_EQ(zylsReduceDictionary_8u_I(all, v.data(), 256, &n), StatusOk);
    EXPECT_EQ(n, 256);
    EXPECT_EQ(v[200], 200);
    EXPECT_EQ(zylsExpandDictionary_8u_I(all, v.data(), 0, 256), StatusBadSize);
    EXPECT_EQ(zylsExpandDictionary_8u_I(all, v.data(), 1, 0), StatusBadSize);
    // Entries other than 0 and 1 stay inside the maps.
    uint8_t odd[256];
    std::memset(odd, 200, 256);
    EXPECT_EQ(zylsExpandDictionary_8u_I(odd, v.data(), 256, 1), StatusFailed);
}

// ---- Run-length stage ----

// The state the size query asks for, against a protected page on one side:
// the coders must stay inside exactly that many bytes.
int rleStateSize()
{
    int size = 0;
    EXPECT_EQ(zylsRLEGetSize_BZ2_8u(&size), StatusOk);
    return size;
}

// Encodes in one call, or in two on the same state when split is not 0. The output must not depend
// on the cut, since an unfinished run waits in the state until more input or the flush arrives.
std::vector<uint8_t> rleEncode(const std::vector<uint8_t>& in, size_t split = 0)
{
    zyltest::Fenced st(size_t(rleStateSize()), true);
    std::vector<uint8_t> out(in.size() * 2 + 8);
    zylsEncodeRLEInit_BZ2_8u(st.data());
    size_t w = 0;
    auto feed = [&](size_t from, size_t to) {
        if (to <= from)
            return;
        // The stage takes the source pointer by address and advances it; s is a local copy, so the
        // caller's data pointer stays put.
        uint8_t* s = const_cast<uint8_t*>(in.data() + from);
        int sl = int(to - from), dl = int(out.size() - w);
        EXPECT_EQ(zylsEncodeRLE_BZ2_8u(&s, &sl, out.data() + w, &dl, st.data()), StatusOk);
        // dl went in as the free room and came back as the bytes written, so the next call appends
        // right behind.
        w += static_cast<size_t>(dl);
    };
    feed(0, split ? split : in.size());
    if (split)
        feed(split, in.size());
    // Room in, bytes written out. Without the flush a run of four or more at the end would lack
    // its count byte.
    int fl = 4;
    zylsEncodeRLEFlush_BZ2_8u(out.data() + w, &fl, st.data());
    out.resize(w + static_cast<size_t>(fl));
    return out;
}

TEST(Rle, EncoderWorkedCases)
{
    EXPECT_EQ(rleStateSize(), 264);
    EXPECT_EQ(zylsRLEGetSize_BZ2_8u(nullptr), StatusNullPointer);
    // Four equal bytes are followed by a count of further repeats, here 0. Three get no count.
    EXPECT_EQ(rleEncode(std::vector<uint8_t>(4, 7)), (std::vector<uint8_t>{7, 7, 7, 7, 0}));
    EXPECT_EQ(rleEncode(std::vector<uint8_t>(3, 7)), (std::vector<uint8_t>{7, 7, 7}));
    // One group holds at most 4 + 255 = 259 bytes, so byte 260 starts a new run.
    EXPECT_EQ(rleEncode(std::vector<uint8_t>(260, 7)), (std::vector<uint8_t>{7, 7, 7, 7, 255, 7}));
    // 1000 is three full groups of 259 and a last one of 4 + 219.
    const std::vector<uint8_t> long1(1000, 9);
    // The cuts fall inside the first four bytes, right after them, inside the counted part, on
    // both sides of the group limit and before the last byte.
    for (size_t split : {1, 3, 4, 5, 200, 259, 260, 999})
        EXPECT_EQ(rleEncode(long1, split), rleEncode(long1)) << split;
    std::vector<uint8_t> st(264), inUse(256);
    zylsEncodeRLEInit_BZ2_8u(st.data());
    std::vector<uint8_t> four(4, 97), out(8);
    uint8_t* s = four.data();
    int sl = 4, dl = 8;
    zylsEncodeRLE_BZ2_8u(&s, &sl, out.data(), &dl, st.data());
    int fl = 1;
    zylsEncodeRLEFlush_BZ2_8u(out.data() + dl, &fl, st.data());
    zylsRLEGetInUseTable_8u(inUse.data(), st.data());
    EXPECT_EQ(inUse[97], 1);
    EXPECT_EQ(inUse[0], 1);
    // Exactly two values are marked: 97 and the count byte 0 that the flush wrote.
    EXPECT_EQ(std::accumulate(inUse.begin(), inUse.end(), 0), 2);
}

// Decodes with only room bytes of output per call and joins the pieces. The state keeps the part
// of a run that did not fit, so any room must give the same result.
std::vector<uint8_t> rleDecode(const std::vector<uint8_t>& in, int room)
{
    zyltest::Fenced st(size_t(rleStateSize()), false);
    std::vector<uint8_t> out;
    zylsDecodeRLEStateInit_BZ2_8u(st.data());
    std::vector<uint8_t> chunk(static_cast<size_t>(room));
    uint8_t* s = const_cast<uint8_t*>(in.data());
    int sl = int(in.size());
    // The call limit ends the loop should the decoder stop making progress.
    for (int guard = 0; guard < 1000000 && sl > 0; ++guard) {
        uint8_t* d = chunk.data();
        int dl = room;
        const StatusCode r = zylsDecodeRLEState_BZ2_8u(&s, &sl, &d, &dl, st.data());
        EXPECT_TRUE(r == StatusOk || r == StatusWarnDstFull);
        // The stage leaves d just past its last byte, so the piece runs from the chunk's start to
        // d.
        out.insert(out.end(), chunk.data(), d);
    }
    // A pending run can be longer than the chunk, so the flush is repeated until it reports
    // StatusOk; with room 1 it hands out one byte a call.
    for (;;) {
        uint8_t* d = chunk.data();
        int dl = room;
        const StatusCode r = zylsDecodeRLEStateFlush_BZ2_8u(st.data(), &d, &dl);
        out.insert(out.end(), chunk.data(), d);
        if (r == StatusOk)
            break;
    }
    return out;
}

TEST(Rle, DecoderRoundTripAtEveryRoom)
{
    std::vector<uint8_t> data;
    auto& g = zyltest::rng();
    while (data.size() < 20000) {
        const uint8_t b = uint8_t(g() % 4);
        // A third of the draws ask for up to 599 equal bytes, more than one group holds; the
        // others give 1 to 3, below the four that start a count.
        const size_t run = g() % 3 == 0 ? g() % 600 : 1 + g() % 3;
        data.insert(data.end(), run, b);
    }
    const auto enc = rleEncode(data);
    // The rooms go from a single byte through sizes around a full group of 259 to one that takes
    // everything at once.
    for (int room : {1, 2, 3, 5, 6, 64, 259, 260, 100000})
        EXPECT_EQ(rleDecode(enc, room), data) << room;
    // Four equal bytes and count 5 into 6 places: 6, then the state's 3.
    const std::vector<uint8_t> g9 = {3, 3, 3, 3, 5};
    std::vector<uint8_t> st(264), d(6);
    zylsDecodeRLEStateInit_BZ2_8u(st.data());
    uint8_t* s = const_cast<uint8_t*>(g9.data());
    int sl = 5;
    uint8_t* dp = d.data();
    int dl = 6;
    EXPECT_EQ(zylsDecodeRLEState_BZ2_8u(&s, &sl, &dp, &dl, st.data()), StatusWarnDstFull);
    EXPECT_EQ(dl, 0);
    int32_t pending;
    // The unwritten rest of the run is an int32 in the last four of the 264 state bytes: 4 + 5 - 6
    // = 3.
    std::memcpy(&pending, st.data() + 260, 4);
    EXPECT_EQ(pending, 3);
    std::vector<uint8_t> st2(264);
    zylsDecodeRLEStateInit_BZ2_8u(st2.data());
    dp = d.data();
    dl = 6;
    // With nothing pending the flush writes nothing and the room stays 6.
    EXPECT_EQ(zylsDecodeRLEStateFlush_BZ2_8u(st2.data(), &dp, &dl), StatusOk);
    EXPECT_EQ(dl, 6);
}

// A source that ends in four equal bytes (a cut group) is read within its
// bytes.
TEST(Rle, DecoderReadsOnlyItsSource)
{
    // With n = 4 the source stops where a count would follow. With n = 5 the fifth byte is that
    // count, 65, and with n = 9 a second group is cut the same way.
    for (int n = 1; n <= 9; ++n) {
        zyltest::Fenced f(static_cast<size_t>(n));
        std::memset(f.data(), 0x41, static_cast<size_t>(n));
        std::vector<uint8_t> st(264), d(4096);
        zylsDecodeRLEStateInit_BZ2_8u(st.data());
        uint8_t* s = f.data();
        int sl = n;
        uint8_t* dp = d.data();
        int dl = 4096;
        const StatusCode r = zylsDecodeRLEState_BZ2_8u(&s, &sl, &dp, &dl, st.data());
        EXPECT_EQ(r, StatusOk);
        EXPECT_EQ(sl, 0);
    }
}

// ---- Zero runs ----

TEST(ZeroRun, WorkedCases)
{
    std::vector<int> freq(258, 0);
    // A run is written in digits where symbol 0 adds 1 and symbol 1 adds 2, times a weight that
    // doubles with each place. Three zeros are 1 + 2, so symbols 0, 0; other bytes move up by one,
    // so 5 becomes 6.
    uint8_t a[4] = {0, 0, 0, 5};
    uint16_t out[8];
    uint8_t* s = a;
    int sl = 4, dl = 8;
    ASSERT_EQ(zylsEncodeZ1Z2_BZ2_8u16u(&s, &sl, out, &dl, freq.data()), StatusOk);
    ASSERT_EQ(dl, 3);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 6);
    EXPECT_EQ(freq[0], 2);
    EXPECT_EQ(freq[6], 1);
    // Ten zeros are 2 + 4 + 4, so digits 1, 1, 0. With two places the first two digits cover 6
    // zeros and 4 stay in the source.
    uint8_t z[10] = {};
    s = z;
    sl = 10;
    dl = 2;
    EXPECT_EQ(zylsEncodeZ1Z2_BZ2_8u16u(&s, &sl, out, &dl, freq.data()), StatusWarnDstFull);
    EXPECT_EQ(dl, 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(sl, 4);
    s = z;
    sl = 10;
    dl = 3;
    EXPECT_EQ(zylsEncodeZ1Z2_BZ2_8u16u(&s, &sl, out, &dl, freq.data()), StatusOk);
    EXPECT_EQ(dl, 3);
    EXPECT_EQ(out[2], 0);
    // Digits 1 and 0 give 2 + 2 = 4 zeros, and symbol 3 is byte 2, so five bytes in all.
    uint16_t sym[3] = {1, 0, 3};
    uint16_t* sp = sym;
    uint8_t d[8];
    sl = 3;
    dl = 8;
    ASSERT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &sl, d, &dl), StatusOk);
    ASSERT_EQ(dl, 5);
    EXPECT_EQ(d[3], 0);
    EXPECT_EQ(d[4], 2);
    uint16_t five[2] = {0, 1}; // 1 + 4 = 5 zeros
    sp = five;
    sl = 2;
    dl = 3;
    EXPECT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &sl, d, &dl), StatusWarnDstFull);
    // A run that does not fit is not written in part: no output, and both digits remain in the
    // source.
    EXPECT_EQ(dl, 0);
    EXPECT_EQ(sl, 2);
    // 257 stands for 256, whose low byte is 0.
    uint16_t s257 = 257;
    sp = &s257;
    sl = 1;
    dl = 1;
    EXPECT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &sl, d, &dl), StatusOk);
    EXPECT_EQ(d[0], 0);
}

TEST(ZeroRun, RoundTripAndLongRuns)
{
    std::vector<uint8_t> data;
    auto& g = zyltest::rng();
    while (data.size() < 50000) {
        // Each run is closed by a nonzero byte, so two draws cannot merge into one run.
        if (g() % 2)
            data.insert(data.end(), static_cast<size_t>(g() % 300), 0);
        data.push_back(uint8_t(1 + g() % 255));
    }
    // Ends the data inside a run, which the encoder has to write out without a following byte to
    // close it.
    data.insert(data.end(), 77, 0);
    std::vector<uint16_t> sym(data.size() + 64);
    std::vector<int> freq(258, 0);
    uint8_t* s = data.data();
    int sl = int(data.size()), dl = int(sym.size());
    ASSERT_EQ(zylsEncodeZ1Z2_BZ2_8u16u(&s, &sl, sym.data(), &dl, freq.data()), StatusOk);
    // Each symbol written is counted exactly once.
    EXPECT_EQ(std::accumulate(freq.begin(), freq.end(), 0), dl);
    std::vector<uint8_t> back(data.size());
    uint16_t* sp = sym.data();
    int spl = dl, bl = int(back.size());
    ASSERT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &spl, back.data(), &bl), StatusOk);
    EXPECT_EQ(back, data);
    // A run needing 22 digits with 21 places free: never past the room.
    std::vector<uint8_t> zeros(5000000, 0);
    std::vector<uint16_t> small(22, 0xBEEF);
    s = zeros.data();
    sl = int(zeros.size());
    dl = 21;
    EXPECT_EQ(zylsEncodeZ1Z2_BZ2_8u16u(&s, &sl, small.data(), &dl, freq.data()), StatusWarnDstFull);
    EXPECT_EQ(dl, 21);
    // The word just behind the stated room must keep its marker.
    EXPECT_EQ(small[21], 0xBEEF);
    // Forty RUNB digits: a run beyond any capacity stays in the source.
    std::vector<uint16_t> digits(40, 1);
    sp = digits.data();
    spl = 40;
    bl = int(back.size());
    EXPECT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &spl, back.data(), &bl), StatusWarnDstFull);
    EXPECT_EQ(bl, 0);
}

// ---- Huffman stages ----

// Encoder state layout: lengths of the six tables after the header and codes.
const uint8_t* encLengths(const std::vector<uint8_t>& st, int t)
{
    // 40 header bytes, then six tables of 258 four-byte codes, then 258 length bytes per table;
    // table 1 starts at 40 + 6192 + 258 = 6490.
    return st.data() + 40 + 6 * 258 * 4 + 258 * t;
}

TEST(Huffman, TableCountsAndLimits)
{
    // The encoder picks the number of tables from the symbol count; the pairs sit on both sides of
    // the steps at 200 and 2400.
    for (auto [n, tables] : {std::pair{199, 2}, {200, 3}, {2399, 5}, {2400, 6}}) {
        std::vector<uint16_t> sym(static_cast<size_t>(n));
        std::vector<int> freq(10, 0);
        for (int i = 0; i < n; ++i) {
            sym[static_cast<size_t>(i)] = uint16_t(i % 10);
            ++freq[static_cast<size_t>(i % 10)];
        }
        int size = 0;
        zylsEncodeHuffGetSize_BZ2_16u8u(n, &size);
        std::vector<uint8_t> st(static_cast<size_t>(size));
        ASSERT_EQ(zylsEncodeHuffInit_BZ2_16u8u(10, freq.data(), sym.data(), n, st.data()), StatusOk);
        int32_t nt;
        // The table count is the third int32 of the state.
        std::memcpy(&nt, st.data() + 8, 4);
        EXPECT_EQ(nt, tables) << n;
    }
    int size = 0;
    // The size grows by two bytes for each begun group of 50 symbols: 1 and 50 need one group, 51
    // needs two.
    zylsEncodeHuffGetSize_BZ2_16u8u(1, &size);
    EXPECT_EQ(size, 7782);
    zylsEncodeHuffGetSize_BZ2_16u8u(50, &size);
    EXPECT_EQ(size, 7782);
    zylsEncodeHuffGetSize_BZ2_16u8u(51, &size);
    EXPECT_EQ(size, 7784);
    // Fibonacci frequencies over 25 symbols force the 17-bit limit; the
    // lengths stay a complete prefix code.
    std::vector<int> fib(25);
    // With Fibonacci counts each merge in a Huffman tree adds just one more leaf, so without a
    // limit the rarest of the 25 symbols would sit 24 levels deep.
    fib[0] = fib[1] = 1;
    for (int i = 2; i < 25; ++i)
        fib[static_cast<size_t>(i)] = fib[static_cast<size_t>(i - 1)] + fib[static_cast<size_t>(i - 2)];
    std::vector<uint16_t> sym;
    for (int i = 0; i < 25; ++i)
        sym.insert(sym.end(), static_cast<size_t>(fib[static_cast<size_t>(i)]), uint16_t(i));
    const int n = int(sym.size());
    zylsEncodeHuffGetSize_BZ2_16u8u(n, &size);
    std::vector<uint8_t> st(static_cast<size_t>(size));
    ASSERT_EQ(zylsEncodeHuffInit_BZ2_16u8u(25, fib.data(), sym.data(), n, st.data()), StatusOk);
    int32_t nt;
    std::memcpy(&nt, st.data() + 8, 4);
    for (int t = 0; t < nt; ++t) {
        // A complete prefix code has 2^-length summing to exactly 1; less wastes codes and more
        // cannot be decoded. The powers of two add without rounding here.
        double kraft = 0;
        for (int i = 0; i < 25; ++i) {
            const int l = encLengths(st, t)[i];
            ASSERT_GE(l, 1);
            ASSERT_LE(l, 17);
            kraft += std::ldexp(1.0, -l);
        }
        EXPECT_DOUBLE_EQ(kraft, 1.0) << t;
    }
    // One symbol present: every symbol still gets a code.
    std::vector<int> one(12, 0);
    // Eleven of the twelve symbols never occur, yet each must have a length from 1 to 17, as the
    // table section stores one for every symbol.
    one[3] = 500;
    std::vector<uint16_t> threes(500, 3);
    zylsEncodeHuffGetSize_BZ2_16u8u(500, &size);
    std::vector<uint8_t> st1(static_cast<size_t>(size));
    ASSERT_EQ(zylsEncodeHuffInit_BZ2_16u8u(12, one.data(), threes.data(), 500, st1.data()), StatusOk);
    for (int i = 0; i < 12; ++i) {
        EXPECT_GE(encLengths(st1, 0)[i], 1);
        EXPECT_LE(encLengths(st1, 0)[i], 17);
    }
    // Symbols outside the alphabet and alphabets beyond 258 are refused.
    EXPECT_EQ(zylsEncodeHuffInit_BZ2_16u8u(3, one.data(), threes.data(), 500, st1.data()), StatusBadArgument);
    EXPECT_EQ(zylsEncodeHuffInit_BZ2_16u8u(259, one.data(), threes.data(), 1, st1.data()), StatusBadSize);
}

// The worked section: 2 tables, 1 selector, lengths 1, 2, 2.
TEST(Huffman, WorkedSectionAndUnpackCases)
{
    std::vector<uint8_t> st(7782, 0);
    // The state is filled by hand, so the section does not depend on how tables are chosen:
    // alphabet 3, 1 selector, 2 tables. The selector itself stays 0.
    const int32_t hdr[3] = {3, 1, 2};
    std::memcpy(st.data(), hdr, 12);
    for (int t = 0; t < 2; ++t) {
        uint8_t* l = st.data() + 40 + 6 * 258 * 4 + 258 * t;
        l[0] = 1;
        l[1] = 2;
        l[2] = 2;
    }
    int code = 0, bits = 0, room = 16;
    uint8_t out[16];
    ASSERT_EQ(zylsPackHuffContext_BZ2_16u8u(&code, &bits, out, &room, st.data()), StatusOk);
    // 3 + 15 + 1 bits come first, then 5 + 1 + 3 + 1 for each of the two tables: 39 bits, or 4
    // bytes and 7 pending.
    EXPECT_EQ(room * 8 + bits, 39);
    // Each table starts with its first length in 5 bits; 10 raises the current length by one, and
    // 0 ends a symbol. Lengths 1, 2, 2 are therefore 00001, 0, 100, 0.
    const std::string want = std::string("010") + "000000000000001" + "0" + "00001" + "0" + "100" + "0" + "00001" +
                             "0" + "100" + "0";
    std::string got;
    for (int i = 0; i < room; ++i)
        for (int b = 7; b >= 0; --b)
            got += char('0' + ((out[i] >> b) & 1));
    // The last bits are still in code, not in out, and are read from the top down.
    for (int b = 0; b < bits; ++b)
        got += char('0' + ((uint32_t(code) >> (31 - b)) & 1));
    EXPECT_EQ(got, want);

    // Sections built bit by bit for the reader.
    auto section = [](int nt, int ns, const std::vector<int>& selRanks, const std::vector<std::vector<int>>& lens) {
        bz2test::BitOut o;
        o.put(uint32_t(nt), 3);
        o.put(uint32_t(ns), 15);
        // A selector's rank is written in unary: as many ones as the rank, then a zero.
        for (int r : selRanks) {
            for (int i = 0; i < r; ++i)
                o.put(1, 1);
            o.put(0, 1);
        }
        for (const auto& t : lens) {
            // The start value is the first symbol's own length, so that symbol needs no steps.
            int cur = t[0];
            o.put(uint32_t(cur), 5);
            for (int l : t) {
                while (cur < l) {
                    // The two-bit codes are 10 for one longer and 11 for one shorter.
                    o.put(2, 2);
                    ++cur;
                }
                while (cur > l) {
                    o.put(3, 2);
                    --cur;
                }
                o.put(0, 1);
            }
        }
        // Trailing zero bits give the reader something to load after the section's last bit.
        o.put(0, 32);
        o.finish();
        return o.bytes;
    };
    // Reads a section in one call, or in pieces of chunk bytes. Between pieces code, bits, p and
    // dec carry the position, so a section may be cut at any byte.
    auto unpack = [](const std::vector<uint8_t>& sec, int alpha, int chunk = 0) {
        std::vector<uint8_t> dec(9364 + 10);
        zylsDecodeHuffInit_BZ2_8u16u(alpha, dec.data());
        int code = 0, bits = 0;
        const uint8_t* p = sec.data();
        int left = int(sec.size());
        if (!chunk)
            return zylsUnpackHuffContext_BZ2_8u16u(&code, &bits, &p, &left, dec.data());
        // Starting with the status that asks for more input gets the loop going; any other status
        // ends it.
        StatusCode r = StatusWarnSrcExhausted;
        while (r == StatusWarnSrcExhausted && p < sec.data() + sec.size()) {
            int l = std::min(chunk, int(sec.data() + sec.size() - p));
            const uint8_t* before = p;
            r = zylsUnpackHuffContext_BZ2_8u16u(&code, &bits, &p, &l, dec.data());
            EXPECT_LE(p - before, chunk);
        }
        return r;
    };
    const std::vector<int> l3 = {1, 2, 2};
    EXPECT_EQ(unpack(section(2, 1, {0}, {l3, l3}), 3), StatusOk);
    EXPECT_EQ(unpack(section(2, 1, {0}, {l3, l3}), 3, 1), StatusOk) << "one byte a call";
    // Two to six tables are valid, so 7 and 1 are refused, and so is a section with no selectors.
    EXPECT_EQ(unpack(section(7, 1, {0}, {}), 3), StatusBadStreamData);
    EXPECT_EQ(unpack(section(1, 1, {0}, {}), 3), StatusBadStreamData);
    EXPECT_EQ(unpack(section(2, 0, {}, {}), 3), StatusBadStreamData);
    // Rank 5 is the last one with six tables and out of range with five.
    EXPECT_EQ(unpack(section(6, 1, {5}, std::vector<std::vector<int>>(6, l3)), 3), StatusOk);
    EXPECT_EQ(unpack(section(5, 1, {5}, {}), 3), StatusBadStreamData);
    EXPECT_EQ(unpack(section(2, 1, {0}, {{1, 2, 21}, l3}), 3), StatusBadStreamData);
    // Lengths 1, 1, 2 give 1/2 + 1/2 + 1/4 = 1.25, more codes than a prefix code has room for.
    EXPECT_EQ(unpack(section(2, 1, {0}, {{1, 1, 2}, l3}), 3), StatusBadStreamData) << "over-subscribed";
    EXPECT_EQ(unpack(section(2, 32767, std::vector<int>(32767, 0), {l3, l3}), 3), StatusBadStreamData)
        << "more selectors than any block has";
    // Symbol 0's length may step away from the start value.
    bz2test::BitOut o;
    o.put(2, 3);
    o.put(1, 15);
    o.put(0, 1);
    // Both tables again come out as 1, 2, 2, but symbol 0 gets there by two steps down from 3.
    for (int t = 0; t < 2; ++t) {
        o.put(3, 5);
        o.put(3, 2); // 3 -> 2
        o.put(3, 2); // 2 -> 1
        o.put(0, 1);
        o.put(2, 2); // 1 -> 2
        o.put(0, 1);
        o.put(0, 1);
    }
    o.put(0, 32);
    o.finish();
    EXPECT_EQ(unpack(o.bytes, 3), StatusOk);
}

// Stream from the stages, decoded by the stages; then the one-call decoder
// equals the stage-by-stage chain.
TEST(Bzip2Chain, OwnStreamRoundTrips)
{
    std::vector<std::vector<uint8_t>> inputs;
    inputs.push_back({42});
    inputs.push_back(std::vector<uint8_t>(5000, 'q'));
    inputs.push_back(zyltest::randomVector<uint8_t>(30000));
    std::vector<uint8_t> text;
    const char* words[] = {"alpha ", "beta ", "gamma ", "delta\n", "aaaaaaa", "zzz "};
    // The word of seven equal letters makes the run-length stage work inside the text as well.
    auto& g = zyltest::rng();
    while (text.size() < 120000)
        for (const char* c = words[g() % 6]; *c; ++c)
            text.push_back(uint8_t(*c));
    inputs.push_back(text);
    for (const auto& in : inputs) {
        // At 50000 bytes a block the text needs three blocks, and the later ones need not start on
        // a byte boundary.
        const auto s = bz2test::encodeStream(in, 50000);
        // An empty vector is how encodeStream reports a failed stage.
        ASSERT_FALSE(s.empty());
        std::vector<uint8_t> back;
        ASSERT_TRUE(bz2test::decodeStream(s, back)) << in.size();
        EXPECT_EQ(back, in);
    }
}

TEST(Bzip2Chain, OneCallDecoderEqualsTheStages)
{
    std::vector<uint8_t> blk;
    auto& g = zyltest::rng();
    for (int i = 0; i < 5000; ++i)
        blk.push_back(uint8_t("abcdeeeef"[g() % 9]));
    const int n = int(blk.size());
    // Uses the size seen for short blocks, 6 * n + 524484.
    std::vector<uint8_t> buf(static_cast<size_t>(6 * n + 524484)), bwt(static_cast<size_t>(n));
    int idx = 0;
    zylsBWTFwd_8u(blk.data(), bwt.data(), n, &idx, buf.data());
    // No run-length stage runs here, so the table of used values is built from the block directly.
    uint8_t inUse[256] = {};
    for (uint8_t b : blk)
        inUse[b] = 1;
    int used = 0;
    // The reduction works in place, so it gets its own copy.
    std::vector<uint8_t> red = bwt;
    zylsReduceDictionary_8u_I(inUse, red.data(), n, &used);
    uint8_t mst[256];
    zylsMTFInit_8u(mst);
    std::vector<uint8_t> mtf(static_cast<size_t>(n));
    zylsMTFFwd_8u(red.data(), mtf.data(), n, mst);
    std::vector<uint16_t> sym(static_cast<size_t>(n) + 1);
    std::vector<int> freq(258, 0);
    uint8_t* ms = mtf.data();
    int msl = n, sl = int(sym.size());
    zylsEncodeZ1Z2_BZ2_8u16u(&ms, &msl, sym.data(), &sl, freq.data());
    std::vector<uint8_t> out(static_cast<size_t>(n)), work(4 * static_cast<size_t>(n));
    // The capacity equals the block, so the decoder has not one byte to spare.
    int cap = n;
    ASSERT_EQ(zylsDecodeBlock_BZ2_16u8u(sym.data(), sl, out.data(), &cap, idx, used, inUse, work.data()), StatusOk);
    EXPECT_EQ(cap, n);
    EXPECT_EQ(out, blk);
    // Stage by stage.
    std::vector<uint8_t> z(static_cast<size_t>(n));
    // The stages undo the encoder in reverse: zero runs, move-to-front, dictionary, block sort.
    // Another order would give other bytes.
    uint16_t* sp = sym.data();
    int spl = sl, zl = n;
    ASSERT_EQ(zylsDecodeZ1Z2_BZ2_16u8u(&sp, &spl, z.data(), &zl), StatusOk);
    // The encoder's pass changed this state; the inverse has to begin with the initial order.
    zylsMTFInit_8u(mst);
    std::vector<uint8_t> inv(static_cast<size_t>(n)), back(static_cast<size_t>(n)), ib(static_cast<size_t>(4 * n + 1024));
    zylsMTFInv_8u(z.data(), inv.data(), n, mst);
    zylsExpandDictionary_8u_I(inUse, inv.data(), n, used);
    zylsBWTInv_8u(inv.data(), back.data(), n, idx, ib.data());
    EXPECT_EQ(back, out);
}

TEST(Bzip2Chain, HostileBlockSymbols)
{
    uint8_t inUse[256] = {};
    // Two used values: rank 0 is 7 and rank 1 is 9. Symbols 0 and 1 are run digits and 2 is rank
    // 1.
    inUse[7] = inUse[9] = 1;
    std::vector<uint8_t> out(100, 0xEE), work(400);
    // Each call works on its own copy of the capacity, because the decoder writes the block's
    // length back into it.
    auto run = [&](std::vector<uint16_t> s, int cap, int index, int used = 2) {
        int c = cap;
        return zylsDecodeBlock_BZ2_16u8u(s.data(), int(s.size()), out.data(), &c, index, used, inUse, work.data());
    };
    // The caller says 1 value is used while the table marks 2.
    EXPECT_EQ(run({0}, 100, 0, 1), StatusFailed) << "used count differs";
    EXPECT_EQ(run({0}, 100, 0), StatusOk);
    // Symbol 0 is a run of one zero, so one byte of rank 0, which is 7.
    EXPECT_EQ(out[0], 7);
    // Symbol 3 would be rank 2, but only ranks 0 and 1 exist.
    EXPECT_EQ(run({2, 3}, 100, 0), StatusFailed) << "rank 2 of two values";
    EXPECT_EQ(run({2, 60000}, 100, 0), StatusFailed);
    // Three symbols make a block of three bytes, whose last index is 2.
    EXPECT_EQ(run({2, 2, 2}, 100, 3), StatusFailed) << "index past the block";
    // Sixty digits of 1 sum to 2 * (2^60 - 1), so the run must be refused before its length is
    // used.
    EXPECT_EQ(run(std::vector<uint16_t>(60, 1), 100, 0), StatusFailed) << "a run far past the capacity";
    EXPECT_EQ(run({0, 1}, 2, 0), StatusFailed) << "5 zeros into 2";
    EXPECT_EQ(run({0}, 0x1000000, 0), StatusBadSize);
    // An index that the capacity already rules out is a bad size; the index of 3 above passed that
    // check and failed only against the decoded length.
    EXPECT_EQ(run({0}, 10, 10), StatusBadSize);
    EXPECT_EQ(run({0}, 10, -1), StatusBadSize);
    int size = 0;
    EXPECT_EQ(zylsDecodeBlockGetSize_BZ2_8u(-1, &size), StatusBadSize);
    EXPECT_EQ(zylsDecodeBlockGetSize_BZ2_8u(0, &size), StatusOk);
    EXPECT_EQ(size, 0);
}

// A section and symbols whose end-of-block code never comes: the decoder
// stops at the last group instead of reading selectors past the state.
TEST(Bzip2Chain, StreamWithoutEndOfBlock)
{
    // 120 symbols fill two groups of 50 and part of a third, so three selectors are written,
    // enough for 150 symbols.
    std::vector<uint16_t> sym(120);
    std::vector<int> freq(4, 0);
    for (size_t i = 0; i < sym.size(); ++i) {
        sym[i] = uint16_t(i % 3);
        ++freq[i % 3];
    }
    freq[3] = 1; // the end-of-block symbol counted but never coded
    int size = 0;
    zylsEncodeHuffGetSize_BZ2_16u8u(120, &size);
    std::vector<uint8_t> st(static_cast<size_t>(size));
    ASSERT_EQ(zylsEncodeHuffInit_BZ2_16u8u(4, freq.data(), sym.data(), 120, st.data()), StatusOk);
    bz2test::BitOut o;
    int room = 4096;
    uint8_t* d = o.reserve(4096);
    zylsPackHuffContext_BZ2_16u8u(&o.code, &o.count, d, &room, st.data());
    o.commit(room);
    room = 4096;
    d = o.reserve(4096);
    const uint16_t* sp = sym.data();
    int spl = 120;
    zylsEncodeHuff_BZ2_16u8u(&o.code, &o.count, &sp, &spl, d, &room, st.data());
    o.commit(room);
    // Zero bytes supply bits for the 30 places left in the third group, so decoding ends because
    // the groups are used up and not for lack of input.
    for (int i = 0; i < 64; ++i)
        o.put(0, 8);
    o.finish();
    zylsDecodeHuffGetSize_BZ2_8u16u(120, &size);
    std::vector<uint8_t> dec(static_cast<size_t>(size));
    zylsDecodeHuffInit_BZ2_8u16u(4, dec.data());
    int code = 0, bits = 0;
    const uint8_t* p = o.bytes.data();
    int left = int(o.bytes.size());
    ASSERT_EQ(zylsUnpackHuffContext_BZ2_8u16u(&code, &bits, &p, &left, dec.data()), StatusOk);
    std::vector<uint16_t> out(1000);
    int ol = 1000;
    // The output has room for 1000 symbols, so a full destination cannot be what stops the
    // decoder.
    EXPECT_EQ(zylsDecodeHuff_BZ2_8u16u(&code, &bits, &p, &left, out.data(), &ol, dec.data()), StatusFailed);
}

#if defined(ZYL_HAVE_BZ2)
// Decodes with libbz2. On an error it returns three marker bytes, which equal none of the test
// inputs, so the caller's comparison fails.
std::vector<uint8_t> bz2Decompress(const std::vector<uint8_t>& s, size_t maxOut)
{
    // One byte more than expected, so a result that is too long by one still arrives and shows up
    // as a difference.
    std::vector<uint8_t> out(maxOut + 1);
    unsigned int len = unsigned(out.size());
    const int r = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.data()), &len,
                                             const_cast<char*>(reinterpret_cast<const char*>(s.data())),
                                             unsigned(s.size()), 0, 0);
    if (r != BZ_OK)
        return {0xFF, 0xFE, 0xFD};
    out.resize(len);
    return out;
}

// A single zero byte, one long run, random bytes, text and a mixture with runs. All but the first
// exceed 120000 bytes, so the streams made from them have several blocks.
std::vector<std::vector<uint8_t>> oracleInputs()
{
    std::vector<std::vector<uint8_t>> v;
    v.push_back({0});
    v.push_back(std::vector<uint8_t>(300000, 'x'));
    v.push_back(zyltest::randomVector<uint8_t>(200000));
    std::vector<uint8_t> text;
    const char* words[] = {"the ", "quick ", "brown ", "fox\n", "jumps ", "over ", "lazy ", "dog. "};
    auto& g = zyltest::rng();
    while (text.size() < 250000)
        for (const char* c = words[g() % 8]; *c; ++c)
            text.push_back(uint8_t(*c));
    v.push_back(text);
    std::vector<uint8_t> mixed;
    while (mixed.size() < 150000) {
        const uint8_t b = uint8_t(g() % 5 == 0 ? g() : 'a' + g() % 3);
        // A quarter of the draws ask for a run of 0 to 399 bytes, the others add one byte.
        mixed.insert(mixed.end(), static_cast<size_t>(g() % 4 == 0 ? g() % 400 : 1), b);
    }
    v.push_back(mixed);
    return v;
}

// Kind 0 is left out, since encodeBlock falls back to kind 2 when it gives up. The blocks of
// 120000 bytes make libbz2 check the joined CRC over more than one block.
TEST(Bzip2Oracle, LibbzDecodesOurStreams)
{
    for (const auto& in : oracleInputs())
        for (int kind : {1, 2, 3}) {
            const auto s = bz2test::encodeStream(in, 120000, kind);
            ASSERT_FALSE(s.empty());
            EXPECT_EQ(bz2Decompress(s, in.size()), in) << in.size() << " kind " << kind;
        }
}

// The level sets the block size: 1 gives blocks of 100000 bytes and so several per stream, 9 gives
// 900000. decodeStream takes its buffer sizes from the same digit.
TEST(Bzip2Oracle, WeDecodeLibbzStreams)
{
    for (const auto& in : oracleInputs())
        for (int level : {1, 9}) {
            // Incompressible input grows a little; two percent plus 1000 bytes is more than libbz2
            // needs.
            std::vector<uint8_t> s(in.size() + in.size() / 50 + 1000);
            unsigned int len = unsigned(s.size());
            ASSERT_EQ(BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(s.data()), &len,
                                               const_cast<char*>(reinterpret_cast<const char*>(in.data())),
                                               unsigned(in.size()), level, 0, 0),
                      BZ_OK);
            s.resize(len);
            std::vector<uint8_t> back;
            ASSERT_TRUE(bz2test::decodeStream(s, back)) << in.size() << " level " << level;
            EXPECT_EQ(back, in);
        }
}
#endif

} // namespace

namespace {

// One table section and block of symbols from the encoder stages.
struct CodedBlock {
    // Whole bytes only; the unfinished last byte stays in code and bits, and the test that uses
    // this block adds it itself.
    std::vector<uint8_t> bytes;
    int code = 0, bits = 0;
    std::vector<uint16_t> sym;
};
// Builds a block of n symbols and an end-of-block symbol with one run of the encoder stages. It
// also checks what the encoder does with too small a destination, reusing the finished tables.
CodedBlock codeBlock(int n)
{
    CodedBlock b;
    std::vector<int> freq(6, 0);
    for (int i = 0; i < n; ++i) {
        // Cycles through 0, 2, 4, 1, 3, so the five data symbols are equally frequent and the
        // end-of-block symbol is 5.
        b.sym.push_back(uint16_t(i * 7 % 5));
        ++freq[size_t(b.sym.back())];
    }
    b.sym.push_back(5);
    ++freq[5];
    int size = 0;
    zylsEncodeHuffGetSize_BZ2_16u8u(n + 1, &size);
    std::vector<uint8_t> st(static_cast<size_t>(size));
    zylsEncodeHuffInit_BZ2_16u8u(6, freq.data(), b.sym.data(), n + 1, st.data());
    bz2test::BitOut o;
    int room = 4096;
    uint8_t* d = o.reserve(4096);
    zylsPackHuffContext_BZ2_16u8u(&o.code, &o.count, d, &room, st.data());
    o.commit(room);
    room = 8192;
    d = o.reserve(8192);
    const uint16_t* sp = b.sym.data();
    int spl = n + 1;
    zylsEncodeHuff_BZ2_16u8u(&o.code, &o.count, &sp, &spl, d, &room, st.data());
    o.commit(room);
    b.bytes = o.bytes;
    b.code = o.code;
    b.bits = o.count;
    // Too small a destination: 33 after all symbols were taken.
    std::vector<uint8_t> tiny(2);
    // A new bit position, so this second encoding does not touch the result kept in b.
    int code = 0, bits = 0, troom = 2;
    sp = b.sym.data();
    spl = n + 1;
    EXPECT_EQ(zylsEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &spl, tiny.data(), &troom, st.data()), StatusWarnDstFull);
    // The status reports a full destination although the whole source is consumed, so a caller
    // cannot continue from where it stopped; it has to start over with more room.
    EXPECT_EQ(spl, 0);
    return b;
}

} // namespace

// A block whose end-of-block code ends the source waits for 20 bits in hand;
// three more bytes of anything finish it. Split input gives the same symbols.
TEST(Bzip2Chain, DecoderNeedsTwentyBitsAndResumes)
{
    const CodedBlock b = codeBlock(700);
    std::vector<uint8_t> src = b.bytes;
    // Adds the unfinished byte, its free low bits being zero, so the source ends right behind the
    // end-of-block code.
    if (b.bits)
        src.push_back(uint8_t(uint32_t(b.code) >> 24));
    int size = 0;
    zylsDecodeHuffGetSize_BZ2_8u16u(701, &size);
    // The whole source at once, a byte at a time, and seven bytes at a time, the last with a small
    // output as well.
    for (int chunk : {100000, 1, 7}) {
        std::vector<uint8_t> dec(static_cast<size_t>(size));
        zylsDecodeHuffInit_BZ2_8u16u(6, dec.data());
        int code = 0, bits = 0;
        const uint8_t* p = src.data();
        const uint8_t* end = src.data() + src.size();
        StatusCode r = StatusWarnSrcExhausted;
        while (r == StatusWarnSrcExhausted) {
            int left = std::min<int>(chunk, int(end - p));
            // Position and partly read section live in code, bits, p and dec; left is set anew for
            // each piece.
            r = zylsUnpackHuffContext_BZ2_8u16u(&code, &bits, &p, &left, dec.data());
        }
        ASSERT_EQ(r, StatusOk);
        std::vector<uint16_t> out;
        std::vector<uint16_t> piece(701);
        r = StatusWarnSrcExhausted;
        while (p < end) {
            int left = std::min<int>(chunk, int(end - p));
            // Thirteen places per call make the decoder also stop on a full destination and
            // resume.
            int ol = chunk == 7 ? 13 : 701;
            r = zylsDecodeHuff_BZ2_8u16u(&code, &bits, &p, &left, piece.data(), &ol, dec.data());
            out.insert(out.end(), piece.begin(), piece.begin() + ol);
            // StatusOk would be wrong here: the final code lies too close to the end of the source
            // to have 20 bits in hand.
            ASSERT_TRUE(r == StatusWarnSrcExhausted || r == StatusWarnDstFull) << r;
        }
        // The values do not matter. Three bytes add 24 bits, enough for the decoder to read the
        // last code.
        const uint8_t more[3] = {0xAB, 0xCD, 0xEF};
        const uint8_t* mp = more;
        int ml = 3;
        int ol = 701;
        ASSERT_EQ(zylsDecodeHuff_BZ2_8u16u(&code, &bits, &mp, &ml, piece.data(), &ol, dec.data()), StatusOk);
        out.insert(out.end(), piece.begin(), piece.begin() + ol);
        EXPECT_EQ(piece[static_cast<size_t>(ol)], 5) << "the end-of-block symbol is stored, not counted";
        // The joined pieces equal the coded symbols without the final one, whatever the cuts.
        EXPECT_EQ(out, std::vector<uint16_t>(b.sym.begin(), b.sym.end() - 1)) << chunk;
    }
}
