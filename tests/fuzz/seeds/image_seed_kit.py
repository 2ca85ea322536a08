"""Helpers of the seed generators of the image fuzz targets (imported by
the image_*_seeds.py scripts beside it): the two-byte numbers of
zylfuzz::number, the quadrangles of zylfuzz::quadrangle, pixel bytes and
the corpus files."""
import os
import random

# Names of zylfuzz::number's special values.
SPECIAL = {"nan": 0, "inf": 1, "-inf": 2, "1e300": 3, "-1e300": 4, "1e-300": 5, "-0": 6, "0": 7, "denorm": 8,
           "2^31": 9}


def num(v, lo, hi):
    """Two bytes of zylfuzz::number: a special by name or a value in [lo, hi)."""
    if isinstance(v, str):
        w = SPECIAL[v]
    else:
        w = 0x1000 | max(0, min(4095, int(round((v - lo) / (hi - lo) * 4096))))
    return [w >> 8, w & 0xFF]


class Corpus:
    """The seed files of one target, with the generator its bytes come from."""

    def __init__(self, target, seed):
        self.rng = random.Random(seed)
        self.root = os.path.join(os.path.dirname(__file__), "..", "corpus", target)

    def pixels(self, n):
        return [self.rng.randrange(256) for _ in range(n)]

    def quad(self, form, pts=None, jitter=None, size=8):
        """zylfuzz::quadrangle: point, rect, moved (corners moved by the
        jitter bytes, random when not given) or raw (points over an image of
        size x size)."""
        f = {"point": 0, "rect": 1, "moved": 2, "raw": 3}[form]
        if f == 3:
            return [3] + sum((num(v, -4, size + 4) for v in pts), [])
        x0, y0, x1, y1 = pts
        out = [f, (x0 + 3) & 0xFF, (y0 + 3) & 0xFF]
        if f:
            out += [(x1 + 3) & 0xFF, (y1 + 3) & 0xFF]
        if f == 2:
            out += jitter or [self.rng.randrange(7) for _ in range(8)]
        return out

    def write(self, name, b):
        os.makedirs(self.root, exist_ok=True)
        with open(os.path.join(self.root, "seed_" + name), "wb") as f:
            f.write(bytes(b))
