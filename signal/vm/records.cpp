/*
 * Binds each vector-math function the signal library uses to three kernels and three cost figures,
 * fixed at compile time, and gathers the records into a named table. A call reads a kernel pointer
 * from a record and jumps through it, without touching the table. Kernels and costs share one slot
 * order, middle, highest, fastest, so accuracy does not rise with the index. The header must come
 * first: constexpr implies internal linkage, and only the earlier extern declarations let other
 * files link to these records.
 */
#include "signal/vm/records.h"

#include "vmath/arith/arith.h"
#include "vmath/exp/exp.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/log/log.h"
#include "vmath/pow/pow.h"
#include "vmath/root/root.h"
#include "vmath/trig/trig.h"

// Single-precision kernels go in the order A21, A24, A11. All three have the same pointer type, so
// a swapped pair would compile and silently change the accuracy callers get.
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordAtan_32f{
    {ownVmAtan_32f_A21, ownVmAtan_32f_A24, ownVmAtan_32f_A11}, {1.092f, 1.42f, 0.764f}};
// Double-precision records use A50, A53, A26 for the same three slots; their cost figures are
// still floats.
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordAtan_64f{
    {ownVmAtan_64f_A50, ownVmAtan_64f_A53, ownVmAtan_64f_A26}, {2.827f, 3.368f, 1.999f}};
// The costs show what a slot choice is worth: 0.849 against 5.234 makes slot 2 about six times
// cheaper than slot 0 here, while slot 1 adds under 5 percent.
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordCbrt_32f{
    {ownVmCbrt_32f_A21, ownVmCbrt_32f_A24, ownVmCbrt_32f_A11}, {5.234f, 5.471f, 0.849f}};
// This kernel type takes one source and two destinations, sine before cosine.
constexpr VmFunctionRecord<VmKernel1x2<float>> ownsVmRecordSinCos_32f{
    {ownVmSinCos_32f_A21, ownVmSinCos_32f_A24, ownVmSinCos_32f_A11}, {1.438f, 2.697f, 1.246f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordExp_32f{
    {ownVmExp_32f_A21, ownVmExp_32f_A24, ownVmExp_32f_A11}, {0.611f, 0.64f, 0.525f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordExp_64f{
    {ownVmExp_64f_A50, ownVmExp_64f_A53, ownVmExp_64f_A26}, {1.325f, 1.401f, 0.956f}};
// The Powx kernel type has a scalar exponent between source and destination, so it cannot share
// VmKernel1.
constexpr VmFunctionRecord<VmKernelPowx<double>> ownsVmRecordPowx_64f{
    {ownVmPowx_64f_A50, ownVmPowx_64f_A53, ownVmPowx_64f_A26}, {7.751f, 9.029f, 4.217f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordSqrt_64f{
    {ownVmSqrt_64f_A50, ownVmSqrt_64f_A53, ownVmSqrt_64f_A26}, {0.951f, 1.108f, 0.668f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordLn_64f{
    {ownVmLn_64f_A50, ownVmLn_64f_A53, ownVmLn_64f_A26}, {1.977f, 2.318f, 1.589f}};
constexpr VmFunctionRecord<VmKernel1x2<double>> ownsVmRecordSinCos_64f{
    {ownVmSinCos_64f_A50, ownVmSinCos_64f_A53, ownVmSinCos_64f_A26}, {3.077f, 3.884f, 2.459f}};
// Slot 2 holds the slot 0 kernel.
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordSinh_64f{
    {ownVmSinh_64f_A50, ownVmSinh_64f_A53, ownVmSinh_64f_A50}, {2.978f, 4.87f, 2.978f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordCosh_64f{
    {ownVmCosh_64f_A50, ownVmCosh_64f_A53, ownVmCosh_64f_A26}, {1.877f, 2.169f, 1.728f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordLn_32f{
    {ownVmLn_32f_A21, ownVmLn_32f_A24, ownVmLn_32f_A11}, {0.606f, 0.852f, 0.545f}};
// Two type arguments are needed because the source is complex and the result is real double.
constexpr VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownsVmRecordAbs_64fc{
    {ownVmAbs_64fc_A50, ownVmAbs_64fc_A53, ownVmAbs_64fc_A26}, {2.501f, 3.239f, 2.124f}};
// Two sources of one type: the ordinates y come first, then the abscissas x.
constexpr VmFunctionRecord<VmKernel2<float>> ownsVmRecordAtan2_32f{
    {ownVmAtan2_32f_A21, ownVmAtan2_32f_A24, ownVmAtan2_32f_A11}, {1.655f, 2.497f, 1.169f}};
constexpr VmFunctionRecord<VmKernel2<double>> ownsVmRecordAtan2_64f{
    {ownVmAtan2_64f_A50, ownVmAtan2_64f_A53, ownVmAtan2_64f_A26}, {4.653f, 5.38f, 3.035f}};
// Slot 2 holds the slot 0 kernel.
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordCos_64f{
    {ownVmCos_64f_A50, ownVmCos_64f_A53, ownVmCos_64f_A50}, {1.52f, 2.777f, 1.52f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordSin_32f{
    {ownVmSin_32f_A21, ownVmSin_32f_A24, ownVmSin_32f_A11}, {0.77f, 1.57f, 0.689f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownsVmRecordSin_64f{
    {ownVmSin_64f_A50, ownVmSin_64f_A53, ownVmSin_64f_A26}, {1.47f, 2.849f, 1.319f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordCos_32f{
    {ownVmCos_32f_A21, ownVmCos_32f_A24, ownVmCos_32f_A11}, {0.858f, 1.699f, 0.766f}};

// Position is the record number, so a new entry in the middle would shift the later ones. The name
// string is typed separately from the record argument, and nothing here checks that they agree.
// The last two records are defined in twiddle.cpp and only declared here, so the table can refer
// to them but not read their values at compile time.
const VmTableEntry ownsVmFunctionTable[] = {
    ownVmTableEntry<ownsVmRecordAtan_32f>("Atan_32f"),             // 0
    ownVmTableEntry<ownsVmRecordAtan_64f>("Atan_64f"),             // 1
    ownVmTableEntry<ownsVmRecordCbrt_32f>("Cbrt_32f"),             // 2
    ownVmTableEntry<ownsVmRecordSinCos_32f>("SinCos_32f"),         // 3
    ownVmTableEntry<ownsVmRecordExp_32f>("Exp_32f"),               // 4
    ownVmTableEntry<ownsVmRecordExp_64f>("Exp_64f"),               // 5
    ownVmTableEntry<ownsVmRecordPowx_64f>("Powx_64f"),             // 6
    ownVmTableEntry<ownsVmRecordSqrt_64f>("Sqrt_64f"),             // 7
    ownVmTableEntry<ownsVmRecordLn_64f>("Ln_64f"),                 // 8
    ownVmTableEntry<ownsVmRecordSinCos_64f>("SinCos_64f"),         // 9
    ownVmTableEntry<ownsVmRecordSinh_64f>("Sinh_64f"),             // 10
    ownVmTableEntry<ownsVmRecordCosh_64f>("Cosh_64f"),             // 11
    ownVmTableEntry<ownsVmRecordLn_32f>("Ln_32f"),                 // 12
    ownVmTableEntry<ownsVmRecordAbs_64fc>("Abs_64fc"),             // 13
    ownVmTableEntry<ownsVmRecordAtan2_32f>("Atan2_32f"),           // 14
    ownVmTableEntry<ownsVmRecordAtan2_64f>("Atan2_64f"),           // 15
    ownVmTableEntry<ownsVmRecordCos_64f>("Cos_64f"),               // 16
    ownVmTableEntry<ownsVmRecordSin_32f>("Sin_32f"),               // 17
    ownVmTableEntry<ownsVmRecordSin_64f>("Sin_64f"),               // 18
    ownVmTableEntry<ownsVmRecordCos_32f>("Cos_32f"),               // 19
    ownVmTableEntry<ownsVmRecordTwiddleSin_32f>("TwiddleSin_32f"), // 20
    ownVmTableEntry<ownsVmRecordTwiddleCos_32f>("TwiddleCos_32f"), // 21
};
// Computed here because the header declares the array without a bound, so sizeof cannot be applied
// to it elsewhere. It follows the initializer list by itself: entries 0 to 21 give 22.
const int ownsVmFunctionTableSize = int(sizeof ownsVmFunctionTable / sizeof ownsVmFunctionTable[0]);
