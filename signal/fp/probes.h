// What the processor offers, read with the identification instruction
// (CPUID) and the extended control register (XGETBV), and its time-stamp
// counter. Flag results are 1 or 0. Nothing here keeps state; the libraries
// decide their paths through zylcore's ownGetFeature, these are the facts
// behind such decisions for code that wants them directly.
#pragma once

#include <cstdint>

struct CpuidRegs {
    uint32_t eax, ebx, ecx, edx;
};

// Leaf (and sub-leaf) of the identification instruction.
CpuidRegs ownsCpuid(uint32_t leaf, uint32_t subleaf = 0);
// Highest basic leaf, and highest extended leaf (0x80000000 and up).
uint32_t ownsCpuidMaxLeaf();
uint32_t ownsCpuidMaxExtendedLeaf();
// XCR0, the register-state components the operating system has enabled;
// 0 when the system does not report them.
uint64_t ownsGetXcr0();

int ownsHasCpuid();
int ownsProbeLeaf1Edx4();  // time-stamp counter
int ownsProbeLeaf1Edx23(); // 64-bit packed-integer vectors
int ownsProbeLeaf1Edx25(); // first 128-bit single-precision vectors
int ownsProbeLeaf1Edx26(); // 128-bit double-precision and integer vectors
int ownsProbeMultiThread(); // EDX bit 28 and more than one logical processor
int ownsProbeLeaf1Ecx0();
int ownsProbeLeaf1Ecx9();
int ownsProbeLeaf1Ecx19();
int ownsProbeLeaf1Ecx20();
int ownsProbeLeaf1Ecx22(); // byte-swapping move
int ownsProbe64BitMode();
int ownsProbe256BitState(); // 256-bit vectors usable (enabled by the system)
int ownsProbe512BitState(); // 512-bit vector and mask state enabled
int ownsProbeDenormalsAreZero();
int ownsGetCoresPerPackage();

// Filled by ownsGetCpuInfo; int32 fields in this order. Flags are 1 or 0.
struct CpuInfo {
    int32_t family;        // leaf 1 EAX bits 8-11
    int32_t stepping;      // bits 0-3
    int32_t model;         // bits 4-7
    int32_t type;          // bits 12-13
    int32_t featuresEdx;   // leaf 1 EDX
    int32_t leaf2Eax;
    int32_t leaf2Edx;
    int32_t leaf1Edx23;
    int32_t unused;        // not written by ownsGetCpuInfo
    int32_t leaf1Edx25;
    int32_t leaf1Edx26;
    int32_t multiThread;   // as ownsProbeMultiThread
    int32_t leaf1Ecx0;
    int32_t mode64;        // as ownsProbe64BitMode
    int32_t leaf1Ecx9;
    int32_t coresPerPackage; // as ownsGetCoresPerPackage
    int32_t leaf1Ecx19;
    int32_t leaf1Ecx20;
    int32_t extFamily;     // leaf 1 EAX bits 20-27
    int32_t extModel;      // bits 16-19
    int32_t leaf1Ecx22;
    int32_t leaf1Ecx28;
    int32_t leaf1Ecx27;
};

void ownsGetCpuInfo(CpuInfo* info);

// 1 when the 12-character vendor identification of leaf 0 (EBX, EDX, ECX)
// equals `vendor`.
int ownsTestCpuVendor(const char* vendor);

// One entry of a cache-descriptor table: the descriptor byte and the cache
// size it stands for. A table ends with a zero descriptor.
struct CacheDescriptor {
    int32_t descriptor;
    int32_t size;
};

// The size of the first table entry whose descriptor appears among the
// leaf-2 descriptor bytes, or -1 (also when leaf 2 asks to be read more than
// once). ownsCacheSizeFromLeaf2 does the lookup on given leaf-2 registers.
int32_t ownsCacheSizeFromDescriptors(const CacheDescriptor* table);
int32_t ownsCacheSizeFromLeaf2(const CpuidRegs& leaf2, const CacheDescriptor* table);

// Time-stamp counter. The serialising forms run the identification
// instruction (leaf 0) before or after the read; the RDTSCP forms use the
// ordered read and drop the processor number it returns.
uint64_t ownsReadTsc();
uint64_t ownsReadTscSerialFirst();
uint64_t ownsReadTscSerialAfter();
uint64_t ownsReadTscpSerialFirst();
uint64_t ownsReadTscpSerialAfter();
