// The records of libzylvmath in the byte order of their names ("Abs_32f",
// "Abs_32fc", ...: the function, then the type). Nothing in the library reads
// this table; it lists every record in one place so that a test can check
// the rules records follow. A new function adds one line per record here, in
// its place, beside its kernels' file.
#include "vmath/arith/arith.h"
#include "vmath/frame/record.h"
#include "vmath/root/root.h"

constexpr VmTableEntry ownVmFunctionTable[] = {
    ownVmTableEntry<ownVmRecordAbs_32f>("Abs_32f"),
    ownVmTableEntry<ownVmRecordAbs_64f>("Abs_64f"),
    ownVmTableEntry<ownVmRecordAdd_32f>("Add_32f"),
    ownVmTableEntry<ownVmRecordAdd_32fc>("Add_32fc"),
    ownVmTableEntry<ownVmRecordAdd_64f>("Add_64f"),
    ownVmTableEntry<ownVmRecordAdd_64fc>("Add_64fc"),
    ownVmTableEntry<ownVmRecordCbrt_32f>("Cbrt_32f"),
    ownVmTableEntry<ownVmRecordCbrt_64f>("Cbrt_64f"),
    ownVmTableEntry<ownVmRecordHypot_32f>("Hypot_32f"),
    ownVmTableEntry<ownVmRecordHypot_64f>("Hypot_64f"),
    ownVmTableEntry<ownVmRecordInvCbrt_32f>("InvCbrt_32f"),
    ownVmTableEntry<ownVmRecordInvCbrt_64f>("InvCbrt_64f"),
    ownVmTableEntry<ownVmRecordInvSqrt_32f>("InvSqrt_32f"),
    ownVmTableEntry<ownVmRecordInvSqrt_64f>("InvSqrt_64f"),
    ownVmTableEntry<ownVmRecordSqrt_32f>("Sqrt_32f"),
    ownVmTableEntry<ownVmRecordSqrt_32fc>("Sqrt_32fc"),
    ownVmTableEntry<ownVmRecordSqrt_64f>("Sqrt_64f"),
    ownVmTableEntry<ownVmRecordSqrt_64fc>("Sqrt_64fc"),
};

constexpr int ownVmFunctionTableSize = int(sizeof(ownVmFunctionTable) / sizeof(ownVmFunctionTable[0]));
