#include "Settings/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

namespace {

constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;

// A link is followed, so that the file it names is replaced and the link stays.
std::string resolvedTarget(const std::string& fileName)
{
    char resolved[PATH_MAX];
    if (realpath(fileName.c_str(), resolved) == nullptr) {
        return fileName;
    }
    return resolved;
}

Replacement done() { return {true, ""}; }

Replacement failure(const std::string& reason) { return {false, reason}; }

Replacement systemFailure(int error) { return failure(std::strerror(error)); }

// Why the target may not be replaced, or an empty text when it may. A read-only file is kept
// even for a user whom the permissions would let through.
std::string whyNotReplaceable(const std::string& target)
{
    struct stat status;
    if (stat(target.c_str(), &status) != 0) {
        return errno == ENOENT ? "" : std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a directory";
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is not a regular file";
    }
    if ((status.st_mode & ANY_WRITE_BIT) == 0) {
        return "it is read-only";
    }
    return access(target.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
}

bool writeAll(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is durable only once the directory entry is on disk too.
void syncDirectory(const std::string& path)
{
    const int fd = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// An existing file keeps its permissions; a new one gets the usual 0666 less the umask.
void copyPermissions(const std::string& target, int fd)
{
    struct stat status;
    if (stat(target.c_str(), &status) == 0) {
        fchmod(fd, status.st_mode & 07777);
    }
}

// Writes the content to an open file and closes it; 0, or the errno of the first step that
// failed.
int writeAndClose(int fd, const std::string& content)
{
    const int error = writeAll(fd, content) && fsync(fd) == 0 ? 0 : errno;
    const int closeError = close(fd) == 0 ? 0 : errno;
    return error != 0 ? error : closeError;
}

// Where nothing can be put beside the file (a directory the player may not write to, holding
// a settings file they may), the file is rewritten in place, as the only way left to save.
Replacement overwriteInPlace(const std::string& target, const std::string& content)
{
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return systemFailure(errno);
    }
    const int error = writeAndClose(fd, content);
    return error == 0 ? done() : systemFailure(error);
}

bool isRefusedByDirectory(int error) { return error == EACCES || error == EPERM; }

std::string temporaryName(const std::string& target, pid_t pid) { return target + "." + std::to_string(pid) + ".tmp"; }

// The process that `name` says wrote it, when the name is exactly "<target's name>.<pid>.tmp"
// with the pid written as temporaryName writes it; 0 otherwise.
pid_t writerOf(const std::string& name, const std::string& targetName)
{
    const std::string prefix = targetName + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const auto pid = static_cast<pid_t>(std::stol(digits));
    return pid > 0 && std::to_string(pid) == digits ? pid : 0;
}

// A process that another user runs cannot be signalled (EPERM) but is alive all the same.
bool isRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

// A save killed between creating its temporary file and the rename leaves that file behind;
// without this, such leftovers would pile up beside the settings file, one per crash.
void removeLeftoverTemporaries(const std::string& target)
{
    const std::string directory = directoryOf(target);
    const std::string targetName = target.substr(target.rfind('/') + 1);
    const std::unique_ptr<DIR, DirectoryCloser> entries(opendir(directory.c_str()));
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(entries.get())) {
        const pid_t writer = writerOf(entry->d_name, targetName);
        if (writer != 0 && writer != getpid() && !isRunning(writer)) {
            unlink((directory + "/" + entry->d_name).c_str());
        }
    }
}

}

Replacement replaceFileContent(const std::string& fileName, const std::string& content)
{
    const std::string target = resolvedTarget(fileName);
    const std::string refusal = whyNotReplaceable(target);
    if (!refusal.empty()) {
        return failure(refusal);
    }
    removeLeftoverTemporaries(target);
    const std::string temporary = temporaryName(target, getpid());
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        return isRefusedByDirectory(error) && access(target.c_str(), F_OK) == 0 ? overwriteInPlace(target, content)
                                                                                : systemFailure(error);
    }
    copyPermissions(target, fd);
    int error = writeAndClose(fd, content);
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return systemFailure(error);
    }
    syncDirectory(target);
    return done();
}

}
