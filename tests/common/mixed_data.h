// Generated data with the character of a general compression corpus: text,
// machine code and tables, images, and incompressible or degenerate pieces.
// Deterministic for a given seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zyltest {

// English-like text: words from a Zipf-distributed vocabulary, punctuation,
// line breaks, some numbers and markup.
inline std::vector<uint8_t> textLike(size_t n, uint64_t seed = 1)
{
    // The standard fixes this engine's number sequence but not the algorithms of the distributions
    // below, so one seed can give different text under another standard library.
    std::mt19937_64 g(seed);
    static const char* const common[] = {"the", "of", "and", "to", "in", "a", "is", "that", "for", "it", "as",
        "was", "with", "be", "by", "on", "not", "he", "this", "are", "or", "his", "from", "at", "which", "but",
        "have", "an", "had", "they", "you", "were", "their", "one", "all", "we", "can", "her", "has", "there",
        "been", "if", "more", "when", "will", "would", "who", "so", "no"};
    // The common words go in first and so take the lowest indices, which the weights below make
    // the most frequent.
    std::vector<std::string> vocab(common, common + sizeof common / sizeof common[0]);
    std::uniform_int_distribution<int> len(3, 11), letter(0, 25);
    // Repeated random words are kept; a word drawn twice simply holds two ranks.
    while (vocab.size() < 4000) {
        std::string w;
        const int l = len(g);
        for (int i = 0; i < l; ++i)
            w += char('a' + letter(g));
        vocab.push_back(w);
    }
    // The weight falls as one over the rank: index 0 gets 1.0, index 1 gets 0.5, index 3 gets
    // 0.25. The distribution normalises the sum itself.
    std::vector<double> weight(vocab.size());
    for (size_t i = 0; i < weight.size(); ++i)
        weight[i] = 1.0 / double(i + 1);
    std::discrete_distribution<size_t> pick(weight.begin(), weight.end());
    std::uniform_int_distribution<int> u(0, 99);
    std::vector<uint8_t> out;
    out.reserve(n);
    bool capital = true;
    int col = 0;
    while (out.size() < n) {
        std::string w = vocab[pick(g)];
        // Must run before w can become a number or a tagged word: vocabulary words start with a
        // lower-case ASCII letter, where subtracting 32 gives the capital, while a digit would
        // turn into a control character.
        if (capital)
            w[0] = char(w[0] - 32);
        capital = false;
        // Of the 100 values, 0 and 1 give a number and 2 gives markup, so 2% and 1% of the words.
        const int r = u(g);
        if (r < 2)
            w = std::to_string(g() % 100000);
        else if (r < 3)
            w = "<em>" + w + "</em>";
        for (char ch : w)
            out.push_back(uint8_t(ch));
        // Counts the word and one separator but no punctuation, and the limit is tested after the
        // word is out, so lines end somewhat past column 72.
        col += int(w.size()) + 1;
        const int p = u(g);
        if (p < 7) {
            out.push_back('.');
            capital = true;
        } else if (p < 12) {
            out.push_back(',');
        }
        if (col > 72) {
            out.push_back('\n');
            col = 0;
            if (u(g) < 15)
                out.push_back('\n');
        } else {
            out.push_back(' ');
        }
    }
    // The last word usually overshoots n; the cut makes the length exact.
    out.resize(n);
    return out;
}

// Machine-code and table-like bytes: instruction-like records with common
// opcodes, little-endian small integers and addresses, zero padding.
inline std::vector<uint8_t> binaryLike(size_t n, uint64_t seed = 2)
{
    std::mt19937_64 g(seed);
    std::vector<uint8_t> out;
    out.reserve(n);
    static const uint8_t ops[] = {0x48, 0x89, 0x8b, 0xe8, 0xff, 0x0f, 0x85, 0x84, 0x83, 0xc3, 0x41, 0x4c, 0x31,
        0xc0, 0x74, 0x75, 0xeb, 0x90};
    // Zero is the most likely value (30%) and the mean is about 2.3, so the bytes made from it are
    // mostly tiny.
    std::geometric_distribution<int> small(0.3);
    // Carried across the records of one call and only ever increased in steps of 16, so
    // neighbouring addresses share their high bytes.
    uint32_t addr = 0x401000;
    while (out.size() < n) {
        // Half of the records are instruction-like; addresses, tables and padding get a sixth
        // each.
        switch (g() % 6) {
        case 0:
        case 1:
        case 2: { // instruction-ish
            const int k = 1 + int(g() % 4);
            for (int i = 0; i < k; ++i)
                out.push_back(ops[g() % sizeof ops]);
            out.push_back(uint8_t(small(g)));
            break;
        }
        case 3: { // address
            addr += uint32_t(small(g) * 16);
            for (int i = 0; i < 4; ++i)
                out.push_back(uint8_t(addr >> (8 * i)));
            break;
        }
        case 4: { // small integer table
            const int k = 4 + int(g() % 12);
            for (int i = 0; i < k; ++i) {
                const uint32_t v = uint32_t(small(g));
                out.push_back(uint8_t(v));
                out.push_back(0);
            }
            break;
        }
        default: // padding
            // Adds 0 to 23 zeros; an empty insert is harmless because the loop goes on until n
            // bytes exist.
            out.insert(out.end(), size_t(g() % 24), uint8_t(0));
            break;
        }
    }
    out.resize(n);
    return out;
}

// An 8-bit three-channel image: smooth gradients with shapes and noise.
inline std::vector<uint8_t> imageLike(size_t n, uint64_t seed = 3)
{
    std::mt19937_64 g(seed);
    std::normal_distribution<double> noise(0.0, 2.5);
    const size_t w = 512;
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        // Channels are interleaved, so three consecutive bytes share one pixel position and differ
        // only in c.
        const size_t px = i / 3, c = i % 3;
        const double x = double(px % w), y = double(px / w);
        double v = 128 + 60 * std::sin(x / 37.0 + double(c)) * std::cos(y / 53.0) + (x + y) / 16.0;
        // Diagonal bands covering a third of the plane: along a row, 64 of every 192 pixels are
        // replaced by a flat 40, 80 or 120, depending on the channel.
        if (std::fmod(x / 64.0 + y / 48.0, 3.0) < 1.0)
            v = 40.0 * double(c + 1);
        v += noise(g);
        // Clamping comes before the narrowing; without it a value of 260 would wrap to 4 and leave
        // dark specks in bright areas.
        out[i] = uint8_t(std::lround(std::fmin(std::fmax(v, 0.0), 255.0)));
    }
    return out;
}

// Keeps the low 8 bits of each 64-bit draw, which gives uniform bytes that a compressor cannot
// shrink.
inline std::vector<uint8_t> randomBytes(size_t n, uint64_t seed = 4)
{
    std::mt19937_64 g(seed);
    std::vector<uint8_t> out(n);
    for (auto& b : out)
        b = uint8_t(g());
    return out;
}

// The mix: text 40%, binaries 30%, images 20%, random 5%, runs and short
// periods 5%, in pieces so that every kind meets every other.
inline std::vector<uint8_t> mixedCorpus(size_t n, uint64_t seed = 7)
{
    std::vector<uint8_t> out;
    out.reserve(n);
    const size_t piece = 1 << 16;
    uint64_t s = seed;
    while (out.size() < n) {
        const size_t k = std::min(piece, n - out.size());
        // The top 6 bits of the product choose the kind from s alone. The shares are chances per
        // piece (26 of 64 for text), so a corpus of a few pieces can be far from the stated mix.
        const uint64_t r = (s * 0x9E3779B97F4A7C15ull) >> 58; // 0..63
        std::vector<uint8_t> p;
        if (r < 26)
            p = textLike(k, ++s);
        else if (r < 45)
            p = binaryLike(k, ++s);
        else if (r < 58)
            p = imageLike(k, ++s);
        else if (r < 61)
            p = randomBytes(k, ++s);
        else {
            // Each branch advances s exactly once. Without it here, r would come out the same
            // again and the rest of the corpus would be runs only.
            ++s;
            p.resize(k);
            // Stretches of 1000 bytes alternate between the period-5 string and a run of 'z'.
            for (size_t i = 0; i < k; ++i)
                p[i] = uint8_t((i / 1000) % 2 ? 'z' : "abcab"[i % 5]);
        }
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

} // namespace zyltest
