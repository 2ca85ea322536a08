// Bytes placed against protected pages, so that a read or write of even one
// byte before or after them faults at once, in any build.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zyltest {

class Fenced {
public:
    // n bytes ending at a protected page (atEnd) or starting right after one.
    Fenced(size_t n, bool atEnd = true) : n_(n)
    {
        page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t body = (n + page_ - 1) / page_ * page_ + page_;
        total_ = body + 2 * page_;
        base_ = static_cast<uint8_t*>(mmap(nullptr, total_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(base_, page_, PROT_NONE);
        mprotect(base_ + total_ - page_, page_, PROT_NONE);
        p_ = atEnd ? base_ + total_ - page_ - n : base_ + page_;
    }
    ~Fenced() { munmap(base_, total_); }
    Fenced(const Fenced&) = delete;
    Fenced& operator=(const Fenced&) = delete;
    uint8_t* data() { return p_; }
    size_t size() const { return n_; }

private:
    size_t n_, page_, total_;
    uint8_t* base_;
    uint8_t* p_;
};

} // namespace zyltest
