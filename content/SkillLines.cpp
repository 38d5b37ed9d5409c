#include "content/SkillLines.h"

#include <array>

#include "content/MatchLines.h"

namespace fs::content {

namespace {

constexpr int kRowCount = kPlainSkillRows + kSignatureSkillRows;

// The line signature rows 9 to 22 share.
constexpr const char* kShared = "skill.shared";

// Key, economic and experience bonus, tail, later tail, player, hero.
constexpr std::array<SkillRow, kRowCount> kRows{{
    // Plain skill words.
    {"刷钱", 1500, 500, "skill.shuaqian", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"战意", 500, 500, "skill.zhanyi", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"拉野", 500, 100, "skill.laye", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"游走", 500, 500, "skill.youzou", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"三杀", 1500, 1500, "skill.sansha", nullptr, nullptr, nullptr, nullptr, nullptr},
    // A failed attempt on the actor, told from the target's side.
    {"反杀", 300, 300, "skill.fansha", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"谋略", 800, 500, "skill.moulue", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"嘲讽", 300, 400, "skill.chaofeng", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"暴走", 1700, 1600, "skill.baozou", nullptr, nullptr, nullptr, nullptr, nullptr},

    // Signature rows 1 to 8, each with a line of its own about its player (and his team).
    {"一血必拿", 2000, 2000, "skill.sig1", "skill.sig1again", "Yunmo", "Umbravos", nullptr,
     nullptr},  // Quasarline
    {"五杀之夜", 2100, 1900, "skill.sig2", nullptr, "Xuanfeng", "Velkanar", nullptr,
     nullptr},  // Thunderpeak
    {"双刀封神", 1800, 2200, "skill.sig3", nullptr, "Zvezdar", "Nethrival", nullptr,
     nullptr},  // Tenfold
    {"影刃无声", 1600, 1600, "skill.sig4", nullptr, "Duoduo", "Starveil", nullptr,
     nullptr},  // BlackTide
    {"残血偷塔", 2500, 500, "skill.sig5", nullptr, "Kaishui", "Embervale", nullptr,
     nullptr},  // Northmark
    {"绝地翻盘", 2500, 2000, "skill.sig6", nullptr, "Moosehead", "Ixaveth", nullptr,
     nullptr},  // Lumora
    {"天外陨星", 1000, 2200, "skill.sig7", nullptr, "Yastreb", "Jadewhisk", nullptr,
     nullptr},  // Tenfold
    {"逆风神抢", 1500, 2100, "skill.sig8", nullptr, "Lesovik", "Quillara", nullptr,
     nullptr},  // Tenfold

    // Signature rows 9 to 22, one shared line.
    {"孤身守高地", 1000, 1500, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Jianmo (Thunderpeak)
    {"千里奔袭", 1500, 1000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Lanyu (Thunderpeak)
    {"月下独舞", 2500, 2500, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Linxiao (Thunderpeak)
    {"极限反转", 2000, 2000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Tallrik (Ironveil)
    {"暴雪封路", 800, 1800, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Tofu (BlackTide)
    {"烈焰长枪", 1000, 1700, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Wushui (Northmark)
    {"鬼步穿林", 2200, 2200, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Ryzhik (Tenfold)
    {"霜封峡谷", 500, 500, kShared, nullptr, nullptr, nullptr, nullptr, nullptr},    // Buran (VXN)
    {"三路开花", 2500, 2500, kShared, nullptr, nullptr, nullptr, nullptr, nullptr},  // Vyuga (VXN)
    {"雷鸣破阵", 3000, 200, kShared, nullptr, nullptr, nullptr, nullptr, nullptr},  // Stepnik (VXN)
    {"夜鸦之眼", 200, 3000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Yeluo (Northmark)
    {"钢铁守望", 2000, 2000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Zhuying (Northmark)
    {"一换五", 5000, 5000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Bluejay (Lumora)
    {"沙漠奇袭", 1500, 2000, kShared, nullptr, nullptr, nullptr, nullptr,
     nullptr},  // Xiaomanyao (Northmark)
}};

std::string filled(const char* id, const SkillRow& row, text::Edition e) {
  if (row.player == nullptr) return std::string(words(e, id));
  return text::fill(words(e, id), {{"player", row.player}, {"hero", row.hero}});
}

// The rows with their original tails filled in, made once and never moved:
// the rows point into the texts beside them.
struct Filled {
  std::array<SkillRow, kRowCount> rows = kRows;
  std::array<std::string, kRowCount> tails, agains;
  Filled() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SkillRow& row = rows[i];
      tails[i] = filled(row.tailId, row, text::Edition::Original);
      row.tail = tails[i].c_str();
      if (row.againId != nullptr) {
        agains[i] = filled(row.againId, row, text::Edition::Original);
        row.again = agains[i].c_str();
      }
    }
  }
  Filled(const Filled&) = delete;
  Filled& operator=(const Filled&) = delete;
};

const Filled& table() {
  static const Filled f;
  return f;
}

}  // namespace

std::span<const SkillRow> skillRows() { return table().rows; }

const SkillRow* skillRow(std::string_view dazhao) {
  for (const auto& row : table().rows) {
    if (dazhao == row.key) return &row;
  }
  return nullptr;
}

std::string skillTail(const SkillRow& row, text::Edition e, bool again) {
  return filled(again && row.againId != nullptr ? row.againId : row.tailId, row, e);
}

}  // namespace fs::content
