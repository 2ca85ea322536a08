#!/usr/bin/env python3
"""Writes the seed corpus of the image_warp fuzz target: for each element
type, set-up road (affine, affine _L, perspective, quadrangle) and
interpolation a typical spec with tiles, then hostile cases (degenerate,
NaN, infinite, huge and tiny matrices, quadrangles that are points or
lines, sources far outside, refused words, cut tiles) and every geometry
query. The bytes follow the target's decoding order. Run from the
repository root: tests/fuzz/seeds/image_warp_seeds.py"""
import math
import sys

sys.dont_write_bytecode = True  # no cache beside the generators
from image_seed_kit import Corpus, num  # noqa: E402

corpus = Corpus("image_warp", 20270114)
rng = corpus.rng

TYPES = [("8u", 1), ("16u", 2), ("16s", 2), ("32f", 4), ("64f", 8)]
WORDS = [1, 6, 7, 0xF0, 0x17, 0xA7, 0x56, 0x41, 0xF6, 0xF1, 0xF7, 0x21, 0x16, 0x96, 0x87, 3]


def affine(form, **k):
    if form == "shift":
        return [0, (k.get("tx", 3) + 24) % 48, (k.get("ty", -2) + 24) % 48]
    if form == "rot":
        return ([1, int(k.get("angle", 0.3) / (2 * math.pi) * 256) & 0xFF] + num(k.get("sx", 1.1), 0.2, 4)
                + num(k.get("sy", 0.9), -4, 4) + num(k.get("sh", 0.1), -1, 1) + num(k.get("tx", 2.5), -30, 30)
                + num(k.get("ty", -1.5), -30, 30))
    if form == "raw":
        return [2] + sum((num(v, -4, 4) for v in k["m"]), [])
    if form == "singular":
        return ([3] + num(k.get("a", 1), -3, 3) + num(k.get("b", 0.5), -3, 3) + num(k.get("k", 2), -2, 2)
                + [k.get("eps", 0)] + num(1, -20, 20) + num(-2, -20, 20))
    # axis-aligned scale
    return [4] + num(k.get("sx", 1.5), -3, 3) + num(k.get("tx", 0.5), -20, 20) + num(k.get("sy", 1.25), -3, 3) + num(
        k.get("ty", -0.5), -20, 20)


def persp(form, roi=None, **k):
    if form == "raw":
        out = [2] + sum((num(v, -4, 4) for v in k["m"]), [])
    else:
        f = {"affine": 0, "slight": 1, "strong": 3}[form]
        out = [f] + affine(k.get("base", "rot"), **k)
        if f:
            p = 0.02 if f == 1 else 0.3
            out += num(k.get("c6", p / 3), -p, p) + num(k.get("c7", -p / 4), -p, p) + num(k.get("c8", 1), 0.25, 2)
    if roi is None:
        return out + [0]
    x, y, w, h = roi
    return out + [1, (x + 2) % 26, (y + 2) % 26, (w + 1) % 26, (h + 1) % 26]


def seed(name, type_index, road, interp, layout, src, dst, border, matrix, *, direction=0, smooth=0, big_tile=0,
         values=(7, 200, 33, 1000), bc=0, null_bv=0, mis=1, pads=0x11, tiles=((0,),), words_raw=None):
    """A whole input; tiles: tuples (sel, extra bytes...)."""
    channels = [1, 3, 4, 2][layout]
    elem = TYPES[type_index][1] if type_index < 5 else 1
    how = road | interp << 2 | layout << 4 | smooth << 6 | big_tile << 7
    b = [type_index, how, (src[0] - 1) % 20, (src[1] - 1) % 20, (dst[0] - 1) % 20, (dst[1] - 1) % 20, direction]
    if words_raw is not None:
        b += words_raw
    else:
        b += [WORDS.index(border)]
    for v in values:
        b += num(v, -300, 70000) if not isinstance(v, str) else num(v, 0, 1)
    b += [bc | null_bv << 7]
    b += matrix
    b += [mis, pads]
    word = border if words_raw is None else 0
    mt, mb, ml, mr = [(1 if word <= 0xFF and word & f else 0) for f in (0x10, 0x20, 0x40, 0x80)]
    px = channels * elem
    b += [rng.randrange(256) for _ in range((mt + src[1] + mb) * (ml + src[0] + mr) * px)]
    b += [rng.randrange(256) for _ in range(dst[0] * dst[1] * px)]
    b += [len(tiles) - 1]
    for t in tiles:
        b += list(t)
    corpus.write(name, b)


ROADS = ["affine", "affineL", "persp", "quad"]
INTERPS = ["nearest", "linear", "cubic"]
# Tile selectors: whole; a tile inside (x, y, w-1, h-1 as bytes); a hostile
# one; one cut by the right and bottom edges; each through the spec's road,
# the other road (pick 2) or another form (pick 3).
WHOLE, INSIDE, HOSTILE, CUT = 0, 1, 2, 3
for ti, (t, _) in enumerate(TYPES):
    for ri, road in enumerate(ROADS):
        for ii, interp in enumerate(INTERPS):
            if t == "64f" and road == "persp":
                continue
            layout = (ti + ri + ii) % 3
            border = [1, 6, 7, 0xF0, 0x17, 0xA7, 0xF6, 0x21][(ti * 3 + ri + ii) % 8]
            if road == "quad":
                border = [0xF0, 0xF6, 7, 0xF7][(ti + ii) % 4]
            src = (9 + ti, 7 + ri)
            dst = (11 + ii, 8 + ti % 3)
            if road in ("affine", "affineL"):
                m = affine(["rot", "shift", "scale", "rot"][(ti + ii) % 4], angle=0.2 + 0.4 * ii, sx=1.2 + 0.1 * ti)
            elif road == "persp":
                roi = None if (ti + ii) % 2 == 0 else (1, 1, src[0] - 2, src[1] + 3)
                m = persp(["slight", "affine", "strong"][(ti + ii) % 3], roi, base="rot", angle=0.1 * ii)
            else:
                kind = 0 if t == "64f" else (ti + ii) % 2
                m = (corpus.quad("rect", (0, 0, src[0] - 1, src[1] - 1)) + corpus.quad("moved", (1, 0, dst[0] - 2, dst[1] - 1))
                     + [kind])
            tiles = [(WHOLE,), (INSIDE | 2 << 2, 2, 1, 4, 3), (CUT | 1 << 2, 3, 4, 2, 1)]
            seed(f"{t}_{road}_{interp}_C{[1, 3, 4][layout]}_{border:#x}", ti, ri, ii, layout, src, dst, border, m,
                 direction=(ti + ri) % 2, smooth=1 if border in (7, 0xF0, 0x17, 0xA7) and ii == 1 else 0,
                 bc=(ti + ii) % 5, tiles=tiles)

# Hostile set-ups and tiles.
R = 0  # 8u
seed("hostile_affine_nan_coefficient", 3, 0, 1, 0, (8, 8), (8, 8), 6, affine("raw", m=["nan", 0.5, 1, 0.25, 1, 0]))
seed("hostile_affine_inf_translation", 0, 0, 0, 1, (8, 8), (8, 8), 1, affine("raw", m=[1, 0.5, "inf", 0.25, 1, 0]))
seed("hostile_affine_huge", 1, 1, 2, 2, (8, 8), (8, 8), 0xF0, affine("raw", m=["1e300", 0.5, 1, 0.25, "1e300", 0]))
seed("hostile_affine_tiny", 2, 0, 1, 0, (8, 8), (8, 8), 7, affine("raw", m=["1e-300", 0, 1, 0, "1e-300", 0]))
seed("hostile_affine_denormal_scale", 3, 0, 2, 0, (8, 8), (8, 8), 6, affine("raw", m=["denorm", 0, 1, 0, 1, 0]))
seed("hostile_affine_singular", 0, 0, 0, 0, (8, 8), (8, 8), 1, affine("singular", eps=0))
seed("hostile_affine_near_singular", 3, 0, 1, 0, (8, 8), (8, 8), 6, affine("singular", eps=1))
seed("hostile_affine_near_singular_1e-6", 4, 0, 2, 1, (8, 8), (8, 8), 0xF0, affine("singular", eps=3))
seed("hostile_affine_far_outside", 0, 0, 0, 0, (8, 8), (8, 8), 7, affine("rot", tx=29, ty=29, sx=0.3))
seed("hostile_shift_far_outside_kind7", 1, 0, 1, 0, (8, 8), (8, 8), 7, affine("shift", tx=23, ty=0))
seed("hostile_shift_outside_const", 1, 1, 2, 0, (8, 8), (8, 8), 6, affine("shift", tx=-20, ty=5))
seed("hostile_two_pixel_source_cubic", 0, 0, 2, 0, (2, 2), (9, 9), 0x21, affine("scale", sx=0.25, sy=0.25))
seed("hostile_three_row_source_cubic_scale", 3, 0, 2, 2, (12, 3), (15, 9), 6, affine("scale", sx=1.25, sy=3))
seed("hostile_one_pixel_source", 0, 0, 0, 0, (1, 5), (4, 4), 1, affine("rot"))
seed("hostile_bad_direction", 0, 0, 0, 0, (8, 8), (8, 8), 1, affine("rot"), direction=0xFC)
seed("hostile_bad_channels", 3, 0, 1, 3, (8, 8), (8, 8), 6, affine("rot"))
seed("hostile_bad_interpolation", 3, 0, 3, 0, (8, 8), (8, 8), 6, affine("rot"))
seed("hostile_null_border_value", 1, 0, 0, 1, (8, 8), (8, 8), 6, affine("rot"), null_bv=1)
seed("hostile_smooth_with_constant", 1, 0, 1, 1, (8, 8), (8, 8), 6, affine("rot"), smooth=1)
seed("hostile_border_word_raw_5", 0, 0, 0, 0, (8, 8), (8, 8), 0, affine("rot"), words_raw=[0xE0, 0x05])
seed("hostile_border_word_above_ff", 0, 0, 1, 0, (8, 8), (8, 8), 0, affine("rot"), words_raw=[0xF9, 0x06])
seed("hostile_border_word_negative", 0, 0, 1, 0, (8, 8), (8, 8), 0, affine("rot"), words_raw=[0xF8, 0x00])
seed("hostile_border_values_saturate", 2, 0, 2, 2, (8, 8), (8, 8), 6, affine("rot"), values=("nan", "inf", "-inf", -300))
seed("hostile_cubic_bc_huge", 3, 0, 2, 0, (8, 8), (8, 8), 1, affine("rot"), bc=7)
seed("hostile_tiles_outside_and_negative", 0, 0, 0, 2, (8, 8), (10, 6), 6, affine("rot"),
     tiles=[(HOSTILE, 0, 0, 0, 0), (HOSTILE, 13, 1, 5, 5), (HOSTILE, 1, 9, 2, 0), (CUT, 9, 5, 2, 2)])
seed("hostile_tile_through_other_forms", 3, 0, 1, 1, (8, 8), (10, 6), 7, affine("rot"),
     tiles=[(3 << 2 | 0x10,), (3 << 2,), (3 << 2 | 0x30,), (2 << 2,)])
seed("hostile_L_spec_in_32bit_exports", 4, 1, 0, 1, (8, 8), (10, 6), 6, affine("rot"),
     tiles=[(2 << 2,), (3 << 2,), (WHOLE,)])
seed("hostile_buffer_for_wider_tile", 1, 0, 2, 2, (8, 8), (10, 6), 1, affine("rot"), big_tile=1)
seed("hostile_odd_steps", 1, 0, 1, 0, (8, 8), (8, 8), 1, affine("rot"), pads=0x33)
seed("hostile_upward_rows", 3, 0, 2, 1, (8, 8), (8, 8), 0xF0, affine("rot"), pads=0x45)

# Perspective hostile cases.
seed("hostile_persp_horizon_crosses", 0, 2, 1, 0, (16, 12), (16, 12), 7, persp("strong", c6=0.2, c7=0.15, c8=0.3))
seed("hostile_persp_horizon_replicate", 3, 2, 0, 0, (16, 12), (16, 12), 1, persp("strong", c6=0.2, c7=-0.2, c8=0.5))
seed("hostile_persp_c22_zero", 0, 2, 0, 0, (8, 8), (8, 8), 6, persp("raw", m=[1, 0, 0, 0, 1, 0, 0, 0, "0"]))
seed("hostile_persp_nan", 1, 2, 2, 0, (8, 8), (8, 8), 0xF0, persp("raw", m=[1, 0, 0, 0, "nan", 0, 0, 0, 1]))
seed("hostile_persp_singular", 2, 2, 1, 1, (8, 8), (8, 8), 6, persp("raw", m=[1, 1, 0, 1, 1, 0, 0, 0, 1]))
seed("hostile_persp_region_far_outside", 0, 2, 0, 0, (8, 8), (8, 8), 6, persp("affine", (20, 20, 5, 5)))
seed("hostile_persp_region_one_pixel_0xf0", 3, 2, 2, 0, (8, 8), (8, 8), 0xF0, persp("affine", (3, 3, 1, 1)))
seed("hostile_persp_region_one_pixel_cubic_kind6", 0, 2, 2, 2, (8, 8), (8, 8), 6, persp("slight", (7, 0, 1, 1)))
seed("hostile_persp_region_beyond_source", 1, 2, 1, 1, (8, 8), (8, 8), 0x96, persp("slight", (5, 5, 20, 20)))
seed("hostile_persp_region_zero_width", 1, 2, 0, 1, (8, 8), (8, 8), 1, persp("slight", (2, 2, 0, 4)))
seed("hostile_persp_tiny_denominator", 3, 2, 1, 2, (8, 8), (8, 8), 6,
     persp("raw", m=[1, 0, 0, 0, 1, 0, "1e-300", 0, "1e-300"]))
seed("hostile_persp_cut_tiles", 2, 2, 2, 1, (10, 9), (12, 7), 0xA7, persp("slight"),
     tiles=[(CUT, 11, 6, 2, 2), (CUT, 0, 0, 1, 1), (INSIDE, 5, 2, 6, 4), (HOSTILE, 15, 0, 0, 0)])

# Quadrangle hostile cases.
seed("hostile_quad_point", 0, 3, 0, 0, (8, 8), (8, 8), 0xF0, corpus.quad("point", (3, 3, 0, 0)) + corpus.quad("rect", (0, 0, 7, 7)) + [1])
seed("hostile_quad_line", 3, 3, 1, 0, (8, 8), (8, 8), 0xF6, corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("rect", (0, 2, 7, 2)) + [0])
seed("hostile_quad_bow_tie", 1, 3, 2, 1, (8, 8), (8, 8), 7,
     corpus.quad("raw", [0, 0, 7, 7, 7, 0, 0, 7]) + corpus.quad("rect", (0, 0, 7, 7)) + [1])
seed("hostile_quad_not_affine", 2, 3, 1, 2, (8, 8), (8, 8), 0xF1,
     corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("moved", (0, 0, 7, 7), [3, 3, 3, 3, 6, 6, 3, 3]) + [0])
seed("hostile_quad_outside_source", 0, 3, 2, 0, (8, 8), (8, 8), 7,
     corpus.quad("rect", (-3, -3, 10, 10)) + corpus.quad("rect", (0, 0, 7, 7)) + [1], smooth=1)
seed("hostile_quad_dst_outside", 3, 3, 0, 0, (8, 8), (8, 8), 0xF7, corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("rect", (9, 9, 10, 10)) + [1])
seed("hostile_quad_nan_points", 0, 3, 1, 0, (8, 8), (8, 8), 0xF0,
     corpus.quad("raw", ["nan", 0, 7, 0, 7, 7, 0, 7]) + corpus.quad("rect", (0, 0, 7, 7)) + [1])
seed("hostile_quad_bad_kind", 0, 3, 0, 0, (8, 8), (8, 8), 0xF0, corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("rect", (0, 0, 7, 7)) + [0xF6])
seed("hostile_quad_word_6", 0, 3, 0, 0, (8, 8), (8, 8), 6, corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("rect", (0, 0, 7, 7)) + [0])
seed("hostile_quad_64f_perspective", 4, 3, 0, 0, (8, 8), (8, 8), 0xF0, corpus.quad("rect", (0, 0, 7, 7)) + corpus.quad("rect", (1, 1, 6, 6)) + [1])

# Every geometry query.
for q in range(18):
    b = [5, q, rng.randrange(32), rng.randrange(32), 4 + q % 20, 3 + q % 17, 0, q & 1]
    for i in range(9):
        b += num([0.9, 0.2, 3, -0.1, 1.1, -2, 0.001, 0.002, 1][i], -4, 4)
    b += corpus.quad("moved", (2, 1, 20, 17))
    b += [10, 12, 3, 4, 5, 6, q % 3]
    corpus.write(f"geometry_{q:02d}", b)
corpus.write("geometry_affine_quad_huge_rect", [5, 0, 0, 0, 0, 0, 0xFF] + [0x7F, 0xFF, 0xFF, 0xF0] * 4 + [0] + num(1, -4, 4) * 9)
corpus.write("geometry_srcroi_nan", [5, 6, 1, 1, 5, 5, 0, 0] + num("nan", 0, 1) + num(1, -4, 4) * 8 + [1] * 12)
corpus.write("geometry_rotate_inf", [5, 16, 1, 1, 5, 5, 0, 0] + num("inf", 0, 1) + num(1, -4, 4) * 8)
