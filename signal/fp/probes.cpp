/*
 * Answers processor questions by running CPUID through ownsCpuid and picking bits out of the
 * registers it returns. The 256-bit and 512-bit state probes also need XCR0, which is read only
 * once leaf 1 shows that the system has enabled XGETBV. The core count and 64-bit probes compare
 * the highest reported leaf with the one they need before reading it. The time-stamp readers
 * combine a raw counter read with serialise, and the order of the two decides which neighbouring
 * code is held back.
 */
#include "signal/fp/probes.h"

#include <cpuid.h>

#include <cstring>

namespace {

int bit(uint32_t word, int n)
{
    return int((word >> n) & 1u);
}

CpuidRegs leaf1()
{
    return ownsCpuid(1);
}

// CPUID is run for its side effect alone: it waits for earlier instructions to complete before
// later ones start. The register values are dropped.
void serialise()
{
    uint32_t a, b, c, d;
    __cpuid(0, a, b, c, d);
    (void)a, (void)b, (void)c, (void)d;
}

uint64_t rdtsc()
{
    uint32_t lo, hi;
    __asm__ __volatile__("rdtsc" : "=a"(lo), "=d"(hi) : : "memory");
    return (uint64_t(hi) << 32) | lo;
}

uint64_t rdtscp()
{
    uint32_t lo, hi, aux;
    // RDTSCP also writes ECX, so aux has to be an output even though its value is not used.
    __asm__ __volatile__("rdtscp" : "=a"(lo), "=d"(hi), "=c"(aux) : : "memory");
    (void)aux;
    return (uint64_t(hi) << 32) | lo;
}

} // namespace

CpuidRegs ownsCpuid(uint32_t leaf, uint32_t subleaf)
{
    CpuidRegs r;
    __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
}

uint32_t ownsCpuidMaxLeaf()
{
    return ownsCpuid(0).eax;
}

uint32_t ownsCpuidMaxExtendedLeaf()
{
    return ownsCpuid(0x80000000u).eax;
}

uint64_t ownsGetXcr0()
{
    // XGETBV faults unless the system has enabled it (OSXSAVE, ECX bit 27).
    if (!bit(leaf1().ecx, 27))
        return 0;
    uint32_t lo, hi;
    __asm__ __volatile__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (uint64_t(hi) << 32) | lo;
}

int ownsHasCpuid()
{
    return 1;
}

// Each of these probes runs CPUID again; code that needs several leaf 1 bits can take them from
// one ownsCpuid(1) result.
int ownsProbeLeaf1Edx4() { return bit(leaf1().edx, 4); }
int ownsProbeLeaf1Edx23() { return bit(leaf1().edx, 23); }
int ownsProbeLeaf1Edx25() { return bit(leaf1().edx, 25); }
int ownsProbeLeaf1Edx26() { return bit(leaf1().edx, 26); }
int ownsProbeLeaf1Ecx0() { return bit(leaf1().ecx, 0); }
int ownsProbeLeaf1Ecx9() { return bit(leaf1().ecx, 9); }
int ownsProbeLeaf1Ecx19() { return bit(leaf1().ecx, 19); }
int ownsProbeLeaf1Ecx20() { return bit(leaf1().ecx, 20); }
int ownsProbeLeaf1Ecx22() { return bit(leaf1().ecx, 22); }

int ownsProbeMultiThread()
{
    const CpuidRegs r = leaf1();
    // Bits 16-23 of EBX hold the logical processor count, so a set EDX bit 28 with a count of 1
    // still gives 0.
    return bit(r.edx, 28) && ((r.ebx >> 16) & 0xFF) > 1 ? 1 : 0;
}

int ownsProbe64BitMode()
{
    // A leaf above the maximum can return data belonging to another leaf, so the range is checked
    // before bit 29 is trusted.
    if (ownsCpuidMaxExtendedLeaf() < 0x80000001u)
        return 0;
    return bit(ownsCpuid(0x80000001u).edx, 29);
}

int ownsProbe256BitState()
{
    const CpuidRegs r = leaf1();
    if (!bit(r.ecx, 27) || !bit(r.ecx, 28))
        return 0;
    // Bits 1 and 2 of XCR0 cover the 128-bit registers and their upper halves; both must be on, so
    // a value of 0x3 gives 0.
    return (ownsGetXcr0() & 0x6) == 0x6 ? 1 : 0;
}

int ownsProbe512BitState()
{
    if (!bit(leaf1().ecx, 27))
        return 0;
    // Bits 5-7 cover the mask registers, the upper halves of the first sixteen 512-bit registers
    // and the other sixteen registers. All three are required, so 0x60 gives 0.
    return (ownsGetXcr0() & 0xE0) == 0xE0 ? 1 : 0;
}

int ownsProbeDenormalsAreZero()
{
    // FXSAVE writes 512 bytes and needs a 16-byte aligned operand.
    alignas(16) unsigned char area[512];
    std::memset(area, 0, sizeof area);
    __asm__ __volatile__("fxsave %0" : "=m"(area) : : "memory");
    uint32_t mask;
    std::memcpy(&mask, area + 28, 4); // MXCSR_MASK
    // A zero mask means the processor reports none, and the default that then applies lacks bit 6,
    // so the answer is 0.
    return mask != 0 && (mask & 0x40) ? 1 : 0;
}

int ownsGetCoresPerPackage()
{
    if (ownsCpuidMaxLeaf() < 4)
        return 1;
    // The top six bits hold the count minus one: EAX 0x1C000121 gives 7 + 1 = 8.
    return int(ownsCpuid(4, 0).eax >> 26) + 1;
}

void ownsGetCpuInfo(CpuInfo* info)
{
    const CpuidRegs r1 = leaf1();
    const CpuidRegs r2 = ownsCpuid(2);
    // Base and extended fields are stored raw, not combined: EAX 0x000906EA gives family 6, model
    // 14, extModel 9 and stepping 10.
    info->family = int32_t((r1.eax >> 8) & 0xF);
    info->stepping = int32_t(r1.eax & 0xF);
    info->model = int32_t((r1.eax >> 4) & 0xF);
    info->type = int32_t((r1.eax >> 12) & 0x3);
    info->featuresEdx = int32_t(r1.edx);
    info->leaf2Eax = int32_t(r2.eax);
    info->leaf2Edx = int32_t(r2.edx);
    info->leaf1Edx23 = bit(r1.edx, 23);
    info->leaf1Edx25 = bit(r1.edx, 25);
    info->leaf1Edx26 = bit(r1.edx, 26);
    info->multiThread = ownsProbeMultiThread();
    info->leaf1Ecx0 = bit(r1.ecx, 0);
    info->mode64 = ownsProbe64BitMode();
    info->leaf1Ecx9 = bit(r1.ecx, 9);
    info->coresPerPackage = ownsGetCoresPerPackage();
    info->leaf1Ecx19 = bit(r1.ecx, 19);
    info->leaf1Ecx20 = bit(r1.ecx, 20);
    info->extFamily = int32_t((r1.eax >> 20) & 0xFF);
    info->extModel = int32_t((r1.eax >> 16) & 0xF);
    info->leaf1Ecx22 = bit(r1.ecx, 22);
    info->leaf1Ecx28 = bit(r1.ecx, 28);
    info->leaf1Ecx27 = bit(r1.ecx, 27);
}

int ownsTestCpuVendor(const char* vendor)
{
    if (!vendor)
        return 0;
    const CpuidRegs r = ownsCpuid(0);
    char id[12];
    std::memcpy(id, &r.ebx, 4);
    std::memcpy(id + 4, &r.edx, 4);
    std::memcpy(id + 8, &r.ecx, 4);
    // id has no terminator, so the length is tested first and exactly 12 bytes are compared.
    return std::strlen(vendor) == 12 && std::memcmp(id, vendor, 12) == 0 ? 1 : 0;
}

int32_t ownsCacheSizeFromLeaf2(const CpuidRegs& leaf2, const CacheDescriptor* table)
{
    if ((leaf2.eax & 0xFF) != 1)
        return -1;
    unsigned char bytes[16];
    int count = 0;
    const uint32_t regs[4] = {leaf2.eax, leaf2.ebx, leaf2.ecx, leaf2.edx};
    for (int r = 0; r < 4; ++r) {
        if (regs[r] & 0x80000000u)
            continue; // an empty register
        // The low byte of EAX is the read count tested above, not a descriptor, so at most 15
        // bytes are collected.
        for (int b = r == 0 ? 1 : 0; b < 4; ++b)
            bytes[count++] = static_cast<unsigned char>(regs[r] >> (8 * b));
    }
    // The table is the outer loop, so its order decides between several matches, not the register
    // order. A null table gives -1.
    for (const CacheDescriptor* e = table; e && e->descriptor != 0; ++e)
        for (int i = 0; i < count; ++i)
            if (bytes[i] == (e->descriptor & 0xFF))
                return e->size;
    return -1;
}

int32_t ownsCacheSizeFromDescriptors(const CacheDescriptor* table)
{
    return ownsCacheSizeFromLeaf2(ownsCpuid(2), table);
}

uint64_t ownsReadTsc()
{
    return rdtsc();
}

uint64_t ownsReadTscSerialFirst()
{
    // Work before this call is finished by the time the counter is read, which suits the start of
    // a measured stretch.
    serialise();
    return rdtsc();
}

uint64_t ownsReadTscSerialAfter()
{
    // Reading first leaves the cost of CPUID out of t, while code after the call cannot start
    // ahead of the read.
    const uint64_t t = rdtsc();
    serialise();
    return t;
}

uint64_t ownsReadTscpSerialFirst()
{
    serialise();
    return rdtscp();
}

uint64_t ownsReadTscpSerialAfter()
{
    const uint64_t t = rdtscp();
    serialise();
    return t;
}
