// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileResult Failure(int error) { return {FileResult::Status::Failed, SwedishReason(error)}; }

// Closes the descriptor however the function leaves.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// The new file gets the old one's permissions, or the usual ones for a new file.
mode_t ModeFor(const std::string& path) {
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string SwedishReason(int error) {
    switch (error) {
    case ENOENT: return "filen eller mappen finns inte";
    case EACCES:
    case EPERM: return "behörighet saknas";
    case ENOSPC:
    case EDQUOT: return "disken är full";
    case EISDIR: return "det är en mapp och inte en fil";
    case ENOTDIR: return "en del av sökvägen är inte en mapp";
    case EROFS: return "disken är skrivskyddad";
    case EIO: return "läs- eller skrivfel på disken";
    case ELOOP: return "för många symboliska länkar";
    case ENAMETOOLONG: return "sökvägen är för lång";
    case EFBIG: return "filen blir för stor";
    case EWOULDBLOCK: return "ett annat spel sparar sin topplista just nu";
    case EBUSY:
    case ETXTBSY: return "filen används av ett annat program";
    default: return std::string("fel ") + std::to_string(error) + ": " + std::strerror(error);
    }
}

FileContents ReadFileBytes(const std::string& path, std::size_t limit) {
    FileContents result;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        result.status = error == ENOENT ? FileResult::Status::Missing : FileResult::Status::Failed;
        result.reason = SwedishReason(error);
        return result;
    }
    char buffer[65536];
    while (result.bytes.size() < limit) {
        const ssize_t n = ::read(file.fd, buffer, std::min(sizeof buffer, limit - result.bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            return {Failure(error), {}};
        }
        if (n == 0) break;
        result.bytes.append(buffer, std::size_t(n));
    }
    return result;
}

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Failure(errno);
    bool ok = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return {};
    if (ok) error = errno;
    ::unlink(temporary.c_str());
    return Failure(error);
}

int LockFolderOf(const std::string& path, std::chrono::milliseconds wait, FileResult& result) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result = Failure(errno);
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            result = Failure(error);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result = {};
    return fd;
}

void UnlockFolder(int fd) {
    if (fd >= 0) ::close(fd);
}
