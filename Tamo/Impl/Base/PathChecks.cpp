/*
 * Answers questions about paths by asking the system anew on each call, with no state kept between
 * them.
 */
#include "Impl/Base/PathChecks.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

std::string pathInCurrentDirectory(const std::string& name)
{
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) {
        return name;
    }
    return std::string(buffer) + "/" + name;
}

bool isWritableDirectory(const std::string& path)
{
    struct stat status;
    // Creating a file in a directory takes search permission (X_OK) as well as write permission.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && access(path.c_str(), W_OK | X_OK) == 0;
}

bool isSameFile(const std::string& first, const std::string& second)
{
    struct stat firstStatus;
    struct stat secondStatus;
    // An inode number is unique only within its device, so both must match.
    return stat(first.c_str(), &firstStatus) == 0 && stat(second.c_str(), &secondStatus) == 0
        && firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

}
