#ifndef TAMO_SETTINGS_INIFILEA_H
#define TAMO_SETTINGS_INIFILEA_H

#include <iosfwd>
#include <memory>
#include <set>
#include <string>

namespace Tamo {

void trimLeft(std::string& text, const std::string& chars);
void trimRight(std::string& text, const std::string& chars);
void trim(std::string& text, const std::string& chars);

// An INI document in memory: sections of keys with text values, names compared
// case-insensitively (ASCII only), saved in ascending name order with CR LF line ends.
class CIniFileA {
public:
    // Orders owned sections or keys by name; transparent, so that a look-up by name needs
    // no probe object.
    template <typename Entry> struct NameOrder {
        using is_transparent = void;
        template <typename A, typename B> bool operator()(const A& a, const B& b) const
        {
            return compareNames(nameOf(a), nameOf(b)) < 0;
        }
        static const std::string& nameOf(const std::string& name) { return name; }
        static const std::string& nameOf(const std::unique_ptr<Entry>& entry) { return entry->name_; }
    };

    class CIniSectionA {
    public:
        class CIniKeyA {
        public:
            CIniKeyA(CIniSectionA* section, std::string name);

            std::string getName() const { return name_; }
            std::string getValue() const { return value_; }
            void setValue(const std::string& value) { value_ = value; }
            bool rename(std::string newName);

        private:
            friend class CIniFileA;
            friend class CIniSectionA;

            CIniSectionA* section_;
            std::string name_;
            std::string value_;
        };

        using ci_less_a = NameOrder<CIniKeyA>;
        using KeySet = std::set<std::unique_ptr<CIniKeyA>, ci_less_a>;

        CIniSectionA(CIniFileA* file, std::string name);

        std::string getName() const { return name_; }
        bool rename(std::string newName);
        CIniKeyA* findKey(std::string name) const;
        CIniKeyA* addKey(std::string name);
        void removeKey(std::string name);
        void removeKey(CIniKeyA* key);
        void removeAllKeys() { keys_.clear(); }
        const KeySet& getKeys() const { return keys_; }
        std::string getValue(const std::string& key) const;
        void setValue(const std::string& key, const std::string& value);

    private:
        friend class CIniFileA;
        friend class CIniKeyA;

        CIniFileA* file_;
        std::string name_;
        KeySet keys_;
    };

    using ci_less_a = NameOrder<CIniSectionA>;
    using SectionSet = std::set<std::unique_ptr<CIniSectionA>, ci_less_a>;

    // Wraps a document so that `input >> CIniMergeA{&document}` adds to it instead of replacing it.
    struct CIniMergeA {
        CIniFileA* file;
    };

    CIniFileA(const std::string& fileName, bool merge, bool isSavedAtDestruction = true);
    // Saves the document to the file it was loaded from, unless told not to or that file was
    // refused (see load).
    ~CIniFileA();
    CIniFileA(const CIniFileA&) = delete;
    CIniFileA& operator=(const CIniFileA&) = delete;

    std::string getValue(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    void load(std::istream& input, bool merge);
    // False, with the document left as it was, for a file that cannot be opened or that is no
    // settings file: a directory, a FIFO, a device, a file over 1 MiB. Such a file may be
    // someone's data: it is kept at the destructor's save, and one line on standard error says
    // so (silenced by TAMO_QUIET=1).
    bool load(const std::string& fileName, bool merge);
    void save(std::ostream& output) const;
    // False when the file cannot be replaced, which one line on standard error explains
    // ("Tamo: cannot save settings to ...", silenced by TAMO_QUIET=1).
    bool save(const std::string& fileName) const;

    const SectionSet& getSections() const { return sections_; }
    CIniSectionA* findSection(std::string name) const;
    CIniSectionA* addSection(std::string name);
    void removeSection(std::string name);
    void removeSection(CIniSectionA* section);
    void removeAllSections() { sections_.clear(); }
    bool renameKey(const std::string& section, const std::string& key, const std::string& newName);
    // A replay changes the document like a run, but must leave the player's file as it was.
    void setSavedAtDestruction(bool isSaved) { isSavedAtDestruction_ = isSaved; }
    // Saves the document now, as the destructor will at the end; false when it is not saved
    // (told not to, or the file cannot be written).
    bool saveNow() const { return isSavedAtDestruction_ && save(fileName_); }

private:
    // Byte-wise comparison with only 'A'..'Z' folded, as strcasecmp does in the "C" locale.
    static int compareNames(const std::string& a, const std::string& b);

    SectionSet sections_;
    std::string fileName_;
    bool isSavedAtDestruction_;
    bool isFileKept_ = false;
};

std::ostream& operator<<(std::ostream& output, const CIniFileA& document);
std::istream& operator>>(std::istream& input, CIniFileA& document);
std::istream& operator>>(std::istream& input, CIniFileA::CIniMergeA merge);

}

#endif
