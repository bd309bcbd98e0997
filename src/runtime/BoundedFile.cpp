/*
 * Reads a file into memory through one descriptor: open it, check its kind and size, then read in
 * chunks to the end. The checks use the open descriptor and not the path, so a file swapped in
 * under the same name cannot come between check and read. After a successful open, each way out
 * closes the descriptor, and a failure gives back the reason with no partial text.
 */
#include "runtime/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dvk {

namespace {

BoundedFileRead refused(const std::string& path, const std::string& why) {
    BoundedFileRead r;
    r.error = path + ": " + why;
    return r;
}

}  // namespace

BoundedFileRead readBoundedFile(const std::string& path, std::uint64_t maxBytes) {
    // Opened without blocking, so that a FIFO cannot hold the program.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return refused(path, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int e = errno;
        ::close(fd);
        return refused(path, std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refused(path, S_ISDIR(st.st_mode)
                                 ? "is a directory"
                                 : "is not a regular file (a device, pipe or socket)");
    }
    // A file of exactly maxBytes passes.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return refused(path, "is " + std::to_string(st.st_size) + " bytes, above the cap of " +
                                 std::to_string(maxBytes));
    }
    BoundedFileRead r;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal cut the call short before any data came, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return refused(path, std::string("read error: ") + std::strerror(e));
        }
        if (n == 0) break;
        r.text.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read stays bounded.
        if (r.text.size() > maxBytes) {
            ::close(fd);
            return refused(path, "grew above the cap of " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    r.ok = true;
    return r;
}

std::string withoutByteOrderMark(std::string text) {
    // Searching backwards from position 0 tests the start alone; a mark further in stays.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace dvk
