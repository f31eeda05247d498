#include "app/toast_table.h"

namespace tg {

const std::array<ToastRow, kToastCount>& ToastArray()
{
    static const std::array<ToastRow, kToastCount> rows{{
        {1, "문제를 거의 풀었습니다. 힌트없이 해보세요", "問題をほとんど解きました。ヒントなしでみてください", "Almost solved the problem. Try without hints"},  // 0
        {2, "코인이 부족합니다. \n작은맵을 풀어 코인을 확보하세요", "コインは十分ではありません \n小さなマップを解決して、コインを確保してください", "Coin is not sufficient \nPlease solve the small map to secure a coin"},  // 1
        {2, "퍼즐은 맞추었지만 정답은 아닙니다. 힌트를 사용해보세요.", "パズルは合わせたが、正解はありません。ヒントを使用してみてください", "Puzzle, but the answer is not fit. Try hints"},  // 2
        {3, "이번엔 완성시켜주세요 감사합니다.", "今回は完成させてください、ありがとうございます", "Thanks to this time, please complete"},  // 3
        {3, "이번엔 완성시켜주세요 감사합니다.", "今回は完成させてください、ありがとうございます", "Thanks to this time, please complete"},  // 4
        {2, "저장되었습니다!!. \n\n  저장은 최근 순서10개가 저장됩니다.", "保存完了\n\n保存は、最近の順序10個保存されます", "Save complete\n\nWill be saved ten recent order"},  // 5
        {3, "방향키를 길게 누르면 \n 연속클릭이 가능합니다.", "押して、矢印キーを保持 \n 。あなたは連続塗りを\u200b\u200bすることができます", "Press and hold the arrow keys \n You can Continuous fill "},  // 6
        {3, "피크로스 매니아시군요!!  \n에러체크를 하지 않으며  \n맵의 컬러는 무조건 단색 입니다.", "あなたは本当にパズルをやっています! \n エラーチェックはありません。色は黒と白の", "You're really doing a picross!!  \nNo error checking. no Color"},  // 7
        {3, "초급자에게 유용한 기능입니다. \n정답및 오답을 알려줍니다.", "初心者に便利な機能です\n正解と不正解を教えてくれます", "This feature is useful for beginners. \nIt tells a correct answer and an incorrect answer "},  // 8
        {1, "저장완료", "保存完了", "Save complete,"},  // 9
        {2, "autoCheck를 해제 하면 코인이 2배입니다.^^", "使用できるヒントが1回残って", "If you disable autoCheck a coin twice. ^^"},  // 10
        {2, "저장용량 초과", "使用できるヒントが1回残って", "Excess capacity"},  // 11
        {2, "방문해 주셔서 감사해요 50 코인 지급!!", "訪問していただきありがとうございます50コイン支給", "Thank you for visiting paid 50 coins"},  // 12
        {3, "사용할 수 있는 힌트가 1번 남았습니다", "使用できるヒントが1回残って", "Hints that can be left once "},  // 13
        {3, "더 이상 힌트가 없습니다.죄송합니다.", "使用できるヒントが1回残って", "Hints that can be left once "},  // 14
        {3, "마지막 그림입니다. 목록으로 돌아가주세요", "最後の画像。 リストに戻ってください", "Last picture. Please return to the list"},  // 15
        {3, "모든 스페이지를 클리어 해야 \n 잠금이 풀립니다.", "すべてのページをクリアしてロックを解除する", "Clear all pages to unlock"},  // 16
        {3, "마지막 맵을 풀어 기사와 공주를 만나게 도와주세요", "最後の地図を解決してナイトとプリンセスに会うのを手伝ってください", "Help me to meet Knight and Princess by solving the last map."},  // 17
        {3, "인터넷 연결확인 후 다시 실행해주세요", "インターネット接続確認後、再び実行してください", "Please re-run after confirming an Internet connection."},  // 18
        {3, "level 1000 이상이면 광고가 자동 제거 됩니다.", "level 1000以上なら広告が自動除去されます", "If you are above level 1000, the ad will be automatically removed."},  // 19
        {3, "필요한 레벨에 도달하지 못했습니다.", "必要なレベルに到達することができなかったですcat", "Failed to reach required levels."},  // 20
        {3, "햄스터는 level100 단위로 나타납니다", "ハムスターはレベル100単位で表示されます", "A hamster appears at level 100 units."},  // 21
        {3, "하단 메뉴 선택 후 햄스터를 선택하세요", "ボトムメニューを選択した後にハムスターを選択してください", "Select the hamster after selecting the bottom menu"},  // 22
    }};
    return rows;
}

} // namespace tg
