#pragma once
// The words of the intro card and the ending card, in one table so the
// words tool lists them beside every other text.
#include "game/language.h"

namespace tg::cards {

inline constexpr LangText kEndTitle{"모두 완성!", "ぜんぶクリア！", "All done!"};
inline constexpr LangText kEndText{"모든 퍼즐과 큰 그림을 완성했어요!\n햄스터 마을 모두가 정말 고마워해요.",
                                   "すべてのパズルと大きな絵を\n完成させたね！\nハムスターの町のみんなが、\nとっても感謝しているよ。",
                                   "You've finished every puzzle\nand every big picture!\nEveryone in hamster town thanks you!"};
inline constexpr LangText kWatchEnding{"엔딩 보기", "エンディングを見る", "Watch the ending"};
inline constexpr LangText kIntroText{
    "햄스터 마을에 어서 와요!\n퍼즐을 하나 풀 때마다\n레벨이 하나씩 올라요.\n레벨이 100 오를 때마다\n새 햄스터 친구가 이사 와요.\n열다섯 마리 모두와 함께 살아 봐요!",
    "ハムスターの町へようこそ！\nパズルをひとつ解くたびに、\nレベルがひとつ上がるよ。\nレベルが100上がるごとに、\n新しいハムスターが引っ越してくるよ。\n15匹みんなといっしょに暮らそう！",
    "Welcome to hamster town!\nEvery puzzle you solve takes you up a level.\nEvery hundred levels,\na new hamster friend moves in.\nCome and live with all fifteen of them!"};

} // namespace tg::cards
