/*
 * Holds the wording of the short messages that the root shows by row number, in three languages.
 * Callers pass a bare index, such as toast(5) when a board is saved from the pop-up or toast(21,
 * 350) when the intro opens, so a row's position is its identity. Changing a text is a local edit,
 * but moving, inserting or removing a row changes what the existing calls say.
 */
#include "app/toast_table.h"

namespace tg {

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept.
const std::array<ToastRow, kToastCount>& ToastArray()
{
    // The texts in a row run Korean, Japanese, English, while gLanguageMode counts 0 English, 1
    // Korean, 2 Japanese, so the mode is not a direct offset into the row. Rows 3 and 4 carry the
    // same texts, and dropping one would shift every later index. The \n marks are line breaks
    // inside the message. More rows than kToastCount do not compile, but fewer would leave the
    // last ones without text.
    static const std::array<ToastRow, kToastCount> rows{{
        {1, "문제를 거의 풀었습니다. 힌트 없이 해 보세요.", "もうすぐ完成です。ヒントなしでやってみましょう。", "Nearly there! Try the rest without hints."},  // 0
        {2, "코인이 부족합니다.\n작은 퍼즐을 풀어 코인을 확보하세요.", "コインが足りません。\n「小さなパズル」を解いてコインを集めましょう。", "Not enough coins.\nSolve small puzzles to earn coins."},  // 1
        {2, "퍼즐은 맞추었지만 정답은 아닙니다. 힌트를 사용해 보세요.", "数字は合っていますが、答えの絵とちがいます。ヒントを使ってみてください。", "That matches the numbers, but it isn't the picture. Try a hint!"},  // 2
        {3, "이번엔 완성해 주세요. 감사합니다.", "今度こそ完成させましょう。がんばってください！", "Welcome back! Let's finish it this time."},  // 3
        {3, "이번엔 완성해 주세요. 감사합니다.", "今度こそ完成させましょう。がんばってください！", "Welcome back! Let's finish it this time."},  // 4
        {2, "저장되었습니다!\n\n최근 10개까지 저장됩니다.", "保存しました！\n\n最近の10件まで保存されます。", "Saved!\n\nOnly your ten most recent boards are kept."},  // 5
        {3, "방향키를 길게 누르면\n연속 클릭이 가능합니다.", "方向キーを長押しすると\n続けて入力できます。", "Hold down an arrow key\nto fill square after square."},  // 6
        {3, "그림 퍼즐 마니아시군요!\n정답 확인을 하지 않으며\n퍼즐의 색은 무조건 단색입니다.", "パズル上級者ですね！\n答えチェックはしません。\nパズルの色はすべて単色になります。", "You must be a real puzzle fan!\nAnswers won't be checked,\nand every picture shows in one colour."},  // 7
        {3, "초급자에게 유용한 기능입니다.\n정답 및 오답을 알려 줍니다.", "はじめての方におすすめの機能です。\n塗ったマスが合っているか教えてくれます。", "A handy feature for beginners.\nIt shows which squares are right or wrong."},  // 8
        {1, "저장 완료", "保存しました。", "Saved!"},  // 9
        {2, "'정답 확인'을 끄면 코인이 2배가 됩니다.^^", "「答えチェック」をオフにすると、コインが2倍になります！", "Turn off Check answers to earn double coins!"},  // 10
        {2, "저장 용량 초과", "保存できる数がいっぱいです。", "Not enough storage space"},  // 11
        {2, "방문해 주셔서 감사합니다. 50코인 지급!", "ようこそ！　50コインをプレゼントします！", "Thanks for visiting! Here are 50 coins!"},  // 12
        {3, "사용할 수 있는 힌트가 1개 남았습니다.", "使えるヒントはあと1回です。", "You have one hint left."},  // 13
        {3, "더 이상 힌트가 없습니다. 죄송합니다.", "ヒントはもうありません。ごめんなさい。", "There are no hints left. Sorry!"},  // 14
        {3, "마지막 그림입니다. 목록으로 돌아가 주세요.", "最後の絵です。リストに戻ってください。", "That's the last picture. Head back to the list."},  // 15
        {3, "모든 퍼즐을 완성해야\n잠금이 풀립니다.", "すべてのパズルをクリアすると\nロックが解除されます。", "Solve every puzzle\nto unlock this."},  // 16
        {3, "마지막 퍼즐을 풀어 기사와 공주가 만날 수 있게 도와주세요.", "最後のパズルを解いて、騎士とお姫さまを会わせましょう。", "Solve the last puzzle to help the knight and the princess meet."},  // 17
        {3, "인터넷 연결 확인 후 다시 실행해 주세요.", "インターネット接続を確認して、もう一度起動してください。", "Check your internet connection, then restart the game."},  // 18
        {3, "레벨 1000 이상이면 광고가 자동 제거됩니다.", "レベル1000以上になると、広告は自動で消えます。", "Ads disappear automatically at level 1000."},  // 19
        {3, "필요한 레벨에 도달하지 못했습니다.", "必要なレベルに達していません。", "You haven't reached the level needed yet."},  // 20
        {3, "햄스터는 레벨 100 단위로 나타납니다.", "ハムスターはレベル100ごとに現れます。", "A new hamster moves in every 100 levels."},  // 21
        {3, "오른쪽 메뉴를 고른 뒤\n햄스터를 선택하세요.", "右のメニューを選んでから、\nハムスターをクリックしてください。", "Pick from the menu on the right,\nthen click a hamster."},  // 22
    }};
    return rows;
}

} // namespace tg
