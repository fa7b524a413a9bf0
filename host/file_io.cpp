// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Not an errno: a pipe, a socket or a device where the table should be.
// Opening a pipe waits for a writer, reading one or a device may never end,
// and some devices act on being opened, so none is opened at all.
constexpr int NotRegular = -1;

FileResult Failure(int error) { return {FileResult::Status::Failed, SwedishReason(error)}; }

int KindError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : NotRegular; }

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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Follows symbolic links from `path` to where the table really lies: the
// file a link points to, or where a broken link points. The table is
// written there, in that folder, and locked there.
int FollowLinks(std::string& path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) return 0;  // no link here; what is there, if anything, answers for itself
        if (std::size_t(n) == sizeof target) return ENAMETOOLONG;
        path = target[0] == '/' ? std::string(target, std::size_t(n))
                                : FolderOf(path) + "/" + std::string(target, std::size_t(n));
    }
    return ELOOP;
}

// The player may freeze the table by taking away its write permission. A
// file they cannot write is never replaced, though the folder would allow
// it, and one that nobody may write is left alone even by root.
int WriteError(int folder, const std::string& name, const struct stat& file) {
    if ((file.st_mode & 0222) == 0) return EACCES;
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A save writes the new table to ".Record.dat.XXXXXX" beside the old one.
constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporaryOf(std::string_view entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    return entry.size() == prefix.size() + 6 && entry.starts_with(prefix) &&
           entry.find_first_not_of(Letters, prefix.size()) == std::string_view::npos;
}

// Temporary files are made only under the folder's lock, so one found while
// holding it is left from a save that was cut short.
void RemoveLeftovers(int folder, const std::string& name) {
    const int listingFd = ::dup(folder);
    DIR* listing = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    if (!listing) {
        if (listingFd >= 0) ::close(listingFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing))
        if (IsTemporaryOf(entry->d_name, name)) ::unlinkat(folder, entry->d_name, 0);
    ::closedir(listing);
}

// The kernel gives the new file its mode from 0666 and the player's umask,
// as it would any program's new file.
int CreateTemporary(int folder, const std::string& name, std::string& temporary) {
    thread_local std::mt19937 random{std::random_device{}()};
    for (int tries = 0; tries < 100; ++tries) {
        temporary = "." + name + ".";
        for (int k = 0; k < 6; ++k) temporary += Letters[random() % (sizeof Letters - 1)];
        const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    case NotRegular: return "det är ingen vanlig fil";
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
    struct stat kind;
    int error = 0;
    if (::stat(path.c_str(), &kind) != 0) error = errno;
    else if (!S_ISREG(kind.st_mode)) error = KindError(kind.st_mode);
    Descriptor file{error ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!error && file.fd < 0) error = errno;
    // Once more on what was opened, should the file have changed meanwhile.
    if (!error && ::fstat(file.fd, &kind) == 0 && !S_ISREG(kind.st_mode)) error = KindError(kind.st_mode);
    if (error) {
        // A path through a regular file (the data folder's parent, say)
        // names a table that cannot exist: it is missing, not unreadable,
        // and the save says why it cannot be made.
        result.status = error == ENOENT || error == ENOTDIR ? FileResult::Status::Missing : FileResult::Status::Failed;
        result.reason = SwedishReason(error);
        return result;
    }
    char buffer[65536];
    while (result.bytes.size() < limit) {
        const ssize_t n = ::read(file.fd, buffer, std::min(sizeof buffer, limit - result.bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int failure = errno;
            return {Failure(failure), {}};
        }
        if (n == 0) break;
        result.bytes.append(buffer, std::size_t(n));
    }
    return result;
}

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string target = path;
    if (const int error = FollowLinks(target)) return Failure(error);
    const Descriptor folder{::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) return Failure(errno);
    const std::string name = NameOf(target);
    struct stat old;
    const bool replacing = ::fstatat(folder.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return Failure(KindError(old.st_mode));
    if (replacing)
        if (const int error = WriteError(folder.fd, name, old)) return Failure(error);

    RemoveLeftovers(folder.fd, name);
    std::string temporary;
    Descriptor file{CreateTemporary(folder.fd, name, temporary)};
    if (file.fd < 0) return Failure(errno);
    bool ok = (!replacing || ::fchmod(file.fd, old.st_mode & 07777) == 0) && WriteAll(file.fd, bytes) &&
              ::fsync(file.fd) == 0;
    int error = errno;
    if (::close(std::exchange(file.fd, -1)) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::renameat(folder.fd, temporary.c_str(), folder.fd, name.c_str()) == 0) {
        // The rename reaches the disk with the folder. The new table is in
        // place whatever this answers, so there is nothing to tell.
        ::fsync(folder.fd);
        return {};
    }
    if (ok) error = errno;
    ::unlinkat(folder.fd, temporary.c_str(), 0);
    return Failure(error);
}

int TryLockRecordsFolder(const std::string& path, FileResult& result, bool* busy) {
    if (busy) *busy = false;
    std::string target = path;
    if (const int error = FollowLinks(target)) {
        result = Failure(error);
        return -1;
    }
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result = Failure(errno);
        return -1;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        if (busy) *busy = error == EWOULDBLOCK;
        result = Failure(error);
        ::close(fd);
        return -1;
    }
    result = {};
    return fd;
}

FileResult MakeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        if (::mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return Failure(errno);
        if (end == std::string::npos) return {};
    }
}

void UnlockFolder(int fd) {
    if (fd >= 0) ::close(fd);
}
