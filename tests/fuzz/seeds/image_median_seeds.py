#!/usr/bin/env python3
"""Writes the seed corpus of the image_median fuzz target: the median with
border for every type and layout over the mask classes (1x1, the network
masks, the histogram masks of long sides, the volume road's 15), border
kinds and in-memory sides; the colour, cross and weighted-centre medians;
the anchored float and double medians; the median of three planes; then
refused sizes, masks, words and pointers. The bytes follow the target's
decoding order. Run from the repository root:
tests/fuzz/seeds/image_median_seeds.py"""
import sys

sys.dont_write_bytecode = True  # no cache beside the generators
from image_seed_kit import Corpus  # noqa: E402

corpus = Corpus("image_median", 20270117)
rng = corpus.rng
WORDS = [1, 6, 0xF0, 0x11, 0x26, 0x41, 0x86, 0xF1, 0xF6, 0x36, 0xC1, 0x3, 0x13, 0x96, 0x61, 0x21]
LONG = [0, 2, 4, 6, 11, 13, 15, 17, 21, 31, 33, 63, 255, 257, 259, -1]
ELEM = {0: 1, 1: 2, 2: 2, 3: 4}


def side(n):
    if n in (1, 3, 5, 7, 9):
        return (n - 1) // 2
    return 0xE0 | LONG.index(n)


def border(name, t, layout, roi, mask, word, null_value=0, in_place=0, pads=0x05, raw_word=None):
    ch = [1, 3, 4, 4][layout]
    e = ELEM[t]
    b = [t, layout | null_value << 2 | in_place << 3, (roi[0] - 1) % 14, (roi[1] - 1) % 14, side(mask[0]), side(mask[1])]
    b += raw_word if raw_word else [WORDS.index(word)]
    b += corpus.pixels(4 * e) + [pads]
    w = 0 if raw_word else word
    kx, ky = (max(mask[0], 1) - 1) // 2, (max(mask[1], 1) - 1) // 2
    mt, mb = (ky if w & 0x10 else 0), (ky if w & 0x20 else 0)
    ml, mr = (kx if w & 0x40 else 0), (kx if w & 0x80 else 0)
    b += corpus.pixels(((mt + roi[1] + mb) * (ml + roi[0] + mr) + roi[0] * roi[1]) * ch * e)
    corpus.write(name, b)


TYPES = ["8u", "16u", "16s", "32f"]
LAYOUTS = ["C1", "C3", "C4", "AC4"]
MASKS = [(3, 3), (5, 5), (1, 3), (1, 5), (3, 1), (5, 1), (3, 5), (7, 7), (9, 3), (1, 1), (1, 15), (15, 1), (17, 1),
         (1, 255), (257, 1)]
k = 0
for t in range(4):
    for layout in range(4 if t < 3 else 1):
        for mask in MASKS if t == 0 and layout == 0 else MASKS[k % 5:k % 5 + 6]:
            word = WORDS[k % len(WORDS)]
            if word in (3, 0x13):
                word = 1
            roi = (4 + k % 9, 3 + k % 8)
            if max(mask) > 15:
                roi = (3, 2)
            border(f"border_{TYPES[t]}_{LAYOUTS[layout]}_{mask[0]}x{mask[1]}_{word:#x}", t, layout, roi, mask, word)
            k += 1
border("border_16s_C1_15x15_volume_mirror", 2, 0, (6, 5), (15, 15), 3)
border("border_16s_C1_7x7_volume_const", 2, 0, (9, 8), (7, 7), 0x26)
border("border_16s_C1_1x15_volume_in_memory", 2, 0, (4, 9), (1, 15), 0xF0)
border("border_8u_C1_whole_9x9_on_3x3", 0, 0, (3, 3), (9, 9), 6)
border("border_8u_C3_in_place", 0, 1, (8, 6), (3, 3), 1, in_place=1)
border("border_16u_C1_in_place_1x1", 1, 0, (8, 6), (1, 1), 1, in_place=1)
border("refused_even_mask", 0, 0, (6, 6), (4, 3), 1)
border("refused_zero_mask", 1, 1, (6, 6), (3, 0), 1)
border("refused_mirror_word", 0, 0, (6, 6), (3, 3), 0x13)
border("refused_flags_without_kind", 3, 0, (6, 6), (3, 3), 0, raw_word=[0xE0, 0x30])
border("refused_word_above_ff", 1, 2, (6, 6), (3, 3), 0, raw_word=[0xF9, 0x01])
border("refused_const_without_value", 2, 1, (6, 6), (3, 3), 6, null_value=1)
border("refused_odd_step_16u", 1, 0, (6, 6), (3, 3), 1, pads=0x10)
border("border_8u_C3_odd_step", 0, 1, (6, 6), (3, 3), 0x41, pads=0x11)

# Colour, cross and weighted-centre medians (the source holds 1 or 2 pixels around).
for i, (pick, elem, name) in enumerate([(4, 1, "color_8u"), (5, 2, "color_16s"), (6, 4, "color_32f")]):
    for layout in range(2):
        for code, r in [(33, 1), (55, 2)]:
            roi = (3 + i + layout, 4 + i)
            ch = 4 if layout else 3
            b = [pick, layout, [33, 55].index(code), roi[0] - 1, roi[1] - 1, 0x05]
            b += corpus.pixels(((roi[0] + 2 * r) * (roi[1] + 2 * r) + roi[0] * roi[1]) * ch * elem)
            corpus.write(f"{name}_{['C3', 'AC4'][layout]}_{code}", b)
for i, (pick, elem, name) in enumerate([(7, 1, "cross_8u"), (8, 2, "cross_16u"), (9, 2, "cross_16s")]):
    for layout in range(3):
        for code, r in [(33, 1), (55, 2)]:
            roi = (5 + layout, 3 + i)
            ch = [1, 3, 4][layout]
            b = [pick, layout, [33, 55].index(code), roi[0] - 1, roi[1] - 1, 0x01]
            b += corpus.pixels(((roi[0] + 2 * r) * (roi[1] + 2 * r) + roi[0] * roi[1]) * ch * elem)
            corpus.write(f"{name}_{['C1', 'C3', 'AC4'][layout]}_{code}", b)
corpus.write("refused_cross_mask_13", [7, 0, 4, 4, 4, 0] + corpus.pixels(200))
corpus.write("refused_color_mask_0", [4, 0, 7, 4, 4, 0] + corpus.pixels(300))
for weight in [0, 1, 2, 3, 5, 8, 9, 14]:
    roi = (6, 5)
    corpus.write(f"weighted_{weight}", [10, weight + 1, roi[0] - 1, roi[1] - 1, 0x05] + corpus.pixels(8 * 7 + 30))

# Anchored float and double medians.
for pick, elem, chs, name in [(11, 4, (3, 4), "median_32f"), (12, 8, (1,), "median_64f")]:
    for c in chs:
        for mask, anchor in [((1, 1), (0, 0)), ((3, 3), (1, 1)), ((5, 5), (0, 4)), ((1, 5), (0, 2)), ((3, 1), (2, 0)),
                             ((7, 3), (6, 0)), ((9, 9), (4, 4)), ((3, 5), (1, 3))]:
            roi = (5, 4)
            b = [pick, 1 if c == 4 else 0, roi[0] - 1, roi[1] - 1, side(mask[0]), side(mask[1]),
                 anchor[0] | anchor[1] << 4, 0x05]
            b += corpus.pixels(((roi[0] + mask[0] - 1) * (roi[1] + mask[1] - 1) + roi[0] * roi[1]) * c * elem)
            corpus.write(f"{name}_C{c}_{mask[0]}x{mask[1]}_at_{anchor[0]}_{anchor[1]}", b)
corpus.write("refused_anchor_outside", [11, 0x04, 4, 3, 1, 1, 0x00, 0] + corpus.pixels(600))
corpus.write("refused_64f_without_buffer", [12, 0x08, 4, 3, 1, 1, 0x11, 0] + corpus.pixels(900))
corpus.write("median_32f_general_without_buffer", [11, 0x08, 4, 3, 3, 1, 0x11, 0] + corpus.pixels(900))

# Three planes.
for roi in [(1, 1), (7, 5), (24, 3)]:
    corpus.write(f"planes_{roi[0]}x{roi[1]}", [13, 0x02, roi[0] - 1, roi[1] - 1] + corpus.pixels(roi[0] * roi[1] * 4 + 40))
corpus.write("refused_planes_null_plane", [13, 0x40, 4, 4] + corpus.pixels(120))
corpus.write("planes_upward_destination", [13, 0x28, 5, 4] + corpus.pixels(150))
