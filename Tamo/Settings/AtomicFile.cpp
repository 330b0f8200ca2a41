#include "Settings/AtomicFile.h"

#include "Impl/Base/RegularFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Tamo {

namespace {

constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;

// The kernel's own bound, so that a loop of links ends.
constexpr int FOLLOWED_LINKS_MAX = 40;

const char FOREIGN_LINK[] = "it is another user's link in a world-writable directory";

// The file a name stands for once its links are followed, or why a link was not followed.
struct Resolution {
    std::string target;
    std::string refusal;
};

// The names of a path's steps, last first, so that the next one to resolve is at the back.
std::vector<std::string> stepsLastFirst(const std::string& path)
{
    std::vector<std::string> steps;
    std::size_t end = path.size();
    while (end > 0) {
        const std::size_t slash = path.rfind('/', end - 1);
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        const std::string step = path.substr(start, end - start);
        if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        end = slash == std::string::npos ? 0 : slash;
    }
    return steps;
}

// The kernel's protected-symlinks rule: in a sticky directory that anyone may write to, a link
// is followed only when it belongs to the user who follows it or to the directory's owner. Any
// other user could have put it there to point the save at one of the game user's files, which
// the rename would then replace.
bool mayFollow(const struct stat& link, const std::string& directory)
{
    struct stat status;
    if (stat(directory.c_str(), &status) != 0) {
        return false;
    }
    const bool isShared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !isShared || link.st_uid == geteuid() || link.st_uid == status.st_uid;
}

std::string linkText(const std::string& link)
{
    char text[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), text, sizeof text);
    return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

// One step up from a path without links; a relative path that has nothing left to drop goes
// up through "..", and the root stays the root.
std::string parentOf(const std::string& resolved)
{
    if (resolved.empty()) {
        return resolved;
    }
    const std::size_t slash = resolved.rfind('/');
    const std::string last = resolved.substr(slash == std::string::npos ? 0 : slash + 1);
    return last == "." || last == ".." ? resolved + "/.." : resolved.substr(0, slash);
}

// A path that does not resolve any further (a step is missing or no directory) is handed on as
// it stands, so that the system's own error says why.
std::string withSteps(std::string path, const std::vector<std::string>& stepsLastFirst)
{
    for (auto step = stepsLastFirst.rbegin(); step != stepsLastFirst.rend(); ++step) {
        path += "/" + *step;
    }
    return path;
}

// Goes on with the steps of the link's text, from the root for an absolute one.
void enterLink(const std::string& text, std::string& resolved, std::vector<std::string>& steps)
{
    const std::vector<std::string> linkSteps = stepsLastFirst(text);
    steps.insert(steps.end(), linkSteps.begin(), linkSteps.end());
    if (text.compare(0, 1, "/") == 0) {
        resolved = "";
    }
}

// A link is followed, so that the file it names is replaced and the link stays. The path is
// resolved one step at a time, as the kernel does, rather than by realpath, so that every link
// on the way is judged in the directory where it lies. The resolved path is kept without a
// trailing slash: empty stands for the root.
Resolution resolvedTarget(const std::string& fileName)
{
    std::string resolved = fileName.compare(0, 1, "/") == 0 ? "" : ".";
    std::vector<std::string> steps = stepsLastFirst(fileName);
    int followed = 0;
    while (!steps.empty()) {
        const std::string step = steps.back();
        steps.pop_back();
        if (step == "..") {
            resolved = parentOf(resolved);
            continue;
        }
        const std::string path = resolved + "/" + step;
        struct stat status;
        if (lstat(path.c_str(), &status) != 0) {
            return {withSteps(path, steps), ""};
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = path;
            continue;
        }
        if (!mayFollow(status, resolved.empty() ? "/" : resolved)) {
            return {path, FOREIGN_LINK};
        }
        if (++followed > FOLLOWED_LINKS_MAX) {
            return {path, std::strerror(ELOOP)};
        }
        enterLink(linkText(path), resolved, steps);
    }
    return {resolved.empty() ? "/" : resolved, ""};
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
    const std::string kind = whyNotRegular(status);
    if (!kind.empty()) {
        return kind;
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
// a settings file they may), the file is rewritten in place, as the only way left to save. The
// target is resolved already: a link put in its place since is not followed.
Replacement overwriteInPlace(const std::string& target, const std::string& content)
{
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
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
    const Resolution resolution = resolvedTarget(fileName);
    if (!resolution.refusal.empty()) {
        return failure(resolution.refusal);
    }
    const std::string& target = resolution.target;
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
