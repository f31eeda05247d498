#pragma once
// Words that belong to the artwork of the screens (button faces, dialog
// titles, card names): in Korean mode the game shows them drawn in rather
// than in a text field, so they live with the art, in all three languages.
#include "ui/theme.h"

namespace tg::words {

// Main screen.
inline constexpr Tri start{"시작", "スタート", "Start"};
inline constexpr Tri intro{"오프닝", "オープニング", "Intro"};
inline constexpr Tri collection{"햄스터 도감", "ハムスター図鑑", "Hamsters"};
inline constexpr Tri settings{"설정", "設定", "Settings"};
inline constexpr Tri howTo{"배우기", "あそびかた", "How to play"};
// Header.
inline constexpr Tri level{"레벨", "レベル", "Level"};
// Mode screen.
inline constexpr Tri smallPuzzles{"작은 퍼즐", "小さなパズル", "Small puzzles"};
inline constexpr Tri smallPuzzlesNote{"5x5 부터 20x20 까지", "5x5 から 20x20 まで", "From 5x5 to 20x20"};
inline constexpr Tri bigPictures{"큰 그림", "大きな絵", "Big pictures"};
inline constexpr Tri bigPicturesNote{"조각을 모아 그림 완성", "ピースを集めて絵を完成", "Piece by piece, one picture"};
inline constexpr Tri chooseMode{"놀이 고르기", "あそびをえらぶ", "Choose a game"};
// Category list and pages.
inline constexpr Tri categories{"카테고리", "カテゴリー", "Categories"};
inline constexpr Tri finished{"완성!", "クリア!", "Complete!"};
// Result.
inline constexpr Tri wellDone{"완성했어요!", "できました!", "Well done!"};
inline constexpr Tri toList{"목록으로", "リストへ", "To the list"};
// Board: the keypad's continuous toggles.
inline constexpr Tri continuous{"연속", "れんぞく", "continuous"};
// Settings panel.
inline constexpr Tri autoCheck{"정답 확인", "答えチェック", "Check answers"};
inline constexpr Tri autoFill{"자동 채우기", "自動で埋める", "Auto fill"};
inline constexpr Tri music{"배경 음악", "BGM", "Music"};
inline constexpr Tri effectSound{"효과음", "効果音", "Sound effects"};
inline constexpr Tri highContrast{"고대비 보드", "くっきり盤面", "High contrast"};
inline constexpr Tri close{"닫기", "閉じる", "Close"};
// Dialogs.
inline constexpr Tri paused{"잠깐 쉬기", "ひと休み", "Paused"};
inline constexpr Tri resume{"계속하기", "つづける", "Resume"};
inline constexpr Tri restart{"다시 하기", "やりなおす", "Restart"};
inline constexpr Tri list{"목록", "リスト", "List"};
inline constexpr Tri save{"저장하고 나가기", "セーブして戻る", "Save and leave"};
inline constexpr Tri gameOver{"게임 오버", "ゲームオーバー", "Game over"};
inline constexpr Tri gameOverNote{"하트를 모두 잃었어요", "ハートがなくなりました", "You ran out of hearts"};
inline constexpr Tri exitTitle{"그만할까요?", "おわりますか?", "Leave the game?"};
inline constexpr Tri exitNote{"햄스터들이 기다릴게요", "ハムスターたちが待っています", "The hamsters will wait for you"};
inline constexpr Tri exit{"종료", "おわる", "Quit"};
inline constexpr Tri review{"리뷰 쓰기", "レビューする", "Write a review"};
// Review prompt, frames 1 to 3.
inline constexpr Tri reviewAsk{"텀블그리드가 즐거우신가요?", "タンブルグリッドは楽しいですか?", "Enjoying Tumblegrid?"};
inline constexpr Tri reviewAfterYes{"리뷰를 남겨 주시겠어요?", "レビューを書いてもらえますか?", "Would you leave us a review?"};
inline constexpr Tri reviewAfterNo{"의견을 들려 주시겠어요?", "ご意見を聞かせてもらえますか?", "Would you tell us what to improve?"};
inline constexpr Tri yes{"네", "はい", "Yes"};
inline constexpr Tri no{"아니요", "いいえ", "No"};
inline constexpr Tri sure{"좋아요", "いいよ", "Sure"};
inline constexpr Tri later{"나중에", "あとで", "Later"};

// Start-up (the loading cover).
inline constexpr Tri loading{"햄스터 마을로 가는 중...", "ハムスターの町へ向かっています...", "On the way to hamster town..."};
inline constexpr Tri catalogueUnreadable{"퍼즐 목록을 읽을 수 없어요.\n게임을 다시 설치해 주세요.",
                                         "パズルの一覧を読み込めませんでした。\nゲームを入れ直してください。",
                                         "The puzzle catalogue could not be read.\nPlease reinstall the game."};
inline constexpr Tri storeBusy{"텀블그리드가 이미 열려 있어요.\n다른 창을 먼저 닫아 주세요.",
                               "タンブルグリッドはもう開いています。\nもう一方のウィンドウを先に閉じてください。",
                               "Tumblegrid is already open.\nPlease close the other window first."};

// The big-picture sheet, when a picture's file cannot be read.
inline constexpr Tri pictureMissing{"그림을 찾을 수 없어요", "絵が見つかりません", "Picture missing"};

} // namespace tg::words
