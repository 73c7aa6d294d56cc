/*
 * Works through UTF-8 text with ICU's character properties, which need no locale. Whatever depends
 * on what a character is reads whole code points through Utf8::Next, while splitting and replacing
 * compare bytes. The case functions share MapCodePoints, and ToTitleCase builds on them and on
 * EndOfWord.
 */
#include "Engine/Text/Strings.h"

#include "Engine/Text/Private/Icu.h"
#include "Engine/Text/Utf8.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Quorvane::Strings {
namespace {

// Maps each code point to exactly one, so "ß" stays as it is in ToUpper. A broken sequence comes
// out as U+FFFD, and the result may differ from the input in bytes.
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        Utf8::Append(result, map(static_cast<UChar32>(Utf8::Next(text, position))));
    return result;
}

/// Where the word that begins at `position` ends. An apostrophe does not end one.
std::size_t EndOfWord(std::string_view text, std::size_t position) {
    // The break skips the loop's last step, so `position` stays in front of the character that
    // ended the word. Marks belong to a word, so a combining accent does not split it.
    for (std::size_t next = position; next < text.size(); position = next) {
        const auto c = static_cast<UChar32>(Utf8::Next(text, next));
        if (!(U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) && c != '\'' && c != U'’')
            break;
    }
    return position;
}

} // namespace

std::string_view Trim(std::string_view text) {
    // Both start at the end of the text, so white space alone gives an empty view.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (!u_isUWhiteSpace(static_cast<UChar32>(Utf8::Next(text, position)))) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    return text.substr(begin, end - begin);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t begin = text.find_first_not_of(characters);
    return begin == text.npos ? std::string_view() : text.substr(begin, text.find_last_not_of(characters) + 1 - begin);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // Runs once more when `begin` equals the size: "a," gives "a" and "", and an empty text gives
    // one empty piece, unless empty ones are dropped.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin || empty == EmptyPieces::Keep)
            pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

std::string ToTitleCase(std::string_view text) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const auto first = static_cast<UChar32>(Utf8::Next(text, position));
        Utf8::Append(result, u_totitle(first));
        // Digits and punctuation begin no word, so "3d" becomes "3D".
        if (!u_isalpha(first))
            continue;
        const std::size_t end = EndOfWord(text, position);
        const std::string_view word = text.substr(start, end - start);
        const std::string_view rest = text.substr(position, end - position);
        // The first letter is already written. "NASA" keeps its rest, while "hELLO" becomes
        // "Hello".
        result += ToUpper(word) == word ? std::string(rest) : ToLower(rest);
        position = end;
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Each text has its own position, as matching letters may differ in length: the Kelvin sign
    // takes three bytes, "k" one.
    std::size_t inA = 0;
    std::size_t inB = 0;
    const auto fold = [](char32_t c) { return u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT); };
    while (inA < a.size() && inB < b.size()) {
        if (fold(Utf8::Next(a, inA)) != fold(Utf8::Next(b, inB)))
            return false;
    }
    return inA == a.size() && inB == b.size();
}

} // namespace Quorvane::Strings
