// The signal library's own table of vector-math dispatch records: one record
// per function and type the library computes with, each slot holding the
// kernel of the vector-math export of the same function, type and accuracy
// (slot 0 the middle accuracy, 1 the highest, 2 the fastest), then the cost
// figures. The entry points of vmcalls.h jump through these records.
#pragma once

#include "vmath/frame/record.h"
#include "vmath/pow/pow.h"

extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordAtan_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordAtan_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordCbrt_32f;
extern const VmFunctionRecord<VmKernel1x2<float>> ownsVmRecordSinCos_32f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordExp_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordExp_64f;
extern const VmFunctionRecord<VmKernelPowx<double>> ownsVmRecordPowx_64f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordSqrt_64f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordLn_64f;
extern const VmFunctionRecord<VmKernel1x2<double>> ownsVmRecordSinCos_64f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordSinh_64f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordCosh_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordLn_32f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownsVmRecordAbs_64fc;
extern const VmFunctionRecord<VmKernel2<float>> ownsVmRecordAtan2_32f;
extern const VmFunctionRecord<VmKernel2<double>> ownsVmRecordAtan2_64f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordCos_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordSin_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownsVmRecordSin_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordCos_32f;
// The twiddle sine and cosine records (signal/vm/twiddle.cpp).
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordTwiddleSin_32f;
extern const VmFunctionRecord<VmKernel1<float>> ownsVmRecordTwiddleCos_32f;

// The table in the order of the library's record numbers, for inspection.
extern const VmTableEntry ownsVmFunctionTable[];
extern const int ownsVmFunctionTableSize;
