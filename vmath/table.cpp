// The records of libzylvmath in the byte order of their names ("Abs_32f",
// "Abs_32fc", ...: the function, then the type). Nothing in the library reads
// this table; it lists every record in one place so that a test can check
// the rules records follow. A new function adds one line per record here, in
// its place, beside its kernels' file.
#include "vmath/arith/arith.h"
#include "vmath/exp/exp.h"
#include "vmath/frame/record.h"

constexpr VmTableEntry ownVmFunctionTable[] = {
    ownVmTableEntry<ownVmRecordAbs_32f>("Abs_32f"),
    ownVmTableEntry<ownVmRecordAbs_64f>("Abs_64f"),
    ownVmTableEntry<ownVmRecordAdd_32f>("Add_32f"),
    ownVmTableEntry<ownVmRecordAdd_32fc>("Add_32fc"),
    ownVmTableEntry<ownVmRecordAdd_64f>("Add_64f"),
    ownVmTableEntry<ownVmRecordAdd_64fc>("Add_64fc"),
    ownVmTableEntry<ownVmRecordCosh_32f>("Cosh_32f"),
    ownVmTableEntry<ownVmRecordCosh_32fc>("Cosh_32fc"),
    ownVmTableEntry<ownVmRecordCosh_64f>("Cosh_64f"),
    ownVmTableEntry<ownVmRecordCosh_64fc>("Cosh_64fc"),
    ownVmTableEntry<ownVmRecordExp_32f>("Exp_32f"),
    ownVmTableEntry<ownVmRecordExp_32fc>("Exp_32fc"),
    ownVmTableEntry<ownVmRecordExp_64f>("Exp_64f"),
    ownVmTableEntry<ownVmRecordExp_64fc>("Exp_64fc"),
    ownVmTableEntry<ownVmRecordExpm1_32f>("Expm1_32f"),
    ownVmTableEntry<ownVmRecordExpm1_64f>("Expm1_64f"),
    ownVmTableEntry<ownVmRecordSinh_32f>("Sinh_32f"),
    ownVmTableEntry<ownVmRecordSinh_32fc>("Sinh_32fc"),
    ownVmTableEntry<ownVmRecordSinh_64f>("Sinh_64f"),
    ownVmTableEntry<ownVmRecordSinh_64fc>("Sinh_64fc"),
    ownVmTableEntry<ownVmRecordTanh_32f>("Tanh_32f"),
    ownVmTableEntry<ownVmRecordTanh_32fc>("Tanh_32fc"),
    ownVmTableEntry<ownVmRecordTanh_64f>("Tanh_64f"),
    ownVmTableEntry<ownVmRecordTanh_64fc>("Tanh_64fc"),
};

constexpr int ownVmFunctionTableSize = int(sizeof(ownVmFunctionTable) / sizeof(ownVmFunctionTable[0]));
