#!/usr/bin/env python3
"""Writes the seed corpora of the color_* fuzz targets: for each export (or
form) of a target's table a few headers in the target's decoding order that
pick a typical call (even, odd and minimal sizes, padded and upward rows),
followed by bytes from a fixed generator. Run from the repository root:
tests/fuzz/seeds/color_seeds.py"""
import os
import random
import re
import sys

rng = random.Random(20270112)
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "corpus")


def write(target, name, header, tail=600):
    d = os.path.join(root, target)
    os.makedirs(d, exist_ok=True)
    body = bytes(header) + bytes(rng.randrange(256) for _ in range(tail))
    with open(os.path.join(d, "seed_" + name), "wb") as f:
        f.write(body)


def table(target, start, end):
    """The export names of the table between two marker lines of a target."""
    src = open(os.path.join(here, "..", target + ".cpp")).read()
    body = src[src.index(start):src.index(end)]
    return re.findall(r"\((zyl\w+)\)", body)


def tail_bytes(n):
    return bytes(rng.randrange(256) for _ in range(n))


def clear():
    for t in sys.argv[1:] or ["color_yuv", "color_demosaic", "color_model", "color_reduce"]:
        d = os.path.join(root, t)
        if os.path.isdir(d):
            for f in os.listdir(d):
                if f.startswith("seed_"):
                    os.remove(os.path.join(d, f))


# color_yuv: pick (2 bytes), shape (0xC0: sizes read as they are), width,
# height, source and destination options (pad mode, up, flat, misalign),
# then pixels, alpha and the null selector.
def yuv():
    names = table("color_yuv", "const Member kMembers[]", "constexpr uint32_t kMemberCount")
    n = len(names)
    for i, name in enumerate(names):
        short = name.replace("zyli", "")
        for (w, h, so, do) in [(16, 8, 0x00, 0x00), (13, 9, 0x01, 0x06), (4, 2, 0x02, 0x42)]:
            header = [i >> 8, i & 0xFF, 0xC0, w, h, so, do]
            # Pad bytes are read before each plane's pixels; a zero alpha
            # byte and a zero null selector follow only by chance.
            write("color_yuv", f"{short}_{w}x{h}", header, 3 * 4 * w * h + 64)
    # The strip-wise smoothed conversions.
    for inter in (0, 1):
        form = "P2C2" if inter else "P2P3"
        for slice_pick, sname in [(3, "whole"), (0, "top"), (1, "middle"), (2, "bottom"), (4, "none")]:
            for (w, h, so, do) in [(20, 8, 0x00, 0x00), (64, 16, 0x02, 0x02), (7, 2, 0x05, 0x01)]:
                header = [n >> 8, n & 0xFF, inter, slice_pick, 0xC0, w, h, so, do]
                write("color_yuv", f"filter_{form}_{sname}_{w}x{h}", header, 3 * w * (h + 4) + 64)
    # Hostile: the most negative width, zero and negative sizes, a null plane.
    write("color_yuv", "hostile_min_width", [0, 0, 0xC0, 0xFF, 0, 8, 0, 0], 64)
    write("color_yuv", "hostile_negative_height", [0, 40, 0x00, 20, 0, 0, 0], 64)
    write("color_yuv", "hostile_zero_steps", [0, 60, 0xC0, 9, 7, 0x38, 0x38], 800)


# color_demosaic: pick (method + 0x80 for 16u), shape (0x40 wide, 0x10 a
# free region), image size, region, options (grid, up), reserved word,
# paddings, then the image; factors, work step and null selector follow.
def demosaic():
    methods = ["bilinear", "vng", "vngL", "ahd"]
    for m, name in enumerate(methods):
        for wide in (0, 0x80):
            t = "16u" if wide else "8u"
            for (shape, W, H, x, y, w, h, opts, pads) in [
                    (0x40, 37, 11, 0, 0, 36, 10, 0, 0x00),     # the whole image
                    (0x00, 20, 14, 3, 5, 12, 6, 1, 0x0A),      # inside, padded
                    (0x10, 9, 9, 0, 0, 14, 13, 2, 0x49),       # overhanging, upward destination
                    (0x10, 23, 7, 3, 10, 40, 30, 3, 0x23),     # negative origin
                    (0x00, 4, 3, 0, 0, 0, 0, 0x21, 0x00)]:      # a small image
                header = [m | wide, shape, W - 1, H - 1, x, y, w, h, opts, 0, 0, 0, 0, pads]
                write("color_demosaic", f"{name}_{t}_{W}x{H}_region_{x}_{y}_{w}x{h}", header,
                      2 * W * H + 600)
        write("color_demosaic", f"{name}_bad_grid", [m, 0x00, 9, 9, 0, 0, 9, 9, 0x1C, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0], 400)
    write("color_demosaic", "vngL_region_past_int32", [2, 0x00, 9, 9, 0, 0, 9, 9, 0xC0, 0, 0, 0, 1, 0], 400)
    write("color_demosaic", "vng_factors_nan", [1, 0x00, 15, 9, 0, 0, 15, 9, 0x00, 0, 0, 0, 0, 0], 600)


# color_reduce: type pair (0..7, 8 the one-bit form), layout, shape,
# width, height, options (levels, noise and kind indices), buffer options,
# paddings, then the source.
def reduce():
    types = ["8u", "16u", "16u8u", "16s", "16s8u", "32f8u", "32f16u", "32f16s"]
    layouts = ["C1", "C3", "C4", "AC4"]
    # (levels index, noise index, kind index)
    combos = [(0, 0, 0), (3, 0, 1), (4, 2, 2), (5, 3, 3), (1, 0, 4), (6, 4, 5), (2, 3, 1)]
    for t, tn in enumerate(types):
        for li, ln in enumerate(layouts):
            for n, (lv, no, ki) in enumerate(combos):
                if (t + li + n) % 2:
                    continue
                opts = lv | no << 4 | ki << 7
                header = [t, li, 0x00, 12 + n, 3 + li, opts >> 8, opts & 0xFF, 0x40, 5, 0x12 + n]
                write("color_reduce", f"{tn}_{ln}_levels{lv}_noise{no}_kind{ki}", header, 4 * 4 * 20 * 8 + 64)
    for kind, kn in [(0, "threshold"), (1, "stucki")]:
        for off in (0, 3, 11):
            write("color_reduce", f"onebit_{kn}_offset{off}", [8, 0x40, 37, 5, kind | off << 3, 127, 20, 0, 0, 0, 0, 7, 0x21], 600)
    write("color_reduce", "hostile_levels_1", [0, 0, 0x00, 9, 4, 0, 12, 0x00, 0], 200)
    write("color_reduce", "hostile_noise_101", [0, 1, 0x00, 9, 4, 0, 0x60, 0x00, 0], 200)
    write("color_reduce", "hostile_null_buffer_fs", [1, 0, 0x00, 9, 4, 0, 0x80, 0x30, 0], 200)
    write("color_reduce", "hostile_bad_layout_code", [2, 2, 0x00, 9, 4, 0, 0x80, 0x0F, 77, 0], 200)


# color_model: pick (2 bytes), shape, width, height, source and destination
# options (pad mode, up, zero step, misalignment), then the values, the
# extras (weights, matrix, range, alpha) and the null selector.
def model():
    src = open(os.path.join(here, "..", "color_model.cpp")).read()
    body = src[src.index("const Member kMembers[]"):src.index("constexpr uint32_t kMemberCount")]
    names = re.findall(r'\{"(\w+)",', body)
    for i, name in enumerate(names):
        for (w, h, so, do) in [(17, 3, 0x00, 0x00), (5, 4, 0x05, 0x22), (40, 2, 0x23, 0x03)]:
            write("color_model", f"{name}_{w}x{h}", [i >> 8, i & 0xFF, 0x40, w - 1, h - 1, so, do], 8 * 4 * w * h * 2 + 64)
    return names


if __name__ == "__main__":
    clear()
    yuv()
    demosaic()
    reduce()
    model()
