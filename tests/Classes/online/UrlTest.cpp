#include <gmock/gmock.h>

#include <sstream>

#include "Classes/online/Url.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KeyVal = Url::KeyVal;

struct Parsed {
    std::string text;
    std::string scheme;
    std::string host;
    int ipVersion = Url::kNoAuthority;
    std::string port;
    std::string path;
    Url::Query query;
    std::string fragment;
    std::string userInfo;
};

std::ostream& operator<<(std::ostream& out, const Parsed& parsed) {
    return out << parsed.text;
}

class UrlParseTest : public testing::TestWithParam<Parsed> {};

TEST_P(UrlParseTest, TakesTheTextApartIntoCheckedDecodedParts) {
    const Parsed& expected = GetParam();
    const Url url(expected.text);
    EXPECT_EQ(url.scheme(), expected.scheme);
    EXPECT_EQ(url.user_info(), expected.userInfo);
    EXPECT_EQ(url.host(), expected.host);
    EXPECT_EQ(url.ip_version(), expected.ipVersion);
    EXPECT_EQ(url.port(), expected.port);
    EXPECT_EQ(url.path(), expected.path);
    EXPECT_EQ(url.query(), expected.query);
    EXPECT_EQ(url.fragment(), expected.fragment);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UrlParseTest,
    testing::Values(
        Parsed{.text = "HTTP://MyHost:80/a/./b/../c?x=1&y=a+b#frag",
               .scheme = "http",
               .host = "myhost",
               .ipVersion = 0,
               .port = "80",
               .path = "/a/c",
               .query = {{"x", "1"}, {"y", "a b"}},
               .fragment = "frag"},
        Parsed{.text = "http://[2001:DB8:0:0:0:0:0:1]:8080/",
               .scheme = "http",
               .host = "2001:db8::1",
               .ipVersion = 6,
               .port = "8080",
               .path = "/"},
        Parsed{
            .text = "http://[0:0:0:0:0:0:0:0]/", .scheme = "http", .host = "::", .ipVersion = 6, .path = "/"},
        Parsed{.text = "http://[::FFFF:1.2.3.4]/",
               .scheme = "http",
               .host = "::ffff:1.2.3.4",
               .ipVersion = 6,
               .path = "/"},
        // After a compressed run, a dotted tail takes no third colon.
        Parsed{.text = "http://[::1.2.3.4]/",
               .scheme = "http",
               .host = "::1.2.3.4",
               .ipVersion = 6,
               .path = "/"},
        Parsed{.text = "http://[1:0:0:0:0:0:1.2.3.4]/",
               .scheme = "http",
               .host = "1::1.2.3.4",
               .ipVersion = 6,
               .path = "/"},
        Parsed{.text = "http://[1:0:2:3:4:5:6:7]/",
               .scheme = "http",
               .host = "1:0:2:3:4:5:6:7",
               .ipVersion = 6,
               .path = "/"},
        Parsed{.text = "http://[1:0:0:2:0:0:3:4]/",
               .scheme = "http",
               .host = "1::2:0:0:3:4",
               .ipVersion = 6,
               .path = "/"},
        Parsed{.text = "http://[vF.abc:def]/",
               .scheme = "http",
               .host = "abc:def",
               .ipVersion = 15,
               .path = "/"},
        Parsed{.text = "http://[::1]junk/p", .scheme = "http", .host = "::1", .ipVersion = 6, .path = "/p"},
        Parsed{
            .text = "http://h:0/", .scheme = "http", .host = "h", .ipVersion = 0, .port = "0", .path = "/"},
        Parsed{.text = "http://999.999.999.999/",
               .scheme = "http",
               .host = "999.999.999.999",
               .ipVersion = 4,
               .path = "/"},
        Parsed{.text = "ftp://Me:salt@Host/",
               .scheme = "ftp",
               .host = "host",
               .ipVersion = 0,
               .path = "/",
               .userInfo = "Me:salt"},
        Parsed{.text = "file:///etc", .scheme = "file", .host = "", .ipVersion = 0, .path = "/etc"},
        Parsed{.text = "mailto:someone", .scheme = "mailto", .path = "someone"},
        Parsed{.text = "//h/p", .host = "h", .ipVersion = 0, .path = "/p"},
        Parsed{.text = "?q", .query = {{"q", ""}}}, Parsed{.text = "?a=1&", .query = {{"a", "1"}, {"", ""}}},
        Parsed{.text = "?k=v=w;e", .query = {{"k", "v=w"}, {"e", ""}}},
        Parsed{.text = "app://x/x/../b//T%41", .scheme = "app", .host = "x", .ipVersion = 0, .path = "/b/TA"},
        Parsed{.text = "/a//b/", .path = "/a/b/"}, Parsed{.text = "/a/b/.", .path = "/a/b/"},
        Parsed{.text = "/a/b/..", .path = "/a"}, Parsed{.text = "/..", .path = "/"},
        Parsed{.text = "../a", .path = "a"}, Parsed{.text = "", .path = ""}));

struct Refused {
    std::string text;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const Refused& refused) {
    return out << refused.text;
}

class UrlRefusalTest : public testing::TestWithParam<Refused> {};

TEST_P(UrlRefusalTest, RefusesMalformedTextWithItsMessageAndStaysAsItWas) {
    const Url url(GetParam().text);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            url.path();
            ADD_FAILURE() << "parsed";
        } catch (const Url::parse_error& error) {
            EXPECT_EQ(error.what(), GetParam().message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UrlRefusalTest,
    testing::Values(Refused{"http://[1:2:3]/", "Host address in 'http://[1:2:3]/' is invalid"},
                    Refused{"http://[zz]/", "Host address in 'http://[zz]/' is invalid"},
                    Refused{"http://[::1/x", "Missing ] in 'http://[::1/x'"},
                    // A future literal may not pass for a kind of host that has rules of its own.
                    Refused{"http://[v6.anything]/", "Host address in 'http://[v6.anything]/' is invalid"},
                    Refused{"http://[v4.1]/", "Host address in 'http://[v4.1]/' is invalid"},
                    Refused{"http://[vz.1]/", "Host address in 'http://[vz.1]/' is invalid"},
                    Refused{"http://[1:2:3:4:5:6::1.2.3.4]/",
                            "Host address in 'http://[1:2:3:4:5:6::1.2.3.4]/' is invalid"},
                    Refused{"http://[1:::2]/", "Host address in 'http://[1:::2]/' is invalid"},
                    Refused{"http://[1:2:3:4:5:6:7:]/",
                            "Host address in 'http://[1:2:3:4:5:6:7:]/' is invalid"},
                    Refused{"http://h:08/", "Port '08' in 'http://h:08/' is invalid"},
                    Refused{"http://h:65536/", "Port '65536' in 'http://h:65536/' is invalid"},
                    Refused{"http://h:/", "Port '' in 'http://h:/' is invalid"},
                    Refused{"http://h:4294967296/", "Port '4294967296' in 'http://h:4294967296/' is invalid"},
                    Refused{"http://h_%/", "Host address in 'http://h_%/' is invalid"},
                    Refused{"http://a b@h/", "User info in 'http://a b@h/' is invalid"},
                    Refused{"1abc:x", "Scheme in '1abc:x' is invalid"},
                    Refused{"a b", "Path 'a b' in 'a b' is invalid"},
                    Refused{"/p%zz", "Invalid percent encoding"}, Refused{"/p%4", "Invalid percent encoding"},
                    Refused{"?a b=1", "Query key 'a b' in '?a b=1' is invalid"},
                    Refused{"?a=<", "Query value '<' in '?a=<' is invalid"},
                    Refused{"#a#b", "Fragment 'a#b' in '#a#b' is invalid"},
                    // Escapes are decoded only once every part has passed its check.
                    Refused{"?a=%zz#a#b", "Fragment 'a#b' in '?a=%zz#a#b' is invalid"},
                    Refused{"/%zz#a#b", "Fragment 'a#b' in '/%zz#a#b' is invalid"},
                    Refused{std::string(8001, 'a'), "URI is longer than 8000 characters"}));

std::string built(Url& url) {
    url.build_url();
    return url.str();
}

TEST(UrlBuildTest, WritesThePartsBackPercentEncodedWithoutDefaultPorts) {
    Url web("HTTP://MyHost:80/a/./b/../c?x=1&y=a+b#frag");
    EXPECT_EQ(built(web), "http://myhost/a/c?x=1&y=a+b#frag");
    Url future("http://[vF.abc:def]/");
    EXPECT_EQ(built(future), "http://[vf.abc:def]/");
    Url file("file:///etc");
    EXPECT_EQ(built(file), "file:/etc");
    Url v6("https://[::1.2.3.4]:443/");
    EXPECT_EQ(built(v6), "https://[::1.2.3.4]/");

    Url encoded("http://h/");
    encoded.path("/\xC3\xA9 x");
    EXPECT_EQ(built(encoded), "http://h/%C3%A9%20x");
    Url query("?k=a+b%3Dc%26d");
    EXPECT_THAT(query.query(), ElementsAre(KeyVal{"k", "a b=c&d"}));
    EXPECT_EQ(built(query), "?k=a+b=c%26d");
    Url key("?a%3Db%2Bc=1");
    EXPECT_EQ(built(key), "?a%3Db%2Bc=1");
}

TEST(UrlBuildTest, RefusesPartsThatMakeNoUrl) {
    const auto failure = [](Url& url) {
        try {
            url.build_url();
        } catch (const Url::build_error& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    Url trailing("?a=1&");
    trailing.query();
    EXPECT_EQ(failure(trailing), "A query entry has no key");
    Url first("?=1");
    EXPECT_EQ(failure(first), "First query entry has no key");
    Url colon("x");
    colon.path("a:b");
    EXPECT_EQ(failure(colon), "The first segment of the relative path can't contain ':'");
    Url relative("http://h/");
    relative.path("p");
    EXPECT_EQ(failure(relative), "Path must start with '/' when host is not empty");
    Url port("http://h:8/");
    port.host("");
    EXPECT_EQ(failure(port), "Port defined, but host is empty");
    Url user("http://u@h/");
    user.host("");
    EXPECT_EQ(failure(user), "User info defined, but host is empty");
}

TEST(UrlSetterTest, ChecksEachPartAndDropsThePortThatGoesWithoutSaying) {
    Url url("http://h:443/");
    url.scheme("HTTPS");
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_THAT(url.port(), IsEmpty());
    url.scheme("http").port("80");
    EXPECT_THAT(url.port(), IsEmpty());
    url.port("8080").host("2001:DB8::0:1").path("/a/../b");
    EXPECT_EQ(url.host(), "2001:db8::1");
    EXPECT_EQ(url.ip_version(), Url::kIpv6);
    EXPECT_EQ(built(url), "http://[2001:db8::1]:8080/b");
    url.host("1.2.3.4", 7);
    EXPECT_EQ(url.ip_version(), Url::kIpv4);
    url.host("ab:12", 9);
    EXPECT_EQ(built(url), "http://[v9.ab:12]:8080/b");
    url.host("Example.COM");
    EXPECT_EQ(url.host(), "example.com");
    EXPECT_EQ(url.ip_version(), Url::kRegisteredName);

    const auto refusal = [&url](const std::function<void()>& set) {
        try {
            set();
        } catch (const Url::parse_error& error) {
            EXPECT_EQ(url.host(), "example.com");
            return std::string(error.what());
        }
        return std::string("set");
    };
    EXPECT_EQ(refusal([&] { url.host("999.999.999.999"); }), "Invalid IPv4 address '999.999.999.999'");
    EXPECT_EQ(refusal([&] { url.host("1:2", 6); }), "Invalid IPv6 address '1:2'");
    EXPECT_EQ(refusal([&] { url.host("a_b!", 9); }), "Invalid IPvFuture address 'a_b!'");
    EXPECT_EQ(refusal([&] { url.host("a b"); }), "Invalid host 'a b'");
    EXPECT_EQ(refusal([&] { url.host(std::string(254, 'a')); }),
              "Host is longer than 253 characters '" + std::string(254, 'a') + "'");
    EXPECT_EQ(refusal([&] { url.scheme("1x"); }), "Invalid scheme '1x'");
    EXPECT_EQ(refusal([&] { url.port(""); }), "Invalid port ''");
    EXPECT_EQ(refusal([&] { url.port("99999999999"); }), "Invalid port '99999999999'");
}

TEST(UrlOutputTest, PrintsTheTextAndThePartsThatAreThere) {
    std::ostringstream full;
    full << Url("http://h:8/p?k=v#f");
    EXPECT_EQ(
        full.str(),
        "Url:{url(http://h:8/p?k=v#f) scheme(http) host(h) IPv(0) port(8) path(/p) query(<key(k) val(v)>)"
        "fragment(f) }");
    std::ostringstream empty;
    empty << Url("");
    EXPECT_EQ(empty.str(), "Url:{url()}");
}

}  // namespace
