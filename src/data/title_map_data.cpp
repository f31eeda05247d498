/*
 * Holds the wording of the big pictures as one fixed table, built on the first call and shared by
 * all callers. Rows are found by position alone, so inserting or moving one shifts the titles of
 * the pictures after it. Big picture 3, for example, takes rows[2], the rainy bus stop.
 */
#include "data/title_map_data.h"

namespace tg {

// The table is a local static: it is built once, even if several threads make the first call
// together, and the reference stays valid until the program's static objects are destroyed.
const std::vector<TitleRow>& titleMapData() {
    // Each row fills TitleRow by position: kor, jp, eng, korTitle, korCaption. All five are
    // strings, so swapped texts still compile and only show up as the wrong language. "Harvest
    // Time-A good year's harvest,\nsafely gathered in" splits into the title "Harvest Time" and a
    // caption of two lines. The long-vowel mark in ケーキ is a different character from the hyphen,
    // so it does not disturb the split.
    static const std::vector<TitleRow> rows = {
        {"", "朝のパン屋さん-焼きたてのパンと\n戸口のパン屋さん", "Morning Bakery-Warm loaves in the window\nand the baker at the door",
         "아침 빵집", "갓 구운 빵과 문 앞의 제빵사"},
        {"", "ひまわり畑-背くらべするひまわりと\n夏の青空", "Sunflower Field-Sunflowers taller than us\nunder a summer sky",
         "해바라기 밭", "우리보다 키 큰 해바라기와 여름 하늘"},
        {"", "雨のバス停-かさを並べて\nバスを待つ朝", "Rainy Bus Stop-Umbrellas side by side\nwaiting for the bus",
         "비 오는 버스 정류장", "우산을 나란히 쓰고 버스를 기다려요"},
        {"", "回し車の公園-くるくる回って\n今日もいい運動", "Wheel Park-Round and round we go\nfor a good day's exercise",
         "쳇바퀴 공원", "빙글빙글 돌며 오늘도 운동해요"},
        {"", "洗たく日和-お日さまの下で\n洗たく物がゆれる", "Laundry Day-Washing on the line,\ndrying in the sunshine",
         "빨래하는 날", "햇볕 아래 널어 둔 빨래"},
        {"", "海辺の一日-砂のお城と\n打ちよせる波", "At the Seaside-Sandcastles\nand rolling waves",
         "바닷가의 하루", "모래성과 밀려오는 파도"},
        {"", "町の図書館-しずかな午後\nお気に入りの一冊", "The Library-A quiet afternoon\nwith a favourite book",
         "마을 도서관", "조용한 오후, 좋아하는 책 한 권"},
        {"", "実りの秋-今年の実りを\nたくさん集めたよ", "Harvest Time-A good year's harvest,\nsafely gathered in",
         "수확의 계절", "올해도 풍성하게 거둔 곡식과 과일"},
        {"", "お祭りの夜-ちょうちんの明かりと\n夜空の花火", "Festival Night-Lantern light\nand fireworks overhead",
         "축제의 밤", "등불 아래 밤하늘의 불꽃놀이"},
        {"", "雪の夕暮れ-雪だるまと\nあたたかい窓", "Snowy Evening-A snowman\nand warm glowing windows",
         "눈 오는 저녁", "눈사람과 따뜻한 창문"},
        {"", "お花見ピクニック-桜の下で\nおべんとうを広げよう", "Blossom Picnic-Lunch spread out\nunder the cherry tree",
         "꽃놀이 소풍", "벚나무 아래서 도시락을 펼쳐요"},
        {"", "朝市-とれたての果物と野菜が\nずらりと並ぶ", "Market Morning-Fresh fruit and vegetables\nin neat rows",
         "아침 시장", "갓 딴 과일과 채소가 줄지어 있어요"},
        {"", "池の釣り-のんびり待てば\nきっと釣れるよ", "Pond Fishing-Wait patiently\nand a fish will bite",
         "연못 낚시", "느긋하게 기다리면 꼭 잡혀요"},
        {"", "町の駅-小さな汽車が\nやってきた", "Town Station-The little train\npulls in",
         "마을 기차역", "작은 기차가 들어와요"},
        {"", "噴水広場-水しぶきと\nハトのおさんぽ", "Fountain Square-Splashing water\nand strolling pigeons",
         "분수 광장", "물보라와 산책하는 비둘기"},
        {"", "たこあげの丘-風にのって\n高く高く", "Kite Hill-Riding the wind\nhigher and higher",
         "연날리기 언덕", "바람을 타고 높이 높이"},
        {"", "家庭菜園-にんじんとトマトが\nすくすく育つ", "Vegetable Patch-Carrots and tomatoes\ngrowing strong",
         "텃밭", "당근과 토마토가 쑥쑥 자라요"},
        {"", "カフェの午後-紅茶とケーキで\nひと休み", "Café Afternoon-A break\nwith tea and cake",
         "카페의 오후", "홍차와 케이크로 잠깐 쉬어요"},
        {"", "秋のさんぽ道-落ち葉を\nさくさく踏んで", "Autumn Walk-Crunching through\nthe fallen leaves",
         "가을 산책길", "낙엽을 바스락바스락 밟으며"},
        {"", "おやすみの町-お月さまが\nみんなを見守る", "Goodnight, Town-The moon keeps watch\nover everyone",
         "잘 자요, 마을", "달님이 모두를 지켜봐요"},
    };
    return rows;
}

}  // namespace tg
