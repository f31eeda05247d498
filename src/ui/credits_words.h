#pragma once
// The words of the credits page and of its button in the settings panel.
#include "ui/theme.h"

namespace tg::words {

inline constexpr Tri creditsButton{"만든 사람들과 라이선스", "クレジットとライセンス", "Credits and licences"};
inline constexpr Tri credits{"만든 사람들", "クレジット", "Credits"};
inline constexpr Tri creditsUnreadable{"크레딧 파일을 읽을 수 없어요.\n게임을 다시 설치해 주세요.",
                                       "クレジットのファイルを読み込めませんでした。\nゲームを入れ直してください。",
                                       "The credits file could not be read.\nPlease reinstall the game."};

} // namespace tg::words
