// Dispatch records of the vector-math functions.
//
// One record per function and element type: three kernel pointers, one per
// accuracy slot, then three cost figures in the same slot order. Exports read
// the pointer of their slot and return what the kernel returns; nothing reads
// the cost figures, they travel with the record (larger means slower; slot 1
// >= slot 0 >= slot 2, and slots holding one kernel carry one figure).
//
// The record is typed by the kernel's signature, so an entry calls through it
// without a cast; the layout is the same for every signature (three code
// pointers, then three binary32 figures).
#pragma once

#include "zylbase.h"

#include <cstdint>

// Index of a slot in a record.
enum VmAccuracySlot : int {
    VmSlotMiddle = 0,  // A21 (single precision), A50 (double precision)
    VmSlotHighest = 1, // A24, A53, and the exports without a suffix
    VmSlotFastest = 2  // A11, A26
};

template <class Kernel>
struct VmFunctionRecord {
    Kernel* kernel[3];
    float cost[3];
};

// Kernel signatures by argument shape: sources, destinations, count.
template <class S, class D = S>
using VmKernel1 = StatusCode(const S* src, D* dst, int32_t len);
template <class S, class D = S>
using VmKernel2 = StatusCode(const S* src1, const S* src2, D* dst, int32_t len);
template <class S, class D = S>
using VmKernel1x2 = StatusCode(const S* src, D* dst1, D* dst2, int32_t len);

// A record seen through the table: its name ("Abs_32f": the function and the
// type), its figures, and which of its slots share a kernel.
struct VmTableEntry {
    const char* name;
    const void* record;
    const float* cost;
    bool (*sameKernel)(int slotA, int slotB);
    bool (*filled)();
};

template <const auto& R>
bool ownVmSameKernel(int a, int b)
{
    return R.kernel[a] == R.kernel[b];
}

template <const auto& R>
bool ownVmSlotsFilled()
{
    return R.kernel[0] && R.kernel[1] && R.kernel[2];
}

template <const auto& R>
constexpr VmTableEntry ownVmTableEntry(const char* name)
{
    return VmTableEntry{name, &R, R.cost, &ownVmSameKernel<R>, &ownVmSlotsFilled<R>};
}

// The records of libzylvmath in the byte order of their names (vmath/table.cpp).
extern const VmTableEntry ownVmFunctionTable[];
extern const int ownVmFunctionTableSize;
