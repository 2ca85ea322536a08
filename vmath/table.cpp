// The records of libzylvmath in the byte order of their names ("Abs_32f",
// "Abs_32fc", ...: the function, then the type). Nothing in the library reads
// this table; it lists every record in one place so that a test can check
// the rules records follow. A new function adds one line per record here, in
// its place, beside its kernels' file.
#include "vmath/arith/arith.h"
#include "vmath/log/log.h"
#include "vmath/frame/record.h"

constexpr VmTableEntry ownVmFunctionTable[] = {
    ownVmTableEntry<ownVmRecordAbs_32f>("Abs_32f"),
    ownVmTableEntry<ownVmRecordAbs_64f>("Abs_64f"),
    ownVmTableEntry<ownVmRecordAdd_32f>("Add_32f"),
    ownVmTableEntry<ownVmRecordAdd_32fc>("Add_32fc"),
    ownVmTableEntry<ownVmRecordAdd_64f>("Add_64f"),
    ownVmTableEntry<ownVmRecordAdd_64fc>("Add_64fc"),
    ownVmTableEntry<ownVmRecordLn_32f>("Ln_32f"),
    ownVmTableEntry<ownVmRecordLn_32fc>("Ln_32fc"),
    ownVmTableEntry<ownVmRecordLn_64f>("Ln_64f"),
    ownVmTableEntry<ownVmRecordLn_64fc>("Ln_64fc"),
    ownVmTableEntry<ownVmRecordLog10_32f>("Log10_32f"),
    ownVmTableEntry<ownVmRecordLog10_32fc>("Log10_32fc"),
    ownVmTableEntry<ownVmRecordLog10_64f>("Log10_64f"),
    ownVmTableEntry<ownVmRecordLog10_64fc>("Log10_64fc"),
    ownVmTableEntry<ownVmRecordLog1p_32f>("Log1p_32f"),
    ownVmTableEntry<ownVmRecordLog1p_64f>("Log1p_64f"),
};

constexpr int ownVmFunctionTableSize = int(sizeof(ownVmFunctionTable) / sizeof(ownVmFunctionTable[0]));
