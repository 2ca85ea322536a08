// Image rows far apart in one sparse anonymous mapping: the address space
// is reserved, and only the pages the rows' pixels lie on are ever touched,
// so steps beyond the int32 range cost a few pages.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace zyltest {

template <class T>
class SparseRows {
public:
    SparseRows(int64_t rows, int64_t step, int64_t rowElems)
        : step_(step), bytes_(size_t(rows * step + rowElems * int64_t(sizeof(T)) + 4096))
    {
        mem_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    }
    ~SparseRows()
    {
        if (ok())
            munmap(mem_, bytes_);
    }
    SparseRows(const SparseRows&) = delete;
    SparseRows& operator=(const SparseRows&) = delete;

    bool ok() const { return mem_ != MAP_FAILED; }
    T* row(int64_t y) { return reinterpret_cast<T*>(static_cast<uint8_t*>(mem_) + y * step_); }
    T* ptr() { return row(0); }
    int64_t step() const { return step_; }

private:
    int64_t step_;
    size_t bytes_;
    void* mem_;
};

} // namespace zyltest
