/*
 * Passes each libFuzzer input to one target, chosen on the first call.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdlib>

/// libFuzzer's way in. PW_FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("PW_FUZZ_TARGET");
    // Without a name json runs; an unknown name makes at() throw.
    static const pw::FuzzTarget target = pw::FuzzTargets().at(name ? name : "json");
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
