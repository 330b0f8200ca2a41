#include "Settings/SettingsText.h"

#include "Impl/Base/RegularFile.h"

#include <cerrno>
#include <cstring>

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
        const long long count = readSome(fd, buffer, sizeof buffer);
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

}

SettingsText readSettingsText(const std::string& fileName)
{
    const RegularFile file(fileName.c_str());
    if (file.isOfAnotherKind()) {
        return refused(file.getProblem());
    }
    if (!file.isOpen()) {
        return {SettingsText::Outcome::NOT_OPENED, "", ""};
    }
    if (file.getSize() > SIZE_LIMIT) {
        return refused(TOO_LARGE);
    }
    return readUpToLimit(file.getDescriptor());
}

}
