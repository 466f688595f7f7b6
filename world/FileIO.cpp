/*
 * Reads and writes whole files through POSIX descriptors. Both read paths start at
 * OpenRegularFile, which hands back a descriptor only after vetting the opened file. Replacing
 * goes the other way: WriteNewFile puts the bytes on disk under a temporary name, an optional
 * check looks at that file, a rename puts it in place, and SyncFolder flushes the folder. The
 * overloads without an error argument call the full ones and drop the reason.
 */
#include "world/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

// "<what> <path>: <the system's reason>", for the errno of the failed call.
std::string Reason(const char* what, const std::string& path, int error)
{
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// The folder part of a path: "" for a plain name (the current folder),
// "/" for a name in the root.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return "";
    // "saves/a.dat" gives "saves". For "/a.dat" the slash is at 0 and substr would give "", which
    // means the current folder, so the root is answered separately.
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

int OpenRegularFile(const std::string& path, std::string& error)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer, perhaps
    // for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open", path, errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        error = Reason("cannot look at", path, errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = path + " is a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        error = path + " is not a regular file";
    } else {
        // F_SETFL replaces the status flags as a set, so the current ones are read first and only
        // O_NONBLOCK is masked out.
        const int flags = fcntl(fd, F_GETFL);
        if (flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
            return fd;
        error = Reason("cannot open", path, errno);
    }
    // Every refusal after a successful open ends here. The message is built before the close
    // because close may change errno.
    close(fd);
    return -1;
}

int OpenRegularFile(const std::string& path)
{
    std::string error;
    return OpenRegularFile(path, error);
}

std::FILE* OpenRegularFileStream(const std::string& path)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return nullptr;
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    std::FILE* file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes, std::string& error)
{
    const int fd = OpenRegularFile(path, error);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        error = Reason("cannot look at", path, errno);
        close(fd);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = path + " holds " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                " bytes allowed";
        close(fd);
        return false;
    }
    // Filled locally and moved to the caller at the end, so a failed read leaves `out` alone.
    std::vector<uint8_t> data(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // A read may return less than asked: of 10 bytes, a first read of 6 makes the next ask for 4
    // at offset 6. An empty file skips the loop and succeeds.
    while (got < data.size()) {
        const ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason("cannot read", path, errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;   // the file shrank while we read it
        got += static_cast<size_t>(n);
    }
    close(fd);
    // If 10 bytes were expected but the end came after 7, the caller gets those 7 and no zero
    // padding.
    data.resize(got);
    out = std::move(data);
    return true;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes)
{
    std::string error;
    return ReadFileBytes(path, out, maxBytes, error);
}

bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error, FileAccess access)
{
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    // O_TRUNC empties an existing file at once, which is why the replacing functions write to a
    // temporary path instead.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) {
        error = Reason("cannot create", path, errno);
        return false;
    }
    // A file that was there already keeps its mode through the open: narrow
    // it before anything is written.
    if (ownerOnly && fchmod(fd, 0600) != 0) {
        error = Reason("cannot make private", path, errno);
        close(fd);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error is a full disk.
            error = Reason("cannot write", path, n < 0 ? errno : ENOSPC);
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // The flush must come before the caller's rename, or a crash could leave the final name on a
    // file whose data never reached the disk.
    if (ok && fsync(fd) != 0) {
        error = Reason("cannot flush", path, errno);
        ok = false;
    }
    // close stands first in the condition so that it runs even after a failure; `ok` then keeps
    // the earlier error from being overwritten.
    if (close(fd) != 0 && ok) {
        error = Reason("cannot close", path, errno);
        ok = false;
    }
    if (!ok)
        unlink(path.c_str());
    return ok;
}

void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool ReplaceFileChecked(const std::string& path, const std::vector<uint8_t>& bytes, const WrittenFileCheck& check,
                        std::string& error, FileAccess access)
{
    // Staying in the same folder keeps the rename within one file system, where it replaces the
    // old file in a single step.
    const std::string temp = path + ".tmp";
    if (!WriteNewFile(temp, bytes, error, access))
        return false;
    // An empty check, as ReplaceFile passes, is skipped.
    if (check && !check(temp, error)) {
        if (error.empty())
            error = "the finished file for " + path + " did not pass its check";
        unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot rename the finished file to", path, errno);
        unlink(temp.c_str());
        return false;
    }
    // The new file is already in place here, so a failed folder flush is not reported.
    SyncFolder(FolderOf(path));
    return true;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error, FileAccess access)
{
    return ReplaceFileChecked(path, bytes, {}, error, access);
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, FileAccess access)
{
    std::string error;
    return ReplaceFile(path, bytes, error, access);
}

} // namespace fileio
