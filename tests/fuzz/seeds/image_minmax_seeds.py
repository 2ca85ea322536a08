#!/usr/bin/env python3
"""Writes the seed corpus of the image_minmax fuzz target: every type,
layout and extremum with masks from 1x1 to larger than the region, even
and odd, every border kind with and without in-memory sides, then refused
words and sizes; and the 64f 3x3 erosion and dilation. The bytes follow the
target's decoding order. Run from the repository root:
tests/fuzz/seeds/image_minmax_seeds.py"""
import sys

sys.dont_write_bytecode = True  # no cache beside the generators
from image_seed_kit import Corpus  # noqa: E402

corpus = Corpus("image_minmax", 20270116)
rng = corpus.rng
WORDS = [1, 3, 6, 0xF0, 0x11, 0x23, 0x46, 0x86, 0xF1, 0xF3, 0xF6, 0x16, 0x31, 0xC3, 0x96, 0x63]
ELEM = [1, 2, 2, 4]


def side(n):
    if 1 <= n <= 9:
        return n - 1
    if n >= 10:
        return 0xF0 | ((n - 10) // 4)
    return 0xF8 | (n + 4)


def seed(name, t, extremum, layout, roi, mask, word, pads=0x45, null_value=0, raw_word=None):
    ch = [1, 3, 4, 4][layout]
    how = extremum | layout << 1 | null_value << 3 | (1 << 5 if roi[0] > 16 else 0) | (1 << 6 if roi[1] > 16 else 0)
    b = [t, how, (roi[0] - 1) % (40 if roi[0] > 16 else 16), (roi[1] - 1) % (40 if roi[1] > 16 else 16),
         side(mask[0]), side(mask[1])]
    b += raw_word if raw_word else [WORDS.index(word)]
    b += [rng.randrange(256) for _ in range(4 * (4 if t == 3 else ELEM[t]))]
    b += [pads]
    w = 0 if raw_word else word
    ax, ay = (mask[0] - 1) // 2, (mask[1] - 1) // 2
    re, be = mask[0] - 1 - ax, mask[1] - 1 - ay
    mt, mb = (ay if w & 0x10 else 0), (be if w & 0x20 else 0)
    ml, mr = (ax if w & 0x40 else 0), (re if w & 0x80 else 0)
    px = ch * ELEM[t]
    b += [rng.randrange(256) for _ in range((mt + roi[1] + mb) * (ml + roi[0] + mr) * px + roi[0] * roi[1] * px)]
    corpus.write(name, b)


TYPES = ["8u", "16u", "16s", "32f"]
LAYOUTS = ["C1", "C3", "C4", "AC4"]
MASKS = [(3, 3), (1, 1), (2, 5), (5, 2), (1, 4), (7, 1), (4, 4), (9, 9)]
for t in range(4):
    for layout in range(4):
        for extremum in range(2):
            k = t * 8 + layout * 2 + extremum
            mask = MASKS[k % len(MASKS)]
            word = WORDS[k % len(WORDS)]
            roi = (6 + k % 9, 5 + k % 7)
            seed(f"{TYPES[t]}_{LAYOUTS[layout]}_{['max', 'min'][extremum]}_{mask[0]}x{mask[1]}_{word:#x}", t, extremum,
                 layout, roi, mask, word)
# Masks as large as the region or larger (the whole case), strips with
# in-memory sides, the mirror over a narrow region.
seed("whole_5x5_on_3x3_mirror", 0, 0, 0, (3, 3), (5, 5), 3)
seed("whole_7x1_on_2x10_const", 1, 1, 1, (2, 10), (7, 1), 6)
seed("whole_34x34_on_4x4_replicate", 3, 0, 2, (4, 4), (34, 34), 1)
seed("whole_mirror_wider_than_source", 2, 1, 3, (2, 2), (9, 9), 0x23)
seed("strip_region_one_larger_than_mask", 0, 1, 2, (4, 4), (3, 3), 0x96)
seed("strip_top_in_memory_const", 3, 1, 0, (10, 8), (3, 3), 0x16)
seed("strip_even_mask_mirror", 1, 0, 0, (9, 7), (2, 2), 3)
seed("wide_region_40x3", 0, 0, 1, (40, 3), (5, 3), 0x86)
seed("tall_region_3x40", 3, 1, 3, (3, 40), (3, 6), 0x46)
seed("all_in_memory_2x2", 2, 0, 1, (6, 5), (2, 2), 0xF0)
seed("all_in_memory_by_flags_0xf1", 1, 1, 2, (6, 5), (4, 3), 0xF1)
# Refused calls.
seed("refused_mask_zero", 0, 0, 0, (5, 5), (0, 3), 1)
seed("refused_mask_negative", 0, 0, 1, (5, 5), (3, -2), 1)
seed("refused_kind_4", 0, 1, 0, (5, 5), (3, 3), 0, raw_word=[0xE0, 0x04])
seed("refused_flags_without_kind", 1, 1, 0, (5, 5), (3, 3), 0, raw_word=[0xE0, 0x30])
seed("refused_word_above_ff", 2, 0, 0, (5, 5), (3, 3), 0, raw_word=[0xF9, 0x01])
seed("refused_negative_word", 3, 0, 0, (5, 5), (3, 3), 0, raw_word=[0xF8, 0x00])
seed("refused_const_without_value", 3, 0, 1, (5, 5), (3, 3), 6, null_value=1)
seed("null_value_replicate", 3, 0, 2, (5, 5), (3, 3), 1, null_value=1)
seed("upward_rows_in_memory", 0, 0, 0, (6, 6), (3, 3), 0xF0, pads=0x35)
seed("upward_rows_built_border", 1, 1, 1, (6, 6), (3, 3), 6, pads=0x15)
# 3x3 erosion and dilation.
for erode in range(2):
    for roi in [(1, 1), (2, 5), (7, 1), (9, 6)]:
        b = [4, erode, roi[0] - 1, roi[1] - 1, rng.choice([0x00, 0x09, 0x06])]
        b += [rng.randrange(256) for _ in range(((roi[0] + 2) * (roi[1] + 2) + roi[0] * roi[1]) * 8)]
        corpus.write(f"{['dilate', 'erode'][erode]}_64f_{roi[0]}x{roi[1]}", b)
corpus.write("erode_64f_step_short", [4, 1, 4, 3, 0x10] + [rng.randrange(256) for _ in range(900)])
corpus.write("dilate_64f_step_not_whole_pixels", [4, 0, 4, 3, 0x61] + [rng.randrange(256) for _ in range(900)])
corpus.write("dilate_64f_zero_width", [4, 2, 0, 3, 0] + [rng.randrange(256) for _ in range(300)])
