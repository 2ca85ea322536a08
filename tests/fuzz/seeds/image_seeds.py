#!/usr/bin/env python3
"""Writes the seed corpora of the image_filter, image_box and image_resize
fuzz targets: for each entry a header in the targets' decoding order that
picks a typical call (kernel or mask, region, border word, kind, tiles),
followed by pixel bytes from a fixed generator. Run from the repository
root: tests/fuzz/seeds/image_seeds.py"""
import os
import random

rng = random.Random(20261228)
root = os.path.join(os.path.dirname(__file__), "..", "corpus")


def write(target, name, header, tail=600):
    d = os.path.join(root, target)
    os.makedirs(d, exist_ok=True)
    body = bytes(header) + bytes(rng.randrange(256) for _ in range(tail))
    with open(os.path.join(d, "seed_" + name), "wb") as f:
        f.write(body)


# image_filter: pick, shape (4), opts, [sized extras], spec misalignment,
# round mode, taps, [divisor], [mode], border selector, [flags], source pad.
FILTER = ["8u_C1", "8u_C3", "8u_C4", "16s_C1", "16s_C3", "16s_C4", "16u_C1", "16u_C3", "16u_C4",
          "32f_C1", "32f_C3", "32f_C4", "64f_C1"]
BORDERS = [("repl", [0x00, 0x00]), ("mirror", [0x01, 0x00]), ("const", [0x02, 0x00]),
           ("mem", [0x0C]), ("repl-top-left", [0x00, 0x50]), ("mirror-bottom-right", [0x01, 0xA0]),
           ("bad-kind", [0xF0 & 0xEF | 0x10 | 0x03, 0x00])]
for i, name in enumerate(FILTER):
    for k16 in ([0, 1] if name != "64f_C1" else [0]):
        kw, kh, w, h = 3, 3, 8 + i, 5
        b = BORDERS[(i + k16) % len(BORDERS)]
        taps = [1, 0] * 9 + [0, 9] if k16 else [16] * 9
        header = [i, kw - 1, kh - 1, w - 1, h - 1, k16, rng.randrange(64), 0] + taps + b[1] + [2]
        write("image_filter", f"{name}_{'k16s' if k16 else 'kfloat'}_3x3_{b[0]}", header, 400 * (1 + i % 4))
    # A kernel larger than the region, sizes asked for a larger region.
    header = [i, 0x80 | 12, 0x80 | 4, 2, 1, 0x06, 3, 1, 0, 0] + [8] * (13 * 5) + [0x00, 0x00, 0]
    write("image_filter", f"{name}_13x5_over_3x2", header, 600)
write("image_filter", "plain64f_3x3_anchor_1_1", [13, 2, 2, 9, 4, 3, 3, 0] + [8] * 9, 1200)
write("image_filter", "plain64f_5x2_anchor_outside", [13, 4, 1, 5, 3, 0, 7, 8] + [8] * 10, 1200)
write("image_filter", "16s_C1_k16s_divisor0", [3, 2, 2, 7, 3, 1, 0, 0] + [0, 1] * 9 + [0, 0, 0, 0, 0], 400)
write("image_filter", "8u_C1_setmode_offset", [0, 4, 4, 20, 6, 0x09, 0, 0] + [0, 1] * 25 + [0, 25, 1, 0x7F, 0, 0, 0], 600)

# image_box: pick, shape (4), opts, [sized extras], border selector,
# [flags], value, buffer misalignment, source pad.
BOX = ["8u_C1", "8u_C3", "8u_C4", "8u_AC4", "16u_C1", "16u_C3", "16u_C4", "16u_AC4",
       "16s_C1", "16s_C3", "16s_C4", "16s_AC4", "32f_C1", "32f_C3", "32f_C4", "32f_AC4"]
for i, name in enumerate(BOX):
    for inplace in (0, 1):
        b = BORDERS[(i + inplace) % len(BORDERS)]
        header = [i, 4, 2, 10 + i, 6, inplace] + b[1]
        write("image_box", f"{name}_5x3_{b[0]}{'_inplace' if inplace else ''}", header, 300 * (1 + i % 4))
    header = [i, 0x80 | 20, 0x80 | 9, 3, 2, 0x0E, 5, 2, 0x0C]
    write("image_box", f"{name}_21x10_over_4x3_mem", header, 600)
write("image_box", "box64f_3x3_anchor_1_1", [16, 2, 2, 9, 4, 3, 3, 8, 0], 1200)
write("image_box", "box64f_4x4_anchor_outside", [16, 3, 3, 6, 3, 7, 0, 0, 8], 1200)

# image_resize: pick (type * 3 + channels), form (kind, 0x80 for _L), shape, sizes (4), spec
# and init misalignment, kind parameters, opts, border selector, [flags].
TYPES = ["8u", "16u", "16s", "32f", "64f"]
KINDS = ["nearest", "linear", "cubic", "lanczos"]
for ti, t in enumerate(TYPES):
    for ci, c in enumerate(["C1", "C3", "C4"]):
        for ki, k in enumerate(KINDS):
            if t == "64f" and k != "linear":
                continue
            pick = ti * 3 + ci
            down = (ti + ci + ki) % 2
            large = (ti + 2 * ci + ki) % 3 == 0
            sizes = [15, 11, 6, 4] if down else [5, 3, 13, 9]
            form = ki | (0x80 if large else 0)
            header = [pick, form, 0] + sizes + [rng.randrange(64), rng.randrange(64)]
            if k == "cubic":
                header += [ci]
            if k == "lanczos":
                header += [2 + ci % 2]
            opts = [0x00, 0x03, 0x10, 0x25][(ti + ki) % 4]
            header += [opts]
            if k != "nearest":
                header += [[0x00, 0x01, 0x02, 0x0C][(ci + ki) % 4], [0x00, 0x50, 0xA0, 0x00][ti % 4]]
            write("image_resize", f"{t}_{c}_{k}{'_L' if large else ''}_{'down' if down else 'up'}", header, 1500)
write("image_resize", "filter_hann_12x8_to_5x3", [15, 11, 7, 4, 2, 0, 0, 0, 1, 0], 400)
write("image_resize", "filter_lanczos3_4x3_to_17x9", [15, 3, 2, 16, 8, 1, 0, 1, 2, 3], 600)
