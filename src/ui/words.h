#pragma once
// Words that belong to the artwork of the screens (button faces, dialog
// titles, card names): in Korean mode the game shows them drawn in rather
// than in a text field, so they live with the art, in all three languages.
#include <string>

#include "ui/theme.h"

namespace tg::words {

// Main screen.
inline constexpr Tri start{"시작", "スタート", "Start"};
inline constexpr Tri intro{"소개", "オープニング", "Intro"};
inline constexpr Tri collection{"햄스터 도감", "ハムスター図鑑", "Hamster book"};
inline constexpr Tri settings{"설정", "設定", "Settings"};
inline constexpr Tri howTo{"배우기", "あそびかた", "How to play"};
// The line under the game's name on the main screen's sign.
inline constexpr Tri townSign{"♥ 그림 퍼즐 마을 ♥", "♥ お絵かきパズルの町 ♥", "♥ Picture Puzzle Town ♥"};
// Header.
inline constexpr Tri level{"레벨", "レベル", "Lv"};
// Mode screen.
inline constexpr Tri smallPuzzles{"작은 퍼즐", "小さなパズル", "Small puzzles"};
inline constexpr Tri smallPuzzlesNote{"5x5부터 20x20까지", "5x5から20x20まで", "From 5x5 to 20x20"};
inline constexpr Tri bigPictures{"큰 그림", "大きな絵", "Big pictures"};
inline constexpr Tri bigPicturesNote{"조각을 모아 그림 완성", "ピースを集めて絵を完成", "One big picture, piece by piece"};
inline constexpr Tri chooseMode{"놀이 고르기", "あそびをえらぶ", "Choose a game"};
// Category list and pages.
inline constexpr Tri categories{"카테고리", "カテゴリー", "Categories"};
inline constexpr Tri finished{"완성!", "クリア！", "Complete!"};
// Result: a big picture's piece, by its column and row (from 1).
inline std::string pieceTitle(Lang l, int col, int row)
{
    const std::string c = std::to_string(col), r = std::to_string(row);
    switch (l) {
    case Lang::kor: return "조각 (" + c + ", " + r + ")";
    case Lang::jp: return "ピース（" + c + "," + r + "）";
    default: return "Piece (" + c + ", " + r + ")";
    }
}
// Result.
inline constexpr Tri wellDone{"완성했어요!", "できました！", "Well done!"};
inline constexpr Tri toList{"목록으로", "リストへ", "Back to the list"};
// Board: the keypad's continuous toggles.
inline constexpr Tri continuous{"연속", "れんぞく", "Repeat"};
// Settings panel.
inline constexpr Tri autoCheck{"정답 확인", "答えチェック", "Check answers"};
inline constexpr Tri autoFill{"자동 채우기", "自動で×をつける", "Auto-cross"};
inline constexpr Tri music{"배경 음악", "BGM", "Music"};
inline constexpr Tri effectSound{"효과음", "効果音", "Sound effects"};
inline constexpr Tri highContrast{"고대비 보드", "くっきり盤面", "High contrast"};
inline constexpr Tri close{"닫기", "とじる", "Close"};
// The button that closes a card or a notice.
inline constexpr Tri ok{"확인", "とじる", "OK"};
// Dialogs.
inline constexpr Tri paused{"잠깐 쉬기", "ひと休み", "Paused"};
inline constexpr Tri resume{"계속하기", "つづける", "Resume"};
inline constexpr Tri restart{"다시 하기", "はじめから", "Restart"};
inline constexpr Tri list{"목록", "リストへ", "Back to the list"};
inline constexpr Tri save{"저장하고 나가기", "保存してリストへ", "Save and leave"};
inline constexpr Tri gameOver{"게임 오버", "ゲームオーバー", "Game over"};
inline constexpr Tri gameOverNote{"하트를 모두 잃었어요", "ハートがなくなりました", "You've run out of hearts."};
inline constexpr Tri exitTitle{"그만할까요?", "おわりますか？", "Leave the game?"};
inline constexpr Tri exitNote{"햄스터들이 기다릴게요", "ハムスターたちは、いつでも待っています", "The hamsters will be waiting for you!"};
inline constexpr Tri exit{"종료", "おわる", "Quit"};
// The exit dialog's way back to the game.
inline constexpr Tri keepPlaying{"계속하기", "つづける", "Keep playing"};
inline constexpr Tri review{"리뷰 쓰기", "レビューする", "Write a review"};
// Review prompt, frames 1 to 3.
inline constexpr Tri reviewAsk{"텀블그리드, 재미있게 즐기고 계신가요?", "タンブルグリッドを楽しんでいますか？", "Enjoying Tumblegrid?"};
inline constexpr Tri reviewAfterYes{"리뷰를 남겨 주시겠어요?", "レビューを書いていただけますか？", "Would you like to leave us a review?"};
inline constexpr Tri reviewAfterNo{"의견을 들려 주시겠어요?", "ご意見をお聞かせいただけますか？", "Could you tell us on the store page how we can do better?"};
inline constexpr Tri yes{"네", "はい", "Yes"};
inline constexpr Tri no{"아니요", "いいえ", "No"};
inline constexpr Tri sure{"좋아요", "いいですよ", "Sure"};
inline constexpr Tri later{"나중에", "あとで", "Later"};

// Start-up (the loading cover).
inline constexpr Tri loading{"햄스터 마을로 가는 중...", "ハムスターの町へ向かっています…", "On the way to hamster town..."};
inline constexpr Tri catalogueUnreadable{"퍼즐 목록을 읽을 수 없어요.\n게임을 다시 설치해 주세요.",
                                         "パズルの一覧を読み込めませんでした。\nゲームを入れ直してください。",
                                         "We couldn't load the puzzle list.\nPlease reinstall the game."};
inline constexpr Tri storeBusy{"텀블그리드가 이미 열려 있어요.\n다른 창을 먼저 닫아 주세요.",
                               "タンブルグリッドはもう開いています。\nもう一方のウィンドウを先に閉じてください。",
                               "Tumblegrid is already open.\nPlease close the other window first."};

// The big-picture sheet, when a picture's file cannot be read.
inline constexpr Tri pictureMissing{"그림을 찾을 수 없어요", "絵が見つかりません", "Picture missing"};

} // namespace tg::words
