#pragma once
// The three tips on the board's handling, each a question and its answer:
// cancelling a stroke, the drag bar and keypad for small squares, and
// switching error checking off.
#include <array>

#include "game/language.h"

namespace tg::tips {

inline constexpr int kTipCount = 3;

// In the order of the panel's texts: question 1, answer 1, question 2, …
inline constexpr std::array<const char*, 2 * kTipCount> kor = {
    "작업을 취소하고 싶다면?",
    "드래그 상태에서 밖으로 이동합니다..",
    "칸의 크기가 작은 맵에서는?",
    "드래그 바 또는 키패드를  이용해 보세요",
    "에러체크를 하지 않고 싶다면?",
    "셑팅에서 AUTOCHECK 를 해제하시면됩니다.",
};
inline constexpr std::array<const char*, 2 * kTipCount> jp = {
    "操作をキャンセルしたい場合は",
    "ドラッグ状態で外に移動します。",
    "マスが小さいマップでは?",
    "ドラッグバーかキーパッドを使ってみてください",
    "エラーチェックをしたくない場合は?",
    "設定でAUTOCHECKをオフにしてください。",
};
inline constexpr std::array<const char*, 2 * kTipCount> eng = {
    "Want to cancel an action?",
    "Move outside while you're still dragging.",
    "On a map with small squares?",
    "Try the drag bar or the keypad.",
    "Don't want error checking?",
    "Just turn off AUTOCHECK in the settings.",
};

inline constexpr LangText kTitle{"도움말", "ヒント", "Tips"};
inline constexpr LangText kSkip{"시작하기", "はじめる", "Let's play"};

} // namespace tg::tips
