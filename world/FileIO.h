#pragma once
// Whole-file reads and safe whole-file writes.
#include <cstdint>
#include <cstdio>
#include <functional>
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
// The same, with the reason of a refusal in `error` ("cannot open P: No
// such file or directory", "P is a folder, not a file").
int OpenRegularFile(const std::string& path, std::string& error);

// The same as a "rb" stream: nullptr when the file cannot be opened or is not
// a regular file. The caller closes it with fclose.
std::FILE* OpenRegularFileStream(const std::string& path);

// Reads a whole regular file (see OpenRegularFile). False (and `out` untouched) when it cannot be opened or
// read, or is larger than maxBytes. The size is looked at before anything
// is read or allocated.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes = 1ull << 30);
// The same, with the reason of a failure in `error`: the path and the
// system's reason, or the file's size against the limit.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes, std::string& error);

// Who may read a written file: everyone (as the umask allows), or its owner
// alone (a file that may hold a password), whatever a file left at the path
// allowed before.
enum class FileAccess { Shared, OwnerOnly };

// Writes `bytes` to a new file at `path` (created or truncated) and flushes
// them to the disk. A file the call created is removed again when anything
// fails; `error` names the step, the path and the system's reason.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                  FileAccess access = FileAccess::Shared);

// Writes `bytes` to a temporary file beside `path` (the path with ".tmp"
// added), flushes it, renames it over `path` and flushes the folder, so
// the rename survives a crash. The old file stays as it was when anything
// fails; `error` then names the step, the path and the system's reason.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                 FileAccess access = FileAccess::Shared);
// The same without the reason.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     FileAccess access = FileAccess::Shared);

// A look at the finished temporary file before it may replace the old one:
// false, with `error` saying why, keeps the old file.
using WrittenFileCheck = std::function<bool(const std::string& tempPath, std::string& error)>;
// ReplaceFile with `check` run on the written and flushed temporary file
// before the rename. When the check fails the temporary file is removed,
// the old file stays as it was and `error` is the check's.
bool ReplaceFileChecked(const std::string& path, const std::vector<uint8_t>& bytes, const WrittenFileCheck& check,
                        std::string& error, FileAccess access = FileAccess::Shared);

// Flushes a folder's entries (a finished rename in it) to the disk. A folder
// that cannot be opened is no failure; "" is the current folder.
void SyncFolder(const std::string& folder);

} // namespace fileio
