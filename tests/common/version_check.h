// The version record every library returns: same numbers and texts in all of
// them, the library's own name.
#pragma once

#include "zylbase.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

inline void expectVersionRecord(const LibVersionRecord* (*get)(void), const char* name)
{
    const LibVersionRecord* v = get();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v, get()) << "the same record on every call";
    EXPECT_EQ(v->major, 2026);
    EXPECT_EQ(v->minor, 0);
    EXPECT_EQ(v->update, 0);
    EXPECT_EQ(static_cast<uint32_t>(v->build), 0xA7AD6EBCu);
    EXPECT_LT(v->build, 0) << "the build number reads negative as int32";
    EXPECT_EQ(std::memcmp(v->targetCode, "q5\0\0", 4), 0);
    EXPECT_STREQ(v->name, name);
    EXPECT_STREQ(v->version, "2026.0.0 (r0xa7ad6ebc)");
    EXPECT_STREQ(v->buildDate, "Mar 27 2026");
    // Layout: four int32, four chars, then the pointers at 8-byte alignment.
    EXPECT_EQ(offsetof(LibVersionRecord, targetCode), 16u);
    EXPECT_EQ(offsetof(LibVersionRecord, name), 24u);
    EXPECT_EQ(offsetof(LibVersionRecord, version), 32u);
    EXPECT_EQ(offsetof(LibVersionRecord, buildDate), 40u);
}
