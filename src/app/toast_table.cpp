#include "app/toast_table.h"

namespace tg {

const std::array<ToastRow, kToastCount>& ToastArray()
{
    static const std::array<ToastRow, kToastCount> rows{{
        {1, "문제를 거의 풀었습니다. 힌트 없이 해 보세요.", "パズルはほとんど解けています。ヒントなしでやってみてください。", "You've almost solved the puzzle. Try it without hints."},  // 0
        {2, "코인이 부족합니다.\n작은 맵을 풀어 코인을 확보하세요.", "コインが足りません。\n小さなマップを解いてコインを集めてください。", "Not enough coins.\nSolve small maps to earn coins."},  // 1
        {2, "퍼즐은 맞추었지만 정답은 아닙니다. 힌트를 사용해 보세요.", "パズルは合っていますが、正解ではありません。ヒントを使ってみてください。", "The puzzle fits, but it isn't the answer. Try using a hint."},  // 2
        {3, "이번엔 완성시켜 주세요. 감사합니다.", "今度こそ完成させてください。よろしくお願いします。", "Please finish it this time. Thank you!"},  // 3
        {3, "이번엔 완성시켜 주세요. 감사합니다.", "今度こそ完成させてください。よろしくお願いします。", "Please finish it this time. Thank you!"},  // 4
        {2, "저장되었습니다!!\n\n저장은 최근 순서 10개가 저장됩니다.", "保存しました！\n\n最近の10件まで保存されます。", "Saved!\n\nThe ten most recent boards are kept."},  // 5
        {3, "방향키를 길게 누르면\n연속 클릭이 가능합니다.", "方向キーを長押しすると\n続けてクリックできます。", "Hold down an arrow key\nto click cell after cell."},  // 6
        {3, "피크로스 매니아시군요!!\n에러 체크를 하지 않으며\n맵의 컬러는 무조건 단색입니다.", "ピクロスマニアですね！\nエラーチェックはしません。\nマップの色はすべて単色になります。", "You must be a real picross fan!\nThere's no error checking,\nand every map shows in one colour."},  // 7
        {3, "초급자에게 유용한 기능입니다.\n정답 및 오답을 알려 줍니다.", "初心者に便利な機能です。\n正解と不正解を教えてくれます。", "A handy feature for beginners.\nIt tells you which cells are right and which are wrong."},  // 8
        {1, "저장 완료", "保存完了", "Saved"},  // 9
        {2, "autoCheck를 해제하면 코인이 2배입니다.^^", "autoCheckをオフにすると、コインが2倍になります。^^", "Turn off autoCheck for double coins. ^^"},  // 10
        {2, "저장 용량 초과", "保存容量がいっぱいです", "Not enough storage space"},  // 11
        {2, "방문해 주셔서 감사해요. 50 코인 지급!!", "来てくださってありがとうございます！　50コインをプレゼント！", "Thanks for visiting! Here are 50 coins!"},  // 12
        {3, "사용할 수 있는 힌트가 1번 남았습니다.", "使えるヒントはあと1回です。", "You have one hint left."},  // 13
        {3, "더 이상 힌트가 없습니다. 죄송합니다.", "ヒントはもうありません。ごめんなさい。", "There are no hints left. Sorry!"},  // 14
        {3, "마지막 그림입니다. 목록으로 돌아가 주세요.", "最後の絵です。リストに戻ってください。", "This is the last picture. Please go back to the list."},  // 15
        {3, "모든 스테이지를 클리어해야\n잠금이 풀립니다.", "すべてのステージをクリアすると\nロックが解除されます。", "Clear every stage\nto unlock this."},  // 16
        {3, "마지막 맵을 풀어 기사와 공주를 만나게 도와주세요.", "最後のマップを解いて、騎士とお姫さまを会わせてあげてください。", "Solve the last map to help the knight and the princess meet."},  // 17
        {3, "인터넷 연결 확인 후 다시 실행해 주세요.", "インターネットの接続を確かめてから、もう一度起動してください。", "Please check your internet connection and start the game again."},  // 18
        {3, "레벨 1000 이상이면 광고가 자동 제거됩니다.", "レベル1000以上になると、広告は自動で消えます。", "From level 1000 on, the ads go away by themselves."},  // 19
        {3, "필요한 레벨에 도달하지 못했습니다.", "必要なレベルに達していません。", "You haven't reached the level needed yet."},  // 20
        {3, "햄스터는 레벨 100 단위로 나타납니다.", "ハムスターはレベル100ごとに現れます。", "A new hamster comes every 100 levels."},  // 21
        {3, "하단 메뉴 선택 후 햄스터를 선택하세요.", "メニューを選んでから、ハムスターを選んでください。", "Choose from the menu, then choose a hamster."},  // 22
    }};
    return rows;
}

} // namespace tg
