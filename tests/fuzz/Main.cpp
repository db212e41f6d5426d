#include "fuzz/FuzzTargets.h"

// The image decoder is compiled in, in place of the system's copy, so that the fuzzer can see inside it.
#define STB_IMAGE_IMPLEMENTATION
#pragma clang attribute push(__attribute__((no_sanitize("undefined"))), apply_to = function)
#include <stb/stb_image.h>
#pragma clang attribute pop

#include <cstdint>
#include <cstdlib>

/// libFuzzer's way in. PW_FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("PW_FUZZ_TARGET");
    static const pw::FuzzTarget target = pw::FuzzTargets().at(name ? name : "json");
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
