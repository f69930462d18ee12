/*
 * Keeps a second copy of the game off the same folder by holding an exclusive flock on a file in
 * it for as long as the InstanceLock lives.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/prefs/prefs.h"

namespace engine {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    auto fail = [&](std::string text) -> std::unique_ptr<InstanceLock> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    std::error_code code;
    // A failure here is not reported by itself; the open below then fails and gives its reason.
    std::filesystem::create_directories(folder, code);
    std::filesystem::path file = folder / "instance.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that has turned read-only still holds the lock file of an earlier run.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(fmt::format("{} cannot be opened: {}", file.string(), std::strerror(errno)));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, as close may overwrite errno.
        int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return fail(fmt::format("Another copy of the game is already running on {}", folder.string()));
        }
        return fail(fmt::format("{} cannot be locked: {}", file.string(), std::strerror(cause)));
    }
    auto lock = std::make_unique<InstanceLock>();
    lock->fd_ = fd;
    return lock;
}

InstanceLock::~InstanceLock() {
    // Closing releases the lock, as the system also does when the process dies, so a leftover file
    // blocks nobody.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
