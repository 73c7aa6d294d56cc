/*
 * Checks how URLs are split, normalised, recognised as loopback and escaped. Much of it goes round
 * in a circle: a normalised URL has to parse to itself, and a built query has to parse back to its
 * parameters.
 */
#include "Engine/Http/Url.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

TEST(Url, IsSplitAndNormalised) {
    // Outer blanks go, scheme and host become lower case, and /a/../ is resolved. A lone % becomes
    // %25, but the valid %20 is not escaped twice.
    const Url url = Url::Parse(" HTTPS://Example.COM:8080/a/../b c/é??x[]=100%&y=%20#top ").value();
    EXPECT_EQ(url.text, "https://example.com:8080/b%20c/%C3%A9??x%5B%5D=100%25&y=%20#top");
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query, url.fragment),
              std::tuple("https", "example.com", "8080", "/b%20c/%C3%A9", "?x%5B%5D=100%25&y=%20", "top"));
    EXPECT_EQ(Url::Parse("mailto:a@b.c?subject=x").value().path, "a@b.c");
    for (const char* text : {"", "/path", "example.com", "not a url", "://x", "http://[::1", "http://a:b/"})
        EXPECT_FALSE(Url::Parse(text)) << text;
}

TEST(Url, NormalisingLeavesNoPathThatReadsAsAHost) {
    // Resolving the dots in the first one leaves //O, which would read as a host named O. The /.
    // kept in front prevents that.
    for (const char* text : {"tuppence:.///O", "tuppence:/.//x/y", "tuppence:/..//x", "x:///a"}) {
        const Url url = Url::Parse(text).value();
        const Url again = Url::Parse(url.text).value();
        EXPECT_EQ(std::tie(again.text, again.host, again.path), std::tie(url.text, url.host, url.path)) << text;
    }
    EXPECT_EQ(Url::Parse("tuppence:.///O").value().text, "tuppence:/.//O");
    EXPECT_EQ(Url::Parse("tuppence:/..//x").value().host, "");
}

TEST(Url, LoopbackIsNotFooledByNames) {
    for (const char* text : {"http://127.0.0.1:80/", "http://127.9.9.9", "http://[::1]/", "http://LOCALHOST"})
        EXPECT_TRUE(Url::Parse(text).value().IsLoopback()) << text;
    // The name before the @ is user information, so the host in the second one is example.com.
    for (const char* text : {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://10.0.0.1"})
        EXPECT_FALSE(Url::Parse(text).value().IsLoopback()) << text;
}

TEST(Url, EscapingKeepsEveryByte) {
    EXPECT_EQ(EscapeUrlPart("a b\n+é-._~"), "a%20b%0A%2B%C3%A9-._~");
    // A plus stays a plus here and becomes a blank only in ParseQuery. Broken escapes are passed
    // through unchanged.
    EXPECT_EQ(UnescapeUrlPart("a+b%20%zz%4"), "a+b %zz%4");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    const QueryParameters parameters = {{"z&=", everyByte}, {"a", ""}};
    EXPECT_EQ(ParseQuery(BuildQuery(parameters)), parameters);
    // Empty pairs are skipped, a name without = gets an empty value, and only the first =
    // separates.
    EXPECT_EQ(ParseQuery("a=x+y&&b&c=1=2"), (QueryParameters{{"a", "x y"}, {"b", ""}, {"c", "1=2"}}));
}

} // namespace
} // namespace Quorvane
