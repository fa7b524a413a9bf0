// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syscall_watch.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <future>
#include <thread>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned ThisArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned ThisArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned ThisArch = 0;
#endif

#ifdef SYS_rename
constexpr long PlainRename = SYS_rename;
#else
constexpr long PlainRename = -1;  // only renameat here
#endif
const long Renames[] = {PlainRename, SYS_renameat, SYS_renameat2};
const long Flushes[] = {SYS_fsync, SYS_fdatasync};

// Sends the watched calls of the calling thread to the listener it returns.
int WatchThisThread() {
    // Unknown architectures get no filter, so WatchSystemCalls returns nullopt without running the
    // action.
    if (ThisArch == 0) return -1;
    // Calls made under another architecture are allowed at once; a match skips that allow to load
    // the call number.
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                                       BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArch, 1, 0),
                                       BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                                       BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    std::vector<long> watched(std::begin(Renames), std::end(Renames));
    watched.insert(watched.end(), std::begin(Flushes), std::end(Flushes));
    watched.push_back(SYS_umask);
    for (long nr : watched) {
        if (nr < 0) continue;
        // A match falls through to the notify return; a miss skips it, so unmatched calls reach
        // the final allow.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(nr), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Both hold for this thread only, which ends with the action.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    // No new privileges lets an unprivileged thread install the filter; the result is the listener
    // descriptor or -1.
    return int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

std::string FileOf(long fd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    // readlink writes no NUL, so exactly n bytes are taken; a failed lookup gives "?".
    return n < 0 ? "?" : std::string(target, std::size_t(n));
}

bool Among(long nr, const auto& calls) { return std::find(std::begin(calls), std::end(calls), nr) != std::end(calls); }

// The watched thread shares this address space, so its path arguments can
// be read in place.
std::string Describe(const seccomp_data& call) {
    if (call.nr == SYS_umask) return "umask";
    if (Among(call.nr, Flushes)) return "fsync " + FileOf(long(call.args[0]));
    // The new name is argument 1 of rename and 3 of renameat and renameat2; a name without a slash
    // is kept whole, as npos + 1 wraps to 0.
    const std::string name = reinterpret_cast<const char*>(call.args[call.nr == PlainRename ? 1 : 3]);
    return "rename " + name.substr(name.rfind('/') + 1);
}

}  // namespace

std::optional<std::vector<std::string>> WatchSystemCalls(const std::function<void()>& action) {
    std::promise<int> listening;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        const int listener = WatchThisThread();
        listening.set_value(listener);
        if (listener >= 0) action();
        done = true;
    });
    // Blocks until the worker has installed its filter or failed, so no poll runs on a missing
    // listener.
    const int listener = listening.get_future().get();
    std::vector<std::string> calls;
    while (listener >= 0 && !done) {
        pollfd ready{listener, POLLIN, 0};
        // The 20 ms timeout lets the loop notice done; a held call blocks the worker, so done
        // cannot turn true while one waits unanswered.
        if (::poll(&ready, 1, 20) <= 0 || !(ready.revents & POLLIN)) continue;
        seccomp_notif call;
        std::memset(&call, 0, sizeof call);
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) continue;
        calls.push_back(Describe(call.data));
        // Continue lets the recorded call run as made.
        seccomp_notif_resp answer{};
        answer.id = call.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
    // Joined before returning, as the worker refers to this frame's locals.
    worker.join();
    // Without a listener the action never ran, and nothing is closed.
    if (listener < 0) return std::nullopt;
    ::close(listener);
    return calls;
}
