#pragma once
// The save file's reader against any bytes: the record they load, written
// out and read back, must be the same record, and the written file must be
// one the reader takes whole. Shared by the fuzz target and the corpus of
// damaged records in the save-file tests.
#include <string>
#include <string_view>

namespace zandrel::testing {

// Empty when the bytes load and round-trip; otherwise what went wrong.
std::string saveRoundTripFault(std::string_view bytes);

}  // namespace zandrel::testing
