// The board through the real binary and its headless driver: the first puzzle
// opened from the catalogue, a tap, a mark stroke, a hint, on a store in a
// temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::vector<nlohmann::json> runScript(const std::string& script, int& status)
{
    const auto store = std::filesystem::temp_directory_path() / ("tg_board_e2e_" + std::to_string(::getpid()));
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    const std::string cmd = std::string("'") + TG_GAME_BINARY + "' --headless --lang en --seed 3 --assets '" +
                            TG_SOURCE_DIR + "/assets' --store '" + store.string() + "' --script '" + script + "'";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    status = p ? ::pclose(p) : -1;
    std::filesystem::remove_all(store);
    // Each dump is one JSON value; they follow one another.
    std::vector<nlohmann::json> dumps;
    std::istringstream in(out);
    while ((in >> std::ws) && in.peek() != EOF) {
        nlohmann::json j;
        in >> j;
        dumps.push_back(std::move(j));
    }
    return dumps;
}

TEST(BoardEndToEnd, FirstPuzzleTapMarkStrokeAndHint)
{
    int status = 0;
    const auto dumps = runScript(std::string(TG_SOURCE_DIR) + "/tests/board/scripts/first_puzzle.txt", status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(dumps.size(), 3u);
    for (const auto& d : dumps) ASSERT_TRUE(d.is_object()) << d.dump();

    const auto& opened = dumps[0]["board"];
    ASSERT_TRUE(opened.is_object());
    const int w = opened["width"], h = opened["height"];
    EXPECT_EQ(opened["autoCheck"], true);
    EXPECT_EQ(opened["inputMode"], "fill");
    const int lives = opened["lives"];

    // The tap filled the corner or was refused there at the cost of a life;
    // the mark stroke then marked the empty cells of the last row.
    const auto& played = dumps[1]["board"];
    const std::string row0 = played["rows"][0];
    ASSERT_TRUE(row0[0] == 'S' || row0[0] == 'F') << row0;
    EXPECT_EQ(played["lives"], row0[0] == 'F' ? lives - 1 : lives);
    EXPECT_EQ(played["inputMode"], "mark");
    const std::string before = opened["rows"][h - 1], after = played["rows"][h - 1];
    for (int c = 0; c < w; ++c) EXPECT_EQ(after[c], before[c] == 'N' ? 'C' : before[c]) << after;
    bool clicked = false;
    for (const auto& s : dumps[1]["sounds"]) clicked = clicked || (s["name"] == "clickSound" && s["volume"] == 1.0);
    EXPECT_TRUE(clicked);

    // One hint spent, and the player is back in fill mode.
    const auto& hinted = dumps[2]["board"];
    EXPECT_EQ(hinted["hints"], opened["hints"].get<int>() - 1);
    EXPECT_EQ(hinted["inputMode"], "fill");
    bool hintSound = false;
    for (const auto& s : dumps[2]["sounds"]) hintSound = hintSound || s["name"] == "hintSound";
    EXPECT_TRUE(hintSound);
}

} // namespace
