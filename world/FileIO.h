#pragma once
// Whole-file reads and safe whole-file writes.
#include <cstdint>
#include <string>
#include <vector>

namespace fileio {

// Reads a whole file. False (and `out` untouched) when it cannot be opened or
// read, or is larger than maxBytes.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes = 1ull << 30);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it
// over `path`. The old file stays as it was when anything fails. False on
// any failure.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace fileio
