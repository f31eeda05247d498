#pragma once
// The board on a real stage for its component tests, on the shared fake root.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/map_picross.h"
#include "support/fake_root.h"
#include "data/game_data.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace tg::testing {

// ARGB picture from text art: '#' opaque ink, '.' fully transparent, or
// letters for a few colours.
inline std::shared_ptr<BitmapData> bitmapOf(const std::vector<std::string>& art)
{
    const int h = static_cast<int>(art.size());
    const int w = h ? static_cast<int>(art[0].size()) : 0;
    auto bmp = std::make_shared<BitmapData>(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = 0;
            switch (art[y][x]) {
            case '#': c = 0xFF333333; break;
            case 'r': c = 0xFFE8565A; break;
            case 'y': c = 0xFFF6B73C; break;
            case 'g': c = 0xFF5E9D4A; break;
            case 'b': c = 0xFF5DB3D9; break;
            case 'w': c = 0xFFFFFFFF; break;
            case 'k': c = 0xFF000000; break;
            default: c = 0; break;
            }
            bmp->setPixel32(x, y, c);
        }
    return bmp;
}

inline CodeRows blankGrid(int w, int h) { return CodeRows(h, std::vector<std::string>(w, "N")); }

// The board on a real stage, with pointer helpers that aim at cell centres.
struct BoardRig {
    FakeRoot root{11};
    std::shared_ptr<MapPicross> board;
    std::vector<std::string> events;

    BoardRig()
    {
        root.game.sharedSetting.levelCount = 3; // no tip pages on load
        board = std::make_shared<MapPicross>(root);
        root.rt.stage().addChild(board);
        for (const char* type : {"NEMOEND", "NEMOHOWEND", "gameIngEnd", "howto", "check", "onFitEvent"})
            root.rt.stage().addEventListener(type, [this](Event& e) { events.push_back(e.type); });
    }
    ~BoardRig() { board->removeFromParent(); }

    Stage& stage() { return root.rt.stage(); }

    void open(const std::vector<std::string>& art, bool autoCheck, bool autoFill = false)
    {
        root.game.sharedSetting.autoCheck = autoCheck ? 1 : 0;
        root.game.sharedSetting.autoFill = autoFill ? 1 : 0;
        auto bmp = bitmapOf(art);
        board->getDataMap(bmp, blankGrid(bmp->width(), bmp->height()));
    }

    Point centre(int c, int r) const { return *board->cellCentre(c, r); }

    // Press on one cell, move cell by cell to the other, release there.
    void stroke(int c1, int r1, int c2, int r2, PointerButton button = PointerButton::Left)
    {
        Point p = centre(c1, r1);
        stage().pointerDown(p.x, p.y, button);
        int c = c1, r = r1;
        while (c != c2 || r != r2) {
            c += (c2 > c) - (c2 < c);
            r += (r2 > r) - (r2 < r);
            p = centre(c, r);
            stage().pointerMove(p.x, p.y);
        }
        stage().pointerUp(p.x, p.y, button);
    }
    void tap(int c, int r, PointerButton button = PointerButton::Left) { stroke(c, r, c, r, button); }

    // Clicks a named control of the board through real hit testing.
    void click(const std::string& name)
    {
        const DisplayPtr o = board->getChildByName(name);
        const Rect b = o->getBounds();
        stage().pointerDown(b.centre().x, b.centre().y);
        stage().pointerUp(b.centre().x, b.centre().y);
    }

    std::vector<std::string> rows() const { return board->game().grid().rowStrings(); }
    int count(const std::string& type) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
};

} // namespace tg::testing
