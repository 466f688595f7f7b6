#pragma once
// Whole-file reads and safe whole-file writes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fileio {

// Opens a file for reading and gives its descriptor, or -1 when it cannot be
// opened or is not a regular file. A named pipe, a device or a folder put
// where a file belongs is refused at once: the open does not wait for a
// writer, and the kind is checked on the opened file itself, so swapping the
// path between a check and the open changes nothing. The descriptor blocks
// as usual for reads; the caller closes it.
int OpenRegularFile(const std::string& path);

// The same as a "rb" stream: nullptr when the file cannot be opened or is not
// a regular file. The caller closes it with fclose.
std::FILE* OpenRegularFileStream(const std::string& path);

// Reads a whole regular file (see OpenRegularFile). False (and `out` untouched) when it cannot be opened or
// read, or is larger than maxBytes.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes = 1ull << 30);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it
// over `path`. The old file stays as it was when anything fails. False on
// any failure.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace fileio
