// dvk-gateway's asset route under hostile requests: the deployment settings
// asked for under other names, and range requests that would make the
// gateway build huge replies, against a gateway under an address-space
// limit of 256 MB.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kAddressSpace = 256u << 20;

// The byte at `i` of the test files: no run of it repeats soon.
char fileByte(std::size_t i) {
    return static_cast<char>((i * 131 + i / 7) & 0xff);
}

void writeTestFile(const fs::path& path, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = fileByte(i);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string fileSlice(std::size_t from, std::size_t length) {
    std::string s(length, '\0');
    for (std::size_t i = 0; i < length; ++i) s[i] = fileByte(from + i);
    return s;
}

std::string get(const std::string& path, const std::string& extraHeaders = "") {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

std::string headerOf(const HttpAnswer& a, const std::string& name) {
    std::string head = a.head;
    std::string lowered = head;
    for (char& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string key = "\r\n" + name + ":";
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto at = lowered.find(key);
    if (at == std::string::npos) return "";
    auto start = at + key.size();
    auto end = head.find("\r\n", start);
    std::string v = head.substr(start, end - start);
    while (!v.empty() && v.front() == ' ') v.erase(0, 1);
    return v;
}

class GatewayAssetTest : public ::testing::Test {
protected:
    static constexpr std::size_t kLarge = 31u << 20;
    static constexpr std::size_t kSmall = 1000;

    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("dvk-asset-route-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "assets");
        // the loaded settings under a name that does not look like settings
        settings = dir / "deploy.conf";
        fs::copy_file(fs::path(DVK_SOURCE_DIR) / "assets/deploy/test.settings", settings);
        writeTestFile(dir / "assets/large.bin", kLarge);
        writeTestFile(dir / "assets/small.bin", kSmall);
        if (!kUnderAddressSanitizer) gateway.limitAddressSpace(kAddressSpace);
        port = gateway.start("", {"--settings", settings.string(), "--assets",
                                  (dir / "assets").string(), "--assets-max-bytes", "40000000"});
    }
    void TearDown() override {
        gateway.stop();
        fs::remove_all(dir);
    }

    HttpAnswer fetch(const std::string& request, int ms = 10000) {
        RawConnection c;
        if (!c.open(port)) return {};
        return c.exchange(request, ms);
    }

    fs::path dir, settings;
    GatewayProcess gateway;
    int port = 0;
};

TEST_F(GatewayAssetTest, TheSettingsAreNeverServedUnderAnotherName) {
    fs::path assets = dir / "assets";
    fs::copy_file(settings, assets / "UPPER.SETTINGS");
    fs::copy_file(settings, assets / "test.settings~");
    fs::copy_file(settings, assets / "test.Settings.bak");
    fs::copy_file(settings, assets / "#test.settings#");
    fs::create_hard_link(settings, assets / "innocent.txt");
    fs::create_directories(assets / "deep");
    fs::create_hard_link(settings, assets / "deep/also-innocent.json");
    std::ofstream(assets / "plain.txt") << "served";
    struct Row {
        const char* path;
        int status;
    };
    const std::vector<Row> rows = {
        {"/assets/plain.txt", 200},
        {"/assets/UPPER.SETTINGS", 403},
        {"/assets/test.settings~", 403},
        {"/assets/test.Settings.bak", 403},
        {"/assets/%23test.settings%23", 403},
        {"/assets/innocent.txt", 403},
        {"/assets/deep/also-innocent.json", 403},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        HttpAnswer a = fetch(get(row.path));
        EXPECT_EQ(a.status, row.status);
        EXPECT_EQ(a.body.find("signing_key"), std::string::npos) << "the key went out";
    }
}

TEST_F(GatewayAssetTest, RangesAreMergedBoundedAndStreamed) {
    std::string hundredWhole = "bytes=0-";
    for (int i = 1; i < 100; ++i) hundredWhole += ",0-";
    std::string manySmall = "bytes=0-0";
    for (int i = 1; i < 200; ++i)
        manySmall += "," + std::to_string(i * 4) + "-" + std::to_string(i * 4);
    struct Row {
        const char* name;
        const char* file;
        std::string range;  // "" for none
        int status;
        std::size_t from, length;  // of the one range (or the whole file) expected back
        std::string contentRange;
    };
    const std::size_t L = kLarge, S = kSmall;
    const std::string l = std::to_string(L), s = std::to_string(S);
    const std::vector<Row> rows = {
        {"the whole large file", "large.bin", "", 200, 0, L, ""},
        {"a hundred whole-file ranges", "large.bin", hundredWhole, 206, 0, L,
         "bytes 0-" + std::to_string(L - 1) + "/" + l},
        {"overlapping ranges", "small.bin", "bytes=0-99,50-149,140-199", 206, 0, 200,
         "bytes 0-199/" + s},
        {"adjacent ranges", "small.bin", "bytes=10-19,20-29", 206, 10, 20, "bytes 10-29/" + s},
        {"a suffix", "small.bin", "bytes=-10", 206, S - 10, 10,
         "bytes " + std::to_string(S - 10) + "-" + std::to_string(S - 1) + "/" + s},
        {"an open end past the file", "small.bin", "bytes=990-5000", 206, 990, 10,
         "bytes 990-999/" + s},
        {"too many ranges", "small.bin", manySmall, 200, 0, S, ""},
        {"a malformed range", "small.bin", "bytes=abc", 200, 0, S, ""},
        {"another unit", "small.bin", "lines=1-2", 200, 0, S, ""},
        {"past the end", "large.bin", "bytes=" + std::to_string(L) + "-", 416, 0, 0,
         "bytes */" + l},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string extra = row.range.empty() ? "" : "Range: " + row.range + "\r\n";
        HttpAnswer a = fetch(get(std::string("/assets/") + row.file, extra));
        ASSERT_EQ(a.status, row.status);
        EXPECT_EQ(headerOf(a, "Content-Range"), row.contentRange);
        if (row.status == 416) continue;
        ASSERT_EQ(a.body.size(), row.length);
        EXPECT_TRUE(a.body == fileSlice(row.from, row.length)) << "the bytes differ";
    }
}

TEST_F(GatewayAssetTest, SeveralRangesComeAsParts) {
    HttpAnswer a = fetch(get("/assets/large.bin", "Range: bytes=0-9,1000-1009,-5\r\n"));
    ASSERT_EQ(a.status, 206);
    std::string type = headerOf(a, "Content-Type");
    ASSERT_EQ(type.rfind("multipart/byteranges; boundary=", 0), 0u) << type;
    std::string boundary = type.substr(type.find('=') + 1);
    const std::string l = std::to_string(kLarge);
    struct Part {
        std::size_t from, length;
    };
    std::size_t at = 0;
    for (Part p : {Part{0, 10}, Part{1000, 10}, Part{kLarge - 5, 5}}) {
        SCOPED_TRACE(p.from);
        std::string expected = "--" + boundary + "\r\nContent-Type: application/octet-stream\r\n" +
                               "Content-Range: bytes " + std::to_string(p.from) + "-" +
                               std::to_string(p.from + p.length - 1) + "/" + l + "\r\n\r\n" +
                               fileSlice(p.from, p.length) + "\r\n";
        ASSERT_EQ(a.body.substr(at, expected.size()), expected);
        at += expected.size();
    }
    EXPECT_EQ(a.body.substr(at), "--" + boundary + "--\r\n");
}

TEST_F(GatewayAssetTest, ManyLargeRepliesAtOnceStayWithinTheMemoryLimit) {
    const int clients = 12;
    std::vector<std::thread> threads;
    std::atomic<int> whole{0};
    std::string hundredWhole = "Range: bytes=0-";
    for (int i = 1; i < 100; ++i) hundredWhole += ",0-";
    hundredWhole += "\r\n";
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            HttpAnswer a = fetch(get("/assets/large.bin", i % 2 ? hundredWhole : ""), 30000);
            if ((a.status == 200 || a.status == 206) && a.body.size() == kLarge) ++whole;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(whole, clients);
    HttpAnswer after = fetch(get("/assets/small.bin"));
    EXPECT_EQ(after.status, 200) << "still serving";
}

}  // namespace
}  // namespace dvk::test
