#pragma once

#include <cstdio>
#include <cstdlib>

namespace marzipan {

[[noreturn, gnu::cold]] inline void CheckFailed(const char* file, int line, const char* condition,
                                                const char* explanation = "") {
    std::fprintf(stderr, "%s:%d: check failed: %s %s\n", file, line, condition, explanation);
    std::abort();
}

}  // namespace marzipan

/// Stops the program when the programmer's assumption is wrong, in release builds too. Never for bad input.
/// An optional second argument, a C string, explains.
#define MZ_CHECK(condition, ...) \
    ((condition) ? void() : ::marzipan::CheckFailed(__FILE__, __LINE__, #condition __VA_OPT__(, ) __VA_ARGS__))
