#!/usr/bin/env python3
"""Writes the seed corpus of the image_lut fuzz target: every element type,
layout and interpolation kind with level lists of every form (spread,
anywhere, near zero, beyond the type, repeated and unsorted, at the 32-bit
limits), small images (the 16-bit level search) and images of more than
4096 pixels (the tables), refused codes, counts and pointers; then every
palette form over its bit sizes. The bytes follow the target's decoding
order. Run from the repository root: tests/fuzz/seeds/image_lut_seeds.py"""
import sys

sys.dont_write_bytecode = True  # no cache beside the generators
from image_seed_kit import Corpus  # noqa: E402

corpus = Corpus("image_lut", 20270118)
rng = corpus.rng
ELEM = [1, 2, 2, 4]
MAPPED = [1, 3, 4, 3]
CHANNELS = [1, 3, 4, 4]
KIND = {1: 0, 2: 1, 6: 2, 4: 6, 0: 7}
# Bytes a level takes by list form (values always take two).
LEVEL_BYTES = [0, 2, 1, 2, 0, 0]


def lut(name, t, layout, kind, roi, counts, forms, large=False, nulls=None, code=None, pads=0x05, reverse=0):
    how = layout | KIND[kind] << 3 | (1 << 6 if large else 0) | (1 << 7 if nulls is not None else 0)
    b = [t]
    if code is not None:
        b += [how | 4, code]
    else:
        b += [how]
    if large:
        b += [roi[0] - 65, roi[1] - 64]
    else:
        b += [roi[0], roi[1] - 1]
    if nulls is not None:
        b += [nulls]
    for n, form in zip(counts, forms):
        b += [n - 2 if 2 <= n <= 13 else 0xF0 | [0, 1, -1, 2, 3, 4, 5, 16, 17, 33, 64, 100, 255, 256, 300].index(n)]
        b += [form]
        for _ in range(max(n, 0)):
            b += corpus.pixels(LEVEL_BYTES[form])
            w = rng.randrange(0x1000, 0x10000)
            b += [w >> 8, w & 0xFF]
        if form == 0:
            b += [reverse]
    b += [rng.randrange(64), pads]
    px = CHANNELS[layout] * ELEM[t]
    b += corpus.pixels(2 * roi[0] * roi[1] * px)
    corpus.write(name, b)


TYPES = ["8u", "16u", "16s", "32f"]
LAYOUTS = ["C1", "C3", "C4", "AC4"]
k = 0
for t in range(4):
    for layout in range(4):
        for kind in (1, 2, 6):
            m = MAPPED[layout]
            counts = [[2, 5, 9, 4, 13, 3][(k + c) % 6] for c in range(m)]
            forms = [(k + c) % 6 for c in range(m)]
            lut(f"{TYPES[t]}_{LAYOUTS[layout]}_k{kind}_small", t, layout, kind, (5 + k % 7, 3 + k % 4), counts, forms)
            k += 1
        if t in (1, 2) and layout in (0, 1):
            lut(f"{TYPES[t]}_{LAYOUTS[layout]}_nearest_tables", t, layout, 1, (66, 65), [6] * MAPPED[layout],
                [0, 4, 1][:MAPPED[layout]], large=True)
lut("8u_C1_linear_reversed", 0, 0, 2, (9, 4), [7], [0], reverse=1)
lut("16s_C1_linear_32bit_limits", 2, 0, 2, (9, 4), [4], [5])
lut("16u_C4_cubic_three_levels", 1, 2, 6, (6, 3), [4, 4, 3, 5], [0, 1, 2, 3])
lut("32f_C3_cubic_one_short_channel", 3, 1, 6, (6, 3), [5, 5, 3], [0, 3, 1])
lut("32f_C1_linear_repeated_levels", 3, 0, 2, (6, 3), [6], [4])
lut("8u_C4_many_levels", 0, 2, 2, (8, 3), [300, 2, 3, 256], [1, 0, 2, 3])
lut("refused_kind_4", 0, 0, 4, (5, 3), [3], [0])
lut("refused_kind_0", 3, 1, 0, (5, 3), [3, 3, 3], [0, 0, 0])
lut("refused_layout_code_2", 1, 0, 1, (5, 3), [3], [0], code=2)
lut("refused_layout_code_0", 2, 0, 2, (5, 3), [3], [0], code=0)
lut("refused_count_1", 0, 1, 1, (5, 3), [3, 1, 3], [0, 0, 0])
lut("refused_count_0", 3, 0, 2, (5, 3), [0], [0])
lut("refused_count_negative", 1, 0, 6, (5, 3), [-1], [0])
lut("refused_zero_width", 0, 0, 1, (0, 3), [3], [0])
lut("refused_null_value_channel_1", 1, 1, 1, (5, 3), [3, 3, 3], [0, 0, 0], nulls=0x08)
lut("refused_null_level_channel_0", 3, 1, 2, (5, 3), [3, 3, 3], [0, 0, 0], nulls=0x01)
lut("refused_other_layout_export", 0, 1, 2, (5, 3), [3, 3, 3], [0, 0, 0], pads=0x45)

# Palettes: form, bit size byte, region, pads, palettes, pixels.
FORMS = [(1, 1, 1, 1, 1), (1, 3, 1, 3, 3), (1, 4, 1, 4, 4), (1, 4, 1, 4, 3), (1, 1, 3, 3, 1), (1, 1, 4, 4, 1),
         (2, 1, 2, 2, 1), (2, 3, 2, 6, 3), (2, 4, 2, 8, 4), (2, 4, 2, 8, 3), (2, 1, 1, 1, 1), (2, 1, 3, 3, 1),
         (2, 1, 4, 4, 1)]
NAMES = ["8u_C1", "8u_C3", "8u_C4", "8u_AC4", "8u24u_C1", "8u32u_C1", "16u_C1", "16u_C3", "16u_C4", "16u_AC4",
         "16u8u_C1", "16u24u_C1", "16u32u_C1"]


def palette(name, form, bits, roi, pads=0x00, how=None):
    src, ch, entry, dpx, pal = FORMS[form]
    maxbits = 8 if src == 1 else 16
    b = [4, form, how if how is not None else (bits - 1) % maxbits | (0 if roi[0] >= 1 else 0x10),
         (roi[0] - 1) % 20 if roi[0] >= 1 else (roi[0] + 1) % 20, roi[1] - 1, pads]
    entries = 1 << bits if 1 <= bits <= 16 else 1
    b += corpus.pixels(entries * entry * pal)
    b += corpus.pixels(roi[0] * roi[1] * (src * ch + dpx))
    corpus.write(name, b)


for form in range(13):
    maxbits = 8 if FORMS[form][0] == 1 else 16
    for bits in sorted({1, 3, 4, 5, maxbits // 2, maxbits}):
        if bits > 10:
            continue  # palettes of 2^11 and more entries would outgrow the seed
        palette(f"palette_{NAMES[form]}_bits{bits}", form, bits, ([15, 16, 17, 5][bits % 4], 3), pads=0x05 * (bits % 2))
palette("palette_16u_C1_bits16", 6, 16, (3, 2))
palette("refused_palette_bits0", 0, 0, (5, 2), how=0xE0)
palette("refused_palette_8u_bits9", 1, 9, (5, 2), how=0xE2)
palette("refused_palette_16u_bits17", 7, 17, (5, 2), how=0xE3)
palette("refused_palette_null_channel_1", 1, 4, (5, 2), pads=0xC0)
palette("refused_palette_short_step", 4, 4, (5, 2), pads=0x10)
