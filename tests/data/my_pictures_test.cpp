// "My pictures" in the store: the round trip, the limit of fifty, and a bad
// entry falling back alone.
#include <gtest/gtest.h>

#include "data/my_pictures.h"
#include "fake_store.h"

using namespace tg;
using tg::testing::FakeStore;

namespace {

// Every third cell gets an opaque colour and the rest stay 0; at size 10 that is 34 coloured cells
// of 100. The index term stays below 2^24 (for size 20 at most 399 * 977 = 389803), so it never
// reaches the alpha byte, and even cell 0 is non-zero. No name is set here: add() hands one out,
// and tests that build JSON directly must set their own.
MyPicture picture(int size)
{
    MyPicture p;
    p.date = "2026-12-24";
    p.size = size;
    p.cells.assign(std::size_t(size * size), 0);
    for (int i = 0; i < size * size; i += 3) p.cells[std::size_t(i)] = 0xff000000u | std::uint32_t(i * 977);
    p.thumb.assign(std::size_t(kMyPictureThumbSide * kMyPictureThumbSide), 0x80ff8040u);
    // One pixel differs from the otherwise uniform thumbnail, so the comparison of whole lists
    // after a reload also covers a zero pixel and its position.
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
    // add() returns the name it gave, and that name is the handle for later calls. The first two
    // pictures get numbers 1 and 2.
    const std::string cat = pics.add(picture(10));
    const std::string dog = pics.add(picture(20));
    // The record carries a foreign name on purpose. The grid is 20 by 20 to match this picture's
    // size, since a board of another size does not survive a load.
    pics.saveBoard(dog, SavedBoard{"whatever", PlayerGrid(20, std::vector<std::string>(20, "S")), 3, 2, 1});
    pics.markSolved(cat);
    ASSERT_EQ(pics.list().size(), 2u);
    EXPECT_EQ(pics.list()[0].uniqueMapName, dog) << "newest first";
    EXPECT_EQ(myPictureNumber(pics.list()[0]), 2);
    EXPECT_EQ(myPictureNumber(pics.list()[1]), 1);

    // reopen() replaces memory with disk, so what was not flushed is lost here and the second
    // instance sees only what really got written.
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
    // What an entry keeps: the puzzle, a thumbnail and a date; no title, so nothing of the file's name.
    const nlohmann::json stored = toJson(d);
    for (const auto& [field, value] : stored.items())
        EXPECT_TRUE(field == "uniqueMapName" || field == "date" || field == "size" ||
                    field == "cells" || field == "thumb" || field == "complete" || field == "board")
            << field;

    // Called on the reloaded instance, so the third load shows that the removal was flushed too
    // and not only made in memory.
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
    // With a limit of 50 this adds 52 pictures, my1 to my52. The two oldest drop out, which leaves
    // my52 in front and my3 at the back.
    for (int i = 1; i <= kMyPicturesLimit + 2; ++i) pics.add(picture(10));
    ASSERT_EQ(int(pics.list().size()), kMyPicturesLimit);
    EXPECT_EQ(pics.list().front().uniqueMapName, "my52") << "names are never reused";
    EXPECT_EQ(pics.list().back().uniqueMapName, "my3");
    store.reopen();
    MyPictures again;
    again.load(&store);
    EXPECT_EQ(int(again.list().size()), kMyPicturesLimit);
}

TEST(MyPictures, ABadEntryFallsBackAlone)
{
    // This JSON has no usable name yet; the loop below names its two copies before one is spoiled.
    const nlohmann::json good = toJson(picture(15));
    // kept says whether the spoilt entry itself survives the load, board whether its saved board
    // does. A bad board costs only the board, while a bad size, cell, thumbnail or name costs the
    // whole entry.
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
             // The grid has the right 15 by 15 size, so only the letter Q can be the reason for
             // dropping the board.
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
        // The entry to be spoilt stands first, in the newest place. If it is dropped, the sound
        // entry is both front and back, and as that one has no board the check on front() still
        // holds.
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
        // One line is expected for a dropped entry and also for an entry that stays but loses its
        // board. Only the sound board gives none.
        EXPECT_EQ(store.repairs.size(), c.kept && c.board ? 0u : 1u);
    }
    FakeStore notAList;
    notAList.memory[kMyPicturesKey] = "a text";
    MyPictures none;
    none.load(&notAList);
    EXPECT_TRUE(none.list().empty());
    EXPECT_EQ(notAList.repairs.size(), 1u);
}

TEST(MyPictures, ThePictureOnTheBoardIsNeverTheOneDropped)
{
    // Full, with the oldest entry open on the board (or its board in use):
    // a new picture drops the oldest other one, and the open one's save and
    // solve still reach it by its name.
    for (const char* open : {"my1", "my2", "my50", ""}) {
        SCOPED_TRACE(open);
        FakeStore store;
        MyPictures pics;
        pics.load(&store);
        for (int i = 0; i < kMyPicturesLimit; ++i) pics.add(picture(10));
        // The second argument names the open picture, which must not be dropped. The fifty before
        // it are my1 to my50, so the new one is my51; an empty name protects none.
        const std::string added = pics.add(picture(15), open);
        EXPECT_EQ(added, "my51");
        ASSERT_EQ(int(pics.list().size()), kMyPicturesLimit);
        const std::string gone = std::string(open) == "my1" ? "my2" : "my1";
        EXPECT_EQ(pics.indexOf(gone), -1) << "the oldest other entry goes";
        if (*open) {
            ASSERT_GE(pics.indexOf(open), 0) << "the open one stays";
            // The older pictures are of size 10, so the board is 10 by 10. Solving the added
            // picture instead of the open one lets the checks below tell the two entries apart.
            pics.saveBoard(open, SavedBoard{open, PlayerGrid(10, std::vector<std::string>(10, "F")), 2, 1, 1});
            pics.markSolved(added);
            store.reopen();
            MyPictures again;
            again.load(&store);
            const MyPicture& kept = again.list()[std::size_t(again.indexOf(open))];
            ASSERT_TRUE(kept.board) << "its save reached it on disk";
            EXPECT_EQ(kept.board->heartCount, 2);
            EXPECT_TRUE(again.list().front().complete);
            EXPECT_FALSE(kept.complete);
        }
    }
}

TEST(MyPictures, AnOldEntrysFileNameGoesOnLoad)
{
    // Entries stored before titles were numbers kept one made from the file's name.
    nlohmann::json old = toJson(picture(10));
    old["uniqueMapName"] = "my7";
    old["title"] = "Biscuit at grandma's";
    FakeStore store;
    // Put straight into memory, so disk is still empty. Whatever is found there later was written
    // by load() itself.
    store.memory[kMyPicturesKey] = nlohmann::json::array({old});
    MyPictures pics;
    pics.load(&store);
    ASSERT_EQ(pics.list().size(), 1u) << "the entry still loads";
    EXPECT_EQ(myPictureNumber(pics.list()[0]), 7);
    // This has to be checked before reopen(), which clears the repair lines.
    EXPECT_TRUE(store.repairs.empty()) << "an old entry is not a damaged one";
    store.reopen();
    const auto onDisk = store.get(kMyPicturesKey);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->dump().find("Biscuit"), std::string::npos) << "the name is gone from the disk";
    MyPicture unnumbered;
    unnumbered.uniqueMapName = "mine";
    EXPECT_EQ(myPictureNumber(unnumbered), 0) << "a name with no serial has no number";
}
