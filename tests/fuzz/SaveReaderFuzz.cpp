// libFuzzer target for the save file's reader: any bytes load without a
// fault, and the loaded record survives a write and a read unchanged.
// Built and run by scripts/fuzz.sh, not part of the test run; what it finds
// goes into the corpus that the save-file tests replay.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/SaveRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        zandrel::testing::saveRoundTripFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "save round trip: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
