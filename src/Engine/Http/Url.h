// Absolute URLs (RFC 3986), percent-encoding and query strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane {

/// The parts are as they stand in `text`: still percent-encoded, and without their delimiters.
struct Url {
    std::string text; ///< In normal form: scheme and host in lower case, no "." or ".." in the path.
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    std::string query;
    std::string fragment;

    /// Nothing unless the text is an absolute URL. As in a browser, white space around it is dropped, and characters
    /// that no URL may hold, such as blanks and letters beyond ASCII, are percent-encoded.
    static std::optional<Url> Parse(std::string_view text);

    /// Whether the host is this machine, by address or as "localhost".
    bool IsLoopback() const;
};

/// Percent-encodes every byte but ASCII letters, digits and "-._~".
std::string EscapeUrlPart(std::string_view text);
/// "+" stays "+", and a broken escape stays as it is.
std::string UnescapeUrlPart(std::string_view text);

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=x%20y", in the given order.
std::string BuildQuery(const QueryParameters& parameters);
/// Reads a query as forms write it, so here "+" is a blank. A name without "=" has an empty value.
QueryParameters ParseQuery(std::string_view query);

} // namespace Quorvane
