// The design's matrix numerics: a real matrix whose eigenvalues are the
// analog poles, its inverse (high-pass), the bilinear map applied to the
// matrix, and the eigenvalues of the result by Hessenberg reduction and
// double-shift QR. Everything is at most 12 x 12 and lives in the design's
// work buffer.
#include "signal/iir/iir_design.h"
#include "signal/scalar/scalar.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// An absolute threshold: pivots and determinants are compared with it directly, not relative to
// the size of the matrix entries.
constexpr double kEps = 2.220446049250313e-16; // 2^-52

inline double& at(double* m, int32_t n, int32_t i, int32_t j)
{
    return m[i * n + j];
}

// Element (i, j) of a matrix given with byte strides.
inline const double& atStrided(const double* m, int32_t rs, int32_t cs, int32_t i, int32_t j)
{
    // Widening to 64 bits before multiplying keeps the byte offset from overflowing int32.
    // Exchanging the two strides would address the transpose.
    return *reinterpret_cast<const double*>(reinterpret_cast<const uint8_t*>(m) + int64_t(i) * rs + int64_t(j) * cs);
}
inline double& atStrided(double* m, int32_t rs, int32_t cs, int32_t i, int32_t j)
{
    return *reinterpret_cast<double*>(reinterpret_cast<uint8_t*>(m) + int64_t(i) * rs + int64_t(j) * cs);
}

// Row c of the k x k matrix w divided by its pivot, then taken from the rows
// below it times their column-c entries (columns c..k-1).
inline void eliminateColumn(double* w, int32_t k, int32_t c, double piv)
{
    // The pivot comes in by value because this loop starts at column c and turns the stored pivot
    // into 1.
    for (int32_t j = c; j < k; ++j)
        at(w, k, c, j) /= piv;
    for (int32_t i = c + 1; i < k; ++i) {
        // Copied first, since the pass at j = c overwrites this entry with f - f * 1 = 0.
        const double f = at(w, k, i, c);
        for (int32_t j = c; j < k; ++j)
            at(w, k, i, j) -= f * at(w, k, c, j);
    }
}

// Determinant of the k x k matrix w (destroyed) by elimination without row
// exchanges; a pivot too small (or NaN) makes the product 0 and its column
// is skipped.
double minorDeterminant(double* w, int32_t k)
{
    double det = 1.0;
    for (int32_t c = 0; c < k; ++c) {
        const double piv = at(w, k, c, c);
        // The negated comparison makes a NaN pivot take this branch too. For {2, 1; 4, 5} the
        // pivots are 2 and 5 - 4 * 0.5 = 3, so the result is 6.
        if (!(std::fabs(piv) > kEps)) {
            det = 0.0;
            continue;
        }
        det *= piv;
        eliminateColumn(w, k, c, piv);
    }
    return det;
}

} // namespace

void ownsIirGenPoleMatrix_64f(Zyl64fc* p, int32_t n, double* a, int32_t* index, Zyl64fc* cpx, Zyl64fc* re)
{
    double sum = 0.0;
    for (int32_t k = 0; k < n; ++k)
        sum += p[k].re * p[k].re + p[k].im * p[k].im;
    const double norm = ownsSqrtStub_64f(sum);
    // The tolerance grows with the order and with the root of the summed squared pole magnitudes.
    // Three poles of magnitude 1 give 1.732 * 3 * 2.22e-10, about 1.15e-9.
    const double tol = std::fma(norm, double(n) * 2.220446049250313e-10, kEps);

    // Classify: index[k] is 1 for a real pole. An unordered comparison
    // (NaN) counts as complex.
    int32_t nc = 0, nr = 0;
    for (int32_t k = 0; k < n; ++k) {
        const double mag = ownsSqrtStub_64f(p[k].re * p[k].re + p[k].im * p[k].im);
        // An exact zero test would not do: the middle pole of an odd Chebyshev order takes its
        // imaginary part from the sine of a rounded pi, which can be tiny but non-zero. Such a
        // pole counts as real and its imaginary part is dropped.
        index[k] = (mag * tol >= std::fabs(p[k].im)) ? 1 : 0;
        if (index[k])
            re[nr++] = {p[k].re, 0.0};
        else
            cpx[nc++] = p[k];
    }
    // Complex poles ascending by real part (a stable bubble sort), then the
    // negative imaginary part first in each neighbour pair.
    for (int32_t pass = 0; pass < nc; ++pass)
        for (int32_t i = 0; i + 1 < nc; ++i)
            if (cpx[i].re > cpx[i + 1].re) {
                const Zyl64fc t = cpx[i];
                cpx[i] = cpx[i + 1];
                cpx[i + 1] = t;
            }
    // Stepping by two relies on the sort having put conjugates side by side, which their matching
    // real parts ensure. The block construction below multiplies the same neighbours.
    for (int32_t i = 0; i + 1 < nc; i += 2)
        if (cpx[i].im > cpx[i + 1].im) {
            const Zyl64fc t = cpx[i];
            cpx[i] = cpx[i + 1];
            cpx[i + 1] = t;
        }
    // Real poles reversed, then one backward pass of neighbour swaps.
    for (int32_t i = 0; i < nr / 2; ++i) {
        const Zyl64fc t = re[i];
        re[i] = re[nr - 1 - i];
        re[nr - 1 - i] = t;
    }
    // One pass carries the smallest real part to index 0. With a single real pole, as in the
    // design's odd orders, neither this loop nor the reversal does anything.
    for (int32_t i = nr - 2; i >= 0; --i)
        if (re[i].re > re[i + 1].re) {
            const Zyl64fc t = re[i];
            re[i] = re[i + 1];
            re[i + 1] = t;
        }
    for (int32_t i = 0; i < nc; ++i)
        p[i] = cpx[i];
    for (int32_t i = 0; i < nr; ++i)
        p[nc + i] = re[i];

    std::memset(a, 0, sizeof(double) * size_t(n) * size_t(n));
    int32_t r = 0;
    double prevCoupling = 0.0; // 1 after the 1 x 1 block, 1/wn after a pair
    if (n & 1) {
        // Real poles were stored last, so for odd n the final entry is real and can fill a 1 x 1
        // block. The pairs then start at row 1 but still at pole 0.
        at(a, n, 0, 0) = p[n - 1].re;
        r = 1;
        prevCoupling = 1.0;
    }
    for (int32_t q0 = 0; r + 1 < n; q0 += 2, r += 2) {
        const Zyl64fc p1 = p[q0], p2 = p[q0 + 1];
        const double s = p1.re + p2.re;
        // The block {s, -q/wn; wn, 0} has trace s and determinant q, so its eigenvalues are the
        // two poles. For -3 ± 4i, s = -6, q = 25 and wn = 5 give {-6, -5; 5, 0}, with
        // characteristic polynomial x^2 + 6x + 25.
        const double q = p1.re * p2.re - p1.im * p2.im;
        double wn = ownsSqrtStub_64f(std::fabs(q));
        // Guards the divisions by wn; the determinant stays q for any non-zero wn.
        if (wn == 0.0)
            wn = 1.0;
        at(a, n, r, r) = s;
        at(a, n, r, r + 1) = -q / wn;
        at(a, n, r + 1, r) = wn;
        // This entry lies below the diagonal blocks, so the matrix stays block triangular and the
        // eigenvalues do not depend on it.
        if (r > 0)
            at(a, n, r, r - 1) = prevCoupling;
        prevCoupling = 1.0 / wn;
    }
}

StatusCode ownsInvertMatrix_64f(const double* src, int32_t srs, int32_t scs, double* work, double* dst, int32_t drs,
                                int32_t dcs, int32_t n)
{
    if (!src || !dst || !work)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    for (int32_t s : {srs, scs, drs, dcs})
        if (s <= 0 || s % 8 != 0)
            return StatusBadMatrixStride;
    if (n == 1) {
        const double v = src[0];
        if (!(std::fabs(v) > kEps))
            return StatusSingularMatrix;
        dst[0] = 1.0 / v;
        return StatusOk;
    }
    // Determinant with partial pivoting.
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            at(work, n, i, j) = atStrided(src, srs, scs, i, j);
    double det = 1.0;
    // This elimination runs on a copy in work and only supplies the determinant and the
    // singularity test. The minors later reuse the same storage.
    for (int32_t k = 0; k < n; ++k) {
        int32_t pr = k;
        double best = std::fabs(at(work, n, k, k));
        for (int32_t i = k + 1; i < n; ++i)
            if (std::fabs(at(work, n, i, k)) > best) {
                best = std::fabs(at(work, n, i, k));
                pr = i;
            }
        if (best <= kEps)
            return StatusSingularMatrix;
        if (pr != k) {
            // Columns left of k are already zero in both rows, so the exchange can start at k.
            // Each exchange flips the determinant's sign.
            for (int32_t j = k; j < n; ++j) {
                const double t = at(work, n, k, j);
                at(work, n, k, j) = at(work, n, pr, j);
                at(work, n, pr, j) = t;
            }
            det = -det;
        }
        const double piv = at(work, n, k, k);
        det *= piv;
        eliminateColumn(work, n, k, piv);
    }
    // Pivots that pass one by one can still fail here: 1e-9 twice gives 1e-18. This is the last
    // failure exit and it precedes the first store to dst.
    if (std::fabs(det) <= kEps)
        return StatusSingularMatrix;
    const double inv = 1.0 / det;
    const int32_t m1 = n - 1;
    // Deleting source row R and column m gives the cofactor stored at (m, R), which performs the
    // transpose. For {4, 2; 1, 3}, determinant 10, R = 0 and m = 1 leave the minor 1, so dst(1, 0)
    // = -0.1. Source and destination must not overlap, as src is read again for every minor.
    for (int32_t R = 0; R < n; ++R)
        for (int32_t m = 0; m < n; ++m) {
            for (int32_t i = 0, ii = 0; i < n; ++i) {
                if (i == R)
                    continue;
                for (int32_t j = 0, jj = 0; j < n; ++j) {
                    if (j == m)
                        continue;
                    // The minor is packed with row length n - 1 and rebuilt each time, because
                    // taking its determinant destroys it.
                    at(work, m1, ii, jj++) = atStrided(src, srs, scs, i, j);
                }
                ++ii;
            }
            const double d = minorDeterminant(work, m1);
            atStrided(dst, drs, dcs, m, R) = (((R + m) & 1) ? -d : d) * inv;
        }
    return StatusOk;
}

void ownsIirGenBilinear_64f(double* a, int32_t n, double* work)
{
    const int32_t nn = n * n;
    // t1 becomes I + A/4 and t2 becomes I - A/4. Both are complete before a is overwritten with
    // inv * t1. For n = 1 and a = -2 this gives 0.5 / 1.5 = 1/3.
    double* t1 = work;
    double* t2 = work + nn;
    double* inv = work + 2 * nn;
    double* invWork = work + 3 * nn;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const double v = at(a, n, i, j);
            if (i == j) {
                at(t1, n, i, j) = 0.25 * v + 1.0;
                at(t2, n, i, j) = std::fma(-0.25, v, 1.0);
            } else {
                at(t1, n, i, j) = 0.25 * v;
                at(t2, n, i, j) = -0.25 * v;
            }
        }
    // The inverse cannot fail for a design (I - A/4 has eigenvalues
    // 1 - s/4, Re s < 0); the clear keeps the result defined if it does.
    std::memset(inv, 0, sizeof(double) * size_t(nn));
    (void)ownsInvertMatrix_64f(t2, 8 * n, 8, invWork, inv, 8 * n, 8, n);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            double acc = 0.0;
            for (int32_t k = 0; k < n; ++k)
                acc = std::fma(at(inv, n, i, k), at(t1, n, k, j), acc);
            at(a, n, i, j) = acc;
        }
}

// After the reduction to Hessenberg form, eigenvalues are taken off the bottom of the active
// matrix. Each pass looks for a negligible subdiagonal entry; a trailing block of one or two rows
// is solved directly, and a larger one gets another QR sweep.
int32_t ownsEigenvalues_64f(double* h, int32_t n, double* wr, double* wi)
{
    auto H = [h, n](int32_t i, int32_t j) -> double& { return h[i * n + j]; };

    // Hessenberg form by stabilised elementary similarity transformations.
    for (int32_t m = 1; m + 1 < n; ++m) {
        // Choosing the largest entry of the column as pivot keeps the multipliers at magnitude 1
        // or less.
        double x = 0.0;
        int32_t i = m;
        for (int32_t j = m; j < n; ++j)
            if (std::fabs(H(j, m - 1)) > std::fabs(x)) {
                x = H(j, m - 1);
                i = j;
            }
        if (i != m) {
            for (int32_t j = m - 1; j < n; ++j) {
                const double t = H(i, j);
                H(i, j) = H(m, j);
                H(m, j) = t;
            }
            // The matching column exchange makes the row exchange a similarity, so the eigenvalues
            // are kept.
            for (int32_t j = 0; j < n; ++j) {
                const double t = H(j, i);
                H(j, i) = H(j, m);
                H(j, m) = t;
            }
        }
        if (x != 0.0)
            for (i = m + 1; i < n; ++i) {
                double y = H(i, m - 1);
                if (y != 0.0) {
                    y /= x;
                    // The multiplier stays where a zero belongs. Later code must not take entries
                    // below the subdiagonal for zeros until they are cleared.
                    H(i, m - 1) = y;
                    for (int32_t j = m; j < n; ++j)
                        H(i, j) -= y * H(m, j);
                    // Adding y times column i to column m undoes the row operation from the right,
                    // which keeps the eigenvalues.
                    for (int32_t j = 0; j < n; ++j)
                        H(j, m) += y * H(j, i);
                }
            }
    }

    // Sums the Hessenberg part only, leaving out the stored multipliers. It serves as the scale
    // when both diagonal elements of the split test are zero.
    double anorm = std::fabs(H(0, 0));
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i - 1; j < n; ++j)
            anorm += std::fabs(H(i, j));

    // Sweeps allowed for one eigenvalue or pair before the rest is given up
    // as NaN: the design's matrices settle within a handful, a matrix with
    // NaN entries never would.
    constexpr int32_t kMaxSweeps = 200;
    int32_t nn = n - 1, sweeps = 0;
    double p = 0, q = 0, r = 0, s = 0, w = 0, x = 0, y = 0, z = 0;
    while (nn >= 0) {
        int32_t l;
        // Without a break l ends at 0 and the active block starts at the top. The limit is 5e-14 *
        // s: diagonals 0.6 and 0.9 give 7.5e-14.
        for (l = nn; l >= 1; --l) {
            // The scale of the test is the first diagonal element, not the
            // one next to the candidate.
            s = std::fabs(H(l - 1, l - 1)) + std::fabs(H(0, 0));
            if (s == 0.0)
                s = anorm;
            if ((s * 100.0) * 5e-16 >= std::fabs(H(l, l - 1)))
                break;
        }
        if (l < 0)
            l = 0;
        x = H(nn, nn);
        if (l == nn) {
            wr[nn] = x;
            wi[nn] = 0.0;
            --nn;
            sweeps = 0;
            continue;
        }
        y = H(nn - 1, nn - 1);
        w = H(nn, nn - 1) * H(nn - 1, nn);
        if (l == nn - 1) {
            // With p half the diagonal difference, the roots are x + p ± sqrt(q). Adding the root
            // with the sign of p avoids cancellation, and the other root follows from the product
            // -w. For y = 3, x = 1, w = 3: p = 1, q = 4, z = 3, and the roots are 4 and 1 - 3/3 =
            // 0.
            p = 0.5 * (y - x);
            q = p * p + w;
            z = ownsSqrtStub_64f(std::fabs(q));
            if (q >= 0.0) {
                z = p >= 0.0 ? p + std::fabs(z) : p - std::fabs(z);
                wr[nn - 1] = wr[nn] = x + z;
                if (z != 0.0)
                    wr[nn] = x - w / z;
                wi[nn - 1] = wi[nn] = 0.0;
            } else {
                wr[nn - 1] = wr[nn] = x + p;
                wi[nn - 1] = -z;
                wi[nn] = z;
            }
            nn -= 2;
            sweeps = 0;
            continue;
        }
        if (++sweeps > kMaxSweeps) {
            // Rows above nn in index already have their eigenvalues, and those are kept.
            for (int32_t i = 0; i <= nn; ++i)
                wr[i] = wi[i] = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        int32_t m;
        // p, q, r are proportional to the first column of the double-shifted product, whose shifts
        // are the eigenvalues of the trailing 2 x 2 block, so complex shifts need only real
        // arithmetic. The block has at least three rows here, so row m + 2 exists. The sweep may
        // start below l where two successive subdiagonal entries are small enough.
        for (m = nn - 2; m >= l; --m) {
            z = H(m, m);
            r = x - z;
            s = y - z;
            p = (r * s - w) / H(m + 1, m) + H(m, m + 1);
            q = H(m + 1, m + 1) - z - r - s;
            r = H(m + 2, m + 1);
            s = std::fabs(p) + std::fabs(q) + std::fabs(r);
            p /= s;
            q /= s;
            r /= s;
            if (m == l)
                break;
            const double u = std::fabs(H(m, m - 1)) * (std::fabs(q) + std::fabs(r));
            const double v = std::fabs(p) * (std::fabs(H(m - 1, m - 1)) + std::fabs(z) + std::fabs(H(m + 1, m + 1)));
            if ((v * 100.0) * 5e-16 >= u)
                break;
        }
        // These positions may hold reduction multipliers or remains of earlier sweeps, and the
        // chase below reads them as part of the bulge.
        for (int32_t i = m + 2; i <= nn; ++i) {
            H(i, i - 2) = 0.0;
            if (i != m + 2)
                H(i, i - 3) = 0.0;
        }
        for (int32_t k = m; k <= nn - 1; ++k) {
            if (k != m) {
                p = H(k, k - 1);
                q = H(k + 1, k - 1);
                // The last step of the chase has only two rows left, so the third component is
                // zero and row k + 2 is not touched.
                r = (k != nn - 1) ? H(k + 2, k - 1) : 0.0;
                x = std::fabs(p) + std::fabs(q) + std::fabs(r);
                if (x != 0.0) {
                    p /= x;
                    q /= x;
                    r /= x;
                }
            }
            // Giving s the sign of p means p + s cannot cancel. A zero s means there is nothing to
            // reflect.
            s = std::copysign(ownsSqrtStub_64f(p * p + q * q + r * r), p);
            if (s != 0.0) {
                if (k == m) {
                    // When m equals l there is no coupling to flip within the block, and for l = 0
                    // column k - 1 does not exist.
                    if (l != m)
                        H(k, k - 1) = -H(k, k - 1);
                } else {
                    // Multiplying by x undoes the scaling. A column (3, 4, 0) has x = 7 and s =
                    // 5/7, so the entry becomes -5.
                    H(k, k - 1) = -s * x;
                }
                // The order matters: x, y, z need the new p but q and r before they are divided by
                // it. The reflection is I - u v^T with u = (x, y, z) and v = (1, q, r).
                p += s;
                x = p / s;
                y = q / s;
                z = r / s;
                q /= p;
                r /= p;
                for (int32_t j = k; j <= nn; ++j) {
                    double t = H(k, j) + q * H(k + 1, j);
                    if (k != nn - 1) {
                        t += r * H(k + 2, j);
                        H(k + 2, j) -= t * z;
                    }
                    H(k + 1, j) -= t * y;
                    H(k, j) -= t * x;
                }
                // Rows beyond k + 3 hold zeros in these columns. Starting at l and stopping at nn
                // suffices because only eigenvalues are wanted, not the full triangular form.
                const int32_t mmin = nn < k + 3 ? nn : k + 3;
                for (int32_t i = l; i <= mmin; ++i) {
                    double t = x * H(i, k) + y * H(i, k + 1);
                    if (k != nn - 1) {
                        t += z * H(i, k + 2);
                        H(i, k + 2) -= t * r;
                    }
                    H(i, k + 1) -= t * q;
                    H(i, k) -= t;
                }
            }
        }
    }
    return 0;
}
