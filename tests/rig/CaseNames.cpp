/*
 * Walks the text once and holds each separator back until another word is appended, so runs
 * collapse and a trailing one is dropped.
 */
#include "rig/CaseNames.h"

#include <cctype>

namespace rig {

std::string caseName(const std::string& text)
{
    std::string name;
    bool pendingSeparator = false;
    const auto append = [&](const std::string& word) {
        if (pendingSeparator) {
            name += '_';
            pendingSeparator = false;
        }
        name += word;
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            append(std::string(1, c));
        } else if (c == '-') {
            // No separator precedes the first word: "-1" gives "minus1", "2-1" gives "2_minus1".
            pendingSeparator = !name.empty();
            append("minus");
        } else {
            pendingSeparator = !name.empty();
        }
    }
    return name;
}

}
