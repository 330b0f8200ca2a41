// Windows has no fontconfig. The catalogue (FontFileCatalogue.h) holds the fonts folder's
// files (%WINDIR%\Fonts), each known by the family in its own name table, and then the
// default set that the game ships in the folder "fonts" beside its .exe (cmake/Windows.cmake):
// a Wine prefix's fonts folder is empty, and a player's holds no Japanese font unless Windows
// is set for Japanese.
#include "Impl/Text/FontFileCatalogue.h"

#include "Impl/Base/WindowsFiles.h"

namespace Tamo {

namespace {

// The default set's files, in the order that fallback walks them: the Windows build's list.
constexpr const char* DEFAULT_FONTS[] = {TAMO_WINDOWS_DEFAULT_FONTS};

// The folder that holds the game's .exe, with its separator at the end.
std::string gameFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    while (size == path.size()) {
        path.resize(path.size() * 2);
        size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    }
    path.resize(size);
    return WindowsFiles::utf8Name(path.substr(0, path.find_last_of(L"\\/") + 1));
}

// The font files of the fonts folder, by their paths, in the folder's order.
std::vector<std::string> fontsFolderFiles()
{
    wchar_t windows[MAX_PATH];
    const UINT size = GetWindowsDirectoryW(windows, MAX_PATH);
    if (size == 0 || size >= MAX_PATH) {
        return {};
    }
    const std::wstring folder = std::wstring(windows) + L"\\Fonts\\";
    std::vector<std::string> files;
    for (const wchar_t* kind : {L"*.ttf", L"*.otf", L"*.ttc"}) {
        WIN32_FIND_DATAW entry{};
        HANDLE search = FindFirstFileW((folder + kind).c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) {
            continue;
        }
        do {
            files.push_back(WindowsFiles::utf8Name(folder + entry.cFileName));
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    return files;
}

}

CataloguedFontFiles cataloguedFontFiles()
{
    CataloguedFontFiles files{fontsFolderFiles(), 0};
    files.firstDefault = files.paths.size();
    const std::string folder = gameFolder() + "fonts\\";
    for (const char* name : DEFAULT_FONTS) {
        files.paths.push_back(folder + name);
    }
    return files;
}

const CatalogueWords CATALOGUE_WORDS = {", and neither the fonts folder nor the game's fonts hold any", "the font ",
                                        "is not installed"};

}
