#include "Settings/SettingsText.h"

#include "Impl/Base/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

namespace {

constexpr std::size_t SIZE_LIMIT = 1 << 20;
const char TOO_LARGE[] = "it is larger than 1 MiB";

SettingsText refused(const std::string& why) { return {SettingsText::Outcome::REFUSED, "", why}; }

// Reads until the end of the file, but never past the limit: a file that grew after it was
// measured is refused as too large rather than read without a bound.
SettingsText readUpToLimit(int fd)
{
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return refused(std::strerror(errno));
        }
        if (count == 0) {
            return {SettingsText::Outcome::READ, content, ""};
        }
        content.append(buffer, static_cast<std::size_t>(count));
        if (content.size() > SIZE_LIMIT) {
            return refused(TOO_LARGE);
        }
    }
}

SettingsText readOpenFile(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        return refused(std::strerror(errno));
    }
    const std::string kind = whyNotRegular(status);
    if (!kind.empty()) {
        return refused(kind);
    }
    if (static_cast<unsigned long long>(status.st_size) > SIZE_LIMIT) {
        return refused(TOO_LARGE);
    }
    return readUpToLimit(fd);
}

}

SettingsText readSettingsText(const std::string& fileName)
{
    const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {SettingsText::Outcome::NOT_OPENED, "", ""};
    }
    SettingsText text = readOpenFile(fd);
    close(fd);
    return text;
}

}
