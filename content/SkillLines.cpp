#include "content/SkillLines.h"

#include <array>

namespace fs::content {

namespace {

// The line signature rows 9 to 22 share.
constexpr const char* kSharedSignature =
    ": their star pulls off the play he is famous for, and the whole arena rises.";

constexpr std::array<SkillRow, kPlainSkillRows + kSignatureSkillRows> kRows{{
    // Plain skill words.
    {"刷钱", 1500, 500, "{S}{A}Do is very perfect, cracking down on his opponent{T}", nullptr},
    {"战意", 500, 500, "{S}{A}His imposing manner, let rivals some timid.", nullptr},
    {"拉野", 500, 100, "{S}{A}Accurately grasp the timing of the wild, expanded our advantage",
     nullptr},
    {"游走", 500, 500, "{S}{A}Move to the{L},Unprepared for{T} Was killed.", nullptr},
    {"三杀", 1500, 1500,
     "{S}{A}in{L},In the help of his teammates, to an enemy three, three people killed", nullptr},
    // A failed attempt on the actor, told from the target's side.
    {"反杀", 300, 300, "{O}{T}in{L},In an attempt to kill{S}{A} Failure, killed by each other.",
     nullptr},
    {"谋略", 800, 500,
     "The game can not only operate, still need to think about,{A} Advance awareness, find the "
     "opponent's intentions.",
     nullptr},
    {"嘲讽", 300, 400, "{A}Mocking his opponent,{T} was killed", nullptr},
    {"暴走", 1700, 1600, "{A}Completed a Rampage, opponents were all killed", nullptr},

    // Signature rows 1 to 8, each with a line of its own.
    // Yunmo (Quasarline) and his Umbravos.
    {"一血必拿", 2000, 2000,
     ": Yunmo and his Umbravos take first blood, exactly as he promised before the match.",
     ": Yunmo's Umbravos hunts again; first blood is long gone, but the habit stays."},
    // Xuanfeng (Thunderpeak).
    {"五杀之夜", 2100, 1900,
     ": Xuanfeng's Velkanar sweeps through all five, a night the crowd will not forget.", nullptr},
    // Zvezdar (Tenfold).
    {"双刀封神", 1800, 2200,
     ": Zvezdar's twin blades on Nethrival cut down two heroes before anyone can turn.", nullptr},
    // Duoduo (BlackTide).
    {"影刃无声", 1600, 1600,
     ": Duoduo's Starveil strikes from the shadows without a sound, and a hero falls.", nullptr},
    // Kaishui (Northmark).
    {"残血偷塔", 2500, 500,
     ": Kaishui slips his Embervale past the defenders on a sliver of health and takes the tower.",
     nullptr},
    // Moosehead (Lumora).
    {"绝地翻盘", 2500, 2000,
     ": Moosehead's Ixaveth holds the last gate alone and turns the whole fight around.", nullptr},
    // Yastreb (Tenfold).
    {"天外陨星", 1000, 2200,
     ": Yastreb calls Jadewhisk's meteor down on the clustered enemy from far out of sight.",
     nullptr},
    // Lesovik (Tenfold).
    {"逆风神抢", 1500, 2100,
     ": behind on gold, Lesovik's Quillara steals gorvath from under the enemy's nose.", nullptr},

    // Signature rows 9 to 22, one shared line.
    {"孤身守高地", 1000, 1500, kSharedSignature, nullptr},  // Jianmo (Thunderpeak)
    {"千里奔袭", 1500, 1000, kSharedSignature, nullptr},    // Lanyu (Thunderpeak)
    {"月下独舞", 2500, 2500, kSharedSignature, nullptr},    // Linxiao (Thunderpeak)
    {"极限反转", 2000, 2000, kSharedSignature, nullptr},    // Tallrik (Ironveil)
    {"暴雪封路", 800, 1800, kSharedSignature, nullptr},     // Tofu (BlackTide)
    {"烈焰长枪", 1000, 1700, kSharedSignature, nullptr},    // Wushui (Northmark)
    {"鬼步穿林", 2200, 2200, kSharedSignature, nullptr},    // Ryzhik (Tenfold)
    {"霜封峡谷", 500, 500, kSharedSignature, nullptr},      // Buran (VXN)
    {"三路开花", 2500, 2500, kSharedSignature, nullptr},    // Vyuga (VXN)
    {"雷鸣破阵", 3000, 200, kSharedSignature, nullptr},     // Stepnik (VXN)
    {"夜鸦之眼", 200, 3000, kSharedSignature, nullptr},     // Yeluo (Northmark)
    {"钢铁守望", 2000, 2000, kSharedSignature, nullptr},    // Zhuying (Northmark)
    {"一换五", 5000, 5000, kSharedSignature, nullptr},      // Bluejay (Lumora)
    {"沙漠奇袭", 1500, 2000, kSharedSignature, nullptr},    // Xiaomanyao (Northmark)
}};

}  // namespace

std::span<const SkillRow> skillRows() { return kRows; }

const SkillRow* skillRow(std::string_view dazhao) {
  for (const auto& row : kRows) {
    if (dazhao == row.key) return &row;
  }
  return nullptr;
}

}  // namespace fs::content
