/*
 * Checks loads from disk whose results arrive through a callback on a later turn of the clock.
 * Tests write what they need into a temporary folder, ask the loader, then advance the clock by
 * hand and look at what the callback received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/loader.h"

using namespace tg;

namespace {
struct LoaderTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tg_loader_" + std::to_string(::getpid()));
    Clock clock;
    // Built with the clock above it, which therefore has to be declared first.
    Loader loader{clock};
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};
} // namespace

TEST_F(LoaderTest, CompletesOnALaterTurnWithTheBytes) {
    std::ofstream(dir / "a.xml") << "<picross/>";
    // A mark the file does not hold, so an empty delivery can be told from none.
    std::string got = "-";
    loader.load(dir / "a.xml", [&](std::string b) { got = std::move(b); });
    EXPECT_EQ(got, "-") << "never inside the call";
    EXPECT_TRUE(loader.pending());
    clock.advance(0.04);
    EXPECT_EQ(got, "<picross/>");
    EXPECT_FALSE(loader.pending());
}

TEST_F(LoaderTest, AFailedLoadNeverCompletesAndSaysWhy) {
    bool called = false;
    testing::internal::CaptureStderr();
    loader.load(dir / "missing.xml", [&](std::string) { called = true; });
    loader.loadPicture(dir / "missing.png", [&](std::shared_ptr<BitmapData>) { called = true; });
    std::ofstream(dir / "bad.png") << "nope";
    loader.loadPicture(dir / "bad.png", [&](std::shared_ptr<BitmapData>) { called = true; });
    // Read before the clock moves: the reasons are written during the calls themselves.
    const std::string err = testing::internal::GetCapturedStderr();
    clock.advance(1);
    EXPECT_FALSE(called);
    EXPECT_NE(err.find("missing.xml"), std::string::npos) << err;
    EXPECT_NE(err.find("missing.png: no such file"), std::string::npos) << err;
    EXPECT_NE(err.find("bad.png: not a readable PNG"), std::string::npos) << err;
}

TEST_F(LoaderTest, PictureArrivesDecodedAndCloseDropsAPendingLoad) {
    BitmapData b(3, 2, 0xFF102030);
    ASSERT_TRUE(b.savePng(dir / "p.png"));
    std::shared_ptr<BitmapData> got;
    loader.loadPicture(dir / "p.png", [&](std::shared_ptr<BitmapData> p) { got = p; });
    clock.advance(0.01);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->getPixel32(2, 1), 0xFF102030u);
    int n = 0;
    // The file exists, so close() is the only reason for the count to stay 0.
    loader.load(dir / "p.png", [&](std::string) { ++n; });
    loader.close();
    clock.advance(1);
    EXPECT_EQ(n, 0);
}
