// The records of libzylvmath in the byte order of their names ("Abs_32f",
// "Abs_32fc", ...: the function, then the type). Nothing in the library reads
// this table; it lists every record in one place so that a test can check
// the rules records follow. A new function adds one line per record here, in
// its place, beside its kernels' file.
#include "vmath/arith/arith.h"
#include "vmath/frame/record.h"

constexpr VmTableEntry ownVmFunctionTable[] = {
    ownVmTableEntry<ownVmRecordAbs_32f>("Abs_32f"),
    ownVmTableEntry<ownVmRecordAbs_32fc>("Abs_32fc"),
    ownVmTableEntry<ownVmRecordAbs_64f>("Abs_64f"),
    ownVmTableEntry<ownVmRecordAbs_64fc>("Abs_64fc"),
    ownVmTableEntry<ownVmRecordAdd_32f>("Add_32f"),
    ownVmTableEntry<ownVmRecordAdd_32fc>("Add_32fc"),
    ownVmTableEntry<ownVmRecordAdd_64f>("Add_64f"),
    ownVmTableEntry<ownVmRecordAdd_64fc>("Add_64fc"),
    ownVmTableEntry<ownVmRecordCeil_32f>("Ceil_32f"),
    ownVmTableEntry<ownVmRecordCeil_64f>("Ceil_64f"),
    ownVmTableEntry<ownVmRecordConj_32fc>("Conj_32fc"),
    ownVmTableEntry<ownVmRecordConj_64fc>("Conj_64fc"),
    ownVmTableEntry<ownVmRecordDiv_32f>("Div_32f"),
    ownVmTableEntry<ownVmRecordDiv_32fc>("Div_32fc"),
    ownVmTableEntry<ownVmRecordDiv_64f>("Div_64f"),
    ownVmTableEntry<ownVmRecordDiv_64fc>("Div_64fc"),
    ownVmTableEntry<ownVmRecordFloor_32f>("Floor_32f"),
    ownVmTableEntry<ownVmRecordFloor_64f>("Floor_64f"),
    ownVmTableEntry<ownVmRecordFrac_32f>("Frac_32f"),
    ownVmTableEntry<ownVmRecordFrac_64f>("Frac_64f"),
    ownVmTableEntry<ownVmRecordInv_32f>("Inv_32f"),
    ownVmTableEntry<ownVmRecordInv_64f>("Inv_64f"),
    ownVmTableEntry<ownVmRecordModf_32f>("Modf_32f"),
    ownVmTableEntry<ownVmRecordModf_64f>("Modf_64f"),
    ownVmTableEntry<ownVmRecordMulByConj_32fc>("MulByConj_32fc"),
    ownVmTableEntry<ownVmRecordMulByConj_64fc>("MulByConj_64fc"),
    ownVmTableEntry<ownVmRecordMul_32f>("Mul_32f"),
    ownVmTableEntry<ownVmRecordMul_32fc>("Mul_32fc"),
    ownVmTableEntry<ownVmRecordMul_64f>("Mul_64f"),
    ownVmTableEntry<ownVmRecordMul_64fc>("Mul_64fc"),
    ownVmTableEntry<ownVmRecordNearbyInt_32f>("NearbyInt_32f"),
    ownVmTableEntry<ownVmRecordNearbyInt_64f>("NearbyInt_64f"),
    ownVmTableEntry<ownVmRecordRint_32f>("Rint_32f"),
    ownVmTableEntry<ownVmRecordRint_64f>("Rint_64f"),
    ownVmTableEntry<ownVmRecordRound_32f>("Round_32f"),
    ownVmTableEntry<ownVmRecordRound_64f>("Round_64f"),
    ownVmTableEntry<ownVmRecordSqr_32f>("Sqr_32f"),
    ownVmTableEntry<ownVmRecordSqr_64f>("Sqr_64f"),
    ownVmTableEntry<ownVmRecordSub_32f>("Sub_32f"),
    ownVmTableEntry<ownVmRecordSub_32fc>("Sub_32fc"),
    ownVmTableEntry<ownVmRecordSub_64f>("Sub_64f"),
    ownVmTableEntry<ownVmRecordSub_64fc>("Sub_64fc"),
    ownVmTableEntry<ownVmRecordTrunc_32f>("Trunc_32f"),
    ownVmTableEntry<ownVmRecordTrunc_64f>("Trunc_64f"),
};

constexpr int ownVmFunctionTableSize = int(sizeof(ownVmFunctionTable) / sizeof(ownVmFunctionTable[0]));
