// Whatever one player action changes reaches the disk as one transaction: cut
// the store's writes at any step of the action (a failed write, or the
// process stopping there) and the disk shows the state before the action or
// after it, never a mix.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "app_harness.h"
#include "screens/big_sheet.h"
#include "platform/store.h"

namespace tg {
namespace {

using testing::AppHarness;
using nlohmann::json;

// The five keys as a fresh reader finds them on disk.
json onDisk(const std::filesystem::path& dir)
{
    json out = json::object();
    for (const auto& [k, v] : Store::open(dir, kStoreName)->readBackFromDisk()) out[k] = v;
    return out;
}

MapEntry& entry(AppRoot& root, const std::string& name)
{
    for (const auto& e : root.data().containerDataPack)
        if (e->uniqueMapName == name) return *e;
    throw std::runtime_error("no puzzle " + name);
}

void toPages(AppHarness& h, AppRoot& root)
{
    root.startFn();
    root.normalFn();
    root.packListToMapSelectFn(0);
    h.wait(0.6);
}

// Opens a puzzle and saves its board from the pause dialog.
void saveBoardOf(AppHarness& h, AppRoot& root, const std::string& name)
{
    root.SMapSelect(entry(root, name), 0);
    root.tipErase();
    h.rt->endTurn();
    root.savePop();
    h.wait(0.6);
}

struct Action {
    const char* what;
    std::function<void(AppHarness&, AppRoot&)> setUp;  // everything before the action, committed
    std::function<void(AppHarness&, AppRoot*&)> act;   // the action: one turn
};

const Action kActions[] = {
    {"solving a resumed puzzle while another is saved",
     [](AppHarness& h, AppRoot& root) {
         toPages(h, root);
         saveBoardOf(h, root, "v1S5_1");
         saveBoardOf(h, root, "v1S5_2");
         root.SMapSelect(entry(root, "v1S5_1"), 0);
     },
     [](AppHarness& h, AppRoot*&) { h.rt->stage().dispatch("NEMOEND"); }},
    {"solving a big-picture piece with a saved board",
     [](AppHarness& h, AppRoot& root) {
         BitmapData big(20, 10, 0);
         big.fillRect(0, 0, 20, 10, 0xFF5A3A28u);
         ASSERT_TRUE(big.savePng(h.assets / "img/80_01.png"));
         root.startFn();
         root.BigFn();
         root.sheet().requesPage(1);  // read the picture again
         h.wait(0.6);
         root.sheet().myFun(*root.sheet().pieceButton(1));
         root.tipErase();
         root.forBigsaveD();
     },
     [](AppHarness& h, AppRoot*&) { h.rt->stage().dispatch("NEMOEND"); }},
    {"saving a board",
     [](AppHarness& h, AppRoot& root) {
         toPages(h, root);
         saveBoardOf(h, root, "v1S5_2");
         root.SMapSelect(entry(root, "v1S5_3"), 0);
         root.tipErase();
     },
     [](AppHarness&, AppRoot*& root) { root->savePop(); }},
    {"restarting a saved board",
     [](AppHarness& h, AppRoot& root) {
         toPages(h, root);
         saveBoardOf(h, root, "v1S5_1");
         root.SMapSelect(entry(root, "v1S5_1"), 0);
         root.openPop(1);
     },
     [](AppHarness&, AppRoot*& root) { root->reloadPop(); }},
    {"a setting", [](AppHarness&, AppRoot&) {},
     [](AppHarness&, AppRoot*& root) {
         root->data().sharedSetting.bgSound = 0;  // set in memory by the panel, stored with the next write
         root->settingAutoCheck(0);
     }},
    {"a start merging a changed catalogue and trimming the saved boards",
     [](AppHarness& h, AppRoot& root) {
         toPages(h, root);
         root.data().correctStatus(entry(root, "v1S5_1"));
         for (const char* name : {"v1S5_2", "v1S5_3", "v1S10_1", "v1S5_9", "v1S5_2", "v1S5_3"})
             saveBoardOf(h, root, name);
         for (int i = 0; i < 4; ++i) root.data().saveD("gone" + std::to_string(i), {{"S"}}, 1, 1);
         h.rt->endTurn();
         h.writeCatalogue(testing::catalogue(testing::mapRow("v1S5_2", "m1", "5,0,5,5") +
                                             testing::mapRow("v1S5_1", "m1", "0,0,5,5")));
     },
     [](AppHarness& h, AppRoot*& root) {
         root = &h.boot();
         h.rt->frame(1.0 / 24);  // the catalogue arrives and is merged
     }},
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.what; }

class OneTransactionPerAction : public ::testing::TestWithParam<Action> {};

TEST_P(OneTransactionPerAction, ACutAtAnyStepLeavesTheStateBeforeOrAfter)
{
    const Action& a = GetParam();
    int step = 0, cutAt = -1;
    WriteStep cut = WriteStep::Go;
    // Runs the action once, cut at its write step `at` (none when -1);
    // returns how many write steps it took.
    const auto run = [&](AppHarness& h, int at, json& before) {
        step = 0;
        cutAt = -1;
        h.storeOptions.beforeWriteStep = [&](int) { return step++ == cutAt ? cut : WriteStep::Go; };
        AppRoot* root = &h.bootToMain();
        a.setUp(h, *root);
        h.rt->endTurn();
        before = onDisk(h.store);
        const int from = step;
        if (at >= 0) cutAt = from + at;
        a.act(h, root);
        h.rt->endTurn();
        cutAt = -1;
        return step - from;
    };

    json before, after;
    AppHarness clean;
    const int steps = run(clean, -1, before);
    after = onDisk(clean.store);
    ASSERT_GT(steps, 1) << a.what;
    ASSERT_NE(before, after) << a.what;

    for (WriteStep how : {WriteStep::Fail, WriteStep::Stop}) {
        for (int at = 0; at < steps; ++at) {
            AppHarness h;
            cut = how;
            json cutBefore;
            ::testing::internal::CaptureStderr();
            run(h, at, cutBefore);
            ::testing::internal::GetCapturedStderr();
            const json found = onDisk(h.store);
            const std::string where = std::string(a.what) + (how == WriteStep::Fail ? ", failed" : ", stopped") +
                                      " at step " + std::to_string(at) + " of " + std::to_string(steps);
            EXPECT_EQ(cutBefore, before) << where;
            EXPECT_TRUE(found == before || found == after) << where << "\n" << found.dump();
            if (how == WriteStep::Fail) {
                // Play goes on from memory; the next write brings the whole action.
                h.root->data().saveSharedSetting();
                h.rt->endTurn();
                EXPECT_EQ(onDisk(h.store), after) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, OneTransactionPerAction, ::testing::ValuesIn(kActions), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
} // namespace tg
