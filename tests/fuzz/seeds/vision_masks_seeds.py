#!/usr/bin/env python3
"""Writes the seed corpora of the vision fuzz targets whose inputs are masks,
markers and maps (vision_stats, vision_morph*, vision_recon, vision_segment,
vision_distance, vision_inpaint, vision_fgmm): for each export
family a header in the target's decoding order that picks a typical call,
then values from a fixed generator; plus the hostile cases each target knows
(short, zero and negative steps, null pointers, bad channel numbers, sizes
whose row length passes 32 bits). Run from the repository root:
tests/fuzz/seeds/vision_masks_seeds.py [target...]"""
import os
import random
import sys

# Each target reseeds, so that any one can be written again alone.
rng = random.Random(20261229)
root = os.path.join(os.path.dirname(__file__), "..", "corpus")


def write(target, name, header, tail=600):
    d = os.path.join(root, target)
    os.makedirs(d, exist_ok=True)
    body = bytes(header) + bytes(rng.randrange(256) for _ in range(tail))
    with open(os.path.join(d, "seed_" + name), "wb") as f:
        f.write(body)


def stats():
    rng.seed("vision_stats")
    # pick, shape (h-1 | 0x40 wild floats), sel (coi), nulls, w-1, pads,
    # mask pad, hostile, wide, second, mask kind.
    # The table order of the target: per kind, per form, 8u 16u 32f C1 then C3.
    table = []
    for kind in ["Inf", "L1", "L2"]:
        for form in ["Norm", "NormDiff", "NormRel"]:
            for c in ["C1MR", "C3CMR"]:
                for t in ["8u", "16u", "32f"]:
                    table.append(f"{form}_{kind}_{t}_{c}")
    for t in ["8u", "16u", "32f"]:
        table += [f"Mean_{t}_C1MR", f"Mean_{t}_C3CMR"]
    for t in ["8u", "16u", "32f"]:
        table += [f"Mean_StdDev_{t}_C1MR", f"Mean_StdDev_{t}_C3CMR"]
    for t in ["8u", "16u", "32f"]:
        table += [f"Mean_StdDev_{t}_C1R", f"Mean_StdDev_{t}_C3CR"]
    for t in ["8u", "16u", "32f"]:
        table += [f"MinMaxIndx_{t}_C1MR", f"MinMaxIndx_{t}_C1R", f"MinMaxIndx_{t}_C3CMR", f"MinMaxIndx_{t}_C3CR"]
    for i, name in enumerate(table):
        elem = 4 if "32f" in name else 2 if "16u" in name else 1
        three = "C3" in name
        w = [5, 17, 40, 33][i % 4]
        h = 1 + i % 4
        size = w * h * (3 if three else 1) * elem * 2 + w * h * 2 + 64
        mask_kind = [0, 4, 3, 2, 0x84][i % 5]
        write("vision_stats", name, [i, h - 1, i % 3, 0, w - 1, 0, 0, 0, 0, 2, mask_kind], size)
        if i % 3 == 0:
            write("vision_stats", name + "_empty_mask", [i, h - 1, 1, 0, w - 1, 1, 2, 0, 0, 2, 1], size)
    # Hostile cases on a few entries of each family.
    for i in [0, 7, 14, 20, 31, 44, 57, 64, 70, 77, 80]:
        name = table[i]
        for hv, tag in [(0xF0, "short_step"), (0xF1, "short_second_step"), (0xF2, "short_mask_step"),
                        (0xF3, "zero_step"), (0xF4, "negative_mask_step"), (0xF5, "negative_height"),
                        (0xFD, "zero_height")]:
            write("vision_stats", f"{name}_{tag}", [i, 1, 0, 0, 9, 0, 0, hv, 0, 2, 0], 400)
        for k, tag in enumerate(["w7fffffff", "w40000001", "w2aaaaaab", "w15555556"]):
            write("vision_stats", f"{name}_{tag}_one_row", [i, 0, 0, 0, 3, 0, 0, 0xF6, k, 2, 0], 200)
        write("vision_stats", f"{name}_odd_step", [i, 2, 0, 0, 6, 0x07, 0, 0, 0, 2, 0], 400)
        write("vision_stats", f"{name}_upward", [i, 2, 0, 0, 6, 0xC0, 0, 0, 0, 2, 0], 400)
        write("vision_stats", f"{name}_null_source", [i, 2, 0, 0xE0, 6, 0, 0, 0, 0, 2, 0], 400)
        write("vision_stats", f"{name}_null_mask", [i, 2, 0, 0xF0, 6, 0, 0, 0, 0, 2, 0], 400)
        write("vision_stats", f"{name}_null_result", [i, 2, 0, 0xF8, 6, 0, 0, 0, 0, 2, 0], 400)
    for i, name in enumerate(table):
        if "C3" in name and i % 2:
            write("vision_stats", f"{name}_coi_0", [i, 1, 0x80, 0, 7, 0, 0, 0, 0, 2, 0], 600)
        if "32f" in name and i % 3 == 2:
            write("vision_stats", f"{name}_wild_floats", [i, 0x42, 1, 0, 20, 0, 0, 0, 0, 2, 0], 1500)
        if "MinMax" in name:
            write("vision_stats", f"{name}_outputs_left_out", [i, 2, 1, 0x0A, 11, 0, 0, 0, 0, 2, 4], 800)
            write("vision_stats", f"{name}_nothing_asked", [i, 2, 1, 0x0F, 11, 0, 0, 0, 0, 2, 4], 800)


def morph():
    rng.seed("vision_morph")
    # Flat and compound: pick, shape, opts, hostile, op, [mh, w | w, h],
    # mask kind, [mask bytes], border selector, [flags], values, ...
    entries = ["8u_C1", "8u_C3", "8u_C4", "16u_C1", "16s_C1", "32f_C1", "32f_C3", "32f_C4"]
    ops = ["dilate", "erode", "open", "close", "tophat", "blackhat", "gradient"]
    borders = [("repl", [0x00, 0x00]), ("mirror", [0x01, 0x00]), ("default", [0x02, 0x00]),
               ("const", [0x03, 0x00]), ("mem", [0x0C]), ("repl_top_left", [0x00, 0x50]),
               ("mirror_bottom_right", [0x01, 0xA0]), ("const_high_flags", [0x13, 0x03]),
               ("bad_word", [0xE0, 0x07, 0x02])]
    for i, t in enumerate(entries):
        for k, op in enumerate(ops):
            b = borders[(i + k) % len(borders)]
            mask = [[0], [2] + [rng.randrange(2) for _ in range(9)], [0x82] + [rng.randrange(256) for _ in range(9)]][(i + k) % 3]
            header = [i, 0x12, 0x40 if k >= 2 else 0, 0, k, 9 + i, 4 + k % 3] + mask + b[1]
            write("vision_morph", f"{t}_{op}_3x3_{b[0]}", header, 1500)
        # An even mask larger than the region, and a one-row mask.
        header = [i, 0x80 | 9 | 0x20, 0, 0, i % 7, 6, 2, 2] + [rng.randrange(2) for _ in range(70)] + [0x01, 0xB0]
        write("vision_morph", f"{t}_10x7_over_3x3", header, 1500)
        header = [i, 0x04, 0, 0, 1, 20, 5, 0, 0x00, 0x00]
        write("vision_morph", f"{t}_5x1_repl", header, 1500)
        header = [i, 0x00, 0, 0, 0, 7, 3, 1, 0x00, 0x00]
        write("vision_morph", f"{t}_empty_mask", header, 600)
        for hv, tag in [(0xF0, "null_source"), (0xF1, "null_buffer"), (0xF2, "null_spec"), (0xF3, "zero_width"),
                        (0xF4, "negative_height"), (0xF5, "short_step"), (0xF6, "negative_dst_step"),
                        (0xF7, "odd_step"), (0xF8, "const_null_value"), (0xE0, "size_query_bad_roi"),
                        (0xE3, "size_query_bad_mask"), (0xE4, "size_query_null"), (0xE8, "init_null_mask")]:
            write("vision_morph", f"{t}_{tag}", [i, 0x12, 0, hv, (i + hv) % 7, 8, 4, 0, 0x00, 0x00], 900)
        write("vision_morph", f"{t}_open_in_place", [i, 0x12, 0, 0, 2, 8, 4, 0, 0x00, 0x00] + [0] * 16 + [0xC0], 900)
    # Gray-scale: pick (8 8u, 9 32f), shape, opts, w, h, ax, ay, values...
    for pick, t in [(8, "8u"), (9, "32f")]:
        write("vision_morph", f"gray_{t}_3x3", [pick, 0x12, 0, 11, 5, 2, 2], 1200)
        write("vision_morph", f"gray_{t}_5x2_anchor_corner", [pick, 0x0C, 0x05, 7, 3, 1, 1], 1200)
        write("vision_morph", f"gray_{t}_anchor_outside", [pick, 0x12, 0, 7, 3, 0, 4], 600)
        write("vision_morph", f"gray_{t}_large_values", [pick, 0x09, 0x80, 6, 3, 2, 1], 1200)


def segment():
    rng.seed("vision_segment")
    # Watershed: 0, form, sel (norm, buffer misalignment), w-1, h-1, [norm],
    # flag selector, [flags], hostile, pads, marker kind, markers, relief.
    for form, t in enumerate(["8u", "8u16u", "32f16u"]):
        for norm in range(4):
            for fsel, tag in [(0x02, "raster"), (0x01, "queue"), (0x06, "raster_borders4"), (0x0B, "raster_borders8"),
                              (0x05, "queue_borders4"), (0x09, "queue_borders8")]:
                if form == 2 and fsel & 1:
                    continue
                if fsel & 1 and norm > 1:
                    continue
                write("vision_segment", f"watershed_{t}_norm{norm}_{tag}", [0, form, norm, 23, 9, fsel, 0, 0, 1], 1500)
        write("vision_segment", f"watershed_{t}_one_column", [0, form, 2, 0, 12, 0x02, 0, 0, 1], 400)
        write("vision_segment", f"watershed_{t}_any_values", [0, form, 0x43, 15, 7, 0x02, 0, 0, 4], 1200)
        for hv, tag in [(0xF1, "short_relief_step"), (0xF3, "negative_relief_step"), (0xE1, "short_marker_step"),
                        (0xE4, "odd_marker_step"), (0x55, "zero_height"), (0x66, "null_buffer")]:
            write("vision_segment", f"watershed_{t}_{tag}", [0, form, 1, 7, 4, 0x02, hv, 0, 1], 400)
        write("vision_segment", f"watershed_{t}_bad_norm", [0, form, 0x80, 7, 4, 0xFB, 0x02, 0, 0, 1], 400)
        write("vision_segment", f"watershed_{t}_any_flags", [0, form, 1, 7, 4, 0x80, 0xFF, 0xFF, 0xFF, 0xFC, 0, 0, 1], 400)
    # Gradient: 1, three, sel, w-1, h-1, [norm], [flags], hostile, pads, kind.
    for three in range(2):
        for sel, tag in [(0x00, "8con"), (0x01, "4con"), (0x10, "8con_bound4"), (0x21, "4con_bound8")]:
            write("vision_segment", f"gradient_C{1 + 2 * three}_{tag}", [1, three, sel, 19, 11, 0, 0, 1], 1500)
        write("vision_segment", f"gradient_C{1 + 2 * three}_barriers", [1, three, 0, 19, 11, 0, 0, 0], 1500)
        write("vision_segment", f"gradient_C{1 + 2 * three}_norm2", [1, three, 0x80, 7, 4, 2, 0, 0, 1], 400)
        write("vision_segment", f"gradient_C{1 + 2 * three}_short_step", [1, three, 0, 7, 4, 0xF1, 0, 1], 400)
        write("vision_segment", f"gradient_C{1 + 2 * three}_two_rows", [1, three, 0, 7, 1, 0, 0, 1], 400)
    # Labelling: 2, form, sel, w-1, h-1, [norm], min-1, max-min, hostile, pads, kind.
    for form, t in enumerate(["8u", "16u", "8u32s"]):
        for norm in range(2):
            write("vision_segment", f"label_{t}_norm{norm}", [2, form, norm, 25, 9, 0, 3, 0, 0, 2], 1500)
            write("vision_segment", f"label_{t}_norm{norm}_cyclic", [2, form, norm, 25, 9, 0, 1, 0, 0, 1], 1500)
        for hv, tag in [(0xF0, "min_0"), (0xF1, "max_past_top"), (0xF2, "max_below_min"), (0xF3, "top_labels"),
                        (0xE9, "short_marker_step"), (0xEC, "odd_marker_step"), (0xD9, "short_dst_step"),
                        (0xDC, "odd_dst_step")]:
            write("vision_segment", f"label_{t}_{tag}", [2, form, 0, 7, 4, 0, 2, hv, 0, 1], 400)
        write("vision_segment", f"label_{t}_norm2", [2, form, 0x80, 7, 4, 2, 0, 2, 0, 0, 1], 400)
    # Speckles: 3..6, sel, w-1, h-1, [norm], [size], spread, values, new, diff, q.
    for pick, t in [(3, "8u"), (4, "16u"), (5, "16s"), (6, "32f")]:
        write("vision_segment", f"speckles_{t}", [pick, 0, 23, 9, 4, 3], 1200)
        write("vision_segment", f"speckles_{t}_size_limit_large", [pick, 0x40, 23, 9, 0, 0, 0, 40, 2], 1200)
        write("vision_segment", f"speckles_{t}_norm0", [pick, 0x80, 7, 4, 0, 3, 3], 300)
        write("vision_segment", f"speckles_{t}_size_query", [pick, 0, 3, 3, 4, 3] + [0] * 16 + [1, 1, 0xF0, 9, 1], 100)
    write("vision_segment", "speckles_32f_nan", [6, 0x20, 15, 5, 4, 3], 1200)
    # Boundaries: 7/8, sel, w-1, h-1, [norm], value, hostile, pads.
    for pick, t in [(7, "8u"), (8, "16u")]:
        for norm in range(2):
            write("vision_segment", f"bound_{t}_norm{norm}", [pick, norm, 20, 7, 0, 0, 0], 800)
        write("vision_segment", f"bound_{t}_one_column", [pick, 0, 0, 9, 1, 0, 0], 200)
        for hv, tag in [(0xF1, "short_step"), (0xF2, "zero_step"), (0xF3, "negative_step"), (0xF4, "odd_step"),
                        (0xE0, "zero_height"), (0xE3, "negative_height")]:
            write("vision_segment", f"bound_{t}_{tag}", [pick, 1, 9, 3, 0, hv, 0], 200)


def distance():
    rng.seed("vision_distance")
    # Metric tables: 0, size, norm, code selector, [code].
    for size in [3, 5, 4, 0, -3]:
        for norm in [0, 1, 2, 3, -1]:
            write("vision_distance", f"masks_{size}_{norm}".replace("-", "m"), [0, size & 0xFF, norm & 0xFF, 0], 0)
    for code in [30, 31, 32, 50, 51, 52, 35, -31, 130, -30]:
        write("vision_distance", f"masks_code_{code}".replace("-", "m"), [0, 3, 0, 1] + list((code & 0xFFFFFFFF).to_bytes(4, "big")), 0)
    # Integer chamfer: 1, five, sel, hostile, pads, which, w-1, h-1, [metrics].
    for five in range(2):
        n = 5 if five else 3
        for norm in range(3):
            write("vision_distance", f"chamfer{n}x{n}_8u_norm{norm}", [1, five, norm, 0, 0, 0, 23, 11, 0], 1500)
        write("vision_distance", f"chamfer{n}x{n}_irregular", [1, five, 0x80, 0, 0, 0, 20, 9, 3, 1, 4, 0], 1500)
        write("vision_distance", f"chamfer{n}x{n}_cheap_diagonal", [1, five, 0x80, 0, 0, 0, 7, 5, 3, 1, 2, 1], 600)
        write("vision_distance", f"chamfer{n}x{n}_huge_metrics", [1, five, 0xC0, 0, 0, 0, 9, 5] + [0x7F, 0xFF, 0xFF, 0xFF] * 3 + [0], 600)
        write("vision_distance", f"chamfer{n}x{n}_zero_metric", [1, five, 0x80, 0, 0, 0, 9, 5, 0, 1, 1, 0], 600)
        write("vision_distance", f"chamfer{n}x{n}_one_row", [1, five, 2, 0, 0, 0, 20, 0, 0], 300)
        write("vision_distance", f"chamfer{n}x{n}_no_feature", [1, five, 2, 0, 0, 0, 12, 6, 2], 600)
        for which in range(3):
            for hv, tag in [(0xF0, "null_source"), (0xF1, "null_dst"), (0xF2, "null_metrics"), (0xF4, "zero_width"),
                            (0xF6, "short_source_step"), (0xF7, "short_dst_step"), (0xF8, "odd_dst_step"),
                            (0xF9, "negative_source_step")]:
                write("vision_distance", f"chamfer{n}x{n}_form{which}_{tag}", [1, five, 1, hv, 0, which, 9, 4, 0], 300)
    # Float chamfer: 2, five, sel, hostile, pads, w-1, h-1, [metrics].
    for five in range(2):
        n = 5 if five else 3
        for norm in range(3):
            write("vision_distance", f"chamfer{n}x{n}_32f_norm{norm}", [2, five, norm, 0, 0, 23, 11, 0], 2000)
        write("vision_distance", f"chamfer{n}x{n}_32f_irregular_small", [2, five, 0x80, 0, 0, 2, 9, 16, 12, 20, 0], 600)
        write("vision_distance", f"chamfer{n}x{n}_32f_irregular_large", [2, five, 0x80, 0, 0, 20, 11, 48, 16, 60, 0], 2000)
        write("vision_distance", f"chamfer{n}x{n}_32f_one_column", [2, five, 2, 0, 0, 0, 15, 0], 300)
        write("vision_distance", f"chamfer{n}x{n}_32f_wild_metrics", [2, five, 0xC0, 0, 0, 9, 5, 0, 1, 0, 0x20], 600)
        write("vision_distance", f"chamfer{n}x{n}_32f_negative_metric", [2, five, 0xC0, 0, 0, 9, 5, 0x20, 0x80, 0, 0, 0, 0x20, 0x20], 600)
        for hv, tag in [(0xF2, "null_metrics"), (0xF5, "negative_height"), (0xF7, "short_dst_step"), (0xF8, "odd_dst_step")]:
            write("vision_distance", f"chamfer{n}x{n}_32f_{tag}", [2, five, 1, hv, 0, 9, 4, 0], 300)
    # Exact transform: 3, hostile, pads, w-1, h-1, feature kind.
    for kind in range(5):
        write("vision_distance", f"true_kind{kind}", [3, 0, 0, 30, 17, kind], 1500)
    write("vision_distance", "true_one_pixel", [3, 0, 0, 0, 0, 2], 50)
    for hv, tag in [(0xF3, "null_buffer"), (0xF7, "short_dst_step"), (0xF8, "odd_dst_step"), (0xFA, "zero_dst_step")]:
        write("vision_distance", f"true_{tag}", [3, hv, 0, 9, 4, 0], 300)
    # Fast marching: 4, hostile, pads, radius selector, w-1, h-1, [radius].
    for rsel, tag in [(0, "plain"), (3, "band3"), (5, "band5"), (0x40, "minus_zero"), (0x42, "negative")]:
        for kind in range(5):
            write("vision_distance", f"marching_{tag}_kind{kind}", [4, 0, 0, rsel, 25, 13, kind], 1200)
    for k, tag in [(0, "nan"), (1, "inf"), (2, "minus_inf"), (5, "huge")]:
        write("vision_distance", f"marching_radius_{tag}", [4, 0, 0, 0x80, 15, 9, k, 0], 800)
    write("vision_distance", "marching_one_row", [4, 0, 0, 0, 20, 0, 0], 200)
    write("vision_distance", "marching_null_buffer", [4, 0xF3, 0, 0, 9, 4, 0], 200)


def inpaint():
    rng.seed("vision_inpaint")
    # sel (bit 0 three channels, bit 1 flag, 0x40 any distances, 0x80 any
    # flag), hostile, pads, [flag], radius, w-1, h-1, mask kind, ...
    for three in range(2):
        for flag in range(2):
            for rb, tag in [(0, "r1"), (7, "r1_9"), (24, "r4"), (40, "r6")]:
                for mk in range(4):
                    sel = three | flag << 1
                    write("vision_inpaint", f"C{1 + 2 * three}_flag{flag}_{tag}_mask{mk}", [sel, 0, 0, rb, 19, 11, mk], 2000)
            write("vision_inpaint", f"C{1 + 2 * three}_flag{flag}_any_distances", [sel | 0x40, 0, 0, 8, 13, 7, 0], 2000)
        for k, tag in enumerate(["nan", "inf", "minus_one", "below_one", "32767_9", "32768", "1e9", "zero"]):
            write("vision_inpaint", f"C{1 + 2 * three}_radius_{tag}", [three, 0, 0, 0xF0 + k, 9, 5, 0], 600)
        write("vision_inpaint", f"C{1 + 2 * three}_flag_2", [three | 0x80, 0, 0, 2, 8, 9, 5, 0], 600)
        for hv, tag in [(0xE1, "short_mask_step"), (0xF0, "short_dist_step"), (0xF1, "odd_dist_step"),
                        (0xF2, "null_buffer"), (0xD0, "fill_wider"), (0xD1, "fill_shorter"), (0xD2, "fill_short_src_step"),
                        (0xD3, "fill_zero_dst_step"), (0xD4, "fill_null_buffer"), (0xD5, "fill_other_form")]:
            write("vision_inpaint", f"C{1 + 2 * three}_{tag}", [three, hv, 0, 8, 9, 5, 0], 600)


def fgmm():
    rng.seed("vision_fgmm")
    # K-1, w-1, h-1, frames-1, hostile, params selector, params..., frames.
    for k in [0, 1, 2, 4, 7]:
        for sel, tag in [(0, "defaults"), (0x01, "shadows"), (0x02, "fixed_rate"), (0x80, "any_params")]:
            write("vision_fgmm", f"K{k + 1}_{tag}", [k, 11, 5, 2, 0, sel], 3000)
    write("vision_fgmm", "K255_one_pixel", [254, 0, 0, 3, 0, 0], 500)
    write("vision_fgmm", "K8_gauss_count_0", [7, 7, 3, 1, 0, 0x04], 1500)
    write("vision_fgmm", "K8_gauss_count_past_max", [7, 7, 3, 1, 0, 0x08], 1500)
    for hv, tag in [(0xF0, "size_query_null"), (0xF1, "zero_width"), (0xF2, "K_0"), (0xF3, "K_256"),
                    (0xF4, "null_params"), (0xF5, "zero_src_step"), (0xF6, "negative_mask_step"),
                    (0xF7, "null_mask"), (0xF8, "background_zero_step"), (0xF9, "background_null")]:
        write("vision_fgmm", tag, [3, 7, 3, 1, hv, 0], 1200)


def recon():
    rng.seed("vision_recon")
    # pick (8u 16u 32f 64f), sel (bit 0 norm, 1 dilate, 2 any values,
    # 0x80 any norm), hostile, pads, w-1, h-1, [norm], mask, relation, marker.
    for pick, t in enumerate(["8u", "16u", "32f", "64f"]):
        for sel in range(4):
            op = "dilate" if sel & 2 else "erode"
            write("vision_recon", f"{t}_{op}_norm{sel & 1}", [pick, sel, 0, 0, 27, 13], 4000)
        write("vision_recon", f"{t}_dilate_any_values", [pick, 6, 0, 0, 11, 5], 1500)
        write("vision_recon", f"{t}_one_row", [pick, 2, 0, 0, 30, 0], 600)
        write("vision_recon", f"{t}_one_column", [pick, 3, 0, 0, 0, 15], 600)
        write("vision_recon", f"{t}_norm_minus_one", [pick, 0x82, 0, 0, 5, 5, 0xFF], 400)
        for hv, tag in [(0xF0, "null_buffer"), (0xF1, "null_mask"), (0xF2, "zero_width"), (0xF3, "short_mask_step"),
                        (0xF4, "negative_marker_step"), (0xF5, "misaligned_marker_step")]:
            write("vision_recon", f"{t}_{tag}", [pick, 2, hv, 0, 5, 5], 400)
        write("vision_recon", f"{t}_odd_mask_step", [pick, 2, 0, 7, 5, 5], 400)
    for ty in [1, 5, 13, 19, 7, 9]:
        for ch in [1, 3]:
            write("vision_recon", f"size_type{ty}_ch{ch}", [4, 10, 20, ty, ch], 0)
    write("vision_recon", "size_zero_width", [4, 0, 20, 1, 1], 0)


def morph_bits():
    rng.seed("vision_morph_bits")
    # shape, opts, hostile, op, [w-1, h-1 | mh, w | mh, w, h], mask kind,
    # [mask], border selector, [flags], value, [mode], offsets, pads, bits.
    ops = ["dilate", "erode", "open", "close", "tophat", "blackhat", "gradient"]
    borders = [("repl", [0x00, 0x00]), ("default", [0x01, 0x00]), ("const", [0x02, 0x00]), ("mem", [0x0C]),
               ("repl_top_left", [0x00, 0x50]), ("const_bottom_right", [0x02, 0xA0]), ("mirror", [0x03, 0x00]),
               ("high_flags", [0x10, 0x03])]
    for k, op in enumerate(ops):
        for bi, (tag, b) in enumerate(borders):
            mask = [[0], [2] + [rng.randrange(2) for _ in range(9)], [0x82] + [rng.randrange(256) for _ in range(9)]][(k + bi) % 3]
            write("vision_morph_bits", f"{op}_3x3_{tag}", [0x12, 0, 0, k, 40, 9] + mask + b + [1, 0x25, 0x01], 900)
        write("vision_morph_bits", f"{op}_4x2_even", [0x0B, 0, 0, k, 20, 6, 2] + [rng.randrange(2) for _ in range(8)] + [0x00, 0x00, 1, 0x10, 0], 500)
        write("vision_morph_bits", f"{op}_wide_mask", [0x80 | 20, 0, 0, k, 3, 5, 0, 0x00, 0x30, 0, 0x33, 0], 300)
        write("vision_morph_bits", f"{op}_very_wide_mask", [0xC0 | 10, 0, 0, k, 2, 6, 3, 0, 0x02, 0x00, 1, 0, 0], 300)
        write("vision_morph_bits", f"{op}_empty_mask", [0x12, 0, 0, k, 15, 4, 1, 0x00, 0x00, 0, 0x07, 0], 300)
        write("vision_morph_bits", f"{op}_in_place", [0x12, 0, 0, k, 15, 4, 0, 0x00, 0x00, 0, 0x07, 0xF0], 300)
        for hv, tag in [(0xF0, "null_source"), (0xF1, "null_buffer"), (0xF2, "null_spec"), (0xF3, "zero_width"),
                        (0xF5, "negative_source_offset"), (0xF6, "negative_dst_offset"), (0xF7, "short_step"),
                        (0xF8, "negative_dst_step"), (0xF9, "negative_offset_and_zero_step"),
                        (0xE0, "size_query_null"), (0xE1, "size_query_zero")]:
            write("vision_morph_bits", f"{op}_{tag}", [0x12, 0, hv, k, 15, 4, 0, 0x00, 0x00, 0, 0x07, 0], 300)


def morph_l():
    rng.seed("vision_morph_l")
    # pick (8 forms, 8 bit images), shape, [w-1, h-1 | mh-1, w-1], opts,
    # hostile, op, mask kind, [mask], border selector, [flags], values, ...
    entries = ["8u_C1", "8u_C3", "8u_C4", "16u_C1", "16s_C1", "32f_C1", "32f_C3", "32f_C4", "1u_C1"]
    ops = ["dilate", "erode", "open", "close", "tophat", "blackhat", "gradient"]
    borders = [("repl", [0x00, 0x00]), ("mirror", [0x01, 0x00]), ("default", [0x02, 0x00]), ("const", [0x03, 0x00]),
               ("mem", [0x0C]), ("repl_top_left", [0x00, 0x50]), ("const_high_sides", [0x13, 0x0A]),
               ("four_sides_no_kind", [0xE0, 0x00, 0xF4]), ("high_sides_only", [0xE0, 0x03, 0x00])]
    for i, t in enumerate(entries):
        for k, op in enumerate(ops):
            b = borders[(i + k) % len(borders)]
            mask = [[0], [2] + [rng.randrange(2) for _ in range(9)], [0x82] + [rng.randrange(256) for _ in range(9)]][(i + k) % 3]
            write("vision_morph_l", f"{t}_{op}_3x3_{b[0]}", [i, 0x12, 30, 7, 0x40 if k >= 2 else 0, 0, k] + mask + b[1], 2500)
        write("vision_morph_l", f"{t}_10x7_over_3x3", [i, 0x80 | 9 | 0x20, 6, 2, 0, 0, i % 7, 2] + [rng.randrange(2) for _ in range(70)] + [0x00, 0xB0], 1500)
        write("vision_morph_l", f"{t}_empty_mask", [i, 0x12, 9, 3, 0, 0, i % 2, 1, 0x00, 0x00], 600)
        for hv, tag in [(0xF0, "null_dst"), (0xF1, "null_buffer"), (0xF2, "null_spec"), (0xF3, "zero_width"),
                        (0xF4, "negative_height"), (0xF5, "short_step"), (0xF6, "negative_dst_step"),
                        (0xF7, "odd_step"), (0xF9, "width_2_31"), (0xE0, "query_zero_width"), (0xE1, "query_bad_type"),
                        (0xE2, "query_two_channels"), (0xE5, "init_bad_type"), (0xE6, "init_null_mask")]:
            write("vision_morph_l", f"{t}_{tag}", [i, 0x12, 9, 3, 0, hv, (i + hv) % 7, 0, 0x00, 0x00], 900)


TARGETS = {"vision_stats": stats, "vision_morph": morph, "vision_morph_bits": morph_bits, "vision_morph_l": morph_l,
           "vision_recon": recon, "vision_segment": segment, "vision_distance": distance, "vision_inpaint": inpaint,
           "vision_fgmm": fgmm}

if __name__ == "__main__":
    for t in sys.argv[1:] or TARGETS:
        TARGETS[t]()
