// CRC-32C (reflected Castagnoli polynomial 0x82F63B78) as a plain register
// update: no inversion on either side, so 0xFFFFFFFF starts the standard
// checksum and its final value is inverted by the caller.
//
// Inputs under 96 bytes run one chain of the CRC-32C instruction. Longer
// ones run as three independent streams side by side; the first two are
// moved over the bytes that follow them and merged into the last word of
// the third. The move is a carry-less product when the processor has
// carry-less multiplication, else four lookups in tables of registers
// advanced over fixed numbers of zero bytes. Without the instruction,
// slicing by four.
#include "zylcompress.h"

#include "compress/checksum/crc_tables.h"
#include "compress/frame/feature.h"
#include "crc/polymath.h"

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kCastagnoli = 0x11EDC6F41ull; // most significant bit first

inline uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline uint32_t load32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

__attribute__((noinline)) uint32_t ownsCRC32CTable(uint32_t r, const uint8_t* p, int64_t n)
{
    const auto& t = kCrc32cTables;
    if (n >= 11) {
        while (reinterpret_cast<uintptr_t>(p) & 3) {
            r = (r >> 8) ^ t[0][(r ^ *p++) & 0xFF];
            --n;
        }
        for (; n >= 4; n -= 4, p += 4) {
            const uint32_t a = load32(p) ^ r;
            r = t[3][a & 0xFF] ^ t[2][(a >> 8) & 0xFF] ^ t[1][(a >> 16) & 0xFF] ^ t[0][a >> 24];
        }
    }
    for (; n > 0; --n)
        r = (r >> 8) ^ t[0][(r ^ *p++) & 0xFF];
    return r;
}

// The register advanced over n zero bytes, in the reflected domain.
constexpr uint32_t ownsAdvance(uint32_t r, uint32_t xpow)
{
    return ownsReflect32(ownsMulMod(ownsReflect32(r), xpow, kCastagnoli));
}

// Tables of the table-merge path: entry [k][b] is the register holding b in
// byte k advanced over N zero bytes, for N = 64, 136, 280, 568 and 1144
// (S - 8 and 2 S - 8 for the streams of S = 72, 144, 288 and 576 bytes).
using ShiftTable = std::array<std::array<uint32_t, 256>, 4>;
constexpr ShiftTable ownsShiftTable(int zeros)
{
    ShiftTable t{};
    const uint32_t xp = ownsXPowMod(uint64_t(8) * zeros, kCastagnoli);
    for (int k = 0; k < 4; ++k)
        for (uint32_t b = 0; b < 256; ++b)
            t[k][b] = ownsAdvance(b << (8 * k), xp);
    return t;
}
constexpr ShiftTable kShift64 = ownsShiftTable(64);
constexpr ShiftTable kShift136 = ownsShiftTable(136);
constexpr ShiftTable kShift280 = ownsShiftTable(280);
constexpr ShiftTable kShift568 = ownsShiftTable(568);
constexpr ShiftTable kShift1144 = ownsShiftTable(1144);

inline uint32_t ownsShiftByTable(uint32_t r, const ShiftTable& t)
{
    return t[0][r & 0xFF] ^ t[1][(r >> 8) & 0xFF] ^ t[2][(r >> 16) & 0xFF] ^ t[3][r >> 24];
}

// Carry-less merge constants for streams of S = 8 .. 1024 bytes (S / 8 - 1
// indexes): x^(16 S - 32) and x^(8 S - 32), reflected and shifted up one bit.
struct MergePair {
    uint64_t first, second;
};
constexpr uint32_t ownsTimesX(uint32_t r, int steps)
{
    for (int i = 0; i < steps; ++i)
        r = (r & 0x80000000u) ? (r << 1) ^ static_cast<uint32_t>(kCastagnoli) : r << 1;
    return r;
}
constexpr std::array<MergePair, 128> ownsMergeTable()
{
    std::array<MergePair, 128> t{};
    uint32_t first = ownsXPowMod(96, kCastagnoli);  // S = 8: x^(16 S - 32)
    uint32_t second = ownsXPowMod(32, kCastagnoli); // x^(8 S - 32)
    for (int i = 0; i < 128; ++i) {
        t[i].first = uint64_t(ownsReflect32(first)) << 1;
        t[i].second = uint64_t(ownsReflect32(second)) << 1;
        first = ownsTimesX(first, 128);
        second = ownsTimesX(second, 64);
    }
    return t;
}
constexpr auto kMerge = ownsMergeTable();

// Three streams of s bytes (a multiple of 8, at least 8) from register r:
// the CRCs of the first two and of the third without its last word.
struct Streams {
    uint64_t a, b, c;
    uint64_t last;
};
inline Streams ownsThreeStreams(uint32_t r, const uint8_t* p, int64_t s)
{
    uint64_t a = r, b = 0, c = 0;
    const uint8_t* pb = p + s;
    const uint8_t* pc = p + 2 * s;
    int64_t i = 0;
    for (; i + 16 < s; i += 16) {
        a = _mm_crc32_u64(a, load64(p + i));
        b = _mm_crc32_u64(b, load64(pb + i));
        c = _mm_crc32_u64(c, load64(pc + i));
        a = _mm_crc32_u64(a, load64(p + i + 8));
        b = _mm_crc32_u64(b, load64(pb + i + 8));
        c = _mm_crc32_u64(c, load64(pc + i + 8));
    }
    for (; i + 8 < s; i += 8) {
        a = _mm_crc32_u64(a, load64(p + i));
        b = _mm_crc32_u64(b, load64(pb + i));
        c = _mm_crc32_u64(c, load64(pc + i));
    }
    a = _mm_crc32_u64(a, load64(p + i));
    b = _mm_crc32_u64(b, load64(pb + i));
    return {a, b, c, load64(pc + i)};
}

inline uint32_t ownsTail(uint32_t r, const uint8_t* p, int64_t n)
{
    uint64_t v = r;
    for (; n >= 8; n -= 8, p += 8)
        v = _mm_crc32_u64(v, load64(p));
    uint32_t w = static_cast<uint32_t>(v);
    if (n >= 4) {
        w = _mm_crc32_u32(w, load32(p));
        p += 4;
        n -= 4;
    }
    if (n >= 2) {
        uint16_t h;
        std::memcpy(&h, p, 2);
        w = _mm_crc32_u16(w, h);
        p += 2;
        n -= 2;
    }
    if (n)
        w = _mm_crc32_u8(w, *p);
    return w;
}

inline uint32_t ownsAlign8(uint32_t& r, const uint8_t*& p, int64_t& n)
{
    while (n > 0 && (reinterpret_cast<uintptr_t>(p) & 7)) {
        r = _mm_crc32_u8(r, *p++);
        --n;
    }
    return r;
}

__attribute__((target("pclmul"))) uint64_t ownsClmulMerge(uint64_t a, uint64_t b, const MergePair& k)
{
    const __m128i pa = _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(a)),
                                            _mm_cvtsi64_si128(static_cast<long long>(k.first)), 0x00);
    const __m128i pb = _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(b)),
                                            _mm_cvtsi64_si128(static_cast<long long>(k.second)), 0x00);
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_xor_si128(pa, pb)));
}

// Long inputs take blocks of three 4096-byte streams, so that the merge
// (whose result the next block's first stream waits for) is rarer.
constexpr MergePair kMergeLong = {
    uint64_t(ownsReflect32(ownsXPowMod(uint64_t(16) * 4096 - 32, kCastagnoli))) << 1,
    uint64_t(ownsReflect32(ownsXPowMod(uint64_t(8) * 4096 - 32, kCastagnoli))) << 1};

// Inputs of 8 to 95 bytes: one chain of 8-byte steps from r, entered by
// the word count into one unrolled sequence (a loop or a chain of length
// tests costs more here than the steps), then the last 1 to 7 bytes in one
// step: zero bytes before a zero register change nothing, so the register
// over them is the step from zero over (r ^ m) shifted up by 64 - 8k bits,
// plus the bits of r that this shift moves out of the word.
constexpr int64_t kChainBelow = 96;
__attribute__((always_inline)) inline uint32_t ownsCRC32CChain(uint32_t r, const uint8_t* p, int64_t n)
{
    if (n < 8 || n >= kChainBelow)
        __builtin_unreachable(); // lets the word count index the sequence unchecked
    const int64_t k = n & 7;
    const uint8_t* e = p + n - k;
    uint64_t v = r;
    switch (n >> 3) {
    case 11: v = _mm_crc32_u64(v, load64(e - 88)); [[fallthrough]];
    case 10: v = _mm_crc32_u64(v, load64(e - 80)); [[fallthrough]];
    case 9: v = _mm_crc32_u64(v, load64(e - 72)); [[fallthrough]];
    case 8: v = _mm_crc32_u64(v, load64(e - 64)); [[fallthrough]];
    case 7: v = _mm_crc32_u64(v, load64(e - 56)); [[fallthrough]];
    case 6: v = _mm_crc32_u64(v, load64(e - 48)); [[fallthrough]];
    case 5: v = _mm_crc32_u64(v, load64(e - 40)); [[fallthrough]];
    case 4: v = _mm_crc32_u64(v, load64(e - 32)); [[fallthrough]];
    case 3: v = _mm_crc32_u64(v, load64(e - 24)); [[fallthrough]];
    case 2: v = _mm_crc32_u64(v, load64(e - 16)); [[fallthrough]];
    case 1: v = _mm_crc32_u64(v, load64(e - 8)); break;
    default: __builtin_unreachable();
    }
    if (__builtin_expect(k > 0, 0)) {
        const int s = static_cast<int>(64 - 8 * k);
        const uint64_t m = load64(e + k - 8) >> s;
        v = _mm_crc32_u64(0, (v ^ m) << s) ^ (v >> (8 * k));
    }
    return static_cast<uint32_t>(v);
}

// Inputs of 96 to 511 bytes: three streams side by side from a zero
// register, the caller's value entering at the end. The register after n
// bytes is the sum of the one over the bytes from zero and of r moved over
// n bytes; that move, and those of the first two streams, are carry-less
// products added to the input's last word, so the chain of a caller's calls
// waits for one product and one step. The first 1 to 7 bytes go first as
// one word shifted up (zero bytes before a zero register change nothing).
//
// kLastWord[B]: the factor that moves a register over the last B bytes of
// an input into its last word, x^(8 B - 32) reflected and shifted up one
// bit.
constexpr int64_t kStreamsBelow = 512;
constexpr std::array<uint64_t, kStreamsBelow> ownsLastWordTable()
{
    std::array<uint64_t, kStreamsBelow> t{};
    uint32_t k = ownsXPowMod(32, kCastagnoli); // B = 8
    for (int64_t b = 8; b < kStreamsBelow; ++b) {
        t[b] = uint64_t(ownsReflect32(k)) << 1;
        k = ownsTimesX(k, 8);
    }
    return t;
}
constexpr auto kLastWord = ownsLastWordTable();

__attribute__((target("pclmul"))) inline __m128i ownsClmul(uint64_t a, uint64_t k)
{
    return _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(a)),
                                _mm_cvtsi64_si128(static_cast<long long>(k)), 0x00);
}

// Out of line, so that the export's chain path saves fewer registers.
__attribute__((target("pclmul"), noinline)) uint32_t ownsCRC32CStreams(uint32_t r, const uint8_t* p, int64_t n)
{
    const uint8_t* end = p + n;
    const int64_t k = n & 7;
    const int64_t words = (n >> 3) - 1; // whole words before the last
    const int64_t a = (words * 21) >> 6; // a third or a little less: 0 to 3 words over
    const uint8_t* q = p + k;
    const uint8_t* pb = q + 8 * a;
    const uint8_t* pc = pb + 8 * a;
    // (w << (63 - 8k)) << 1 keeps the first k bytes at the top, 0 for k = 0
    uint64_t x = _mm_crc32_u64(0, (load64(p) << (63 - 8 * k)) << 1);
    uint64_t y = 0, z = 0;
    // Two words of each stream a step (the loop's own instructions cost as
    // much as the steps on a busy core), then the third stream's 0 to 3
    // words more.
    int64_t i = 0;
    for (; i + 2 <= a; i += 2) {
        x = _mm_crc32_u64(x, load64(q + 8 * i));
        y = _mm_crc32_u64(y, load64(pb + 8 * i));
        z = _mm_crc32_u64(z, load64(pc + 8 * i));
        x = _mm_crc32_u64(x, load64(q + 8 * i + 8));
        y = _mm_crc32_u64(y, load64(pb + 8 * i + 8));
        z = _mm_crc32_u64(z, load64(pc + 8 * i + 8));
    }
    if (i < a) {
        x = _mm_crc32_u64(x, load64(q + 8 * i));
        y = _mm_crc32_u64(y, load64(pb + 8 * i));
        z = _mm_crc32_u64(z, load64(pc + 8 * i));
    }
    const uint8_t* t = pc + 8 * a;
    const int64_t rem = words - 3 * a;
    if (rem > 0) {
        z = _mm_crc32_u64(z, load64(t));
        if (rem > 1) {
            z = _mm_crc32_u64(z, load64(t + 8));
            if (rem > 2)
                z = _mm_crc32_u64(z, load64(t + 16));
        }
    }
    const __m128i m = _mm_xor_si128(ownsClmul(r, kLastWord[n]), _mm_xor_si128(ownsClmul(x, kLastWord[end - pb]),
                                                                              ownsClmul(y, kLastWord[end - pc])));
    return static_cast<uint32_t>(_mm_crc32_u64(z, load64(end - 8) ^ static_cast<uint64_t>(_mm_cvtsi128_si64(m))));
}

// From 512 bytes on.
__attribute__((target("pclmul"), noinline)) uint32_t ownsCRC32CClmul(uint32_t r, const uint8_t* p, int64_t n)
{
    ownsAlign8(r, p, n);
    while (n >= 3 * 4096) {
        const Streams s = ownsThreeStreams(r, p, 4096);
        const uint64_t m = ownsClmulMerge(s.a, s.b, kMergeLong);
        r = static_cast<uint32_t>(_mm_crc32_u64(s.c, s.last ^ m));
        p += 3 * 4096;
        n -= 3 * 4096;
    }
    while (n >= 3072) {
        const Streams s = ownsThreeStreams(r, p, 1024);
        const uint64_t m = ownsClmulMerge(s.a, s.b, kMerge[127]);
        r = static_cast<uint32_t>(_mm_crc32_u64(s.c, s.last ^ m));
        p += 3072;
        n -= 3072;
    }
    if (n >= 24) {
        const int64_t w = n / 24;
        const Streams s = ownsThreeStreams(r, p, 8 * w);
        const uint64_t m = ownsClmulMerge(s.a, s.b, kMerge[w - 1]);
        r = static_cast<uint32_t>(_mm_crc32_u64(s.c, s.last ^ m));
        p += 24 * w;
        n -= 24 * w;
    }
    return ownsTail(r, p, n);
}

__attribute__((noinline)) uint32_t ownsCRC32CTableMerge(uint32_t r, const uint8_t* p, int64_t n)
{
    if (n >= 8)
        ownsAlign8(r, p, n);
    struct Block {
        int64_t s;
        const ShiftTable* first;
        const ShiftTable* second;
    };
    static constexpr Block blocks[4] = {
        {576, &kShift1144, &kShift568}, {288, &kShift568, &kShift280},
        {144, &kShift280, &kShift136},  {72, &kShift136, &kShift64}};
    auto run = [&](const Block& b) {
        const Streams s = ownsThreeStreams(r, p, b.s);
        const uint64_t m = ownsShiftByTable(static_cast<uint32_t>(s.a), *b.first) ^
                           ownsShiftByTable(static_cast<uint32_t>(s.b), *b.second);
        r = static_cast<uint32_t>(_mm_crc32_u64(s.c, s.last ^ m));
        p += 3 * b.s;
        n -= 3 * b.s;
    };
    while (n >= 1728)
        run(blocks[0]);
    for (int i = 1; i < 4; ++i)
        if (n >= 3 * blocks[i].s)
            run(blocks[i]);
    // Under 216 bytes: pieces by the bits of the remaining length.
    uint64_t v = r;
    for (int64_t piece = 128; piece >= 8; piece >>= 1)
        if (n & piece) {
            for (int64_t i = 0; i < piece; i += 8)
                v = _mm_crc32_u64(v, load64(p + i));
            p += piece;
        }
    n &= 7;
    return ownsTail(static_cast<uint32_t>(v), p, n);
}

__attribute__((noinline)) StatusCode ownsCRC32CWithoutClmul(const uint8_t* pSrc, int srcLen, uint32_t* pCRC)
{
    *pCRC = ownsHasCrc32c() ? ownsCRC32CTableMerge(*pCRC, pSrc, srcLen) : ownsCRC32CTable(*pCRC, pSrc, srcLen);
    return StatusOk;
}

} // namespace

// Compiled for carry-less multiplication; no such instruction runs before
// the feature is reported. The question is asked once; without the feature
// the paths that ask on run out of line. The chain of the shortest inputs
// stays in this body, so that a call of a few words costs the checks, the
// question and the steps.
extern "C" ZYLCOMPRESS_API __attribute__((target("pclmul"))) StatusCode zylsCRC32C_8u(const uint8_t* pSrc, int srcLen,
                                                                                      uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    if (__builtin_expect(!ownsHasClmul(), 0))
        return ownsCRC32CWithoutClmul(pSrc, srcLen, pCRC);
    const uint32_t r = *pCRC;
    if (__builtin_expect(srcLen < 8, 0))
        *pCRC = ownsTail(r, pSrc, srcLen);
    else if (__builtin_expect(srcLen < kChainBelow, 1))
        *pCRC = ownsCRC32CChain(r, pSrc, srcLen);
    else if (srcLen < kStreamsBelow)
        *pCRC = ownsCRC32CStreams(r, pSrc, srcLen);
    else
        *pCRC = ownsCRC32CClmul(r, pSrc, srcLen);
    return StatusOk;
}
