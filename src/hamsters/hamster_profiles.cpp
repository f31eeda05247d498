#include "hamsters/hamster_profiles.h"

namespace tg {
namespace {

const HamsterProfile kProfiles[15] = {
    {1, {"호두", "クルミ", "Walnut"}, {}, {}},
    {2, {"커스터드", "カスタード", "Custard"}, {}, {}},
    {3, {"조약돌", "コイシ", "Pebble"}, {}, {}},
    {4, {"눈송이", "ユキ", "Snowdrop"}, {}, {}},
    {5, {"코코아", "ココア", "Cocoa"}, {}, {}},
    {6, {"만두", "マンジュウ", "Dumpling"}, {}, {}},
    {7, {"마멀레이드", "マーマレード", "Marmalade"}, {}, {}},
    {8, {"밤톨", "マロン", "Chestnut"}, {}, {}},
    {9, {"소다", "ソーダ", "Soda"}, {}, {}},
    {10, {"시나몬", "シナモン", "Cinnamon"}, {}, {}},
    {11, {"깨", "ゴマ", "Sesame"}, {}, {}},
    {12, {"라벤더", "ラベンダー", "Lavender"}, {}, {}},
    {13, {"보리", "ムギ", "Barley"}, {}, {}},
    {14, {"복숭아", "モモ", "Peach"}, {}, {}},
    {15, {"반짝이", "キラリ", "Twinkle"}, {}, {}},
};

}  // namespace

std::span<const HamsterProfile, 15> hamsterProfiles() { return kProfiles; }

const HamsterProfile* hamsterProfile(int id) {
    if (id < 1 || id > 15) return nullptr;
    return &kProfiles[id - 1];
}

}  // namespace tg
