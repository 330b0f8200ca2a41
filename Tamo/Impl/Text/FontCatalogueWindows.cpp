// Windows has no fontconfig. A pattern names a family of the fonts folder (%WINDIR%\Fonts),
// each file known by the family in its own name table, or of the default set that the game
// ships in the folder "fonts" beside its .exe (cmake/Windows.cmake): a Wine prefix's fonts
// folder is empty, and a player's holds no Japanese font unless Windows is set for Japanese.
#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontFamilies.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <windows.h>

namespace Tamo {

namespace {

// The default set's files, in the order that fallback walks them: the Windows build's list.
constexpr const char* DEFAULT_FONTS[] = {TAMO_WINDOWS_DEFAULT_FONTS};

std::string utf8Of(const std::wstring& wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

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
    return utf8Of(path.substr(0, path.find_last_of(L"\\/") + 1));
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
            files.push_back(utf8Of(folder + entry.cFileName));
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    return files;
}

}

// The fonts folder's files and then the default set, each file's first face opened for its
// family name and its characters, its outlines read only when a face of it loads.
struct FontLibrary::Catalogue {
    struct Entry {
        std::string path;
        FT_Face face;
    };

    explicit Catalogue(FT_Library freeType)
    {
        for (const std::string& path : fontsFolderFiles()) {
            add(freeType, path);
        }
        firstDefault = entries.size();
        const std::string folder = gameFolder() + "fonts\\";
        for (const char* name : DEFAULT_FONTS) {
            add(freeType, folder + name);
        }
    }
    ~Catalogue()
    {
        for (const Entry& entry : entries) {
            FT_Done_Face(entry.face);
        }
    }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    void add(FT_Library freeType, const std::string& path)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(freeType, path.c_str(), 0, &face) == 0) {
            entries.push_back({path, face});
        }
    }

    // The entry of `family`, or for any other family the default set's first (the fonts
    // folder's first where the game ships none); null where there is no font at all.
    const Entry* find(const std::string& family) const
    {
        for (const Entry& entry : entries) {
            if (entry.face->family_name != nullptr && isSameName(family, entry.face->family_name)) {
                return &entry;
            }
        }
        if (entries.empty()) {
            return nullptr;
        }
        return firstDefault < entries.size() ? &entries[firstDefault] : &entries.front();
    }

    std::vector<Entry> entries;
    std::size_t firstDefault = 0;
};

void FontLibrary::CatalogueDeleter::operator()(Catalogue* catalogue) const { delete catalogue; }

// Opened at the first pattern or fallback, which a game that only loads its own files never
// asks for.
FontLibrary::Catalogue& FontLibrary::catalogue()
{
    if (catalogue_ == nullptr) {
        catalogue_.reset(new Catalogue(freeType_));
    }
    return *catalogue_;
}

// A family that neither has takes the default set's first, with the notice the desktop gives
// for a family that is not installed.
std::unique_ptr<FontFace> FontLibrary::loadPattern(const char* pattern, const std::string& absence, int pixelHeight)
{
    const std::string family = familyOf(pattern);
    const Catalogue::Entry* match = catalogue().find(family);
    if (match == nullptr) {
        reportLoadFailure("font", pattern, absence + ", and neither the fonts folder nor the game's fonts hold any");
        return nullptr;
    }
    const std::string matchedFamily = match->face->family_name != nullptr ? match->face->family_name : "";
    std::string error;
    std::unique_ptr<FontFace> face = loadFile({match->path, 0}, pixelHeight, error);
    if (face == nullptr) {
        reportLoadFailure("font", pattern, "the font " + match->path + " does not load: " + error);
    } else if (!family.empty() && !isGenericFamily(family) && !isSameName(family, matchedFamily)) {
        reportLoadNotice(std::string("font \"") + pattern + "\" is not installed; using " + matchedFamily + " from "
                         + match->path);
    }
    return face;
}

const FontFace* FontLibrary::lookUpFallback(char32_t codePoint, int pixelHeight)
{
    for (const Catalogue::Entry& entry : catalogue().entries) {
        if (FT_Get_Char_Index(entry.face, codePoint) != 0) {
            return loadFallback({entry.path, 0}, pixelHeight);
        }
    }
    return nullptr;
}

}
