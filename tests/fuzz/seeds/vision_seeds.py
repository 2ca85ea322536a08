#!/usr/bin/env python3
"""Writes the seed corpora of the vision fuzz targets (vision_haar,
vision_flood, vision_hough, ...): for each entry a header in the target's
decoding order that picks a typical call, or a hostile one, followed by
bytes from a fixed generator. Run from the repository root:
tests/fuzz/seeds/vision_seeds.py"""
import os
import random

rng = random.Random(20261229)
root = os.path.join(os.path.dirname(__file__), "..", "corpus")


def tail(n, top=256):
    return [rng.randrange(top) for _ in range(n)]


def write(target, name, header, n=400, top=256):
    d = os.path.join(root, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "seed_" + name), "wb") as f:
        f.write(bytes(header) + bytes(tail(n, top)))


# vision_haar: mode (form | mixed << 2 | build << 3 | selector << 5 |
# 0xC0 spoiled), n - 1, counts - 1, region w - 1, h - 1, rectangles (x, y,
# w - 1, h - 1, weight), per feature threshold, values, object and array
# misalignment, [tilt picks], table options, tables, norm, mask...
FORMS = ["32f", "32s32f", "32s"]
BUILDS = ["upright", "tilted", "tiltlater"]


def haar(form, mixed, build, sel, counts, spoil=False, bad_count=None, bad_rect=None, wild=False):
    b = form | mixed << 2 | build << 3 | sel << 5 | (0xC0 if spoil else 0)
    h = [b, len(counts) - 1] + [c - 1 for c in counts]
    if bad_count is not None:
        h[2] = bad_count
    h += [rng.randrange(4, 24), rng.randrange(1, 7)]
    first = True
    for c in counts:
        for _ in range(c):
            x, y = rng.randrange(7), rng.randrange(7)
            if build == 1:
                hh = rng.randrange(min(x + 1, 5))
            else:
                hh = rng.randrange(5)
            r = [x, y, rng.randrange(5), hh, rng.randrange(256)]
            if first and bad_rect is not None:
                r[0] = 0xF8 + bad_rect
            first = False
            h += r
    for _ in counts:
        h += [rng.randrange(256), rng.randrange(256), rng.randrange(256)]
    h += [rng.randrange(64), rng.randrange(2)]
    if build != 0:
        h += [rng.choice([0, 1, 0x80, 0x81]) for _ in counts]
    h += [0x0F if wild else rng.randrange(256) & 0xF0]
    return h


for f, fn in enumerate(FORMS):
    for mixed in (0, 1):
        for b, bn in enumerate(BUILDS):
            for sel in (0, 1):
                if b != 2 and sel:
                    continue
                counts = [rng.randrange(1, 6) for _ in range(rng.randrange(1, 7))]
                name = f"{fn}_{'mixed' if mixed else 'upright'}_{bn}{'_sel1' if sel else ''}"
                write("vision_haar", name, haar(f, mixed, b, sel, counts), 900)
    write("vision_haar", f"{fn}_spoiled_call", haar(f, f % 2, 0, 0, [2, 3], spoil=True), 600)
    write("vision_haar", f"{fn}_wild_tables", haar(f, 1, 2, 1, [3, 1, 2], wild=True), 1200)
for k, what in enumerate(["zero", "negative", "int_min", "int_max"]):
    write("vision_haar", f"count_{what}", haar(k % 3, 0, 0, 0, [2, 2], bad_count=0xFC + k), 300)
for k, what in enumerate(["x_neg", "y_neg", "width_0", "height_0", "x_overflow", "y_overflow",
                          "tilted_height_above_x", "width_int_min"]):
    write("vision_haar", f"rect_{what}", haar(k % 3, 0, 1 if k == 6 else 0, 0, [2, 1], bad_rect=k), 300)
write("vision_haar", "counts_2_3_1_2_grouped", haar(0, 0, 0, 0, [2, 3, 1, 2]), 900)
write("vision_haar", "32s_tilt_later_six_features", haar(2, 1, 2, 0, [4, 4, 4, 4, 4, 4]), 1500)

# vision_flood: entry (0..37, 0xFF the size queries), shape (0x80 large,
# 0x40 new value from the palette, low bits colours), w - 1, h - 1, palette,
# per channel new value, lower, upper, seed x, y, options (0xF0 spoiled),
# colour picks, buffer misalignment, [spoil selector].
KINDS = ["eq", "range", "grad"]
TYPES = {0: "8u", 1: "16u", 2: "32s", 3: "32f"}
ENTRIES = []
for kind in range(3):
    for t, c in ([(0, 1), (1, 1), (2, 1), (3, 1), (0, 3), (1, 3), (3, 3)] if kind == 0
                 else [(0, 1), (1, 1), (3, 1), (0, 3), (1, 3), (3, 3)]):
        for eight in (0, 1):
            ENTRIES.append((kind, t, c, eight))
for i, (kind, t, c, eight) in enumerate(ENTRIES):
    name = f"{KINDS[kind]}_{TYPES[t]}_C{c}_{8 if eight else 4}con"
    for variant in range(3):
        large = variant == 2
        shape = (0x80 if large else 0) | (0x40 if variant == 1 else 0) | rng.randrange(3)
        w, h = (rng.randrange(30, 64), rng.randrange(8, 24)) if large else (rng.randrange(4, 24), rng.randrange(2, 8))
        pal = [rng.randrange(12) for _ in range(4 * c)]
        vals = []
        for _ in range(c):
            vals += [rng.randrange(12), rng.randrange(4), rng.randrange(4)]
        head = [i, shape, w - 1, h - 1] + pal[: (2 + (shape & 3) % 3) * c] + vals + [rng.randrange(w), rng.randrange(h),
                                                                                  rng.randrange(4)]
        picks = [rng.randrange(256) for _ in range(w * h)]
        write("vision_flood", f"{name}_{['small', 'palette_value', 'large'][variant]}", head + picks, 16)
    # Hostile: a spoiled argument, then float specials as the palette.
    head = [i, 0x01, 9, 4] + [0xFA, 0xFB, 0xFC][:c] * 3 + [0xFF] * (3 * c) + [3, 2, 0xF0]
    write("vision_flood", f"{name}_spoiled", head, 80)
    head = [i, 0x02, 15, 5] + [0xFA, 0xFD, 3, 0xFA][: 4] * c + [0xFD, 0xFA, 0xFB] * c + [1, 1, 0]
    write("vision_flood", f"{name}_specials", head, 120)
# The 7 x 3 comb whose seed row pushes more runs than the stack holds.
comb = [0, 1, 1, 0, 1, 0, 1, 0] + [1, 1, 1, 1, 1, 1, 1] + [0, 1, 0, 1, 0, 1, 0]
write("vision_flood", "eq_8u_C1_4con_comb_stack_overflow", [0, 0x00, 6, 2, 5, 9, 7, 0, 0, 3, 1, 0] + comb, 0)
write("vision_flood", "size_queries_huge", [0xFF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00], 0)
write("vision_flood", "size_queries_negative", [0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05], 0)

# vision_hough: kind (0 lines, 1 lines in a range, 2 segments, 3 sampling),
# then the kind's parameters; the generator's bytes pick steps, capacities,
# thresholds and the feature image.
for k, name in enumerate(["lines", "lines_region", "segments", "sample"]):
    for j in range(12):
        write("vision_hough", f"{name}_{j}", [k, rng.randrange(256), rng.randrange(256), j, rng.randrange(16)], 700)
for j, name in enumerate(["8u_C1", "8u_C3", "16u_C1", "16u_C3", "32f_C1", "32f_C3"]):
    write("vision_hough", f"sample_{name}_inside", [3, j, 20, 10, 0x01, 3, 2, 17, 9], 2400)
    write("vision_hough", f"sample_{name}_end_outside", [3, j, 20, 10, 0x01, 3, 2, 0xFB, 9], 200)
    write("vision_hough", f"sample_{name}_spoiled", [3, j, 20, 10, 0xF1, 3, 2, 17, 9], 2400)

# vision_pyramid: kind (b % 5: 0 geometry, 1 descriptor (0x80: 64-bit), 2
# and 3 layer down, 4 layer up), then the kind's parameters; rates by index
# (0 2, 1 1.5, 2 1.01, 3 3, 4 10, 5 1.99999, 6 2.00001, 7 2.5, 8 1, 9 just
# above 10, 10 NaN, 11 infinity, 12 -2, 13 0, 14 just above 1, 15 just
# below 10), 0xC0 and up any rate in (1, 10].
RATES = {"r2": 0, "r1_5": 1, "r1_01": 2, "r3": 3, "r10": 4, "r2_open_low": 5, "r2_open_high": 6,
         "r2_5": 7, "r1": 8, "r10_plus": 9, "nan": 10, "inf": 11, "neg": 12, "zero": 13}
for name, r in RATES.items():
    write("vision_pyramid", f"geometry_{name}", [0, 0, 0, 0, 200, 0, 0, 90, r], 0)
    write("vision_pyramid", f"geometry_L_huge_{name}", [5, 1, 0xF1] + tail(8) + [0xC1] + tail(8) + [r], 0)
    write("vision_pyramid", f"descriptor_{name}", [1, 0, 22, 0x01, 0x84, 0x01, 0xE4, r, 3, 5], 0)
    write("vision_pyramid", f"descriptor_L_{name}", [0x83, 0, 9, 0x00, 0x50, 0x00, 0x30, r, 1, 7], 0)
write("vision_pyramid", "descriptor_level_0", [1, 0, 2, 0, 50, 0, 40, 0], 0)
write("vision_pyramid", "descriptor_wide_base", [1, 4, 20, 0x00, 0x01, 0x00, 0x00, 3, 3, 0xC4], 0)
DOWN = ["8u_C1", "8u_C3", "16u_C1", "16u_C3", "32f_C1", "32f_C3", "32f_C1_L"]
for i, name in enumerate(DOWN):
    for r, rn in ((0, "r2"), (1, "r1_5"), (7, "r2_5"), (2, "r1_01"), (10, "nan")):
        for k, kn in ((0, "k3"), (1, "k5"), (4, "k11")):
            for shape, sn in ((0x00, "square"), (0x80, "wide"), (0x40, "tall")):
                w, h = rng.randrange(4, 40), rng.randrange(4, 30)
                form = 0x00 if k != 4 else 0x50
                write("vision_pyramid", f"down_{name}_{sn}_{kn}_{rn}", [2, i, shape, w, h, r, k, form], 1400)
    write("vision_pyramid", f"down_{name}_constant_14641_r2", [2, i, 0, 30, 20, 0, 1, 0x00, 0x1C, 0x0C, 200], 1400)
    write("vision_pyramid", f"down_{name}_wrong_destination", [2, i, 0, 20, 20, 0, 0, 0x00, 0x17, 0xF0, 1], 1400)
    write("vision_pyramid", f"down_{name}_bad_mode", [2, i, 0x0F, 20, 20, 0, 0, 0x00, 1], 400)
    write("vision_pyramid", f"down_{name}_even_kernel", [2, i, 0, 20, 20, 0, 0xF9, 0x00], 400)
    write("vision_pyramid", f"down_{name}_asymmetric", [2, i, 0, 20, 20, 7, 1, 0x40, 1, 2, 3, 4, 9], 1400)
UP = DOWN
for i, name in enumerate(UP):
    for r, rn in ((0, "r2"), (1, "r1_5"), (3, "r3"), (4, "r10"), (10, "nan")):
        for k, kn in ((0, "k3"), (1, "k5"), (3, "k9")):
            w, h = rng.randrange(2, 24), rng.randrange(2, 16)
            write("vision_pyramid", f"up_{name}_{kn}_{rn}", [4, i, 0, w, h, r, k, 0x00], 1400)
    write("vision_pyramid", f"up_{name}_doubling_14641", [4, i, 0, 16, 9, 0, 1, 0x00, 0x02], 1400)
    write("vision_pyramid", f"up_{name}_constant", [4, i, 0, 12, 7, 1, 2, 0x00, 0x0C, 90], 1400)
    write("vision_pyramid", f"up_{name}_outside_range", [4, i, 0, 12, 7, 0, 1, 0x00, 0xF0, 1, 1, 1], 1400)

# vision_optflow: type (0 8u, 1 16u, 2 32f), shape (bit 0 smooth layers),
# base w - 1, h - 1, rate index (2, 1.5, 3, 1.25, 10, 2.5, 1.1, 4), level
# - 1, the pyramids, then window, state region, points and the call's
# options (low four bits: 0 no iterations, 1 negative level, 2 negative
# threshold, 3 NaN threshold, 4 another window, 5 no points, 6 infinite
# threshold, 7 any iteration limit).
for t, tn in enumerate(["8u", "16u", "32f"]):
    for r in range(8):
        for smooth in (0, 1):
            write("vision_optflow", f"{tn}_rate{r}_{'smooth' if smooth else 'noise'}",
                  [t, smooth, rng.randrange(8, 48), rng.randrange(8, 32), r, rng.randrange(4)], 2500)
    for o in range(8):
        write("vision_optflow", f"{tn}_option{o}", [t, 1, 30, 20, 0, 2], 60, 256)

# vision_corners: kind (b % 11: 0 FAST-N, 2 peaks 32f, 3 peaks 32s, 4 to 6
# colour gradient 8u, 16u, 32f, 7 Harris, 8 line suppression, 9 eigen).
# FAST-N: circle (1, 2, 3, 5, 7, 9), image w - 1, h - 1, option index (4,
# 5, 0x24 to 0x27), arc, bins - 1, threshold, hostile selector (8 and up
# none), object misalignment, region offset + 6, region w - 1, h - 1,
# contrast (bit 0: two-level images, corners everywhere), pixels.
OPTS = ["corners", "orient", "score", "score_orient", "nms", "nms_orient"]
for ci, cn in enumerate(["r1", "r2", "r3", "r5", "r7", "r9"]):
    for oi, on in enumerate(OPTS):
        write("vision_corners", f"fast_{cn}_{on}", [0, ci, 40, 28, oi, rng.randrange(8), 15, 20, 9, 3, 6, 6, 30, 20, 1], 1300)
    write("vision_corners", f"fast_{cn}_region_overhanging", [0, ci, 30, 20, 4, 0, 7, 10, 9, 0, 1, 2, 39, 29, 1], 700)
    write("vision_corners", f"fast_{cn}_region_outside", [0, ci, 20, 20, 0, 0, 7, 10, 9, 0, 36, 2, 9, 9, 1], 500)
for h, hn in ((0, "option_any"), (1, "arc_short"), (2, "arc_long"), (3, "radius_4"), (4, "threshold_negative"),
              (5, "threshold_above_255"), (6, "bins_bad"), (7, "threshold_minus_zero")):
    write("vision_corners", f"fast_r3_{hn}", [0, 2, 30, 20, 5, 1, 15, 20, h, 0, 6, 6, 20, 12, 1, 0x21], 700)
for k, kn in ((2, "32f"), (3, "32s")):
    for norm in (0, 1):
        write("vision_corners", f"peaks_{kn}_norm{norm}", [k, 30, 20, 0, norm, 20, 3, 9], 2800)
    for h, hn in ((0, "border_0"), (1, "capacity_0"), (2, "norm_bad"), (3, "border_half")):
        write("vision_corners", f"peaks_{kn}_{hn}", [k, 20, 12, 1, 0, 5, 3, h], 1200)
    write("vision_corners", f"peaks_{kn}_specials", [k, 20, 12, 1, 0, 5, 3, 0xF9], 1200)
for k, kn in ((4, "8u"), (5, "16u"), (6, "32f")):
    for norm in range(3):
        write("vision_corners", f"gray_{kn}_norm{norm}", [k, 30, 8, norm, 0x28], 3000)
    write("vision_corners", f"gray_{kn}_norm_bad", [k, 10, 4, 0, 0x07, 200, 1], 800)
for k, kn in ((7, "harris"), (8, "suppression")):
    for ft in range(3):
        for mask in (0, 1):
            for border in (0x00, 0x01, 0x02, 0x1C, 0xE1):
                write("vision_corners", f"{kn}_filter{ft}_mask{mask}_border{border:02x}",
                      [k, 1, 30, 20, ft, mask, 1, 2, 1, border, 0xF0], 2000)
for e in range(8):
    for ap in (0, 1):
        for border in (0x00, 0x1C, 0x02):
            write("vision_corners", f"eigen{e}_ap{ap}_border{border:02x}", [9, e, 25, 15, 0, ap, 1, 5, border, 0x50], 1500)
    write("vision_corners", f"eigen{e}_kernel_negative", [9, e, 25, 15, 0, 0, 0, 0x10], 1500)

# vision_canny: kind (0 16s, 1 32f, 2 16s 64-bit, 3 32f 64-bit, 4 from an
# 8-bit image with a border). Derivatives: w - 1, h - 1, low and high
# threshold (times 2; 0xF8 and up NaN, inf, -1, 0, 3e9, -0, 1e30, 65536),
# norm (bit 0: L2), options (low four bits 0xF: any norm), pattern (3:
# specials), values. Border: shape (bit 0: below the mask), w - 1, h - 1,
# filter, mask, norm indices, thresholds, border selector, flags.
for k, kn in enumerate(["16s", "32f", "16s_L", "32f_L"]):
    for lo, hi in ((10, 40), (0, 0), (40, 10), (0xF8, 20), (0xFA, 20), (5, 0xF9)):
        write("vision_canny", f"{kn}_lo{lo}_hi{hi}", [k, 30, 20, lo, hi, 1, 0x50, 0], 2600)
    write("vision_canny", f"{kn}_specials", [k, 20, 12, 4, 30, 0, 0x50, 3], 1200)
    write("vision_canny", f"{kn}_norm_bad", [k, 20, 12, 4, 30, 0, 0x0F, 5, 0], 1200)
for f in range(2):
    for mk in range(2):
        for nm in range(2):
            for bsel, bn in ((0x00, "repl"), (0x01, "const"), (0x1C, "mem")):
                for small in (0, 1):
                    hdr = [4, small, 30, 20] + ([3, 2] if small else []) + [f, mk, nm, 20, 60, bsel, 0x50, 1]
                    write("vision_canny", f"border_f{f}_m{mk}_n{nm}_{bn}{'_small' if small else ''}", hdr, 1200)
write("vision_canny", "border_mirror_refused", [4, 0, 20, 10, 0, 0, 0, 20, 60, 0xE0, 1], 400)
write("vision_canny", "border_scharr_55_refused", [4, 0, 20, 10, 1, 1, 0, 20, 60, 0x00, 0, 1], 400)
