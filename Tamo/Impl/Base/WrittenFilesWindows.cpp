// Windows' links are reparse points: each file is opened with FILE_FLAG_OPEN_REPARSE_POINT,
// which opens a link itself instead of what it points to, so that it is refused or replaced
// as on the desktop. Windows has no FIFO in its file system, but device names (CON, NUL)
// open as files of another type.
#include "Impl/Base/WrittenFiles.h"

#include "Impl/Base/WindowsFiles.h"

#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace Tamo {

namespace {

HANDLE openForWriting(const std::string& fileName, DWORD disposition)
{
    return CreateFileW(WindowsFiles::wideName(fileName.c_str()).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The stream of an open handle, which closes the handle with it; null when none can be made.
std::FILE* streamOf(HANDLE file)
{
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (stream == nullptr) {
        _close(descriptor);
    }
    return stream;
}

// Why the open file may not be rewritten, or an empty text when it may.
std::string whyNotRegular(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return "it is not a regular file";
    }
    if (!GetFileInformationByHandle(file, &information)) {
        WindowsFiles::failed();
        return std::strerror(errno);
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        ? "it is a symbolic link, which is not followed"
        : "";
}

}

std::FILE* rewriteFile(const std::string& fileName, std::string& whyNot)
{
    const DWORD attributes = GetFileAttributesW(WindowsFiles::wideName(fileName.c_str()).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        whyNot = std::strerror(EISDIR);
        return nullptr;
    }
    HANDLE file = openForWriting(fileName, OPEN_ALWAYS);
    if (file == INVALID_HANDLE_VALUE) {
        WindowsFiles::failed();
        whyNot = std::strerror(errno);
        return nullptr;
    }
    whyNot = whyNotRegular(file);
    if (whyNot.empty() && !SetEndOfFile(file)) {
        WindowsFiles::failed();
        whyNot = std::strerror(errno);
    }
    if (!whyNot.empty()) {
        CloseHandle(file);
        return nullptr;
    }
    return streamOf(file);
}

// Windows gives a new file the permissions of its directory.
std::FILE* createNewFile(const std::string& fileName)
{
    HANDLE file = openForWriting(fileName, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE) {
        WindowsFiles::failed();
        return nullptr;
    }
    return streamOf(file);
}

bool isOnDisk(std::FILE* file)
{
    return std::fflush(file) == 0 && FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FALSE;
}

std::string temporaryNameFor(const std::string& fileName)
{
    return fileName + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
}

void removeFile(const std::string& fileName) { DeleteFileW(WindowsFiles::wideName(fileName.c_str()).c_str()); }

// Windows' rename refuses a name that is taken; MoveFileExW replaces it, and with
// MOVEFILE_WRITE_THROUGH returns only once the move is on the disk, which the desktop's
// directory sync does.
bool replaceWith(const std::string& temporary, const std::string& fileName)
{
    if (!MoveFileExW(WindowsFiles::wideName(temporary.c_str()).c_str(),
                     WindowsFiles::wideName(fileName.c_str()).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        removeFile(temporary);
        return false;
    }
    return true;
}

}
