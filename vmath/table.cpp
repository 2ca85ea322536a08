// The records of libzylvmath in the byte order of their names ("Abs_32f",
// "Abs_32fc", ...: the function, then the type). Nothing in the library reads
// this table; it lists every record in one place so that a test can check
// the rules records follow. A new function adds one line per record here, in
// its place, beside its kernels' file.
#include "vmath/arith/arith.h"
#include "vmath/frame/record.h"
#include "vmath/trig/trig.h"

constexpr VmTableEntry ownVmFunctionTable[] = {
    ownVmTableEntry<ownVmRecordAbs_32f>("Abs_32f"),
    ownVmTableEntry<ownVmRecordAbs_64f>("Abs_64f"),
    ownVmTableEntry<ownVmRecordAdd_32f>("Add_32f"),
    ownVmTableEntry<ownVmRecordAdd_32fc>("Add_32fc"),
    ownVmTableEntry<ownVmRecordAdd_64f>("Add_64f"),
    ownVmTableEntry<ownVmRecordAdd_64fc>("Add_64fc"),
    ownVmTableEntry<ownVmRecordCIS_32fc>("CIS_32fc"),
    ownVmTableEntry<ownVmRecordCIS_64fc>("CIS_64fc"),
    ownVmTableEntry<ownVmRecordCos_32f>("Cos_32f"),
    ownVmTableEntry<ownVmRecordCos_32fc>("Cos_32fc"),
    ownVmTableEntry<ownVmRecordCos_64f>("Cos_64f"),
    ownVmTableEntry<ownVmRecordCos_64fc>("Cos_64fc"),
    ownVmTableEntry<ownVmRecordSinCos_32f>("SinCos_32f"),
    ownVmTableEntry<ownVmRecordSinCos_64f>("SinCos_64f"),
    ownVmTableEntry<ownVmRecordSin_32f>("Sin_32f"),
    ownVmTableEntry<ownVmRecordSin_32fc>("Sin_32fc"),
    ownVmTableEntry<ownVmRecordSin_64f>("Sin_64f"),
    ownVmTableEntry<ownVmRecordSin_64fc>("Sin_64fc"),
    ownVmTableEntry<ownVmRecordTan_32f>("Tan_32f"),
    ownVmTableEntry<ownVmRecordTan_32fc>("Tan_32fc"),
    ownVmTableEntry<ownVmRecordTan_64f>("Tan_64f"),
    ownVmTableEntry<ownVmRecordTan_64fc>("Tan_64fc"),
};

constexpr int ownVmFunctionTableSize = int(sizeof(ownVmFunctionTable) / sizeof(ownVmFunctionTable[0]));
