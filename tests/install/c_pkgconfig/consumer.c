/* A C program built against an installed tree with pkg-config. */
#include <stdio.h>
#include <string.h>
#include <zylsignal.h>

/* Proves that installed headers and libraries can be compiled, linked and run from C, with a
   separate nonzero exit code for each failed step. */
int main(void)
{
    const LibVersionRecord* v = zylsGetLibVersion();
    if (!v || v->major != 2026 || strncmp(v->name, "zylSP", 5) != 0) {
        fprintf(stderr, "unexpected version record\n");
        return 1;
    }
    const float a[5] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    const float b[5] = {0.5f, 0.25f, -3.0f, 8.0f, -1.0f};
    float sum[5] = {0};
    if (zylsAdd_32f(a, b, sum, 5) != StatusOk)
        return 2;
    /* Exact equality holds because each sum is representable in a float. */
    for (int i = 0; i < 5; ++i)
        if (sum[i] != a[i] + b[i])
            return 3;
    printf("%s %s: ok\n", v->name, v->version);
    return 0;
}
