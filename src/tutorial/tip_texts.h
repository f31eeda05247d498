#pragma once
// The three tips on the board's handling, each a question and its answer:
// cancelling a stroke, the pointer and keypad for small squares, and
// switching answer checking off.
#include <array>

#include "game/language.h"

namespace tg::tips {

inline constexpr int kTipCount = 3;

// In the order of the panel's texts: question 1, answer 1, question 2, …
// Each tip names the board's controls and the settings switch by the labels
// the player sees on screen.
inline constexpr std::array<const char*, 2 * kTipCount> kor = {
    "작업을 취소하고 싶다면?",
    "드래그하는 채로 칸 밖으로 옮기면 취소돼요.",
    "칸이 작은 퍼즐에서는?",
    "포인터나 키패드를 이용해 보세요.",
    "정답 확인을 끄고 싶다면?",
    "설정에서 '정답 확인'을\n끄면 돼요.",
};
inline constexpr std::array<const char*, 2 * kTipCount> jp = {
    "操作を取り消したいときは？",
    "ドラッグしたまま、\nマスの外へ動かします。",
    "マスが小さいパズルでは？",
    "ポインターかキーパッドを\n使ってみてください。",
    "「答えチェック」を使いたくないときは？",
    "設定で「答えチェック」を\nオフにしてください。",
};
inline constexpr std::array<const char*, 2 * kTipCount> eng = {
    "Changed your mind mid-drag?",
    "Drag off the grid before you let go.",
    "On a grid with tiny squares?",
    "Try the pointer or the keypad.",
    "Don't want your answers checked?",
    "Just turn off \u201cCheck answers\u201d\nin Settings.",
};

inline constexpr LangText kTitle{"도움말", "コツ", "Tips"};
inline constexpr LangText kSkip{"시작하기", "はじめる", "Let's play"};

} // namespace tg::tips
