#include "Impl/Base/PathChecks.h"

#include "Impl/Base/WindowsFiles.h"

namespace Tamo {

namespace {

// A directory opens only with backup semantics; the access asked for is checked against its
// access list as the handle opens.
HANDLE openExisting(const std::string& path, DWORD access)
{
    return CreateFileW(WindowsFiles::wideName(path.c_str()).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The file's volume and its index there, which no other file on the volume has while it
// exists (stat's st_ino is 0 on Windows); false where it cannot be opened.
bool identify(const std::string& path, BY_HANDLE_FILE_INFORMATION& information)
{
    HANDLE file = openExisting(path, 0);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool isKnown = GetFileInformationByHandle(file, &information) != FALSE;
    CloseHandle(file);
    return isKnown;
}

}

// The narrow getcwd would give the directory in the system's code page, which is not UTF-8
// before Windows 10 1903 and its manifests.
std::string pathInCurrentDirectory(const std::string& name)
{
    const std::wstring directory = WindowsFiles::currentDirectory();
    return directory.empty() ? name : WindowsFiles::utf8Name(directory) + "\\" + name;
}

// Windows has no access(); the directory is opened for adding files, which its access list
// grants or refuses. (Its read-only attribute does not keep files out of a directory.)
bool isWritableDirectory(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(WindowsFiles::wideName(path.c_str()).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    HANDLE directory = openExisting(path, FILE_ADD_FILE);
    if (directory == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(directory);
    return true;
}

bool isSameFile(const std::string& first, const std::string& second)
{
    BY_HANDLE_FILE_INFORMATION firstFile{};
    BY_HANDLE_FILE_INFORMATION secondFile{};
    return identify(first, firstFile) && identify(second, secondFile)
        && firstFile.dwVolumeSerialNumber == secondFile.dwVolumeSerialNumber
        && firstFile.nFileIndexHigh == secondFile.nFileIndexHigh && firstFile.nFileIndexLow == secondFile.nFileIndexLow;
}

}
