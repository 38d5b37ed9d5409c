#include "rules/squad/Press.h"

#include <string_view>
#include <utility>
#include <vector>

#include "content/PressTexts.h"

namespace fs {

namespace {

using Moods = std::array<const char*, 4>;

// The rules of sets 1 to 16 (entry s-1 is set s; 6 and 7 are one set). Answers that carry a mood
// give it, in answer order, to the player the question is about; set 5 draws its player without
// naming him.
const std::array<PressSetRule, kPressNumberCount>& setRules() {
  static const std::array<PressSetRule, kPressNumberCount> rules = [] {
    std::array<PressSetRule, kPressNumberCount> r{};
    r[4 - 1] = {true, false, Moods{"感谢你", "对你满意", "训练中", "生气你的回答"},
                PressTarget::LineupPlayer};
    r[5 - 1] = {true, false, Moods{"担扰被T", "满意", "努力训练中", kMoodUnchanged},
                PressTarget::LineupPlayer};
    r[9 - 1] = {false, true, Moods{"担扰被T", "满意", "努力训练中", "愤怒"},
                PressTarget::SquadPlayer};
    r[10 - 1] = {false, true, Moods{"非常高兴", "满意", "不高兴", "愤怒"},
                 PressTarget::SquadPlayer};
    r[11 - 1] = {true, true, Moods{"加倍努力", "充满战意", kMoodUnchanged, "沮丧"},
                 PressTarget::LineupPlayer};
    r[12 - 1] = {true, true, Moods{"洋洋自得", "生气", "自我感觉不错", "泄气皮球"},
                 PressTarget::LineupPlayer};
    return r;
  }();
  return rules;
}

// A whole number from 0 to 4: a whole number from 1 to 5, less one.
int drawIndex(Random& rng) { return rng.wholeNumber(5) - 1; }

// The handle of entry i of a card or squad list; empty when the list has no such entry.
std::string nameAt(const std::vector<Player>& list, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return {};
  return list[static_cast<std::size_t>(i)].namea;
}

// Fills the name tokens of a text in one pass, so a name that itself looks like a token (a team
// name typed as "{ourTeam}") is shown as typed and never filled again. Tokens whose name the
// question did not draw stay as they stand.
std::string fillNames(std::string_view text,
                      const std::vector<std::pair<std::string_view, std::string>>& names) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool filled = false;
    if (text[i] == '{') {
      for (const auto& [token, name] : names) {
        if (text.substr(i, token.size()) == token) {
          out += name;
          i += token.size();
          filled = true;
          break;
        }
      }
    }
    if (!filled) out += text[i++];
  }
  return out;
}

}  // namespace

int pressSet(int number) {
  if (number < 1 || number > kPressNumberCount) return 0;
  return number == 7 ? 6 : number;
}

const PressSetRule& pressSetRule(int s) {
  static const PressSetRule none{};
  const int set = pressSet(s);
  return set == 0 ? none : setRules()[static_cast<std::size_t>(set - 1)];
}

PressQuestion drawPressQuestion(const Career& c, const ClassFields& cls, Random& rng,
                                text::Edition e) {
  PressQuestion q;
  q.number = rng.wholeNumber(kPressNumberCount);
  q.set = pressSet(q.number);
  const PressSetRule& rule = pressSetRule(q.set);
  if (rule.drawsH) q.h = drawIndex(rng);
  if (rule.drawsG) q.g = drawIndex(rng);

  std::vector<std::pair<std::string_view, std::string>> names{
      {content::kOpponentTeamToken, c.dsmc},
      {content::kOurTeamToken, c.ZDMC},
  };
  if (q.h >= 0) names.emplace_back(content::kLineupPlayerToken, nameAt(cls.am1, q.h));
  if (q.g >= 0) {
    names.emplace_back(content::kSquadPlayerToken, nameAt(c.heroArr, q.g));
    names.emplace_back(content::kOpposingPlayerToken, nameAt(cls.am2, q.g));
  }

  if (const content::PressSetText* texts = content::pressSetText(q.set, e)) {
    q.text = fillNames(texts->question, names);
    for (std::size_t k = 0; k < q.answers.size(); ++k) {
      q.answers[k] = fillNames(texts->answers[k], names);
    }
  }

  if (rule.moods) {
    q.moods.emplace();
    for (std::size_t k = 0; k < rule.moods->size(); ++k) (*q.moods)[k] = (*rule.moods)[k];
  }
  if (rule.target == PressTarget::LineupPlayer) q.target = q.h;
  if (rule.target == PressTarget::SquadPlayer) q.target = q.g;
  return q;
}

bool applyPressAnswer(Career& c, const PressQuestion& q, int i, Changes& changed) {
  if (!q.moods || !q.target || i < 1 || i > 4) return false;
  const int target = *q.target;
  if (target < 0 || static_cast<std::size_t>(target) >= c.dyzt.size()) return false;
  const std::string& mood = (*q.moods)[static_cast<std::size_t>(i - 1)];
  if (mood == kMoodUnchanged) return false;
  c.dyzt[static_cast<std::size_t>(target)] = mood;
  changed.write(Field::dyzt);
  return true;
}

const char* pressHeading(std::int32_t /*jd*/, text::Edition e) {
  return content::pressText(e, "press.heading");
}

PressSession::PressSession(Career& c, const ClassFields& cls, Random& rng, text::Edition e)
    : career_(c), cls_(cls), rng_(rng), edition_(e), question_(drawPressQuestion(c, cls, rng, e)) {}

bool PressSession::answer(int i, Changes& changed) {
  if (over() || i < 1 || i > 4) return false;
  applyPressAnswer(career_, question_, i, changed);
  ++Num;
  if (!over()) question_ = drawPressQuestion(career_, cls_, rng_, edition_);
  return true;
}

}  // namespace fs
