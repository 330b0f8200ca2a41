// Windows' save keeps the desktop's contract, with Windows' own calls:
// - A link on the way (a symbolic link or a junction, both reparse points) is followed by the
//   system as the target is opened, and the final path it gives is the file replaced, so that
//   the link stays. The desktop's rule for links in sticky directories has no equivalent:
//   Windows has no sticky directories; who may put a link in a directory is a matter of its
//   access list, and making a symbolic link takes a privilege of its own.
// - The new file replaces the old one through ReplaceFileW, which keeps the old file's
//   attributes and access list as the desktop keeps its permissions, or MoveFileExW where
//   there was none, each after FlushFileBuffers; MOVEFILE_WRITE_THROUGH stands for the
//   desktop's sync of the directory, which Windows does not offer.
// - Paths have '\' and '/' between their steps.
#include "Settings/AtomicFile.h"

#include "Impl/Base/WindowsFiles.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace Tamo {

namespace {

using WindowsFiles::Handle;

Replacement done() { return {true, ""}; }

Replacement failure(const std::string& reason) { return {false, reason}; }

// The last system error's reason, in the desktop's words.
Replacement systemFailure()
{
    WindowsFiles::failed();
    return failure(std::strerror(errno));
}

bool isMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The file the name stands for, its links followed; the name as it is where nothing has it
// yet, so that creating it says why not.
std::wstring resolvedTarget(const std::wstring& fileName)
{
    const Handle file(CreateFileW(fileName.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen()) {
        return fileName;
    }
    std::wstring path(MAX_PATH, L'\0');
    DWORD size = GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (size >= path.size()) {
        path.resize(size);
        size = GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (size == 0 || size >= path.size()) {
        return fileName;
    }
    path.resize(size);
    return path;
}

// Why the target may not be replaced, or an empty text when it may. A read-only file is kept
// even where the access list would let the player write it.
std::string whyNotReplaceable(const std::wstring& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return isMissing(error) ? "" : std::strerror(WindowsFiles::errnoOf(error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "it is a directory";
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return "it is read-only";
    }
    const Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen()) {
        WindowsFiles::failed();
        return std::strerror(errno);
    }
    return GetFileType(file.get()) == FILE_TYPE_DISK ? "" : "it is not a regular file";
}

bool isExisting(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Writes the content and waits until it is on the disk; false with the system's error.
bool writeAll(HANDLE file, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(left < 0x40000000u ? left : 0x40000000u);
        if (!WriteFile(file, data, chunk, &written, nullptr)) {
            return false;
        }
        data += written;
        left -= written;
    }
    return FlushFileBuffers(file) != FALSE;
}

// Where nothing can be put beside the file (a directory the player may not write to, holding
// a settings file they may), the file is rewritten in place. The target is resolved already:
// a link put in its place since is opened itself, and refused, as the desktop's O_NOFOLLOW.
Replacement overwriteInPlace(const std::wstring& target, const std::string& content)
{
    const Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen()) {
        return systemFailure();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file.get(), &information)
        && (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return failure(std::strerror(ELOOP));
    }
    return writeAll(file.get(), content) ? done() : systemFailure();
}

std::wstring directoryOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? L"." : path.substr(0, separator == 0 ? 1 : separator);
}

std::wstring nameOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring temporaryName(const std::wstring& target, DWORD process)
{
    return target + L"." + std::to_wstring(process) + L".tmp";
}

// The process that `name` says wrote it, when the name is exactly "<target's name>.<id>.tmp"
// with the id written as temporaryName writes it; 0 otherwise.
DWORD writerOf(const std::wstring& name, const std::wstring& targetName)
{
    const std::wstring prefix = targetName + L".";
    const std::wstring suffix = L".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::wstring digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 || digits.find_first_not_of(L"0123456789") != std::wstring::npos) {
        return 0;
    }
    const auto process = static_cast<DWORD>(std::wcstoul(digits.c_str(), nullptr, 10));
    return process > 0 && std::to_wstring(process) == digits ? process : 0;
}

// A process that another user runs cannot be opened (access denied) but is alive all the same.
bool isRunning(DWORD process)
{
    const Handle opened(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    if (opened.get() == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    return GetExitCodeProcess(opened.get(), &code) && code == STILL_ACTIVE;
}

// A save killed between creating its temporary file and the replacement leaves that file
// behind; without this, such leftovers would pile up beside the settings file.
void removeLeftoverTemporaries(const std::wstring& target)
{
    const std::wstring directory = directoryOf(target);
    const std::wstring targetName = nameOf(target);
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((directory + L"\\" + targetName + L".*.tmp").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const DWORD writer = writerOf(entry.cFileName, targetName);
        if (writer != 0 && writer != GetCurrentProcessId() && !isRunning(writer)) {
            DeleteFileW((directory + L"\\" + entry.cFileName).c_str());
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// Creates the file with the content on the disk, and closes it: ERROR_SUCCESS, or the system's
// error of the first step that failed, creating it (isCreated stays false) or writing it.
DWORD writeTemporary(const std::wstring& temporary, const std::string& content, bool& isCreated)
{
    const Handle file(
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    isCreated = file.isOpen();
    return isCreated && writeAll(file.get(), content) ? ERROR_SUCCESS : GetLastError();
}

bool putInPlace(const std::wstring& temporary, const std::wstring& target)
{
    if (isExisting(target)
        && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr)) {
        return true;
    }
    return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

}

Replacement replaceFileContent(const std::string& fileName, const std::string& content)
{
    const std::wstring target = resolvedTarget(WindowsFiles::wideName(fileName.c_str()));
    const std::string refusal = whyNotReplaceable(target);
    if (!refusal.empty()) {
        return failure(refusal);
    }
    removeLeftoverTemporaries(target);
    const std::wstring temporary = temporaryName(target, GetCurrentProcessId());
    DeleteFileW(temporary.c_str());
    bool isCreated = false;
    DWORD error = writeTemporary(temporary, content, isCreated);
    if (!isCreated) {
        return error == ERROR_ACCESS_DENIED && isExisting(target) ? overwriteInPlace(target, content)
                                                                  : (SetLastError(error), systemFailure());
    }
    if (error == ERROR_SUCCESS && !putInPlace(temporary, target)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        SetLastError(error);
        return systemFailure();
    }
    return done();
}

}
