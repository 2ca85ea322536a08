// Each shared library is assembled from domain archives; the linker needs one source of its own.
