#pragma once
// The three tips on the board's handling, each a question and its answer:
// cancelling a stroke, the drag bar and keypad for small squares, and
// switching error checking off.
#include <array>

#include "game/language.h"

namespace tg::tips {

inline constexpr int kTipCount = 3;

// In the order of the panel's texts: question 1, answer 1, question 2, …
// The Korean wording is the game's own, kept as it has always read. The
// Japanese and English say what it says, and name the answer-checking switch
// by its label in the settings panel.
inline constexpr std::array<const char*, 2 * kTipCount> kor = {
    "작업을 취소하고 싶다면?",
    "드래그 상태에서 밖으로 이동합니다..",
    "칸의 크기가 작은 맵에서는?",
    "드래그 바 또는 키패드를  이용해 보세요",
    "에러체크를 하지 않고 싶다면?",
    "셑팅에서 AUTOCHECK 를 해제하시면됩니다.",
};
inline constexpr std::array<const char*, 2 * kTipCount> jp = {
    "操作をキャンセルしたい場合は?",
    "ドラッグしたまま、\nマスの外へ動かします。",
    "マスが小さいマップでは?",
    "ドラッグバーかキーパッドを\n使ってみてください。",
    "エラーチェックをしたくない場合は?",
    "設定で「答えチェック」を\nオフにしてください。",
};
inline constexpr std::array<const char*, 2 * kTipCount> eng = {
    "Want to cancel an action?",
    "Move off the grid while you're still dragging.",
    "On a map with small squares?",
    "Try the drag bar or the keypad.",
    "Don't want error checking?",
    "Just turn off \u201cCheck answers\u201d in the settings.",
};

inline constexpr LangText kTitle{"도움말", "ヒント", "Tips"};
inline constexpr LangText kSkip{"시작하기", "はじめる", "Let's play"};

} // namespace tg::tips
