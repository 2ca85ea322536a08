#!/usr/bin/env python3
"""Writes the seed corpus of the image_warp_bilinear fuzz target: every
type, family (forward, backward, quadrangle), layout and interpolation on
affine and truly bilinear transforms, with and without the edge pass, then
hostile regions, transforms and quadrangles. The bytes follow the target's
decoding order. Run from the repository root:
tests/fuzz/seeds/image_warp_bilinear_seeds.py"""
import sys

sys.dont_write_bytecode = True  # no cache beside the generators
from image_seed_kit import Corpus, num  # noqa: E402

corpus = Corpus("image_warp_bilinear", 20270115)
rng = corpus.rng
ELEM = [1, 2, 4]
INTERP = {1: 0, 2: 1, 4: 2, 6: 3, 3: 6, 0: 7}


def coeffs(form, sx=1.1, sh=0.15, sv=-0.1, sy=0.9, tx=1.5, ty=2.0, kx=0.01, ky=-0.008, raw=None):
    if form == "raw":
        return [3] + sum((num(v, -3, 3) for v in raw), [])
    f = {"affine": 0, "bilinear": 1, "xonly": 2}[form]
    out = [f] + num(sx, -3, 3) + num(sh, -1, 1) + num(sv, -1, 1) + num(sy, -3, 3) + num(tx, -20, 20) + num(ty, -20, 20)
    if f:
        out += num(kx, -0.05, 0.05) + num(ky, -0.05, 0.05)
    return out


def seed(name, t, family, layout, interp, src, sroi, droi, co, sq=None, dq=None, edge=0, pads=0x05):
    ch = [1, 3, 4][layout]
    b = [t, family + 3 * layout + (edge << 7), INTERP[interp], src[0] - 1, src[1] - 1]
    b += [(sroi[0] + 1) % 12, (sroi[1] + 1) % 12, (sroi[2] + 1) % 24, (sroi[3] + 1) % 24]
    b += [(droi[0] + 1) % 10, (droi[1] + 1) % 10, (droi[2] + 1) % 20, (droi[3] + 1) % 20]
    dw, dh = max(droi[0] + droi[2], 1), max(droi[1] + droi[3], 1)
    b += co
    b += sq or corpus.quad("rect", (0, 0, src[0] - 1, src[1] - 1))
    b += dq or corpus.quad("moved", (droi[0], droi[1], dw - 1, dh - 1), size=max(dw, dh))
    b += [pads]
    px = ch * ELEM[t]
    b += [rng.randrange(256) for _ in range(src[0] * src[1] * px + dw * dh * px)]
    corpus.write(name, b)


TYPES = ["8u", "16u", "32f"]
FAMILIES = ["forward", "back", "quad"]
for t in range(3):
    for fam in range(3):
        for interp in [1, 2, 4, 6]:
            if interp == 6 and fam != 0:
                continue
            layout = (t + fam + interp) % 3
            form = ["affine", "bilinear"][(t + interp) % 2] if fam != 2 else "affine"
            src = (10 + t, 9 + fam)
            droi = (1 + t, fam, 11, 9)
            edge = 1 if (t + fam + interp) % 4 == 0 else 0
            seed(f"{TYPES[t]}_{FAMILIES[fam]}_{form}_i{interp}_C{[1, 3, 4][layout]}{'_edge' if edge else ''}", t, fam,
                 layout, interp, src, (0, 1, src[0], src[1] - 1), droi, coeffs(form), edge=edge)

# Hostile cases.
seed("hostile_src_region_outside", 0, 0, 0, 2, (8, 8), (9, 0, 4, 4), (0, 0, 8, 8), coeffs("bilinear"))
seed("hostile_src_region_one_column", 1, 1, 1, 1, (8, 8), (7, 0, 4, 4), (0, 0, 8, 8), coeffs("affine"))
seed("hostile_src_region_negative", 2, 0, 2, 1, (8, 8), (-1, 0, 4, 4), (0, 0, 8, 8), coeffs("affine"))
seed("hostile_dst_region_negative", 0, 1, 0, 2, (8, 8), (0, 0, 8, 8), (-1, 2, 5, 5), coeffs("bilinear"))
seed("hostile_dst_region_empty", 0, 2, 0, 1, (8, 8), (0, 0, 8, 8), (2, 2, 0, 5), coeffs("affine"))
seed("hostile_nan_cross_term", 2, 0, 0, 2, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("raw", raw=["nan", 1, 0, 0, 0, 0, 1, 0]))
seed("hostile_inf_translation", 0, 1, 0, 1, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("raw", raw=[0, 1, 0, "inf", 0, 0, 1, 0]))
seed("hostile_huge_scale", 1, 0, 1, 4, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("raw", raw=[0, "1e300", 0, 0, 0, 0, 1, 0]))
seed("hostile_tiny_cross_term", 0, 1, 2, 4, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("raw", raw=["1e-300", 1, 0, 0, 0, 0, 1, 0]))
seed("hostile_singular", 2, 1, 0, 2, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("raw", raw=[0, 1, 2, 0, 0, 2, 4, 0]))
seed("hostile_strong_cross_term", 0, 0, 0, 1, (12, 12), (0, 0, 12, 12), (0, 0, 12, 12), coeffs("bilinear", kx=-0.05, ky=0.05, sx=0.3))
seed("hostile_bad_interpolation", 0, 0, 0, 3, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"))
seed("hostile_catmullrom_bilinear", 0, 0, 0, 6, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("bilinear"))
seed("hostile_three_pixel_source_cubic", 1, 1, 0, 4, (3, 3), (0, 0, 3, 3), (0, 0, 9, 9), coeffs("bilinear", sx=0.3, sy=0.3))
seed("hostile_quad_bow_tie", 0, 2, 0, 1, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"),
     dq=corpus.quad("raw", [0, 0, 7, 7, 7, 0, 0, 7]))
seed("hostile_quad_point", 1, 2, 1, 2, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"), sq=corpus.quad("point", (3, 3, 0, 0)))
seed("hostile_quad_line", 2, 2, 2, 4, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"), dq=corpus.quad("rect", (0, 3, 7, 3)))
seed("hostile_quad_outside", 0, 2, 0, 1, (8, 8), (0, 0, 8, 8), (0, 0, 6, 6), coeffs("affine"), dq=corpus.quad("rect", (6, 6, 8, 8)))
seed("hostile_quad_nan", 0, 2, 0, 2, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"),
     sq=corpus.quad("raw", ["nan", 0, 7, 0, 7, 7, 0, 7]))
seed("hostile_upward_rows", 0, 0, 0, 1, (8, 8), (0, 0, 8, 8), (0, 0, 8, 8), coeffs("affine"), pads=0x30)
seed("hostile_edge_pass_cut_region", 2, 2, 1, 2, (10, 10), (0, 0, 10, 10), (2, 2, 5, 4), coeffs("affine"), edge=1,
     dq=corpus.quad("moved", (0, 0, 9, 9), [0, 1, 2, 0, 1, 2, 0, 1]))
