/*
 * Holds an INI document in memory as sections of keys and converts it from and to text. Loading
 * feeds each header and key line to the same find-or-add helpers that changes by name use, so
 * repeated names end in one entry. The sets own their entries and are ordered by name; the
 * pointers handed out survive a rename but not a removal or a load that replaces the document.
 * Each entry knows its owner, because a rename has to reposition it in the owner's set. Loading by
 * file name also decides where, and whether, the destructor saves.
 */
#include "Settings/IniFileA.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Base/PrintableText.h"
#include "Settings/AtomicFile.h"
#include "Settings/SettingsText.h"

#include <climits>
#include <istream>
#include <ostream>
#include <sstream>

namespace Tamo {

namespace {

const std::string NAME_BLANKS = " \t";

std::string trimmedName(std::string name)
{
    trim(name, NAME_BLANKS);
    return name;
}

std::string quoted(const std::string& fileName) { return '"' + printableText(fileName, PATH_MAX) + '"'; }

std::size_t lastVisible(const std::string& line) { return line.find_last_not_of(" \t\r\n"); }

// Needs a non-empty line, as load ensures. Trailing blanks are allowed, so "[a]  " is a header,
// while a lone "[" is not.
bool isSectionHeader(const std::string& line)
{
    const std::size_t last = lastVisible(line);
    return line[0] == '[' && last != 0 && last != std::string::npos && line[last] == ']';
}

// The name runs up to the closing bracket, so blanks after it do not end up in the name.
std::string sectionName(const std::string& header) { return header.substr(1, lastVisible(header) - 1); }

// The search starts at the second character, so "=x", which has no name, is not a key line.
bool isKeyLine(const std::string& line) { return line.find('=', 1) != std::string::npos; }

// Renames a section or key held in `set` under `name`. The node is taken out and put back,
// so the object keeps its address and only its place in the order changes.
template <typename Set> bool renameWithin(Set& set, std::string& name, std::string newName)
{
    trim(newName, NAME_BLANKS);
    if (set.find(newName) != set.end()) {
        return false;
    }
    // The set is ordered by the names, so the node must leave it before `name`, which is the
    // entry's own field, changes. A changed name inside the set would break its order and later
    // look-ups. The old name must be in the set here.
    auto node = set.extract(set.find(name));
    name = std::move(newName);
    set.insert(std::move(node));
    return true;
}

// The look-ups and changes by name, the same for a document's sections and a section's keys.
template <typename Set> auto findIn(const Set& set, std::string name)
{
    const auto found = set.find(trimmedName(std::move(name)));
    return found == set.end() ? nullptr : found->get();
}

// Returns the entry already there under that name, with its content untouched, or a new empty one.
// The set owns it either way.
template <typename Set, typename Owner> auto addTo(Set& set, Owner* owner, std::string name)
{
    name = trimmedName(std::move(name));
    const auto found = set.find(name);
    if (found != set.end()) {
        return found->get();
    }
    using Entry = typename Set::value_type::element_type;
    return set.insert(std::make_unique<Entry>(owner, std::move(name))).first->get();
}

template <typename Set> void removeFrom(Set& set, std::string name)
{
    const auto found = set.find(trimmedName(std::move(name)));
    if (found != set.end()) {
        set.erase(found);
    }
}

}

// The second byte of a double-byte character is folded too.
int CIniFileA::compareNames(const std::string& a, const std::string& b)
{
    // Working on unsigned bytes puts those from 0x80 up after ASCII on every platform. "B" against
    // "a" gives 0x62 - 0x61 = 1, so "a" comes first; callers may rely on the sign only.
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 0x20 : c; };
    const std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
        const int difference = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    // With an equal common part the shorter name comes first: "Key" against "KEYS" gives -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// When nothing but `chars` is left, the search gives npos and the erase empties the text.
void trimLeft(std::string& text, const std::string& chars) { text.erase(0, text.find_first_not_of(chars)); }

void trimRight(std::string& text, const std::string& chars)
{
    const std::size_t last = text.find_last_not_of(chars);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void trim(std::string& text, const std::string& chars)
{
    trimRight(text, chars);
    trimLeft(text, chars);
}

// Keys

CIniFileA::CIniSectionA::CIniKeyA::CIniKeyA(CIniSectionA* section, std::string name)
    : section_(section), name_(trimmedName(std::move(name)))
{
}

bool CIniFileA::CIniSectionA::CIniKeyA::rename(std::string newName)
{
    return renameWithin(section_->keys_, name_, std::move(newName));
}

// Sections

CIniFileA::CIniSectionA::CIniSectionA(CIniFileA* file, std::string name)
    : file_(file), name_(trimmedName(std::move(name)))
{
}

bool CIniFileA::CIniSectionA::rename(std::string newName)
{
    return renameWithin(file_->sections_, name_, std::move(newName));
}

CIniFileA::CIniSectionA::CIniKeyA* CIniFileA::CIniSectionA::findKey(std::string name) const
{
    return findIn(keys_, std::move(name));
}

CIniFileA::CIniSectionA::CIniKeyA* CIniFileA::CIniSectionA::addKey(std::string name)
{
    return addTo(keys_, this, std::move(name));
}

void CIniFileA::CIniSectionA::removeKey(std::string name) { removeFrom(keys_, std::move(name)); }

// Goes by the key's name, not its address. The name is passed on as a copy, so it outlives the key
// being erased.
void CIniFileA::CIniSectionA::removeKey(CIniKeyA* key)
{
    if (key != nullptr) {
        removeKey(key->name_);
    }
}

// A missing key and an empty value look the same here; the document's getValue, with its default,
// can tell them apart.
std::string CIniFileA::CIniSectionA::getValue(const std::string& key) const
{
    const CIniKeyA* found = findKey(key);
    return found == nullptr ? std::string() : found->getValue();
}

void CIniFileA::CIniSectionA::setValue(const std::string& key, const std::string& value)
{
    addKey(key)->setValue(value);
}

// Document

CIniFileA::CIniFileA(const std::string& fileName, bool merge, bool isSavedAtDestruction)
    : isSavedAtDestruction_(isSavedAtDestruction)
{
    // The result is dropped: a file that could not be read leaves an empty document, not an error.
    load(fileName, merge);
}

CIniFileA::~CIniFileA()
{
    // Writes to the file name last given to load, even if that load read nothing, but not after a
    // refused read, whose file must stay as it is.
    if (isSavedAtDestruction_ && !isFileKept_) {
        save(fileName_);
    }
}

// The default stands in only for a missing section or key; a key stored with an empty value
// returns that empty value.
std::string CIniFileA::getValue(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    const CIniSectionA* foundSection = findSection(section);
    if (foundSection == nullptr) {
        return defaultValue;
    }
    const CIniSectionA::CIniKeyA* foundKey = foundSection->findKey(key);
    return foundKey == nullptr ? defaultValue : foundKey->getValue();
}

void CIniFileA::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    addSection(section)->setValue(key, value);
}

void CIniFileA::load(std::istream& input, bool merge)
{
    if (!merge) {
        removeAllSections();
    }
    CIniSectionA* current = nullptr;
    std::string line;
    while (std::getline(input, line, '\n')) {
        trimLeft(line, NAME_BLANKS);
        // Takes off the "\r" of a CRLF ending but leaves trailing blanks, which belong to the
        // value.
        trimRight(line, "\n\r");
        if (line.empty()) {
            continue;
        }
        // Tested before the key line, so "[a=b]" opens a section named "a=b".
        if (isSectionHeader(line)) {
            current = addSection(sectionName(line));
        } else if (isKeyLine(line)) {
            // Keys ahead of the first header have no section to go to and are dropped.
            if (current != nullptr) {
                // Splits at the first equals sign: "path=a=b" gives the name "path" and the value
                // "a=b".
                const std::size_t equals = line.find('=');
                current->setValue(line.substr(0, equals), line.substr(equals + 1));
            }
        }
        // Comments ("#...") and every other line are skipped.
    }
}

bool CIniFileA::load(const std::string& fileName, bool merge)
{
    fileName_ = fileName;
    const SettingsText text = readSettingsText(fileName);
    isFileKept_ = text.outcome == SettingsText::Outcome::REFUSED;
    if (isFileKept_) {
        reportLoadNotice("cannot read settings from " + quoted(fileName) + ": " + text.refusal
                         + "; this run's settings will not be saved");
    }
    // Returns before the sections are touched, so a failed load keeps the old document even
    // without `merge`.
    if (text.outcome != SettingsText::Outcome::READ) {
        return false;
    }
    std::istringstream input(text.content);
    load(input, merge);
    return true;
}

// Writes in the sets' order, not the order of the loaded text; lines that load skipped are not
// written back.
void CIniFileA::save(std::ostream& output) const
{
    for (const auto& section : sections_) {
        output << '[' << section->name_ << "]\r\n";
        for (const auto& key : section->keys_) {
            output << key->name_ << '=' << key->value_ << "\r\n";
        }
    }
}

bool CIniFileA::save(const std::string& fileName) const
{
    std::ostringstream content;
    save(content);
    const Replacement replacement = replaceFileContent(fileName, content.str());
    if (!replacement) {
        reportLoadNotice("cannot save settings to " + quoted(fileName) + ": " + replacement.failure);
    }
    return replacement.isDone;
}

CIniFileA::CIniSectionA* CIniFileA::findSection(std::string name) const { return findIn(sections_, std::move(name)); }

CIniFileA::CIniSectionA* CIniFileA::addSection(std::string name) { return addTo(sections_, this, std::move(name)); }

void CIniFileA::removeSection(std::string name) { removeFrom(sections_, std::move(name)); }

void CIniFileA::removeSection(CIniSectionA* section)
{
    if (section != nullptr) {
        removeSection(section->name_);
    }
}

// Creates nothing, unlike setValue: false when the section or key is missing or the new name is
// taken.
bool CIniFileA::renameKey(const std::string& section, const std::string& key, const std::string& newName)
{
    CIniSectionA* foundSection = findSection(section);
    if (foundSection == nullptr) {
        return false;
    }
    CIniSectionA::CIniKeyA* foundKey = foundSection->findKey(key);
    return foundKey != nullptr && foundKey->rename(newName);
}

std::ostream& operator<<(std::ostream& output, const CIniFileA& document)
{
    document.save(output);
    return output;
}

std::istream& operator>>(std::istream& input, CIniFileA& document)
{
    document.load(input, false);
    return input;
}

// Loads on top of what the document holds: values of the same name are overwritten, the other keys
// stay.
std::istream& operator>>(std::istream& input, CIniFileA::CIniMergeA merge)
{
    merge.file->load(input, true);
    return input;
}

}
