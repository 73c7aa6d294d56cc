/*
 * Parses URLs with uriparser, and escapes, builds and reads their parts. Parse repairs the text
 * first, lets the library parse and normalise it, and copies each part into a string, so that a
 * Url keeps nothing of the library's. The query functions work on top of the two escape functions,
 * name by name and value by value.
 */
#include "Engine/Http/Url.h"

#include "Engine/Text/Strings.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <uriparser/Uri.h>

#include <cctype>
#include <memory>

namespace Quorvane {
namespace {

constexpr std::size_t LongestUrl = 1 << 20;

std::string EscapeForbidden(std::string_view text) {
    const auto isHexDigit = [&](std::size_t i) {
        return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
    };
    // Brackets belong around an IPv6 host and nowhere else.
    const std::size_t endOfHost = text.find_first_of("/?#", text.find(':') + std::string_view("://").size());

    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string_view forbidden = i < endOfHost ? "\"<>\\^`{|}" : "\"<>\\^`{|}[]";
        // A percent sign is kept only before two hex digits: "%20" stays, while "100%" becomes
        // "100%25".
        const bool isStrayPercent = byte == '%' && !(isHexDigit(i + 1) && isHexDigit(i + 2));
        if (byte <= ' ' || byte >= 0x7F || forbidden.find(text[i]) != text.npos || isStrayPercent)
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += text[i];
    }
    return escaped;
}

std::string TextOf(const UriTextRangeA& range) {
    // A part that is absent has a null range, so absent and empty parts both come out as an empty
    // string.
    return range.first ? std::string(range.first, range.afterLast) : std::string();
}

std::string TextOf(const UriUriA& uri) {
    int length = 0;
    uriToStringCharsRequiredA(&uri, &length);
    std::string text(length, '\0');
    // The library also writes a closing zero, which lands on the string's own terminator; hence
    // one more than the length.
    uriToStringA(text.data(), &uri, length + 1, nullptr);
    return text;
}

std::string PathOf(const UriUriA& uri) {
    std::vector<std::string> segments;
    for (const UriPathSegmentA* segment = uri.pathHead; segment; segment = segment->next)
        segments.push_back(TextOf(segment->text));
    const bool isRooted = uri.absolutePath || (uri.hostText.first && uri.pathHead);
    return fmt::format("{}{}", isRooted ? "/" : "", fmt::join(segments, "/"));
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    if (text.size() > LongestUrl)
        return std::nullopt;
    const std::string escaped = EscapeForbidden(Strings::Trim(text));
    UriUriA uri{};
    if (uriParseSingleUriA(&uri, escaped.c_str(), nullptr) != URI_SUCCESS)
        return std::nullopt;
    // The parsed parts point into `escaped`, which therefore has to outlive them. A failed parse
    // frees its own members, so the clean-up is set up only after success.
    const std::unique_ptr<UriUriA, decltype(&uriFreeUriMembersA)> cleanUp(&uri, uriFreeUriMembersA);
    // The library accepts relative references too; the missing scheme gives them away.
    if (!uri.scheme.first || uriNormalizeSyntaxA(&uri) != URI_SUCCESS)
        return std::nullopt;
    Url url{TextOf(uri), TextOf(uri.scheme), TextOf(uri.hostText), TextOf(uri.portText),
            PathOf(uri), TextOf(uri.query),  TextOf(uri.fragment)};
    // Without an authority, a path that normalising has left with two slashes in front would read as a host, as in
    // "x:.//evil"; "/." keeps it a path.
    if (const std::size_t start = url.scheme.size() + 1; !uri.hostText.first && url.text.compare(start, 2, "//") == 0)
        url.text.insert(start, "/.");
    return url;
}

bool Url::IsLoopback() const {
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    if (in6_addr address{}; inet_pton(AF_INET6, host.c_str(), &address) == 1)
        return IN6_IS_ADDR_LOOPBACK(&address);
    return host == "localhost";
}

std::string EscapeUrlPart(std::string_view text) {
    // The library would stop at a zero byte.
    std::vector<std::string> pieces;
    for (const std::string_view piece : Strings::Split(text, '\0')) {
        // Room for the worst case, in which each byte becomes three characters such as "%20"; the
        // surplus is cut off below.
        std::string& escaped = pieces.emplace_back(piece.size() * 3, '\0');
        const char* end = uriEscapeExA(piece.data(), piece.data() + piece.size(), escaped.data(), URI_FALSE, URI_FALSE);
        escaped.resize(end - escaped.data());
    }
    return fmt::format("{}", fmt::join(pieces, "%00"));
}

std::string UnescapeUrlPart(std::string_view text) {
    // A raw zero byte would end the unescaping early. As "%00" it gets through and is turned back
    // into a zero byte.
    std::string plain = Strings::ReplaceAll(text, std::string_view("\0", 1), "%00");
    const char* end = uriUnescapeInPlaceExA(plain.data(), URI_FALSE, URI_BR_DONT_TOUCH);
    plain.resize(end - plain.data());
    return plain;
}

std::string BuildQuery(const QueryParameters& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", EscapeUrlPart(name), EscapeUrlPart(value));
    return query;
}

QueryParameters ParseQuery(std::string_view query) {
    // Done before unescaping, so that an encoded plus, "%2B", still comes out as "+".
    const std::string spaced = Strings::ReplaceAll(query, "+", " ");
    QueryParameters parameters;
    for (const std::string_view piece : Strings::Split(spaced, '&', Strings::EmptyPieces::Drop)) {
        // Only the first sign splits: "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = piece.find('=');
        parameters.emplace_back(UnescapeUrlPart(piece.substr(0, equals)),
                                equals == piece.npos ? "" : UnescapeUrlPart(piece.substr(equals + 1)));
    }
    return parameters;
}

} // namespace Quorvane
