/*
 * Checks the gate between the program and the desktop's browser: an address is judged first, and
 * only an accepted one is handed to the opener. The opener and the log are static state, so the
 * fixture resets both around each test. The same two lists feed the judging test and the opening
 * test, so a case added to either list is covered twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/window/WebAddress.h"

using namespace platform;

namespace {

class WebAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Log::Clear();
  }
  void TearDown() override {
    // The recording opener holds a pointer to this fixture, so it has to be removed before the
    // fixture goes. With no opener set, Open just logs the address.
    WebAddress::SetOpener({});
    Log::Clear();
  }
  // Stands in for the desktop's browser: records what reaches it.
  void RecordOpened(bool result = true) {
    WebAddress::SetOpener([this, result](const std::string& url) {
      opened.push_back(url);
      return result;
    });
  }
  std::vector<std::string> opened;
};

const std::string kGood[] = {
    "https://zorvek.example/privacy",
    "http://zorvek.example",
    "HTTPS://Zorvek.Example/games?from=menu&lang=es#top",
    "https://zorvek.example:8443/a/b/",
    "https://127.0.0.1/",
    "https://www.zorvek-juegos.example/caf%C3%A9",
    "https://zorvek.example?x=1",
};

const std::string kBad[] = {
    "",
    "zorvek.example/privacy",
    "//zorvek.example/privacy",
    "ftp://zorvek.example/",
    "file:///etc/passwd",
    "javascript:alert(1)",
    "mailto:someone@zorvek.example",
    "https:zorvek.example",
    "https://",
    "https:///privacy",
    "https://:443/",
    "https://zorvek.example:/",
    "https://zorvek.example:99999/",
    "https://zorvek.example:44a/",
    "https://player@zorvek.example/",
    "https://zorvek.example@other.example/",
    "https://-zorvek.example/",
    "https://zorvek..example/",
    "https://zorvek.example./",
    "https://zorvëk.example/",
    " https://zorvek.example/",
    "https://zorvek.example/a b",
    "https://zorvek.example/\t",
    "https://zorvek.example/\n--new-window",
    std::string("https://zorvek.example/\0x", 25),
    "https://zorvek.example/\x7f",
    "https://zorvek.example/\"onload",
    "https://zorvek.example/<script>",
    "https://zorvek.example\\@other.example/",
    "https://zorvek.example/" + std::string(3000, 'a'),
};

TEST_F(WebAddressTest, OnlyPlainWebAddressesWithAHostAreAcceptable) {
  for (const std::string& url : kGood) EXPECT_TRUE(WebAddress::Acceptable(url)) << url;
  for (const std::string& url : kBad) EXPECT_FALSE(WebAddress::Acceptable(url)) << Log::Excerpt(url);
}

TEST_F(WebAddressTest, TheDesktopIsHandedAcceptedAddressesOnlyAndRefusalsAreOneQuotedLine) {
  RecordOpened();
  for (const std::string& url : kBad) {
    SCOPED_TRACE(Log::Excerpt(url));
    Log::Clear();
    EXPECT_FALSE(WebAddress::Open(url));
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string& line = Log::Lines()[0];
    EXPECT_NE(line.find("\"" + Log::Excerpt(url) + "\""), std::string::npos) << line;
    // The 3000-letter address must fit this limit too, so the excerpt has to shorten it.
    EXPECT_LT(line.size(), 200u);
    // Bytes of 0x80 and above fail this test whether char is signed or not: they are either
    // negative or larger than 0x7f.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << line;
  }
  EXPECT_TRUE(opened.empty());
  Log::Clear();
  for (const std::string& url : kGood) EXPECT_TRUE(WebAddress::Open(url)) << url;
  EXPECT_EQ(opened, std::vector<std::string>(std::begin(kGood), std::end(kGood)));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(WebAddressTest, WithoutAWindowNothingOpensAndOneLineNamesTheAddress) {
  // Naming the address in the log counts as success when there is no opener.
  EXPECT_TRUE(WebAddress::Open("https://zorvek.example/privacy"));
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"would open https://zorvek.example/privacy"});
}

TEST_F(WebAddressTest, ADesktopThatCannotOpenTheAddressIsAFailure) {
  RecordOpened(false);
  // The opener's false becomes the result, and the single recorded address shows there was no
  // second try.
  EXPECT_FALSE(WebAddress::Open("https://zorvek.example/games"));
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
