/*
 * Keeps the hamsters' names, card texts and favourite things in one constant table and hands out
 * read-only views of it, either whole or one row at a time. Lookup goes by position, not by
 * searching the id field: the row for an id sits at index id - 1, so the rows must stay in id
 * order without gaps. Within each text the languages come in the order Korean, Japanese, English,
 * and the card text carries its own line breaks, two in each language. Nothing is built or changed
 * at run time, so callers share the same rows.
 */
#include "hamsters/hamster_profiles.h"

namespace tg {
namespace {

// Three lines each: a job in town, a character, a small twist.
const HamsterProfile kProfiles[15] = {
    {1, {"호두", "クルミ", "Walnut"},
     {"마을 입구에서 모두를 반겨요.\n빨간 목도리가 자랑인 다정한 친구.\n사실 목도리는 할머니가 떠 주셨어요.",
      "町の入り口でみんなをお出迎え。\n赤いマフラーが自慢のやさしい子。\n実はおばあちゃんの手編み。",
      "Greets every visitor at the town gate.\nA kind soul, proud of his red scarf.\nTruth be told, Grandma knitted it."},
     {"해바라기씨, 따뜻한 목도리", "ひまわりの種、あったかいマフラー", "Sunflower seeds, a warm scarf"}},
    {2, {"커스터드", "カスタード", "Custard"},
     {"언덕 위 작은 화실의 화가.\n베레모를 쓰면 영감이 떠올라요.\n그리는 건 거의 다 해바라기씨예요.",
      "丘の上の小さなアトリエの画家。\nベレー帽をかぶるとひらめく。\n描くのはほとんど種の絵。",
      "Paints in a little studio on the hill.\nHer beret is where her ideas come from.\nShe mostly paints sunflower seeds."},
     {"베레모, 크레용, 노을", "ベレー帽、クレヨン、夕やけ", "Her beret, crayons, sunsets"}},
    {3, {"조약돌", "コイシ", "Pebble"},
     {"도서관에서 책을 정리해요.\n동그란 안경을 쓴 꼼꼼한 박사님.\n책 읽다 졸면 안경이 코끝까지!",
      "図書館で本を並べる係。\n丸めがねのきちょうめんな博士。\n読書中に寝ると、めがねが鼻先まで。",
      "Keeps the town library neat and tidy.\nA careful scholar in round glasses.\nHis glasses slide down when he dozes."},
     {"두꺼운 책, 조용한 오후", "分厚い本、静かな午後", "Thick books, quiet afternoons"}},
    {4, {"눈송이", "ユキ", "Snowdrop"},
     {"꽃집에서 꽃다발을 만들어요.\n수줍지만 웃음이 예쁜 아이.\n꽃가루에 재채기를 자주 해요.",
      "お花屋さんで花束を作る。\n恥ずかしがりやだけど笑顔がかわいい。\n花粉でよくくしゃみをする。",
      "Ties the bouquets at the flower shop.\nShy, with the sweetest smile in town.\nPollen makes her sneeze all the time."},
     {"분홍 꽃, 아침 이슬", "ピンクの花、朝つゆ", "Pink flowers, morning dew"}},
    {5, {"코코아", "ココア", "Cocoa"},
     {"마을 뒷산을 누비는 탐험가.\n씩씩하고 길눈이 밝아요.\n배낭 속엔 지도보다 간식이 많아요.",
      "裏山をかけまわる探検家。\n元気いっぱいで道にくわしい。\nリュックには地図よりおやつが多い。",
      "Explores every path behind the town.\nBrave, cheerful, never lost for long.\nMore snacks than maps in his backpack."},
     {"등산, 배낭, 도토리 과자", "山のぼり、リュック、どんぐりクッキー", "Hiking, his backpack, acorn biscuits"}},
    {6, {"만두", "マンジュウ", "Dumpling"},
     {"빵집의 꼬마 제빵사.\n느긋하고 인심이 좋아요.\n자꾸 맛보다가 빵이 모자라요.",
      "パン屋さんの小さなシェフ。\nのんびり屋で気前がいい。\n味見をしすぎてパンが足りない。",
      "The little chef of the town bakery.\nEasy-going and generous to a fault.\nTaste-tests so much, the bread runs out."},
     {"갓 구운 빵, 밀가루 냄새", "焼きたてパン、小麦粉のにおい", "Fresh bread, the smell of flour"}},
    {7, {"마멀레이드", "マーマレード", "Marmalade"},
     {"광장에서 노래하는 가수.\n밝고 수다스러운 분위기 메이커.\n고음을 낼 때면 리본이 빙글 돌아요.",
      "広場の人気歌手。\n明るくおしゃべりなムードメーカー。\n高い声を出すとリボンがくるり。",
      "Sings in the square every evening.\nBright, chatty, the life of the party.\nHer bow spins round on high notes."},
     {"노래, 리본, 오렌지 잼", "歌、リボン、オレンジジャム", "Singing, bows, orange jam"}},
    {8, {"밤톨", "マロン", "Chestnut"},
     {"들판의 꽃밭을 가꾸는 정원사.\n말수는 적지만 손재주가 좋아요.\n네잎클로버 찾기 명수예요.",
      "野原の花畑を育てる庭師。\n口数は少ないけど手先が器用。\n四つ葉のクローバー探しの名人。",
      "Tends the flower beds in the meadow.\nA hamster of few words but clever paws.\nA wizard at finding four-leaf clovers."},
     {"클로버, 흙 냄새, 비 온 뒤", "クローバー、土のにおい、雨上がり", "Clover, fresh soil, the smell of rain"}},
    {9, {"소다", "ソーダ", "Soda"},
     {"마을 라디오의 DJ.\n쿨한 척하지만 사실 장난꾸러기.\n헤드폰 없이는 잠도 못 자요.",
      "町のラジオのDJ。\nクールに見えて、実はいたずらっ子。\nヘッドホンがないと眠れない。",
      "DJ of the town's own radio station.\nPlays it cool, but loves a prank.\nCan't sleep without his headphones on."},
     {"음악, 헤드폰, 탄산수", "音楽、ヘッドホン、炭酸水", "Music, headphones, fizzy water"}},
    {10, {"시나몬", "シナモン", "Cinnamon"},
     {"호수에서 나룻배를 모는 선장님.\n호탕하고 이야기를 좋아해요.\n사실 수영은 조금 서툴러요.",
      "湖の渡し舟の船長さん。\n豪快で、お話が大好き。\n実は泳ぐのはちょっと苦手。",
      "Captain of the little lake ferry.\nHearty, loud and full of sea stories.\nSecretly, he's not much of a swimmer."},
     {"배 타기, 바람, 시나몬 롤", "船、風、シナモンロール", "Boats, a good breeze, cinnamon rolls"}},
    {11, {"깨", "ゴマ", "Sesame"},
     {"마을에서 제일 빠른 배달부.\n조용하고 날쌘 재주꾼.\n너무 빨라서 아무도 얼굴을 몰라요.",
      "町でいちばん速い配達係。\n静かですばしっこい。\n速すぎてだれも顔を知らない。",
      "The fastest delivery runner in town.\nQuiet, quick and always right on time.\nToo fast for anyone to see her face."},
     {"달리기, 두두두 소리, 참깨", "かけっこ、風の音、ごま", "Running, the wind in her ears, sesame seeds"}},
    {12, {"라벤더", "ラベンダー", "Lavender"},
     {"저녁마다 종을 치는 종지기.\n차분하고 잠이 많은 아이.\n목에 단 방울 때문에 숨바꼭질은 늘 져요.",
      "夕方に鐘を鳴らす係。\nおっとりしていて、よく眠る。\n首の鈴のせいで、かくれんぼはいつも負け。",
      "Rings the town bell every evening.\nCalm, gentle and very fond of naps.\nHer collar bell gives her away at hide-and-seek."},
     {"라벤더 향, 포근한 이불", "ラベンダーの香り、ふかふかの布団", "Lavender, fluffy blankets"}},
    {13, {"보리", "ムギ", "Barley"},
     {"보리밭의 농부이자 날씨 박사.\n눈썹이 늘 진지한 부지런쟁이.\n잎사귀 우산은 비가 새요.",
      "麦畑の農家で、お天気博士。\nまじめな眉毛のがんばりや。\n葉っぱの傘は雨もれする。",
      "Barley farmer and weather expert.\nHard-working, with serious eyebrows.\nHer leaf umbrella leaks. Don't tell!"},
     {"보리차, 맑은 하늘, 잎사귀", "麦茶、青空、大きな葉っぱ", "Barley tea, blue skies, big leaves"}},
    {14, {"복숭아", "モモ", "Peach"},
     {"카페에서 뜨개질 교실을 열어요.\n다정하고 손이 야무진 언니.\n털실에 엉켜 있을 때가 많아요.",
      "カフェで編み物教室を開く。\nやさしくて器用なお姉さん。\nよく毛糸にからまっている。",
      "Runs a knitting circle at the café.\nWarm, patient, nimble with needles.\nOften ends up all tangled in her wool."},
     {"털실, 복숭아 차, 폼폼", "毛糸、ももティー、ぽんぽん", "Wool, peach tea, pom-poms"}},
    {15, {"반짝이", "キラリ", "Twinkle"},
     {"밤하늘을 지키는 천문대장.\n꿈이 크고 호기심이 많아요.\n별을 세다가 늘 잠들어 버려요.",
      "夜空を見守る天文台長。\n夢が大きくて好奇心いっぱい。\n星を数えるうちに、いつも寝ちゃう。",
      "Runs the little rooftop observatory.\nA dreamer, curious about everything.\nAlways nods off counting the stars."},
     {"별, 망원경, 한밤의 간식", "星、望遠鏡、夜食", "Stars, her telescope, midnight snacks"}},
};

}  // namespace

// The span refers to the table itself and copies nothing; the table has static storage, so the
// view can be kept for as long as the program runs. It counts from 0 while ids count from 1:
// element 0 is hamster 1 and element 14 is hamster 15. The extent of 15 is part of the type, so
// the array's size, this signature, its declaration in the header and the range check in
// hamsterProfile have to change together when a hamster is added.
std::span<const HamsterProfile, 15> hamsterProfiles() { return kProfiles; }

// Returns a pointer into the table, not a copy, so the caller must not delete it, and asking twice
// for the same id gives the same address. Zero, negative numbers and anything above 15 give
// nullptr, which callers have to test for before reading a name or a text.
const HamsterProfile* hamsterProfile(int id) {
    if (id < 1 || id > 15) return nullptr;
    // The check above keeps the index within 0..14: id 9 reads index 8, Soda's row, and id 15
    // reads the last one, Twinkle's. Moving a row without renumbering the ids would hand out the
    // wrong hamster's card.
    return &kProfiles[id - 1];
}

}  // namespace tg
