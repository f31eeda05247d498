// "My pictures" in the store: the round trip, the limit of fifty, and a bad
// entry falling back alone.
#include <gtest/gtest.h>

#include "data/my_pictures.h"
#include "fake_store.h"

using namespace tg;
using tg::testing::FakeStore;

namespace {

MyPicture picture(int size, const std::string& title)
{
    MyPicture p;
    p.title = title;
    p.date = "2026-12-24";
    p.size = size;
    p.cells.assign(std::size_t(size * size), 0);
    for (int i = 0; i < size * size; i += 3) p.cells[std::size_t(i)] = 0xff000000u | std::uint32_t(i * 977);
    p.thumb.assign(std::size_t(kMyPictureThumbSide * kMyPictureThumbSide), 0x80ff8040u);
    p.thumb[5] = 0;
    return p;
}

} // namespace

TEST(MyPictures, RoundTripThroughTheStoreNewestFirst)
{
    FakeStore store;
    MyPictures pics;
    pics.load(&store);
    EXPECT_FALSE(store.has(kMyPicturesKey)) << "nothing is written until a picture comes";
    const std::string cat = pics.add(picture(10, "cat"));
    const std::string dog = pics.add(picture(20, "dog"));
    pics.saveBoard(dog, SavedBoard{"whatever", PlayerGrid(20, std::vector<std::string>(20, "S")), 3, 2, 1});
    pics.markSolved(cat);
    ASSERT_EQ(pics.list().size(), 2u);
    EXPECT_EQ(pics.list()[0].title, "dog") << "newest first";
    EXPECT_NE(cat, dog);

    store.reopen();
    MyPictures again;
    again.load(&store);
    EXPECT_EQ(again.list(), pics.list());
    EXPECT_TRUE(store.repairs.empty());
    const MyPicture& d = again.list()[0];
    ASSERT_TRUE(d.board);
    EXPECT_EQ(d.board->uniqueMapName, dog) << "a board is named for its own picture, never a catalogue puzzle";
    EXPECT_EQ(d.board->heartCount, 3);
    EXPECT_TRUE(again.list()[1].complete);
    // What an entry keeps: the puzzle, a thumbnail, a title and a date.
    const nlohmann::json stored = toJson(d);
    for (const auto& [field, value] : stored.items())
        EXPECT_TRUE(field == "uniqueMapName" || field == "title" || field == "date" || field == "size" ||
                    field == "cells" || field == "thumb" || field == "complete" || field == "board")
            << field;

    again.forgetBoard(dog);
    store.reopen();
    MyPictures third;
    third.load(&store);
    EXPECT_FALSE(third.list()[0].board);
}

TEST(MyPictures, FiftyAtMostTheOldestGoFirst)
{
    FakeStore store;
    MyPictures pics;
    pics.load(&store);
    for (int i = 1; i <= kMyPicturesLimit + 2; ++i) pics.add(picture(10, "p" + std::to_string(i)));
    ASSERT_EQ(int(pics.list().size()), kMyPicturesLimit);
    EXPECT_EQ(pics.list().front().title, "p52");
    EXPECT_EQ(pics.list().back().title, "p3");
    EXPECT_EQ(pics.list().front().uniqueMapName, "my52") << "names are never reused";
    store.reopen();
    MyPictures again;
    again.load(&store);
    EXPECT_EQ(int(again.list().size()), kMyPicturesLimit);
}

TEST(MyPictures, ABadEntryFallsBackAlone)
{
    const nlohmann::json good = toJson(picture(15, "good"));
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
        bool kept;
        bool board;
    } cases[] = {
        {"a size that is no puzzle size", [](nlohmann::json& e) { e["size"] = 12; }, false, false},
        {"cells of the wrong size", [](nlohmann::json& e) { e["cells"][0] = "00ff00"; }, false, false},
        {"cells that are not colours", [](nlohmann::json& e) { e["cells"][3] = std::string(90, 'z'); }, false, false},
        {"a thumbnail that is not one", [](nlohmann::json& e) { e["thumb"] = "%%%"; }, false, false},
        {"no name", [](nlohmann::json& e) { e.erase("uniqueMapName"); }, false, false},
        {"a board of another size",
         [](nlohmann::json& e) {
             e["board"] = toJson(SavedBoard{e["uniqueMapName"], PlayerGrid(10, std::vector<std::string>(10, "N")), 3, 3, 0});
         },
         true, false},
        {"a board with a bad cell",
         [](nlohmann::json& e) {
             e["board"] = toJson(SavedBoard{e["uniqueMapName"], PlayerGrid(15, std::vector<std::string>(15, "Q")), 3, 3, 0});
         },
         true, false},
        {"a sound board", [](nlohmann::json& e) {
             e["board"] = toJson(SavedBoard{e["uniqueMapName"], PlayerGrid(15, std::vector<std::string>(15, "C")), 3, 3, 0});
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json bad = good;
        bad["uniqueMapName"] = "my2";
        c.spoil(bad);
        nlohmann::json other = good;
        other["uniqueMapName"] = "my1";
        FakeStore store;
        store.memory[kMyPicturesKey] = nlohmann::json::array({bad, other});
        MyPictures pics;
        pics.load(&store);
        ASSERT_EQ(pics.list().size(), c.kept ? 2u : 1u);
        EXPECT_EQ(pics.list().back().uniqueMapName, "my1") << "the other entry stands";
        EXPECT_EQ(pics.list().front().board.has_value(), c.board);
        EXPECT_EQ(store.repairs.size(), c.kept && c.board ? 0u : 1u);
    }
    FakeStore notAList;
    notAList.memory[kMyPicturesKey] = "a text";
    MyPictures none;
    none.load(&notAList);
    EXPECT_TRUE(none.list().empty());
    EXPECT_EQ(notAList.repairs.size(), 1u);
}

TEST(MyPictures, TitlesAreCleanedOfWhatCannotShow)
{
    const struct {
        std::string raw, clean;
    } cases[] = {
        {"my_cat-Biscuit", "my cat Biscuit"},
        {"  __tabby  ", "tabby"},
        {"bell\x07\tcat", "bellcat"},
        {"bad\xff\xfeutf8", "badutf8"},
        {"고양이_사진", "고양이 사진"},
        {std::string(60, 'a'), std::string(24, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(cleanTitle(c.raw), c.clean) << c.raw;
}
