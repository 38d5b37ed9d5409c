#include "content/MatchLines.h"

#include <cstddef>

namespace fs::content {

std::string_view eventLine(int kind) {
  static constexpr std::array<std::string_view, kEventKinds> lines{
      // 1 kill attempt
      "{M}clock,在{L}{S}{A} Trying to kill {O}{T}{tail}",
      // 2 ward: complete without a tail
      "{M}clock,{S}{A} in {L} Placed to Observer Ward，Get a better view.",
      // 3 initiation, told by the initiator
      "{M}clock,在{L}{S}{A} Trying to contain the {O}{T}{tail}",
      // 4 team fight, told by the fighter
      "{M}clock,在{L}{S}{A} start fight team {O}{tail}",
      // 5 boss attempt
      "{M}clock,{S} Want to kill gorvath，{tail}",
      // 6 tower push, told by the pusher
      "{M}clock,在{L}{S}{A} to push the tower,{O}{tail}",
      // 7 quiet minute: no line
      "",
      // 8 special skill
      "{M}clock,{S}{tail}",
      // 9 mood: the tail alone, without the minute
      "{tail}",
  };
  if (kind < 1 || kind > kEventKinds) return {};
  return lines[static_cast<std::size_t>(kind - 1)];
}

std::string_view laneName(int lane) {
  static constexpr std::array<std::string_view, 5> lanes{
      "top lane", "middle lane", "bottom lane", "Solvane jungle", "Nokhar jungle",
  };
  if (lane < 1 || lane > 5) return {};
  return lanes[static_cast<std::size_t>(lane - 1)];
}

const std::array<MoodBand, kMoodBands>& moodBands() {
  static const std::array<MoodBand, kMoodBands> bands{{
      {"good",
       {"感谢你", "对你满意", "训练中", "满意", "自我感觉不错", nullptr},
       100,
       "This condition is very good, play good."},
      {"very good",
       {"努力训练中", "充满战意", "非常高兴", nullptr, nullptr, nullptr},
       300,
       "This state is unbelievable, so excited. Always commands a teammate."},
      {"bad",
       {"生气你的回答", "担扰被T", "不高兴", "沮丧", "生气", "泄气皮球"},
       -100,
       "Constant mistakes today, this guy doesn't want to stay in your team."},
      {"very bad",
       {"愤怒", nullptr, nullptr, nullptr, nullptr, nullptr},
       -3500,
       "Today state is so bad, he didn't even mind on the game."},
      {"none",
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
       0,
       "State can only be normal play, nothing special."},
  }};
  return bands;
}

const MoodBand& moodBand(std::string_view mood) {
  const auto& bands = moodBands();
  for (const auto& band : bands) {
    for (const char* m : band.moods) {
      if (m != nullptr && mood == m) return band;
    }
  }
  return bands.back();
}

namespace {

struct ResultWords {
  std::string_view closing;  // after a line break, under the last commentary line
  std::string_view text;     // in the result box
};

constexpr std::array<ResultWords, 8> kResults{{
    {" The last wave group, level of equipment and crush their opponents, we won easily.",
     "We won easily. The game has a single game bonus 10000."},
    {" The last wave of the battle group, higher than the other grade let me win.",
     "Our rhythm is better, a few battles and kills have been successful, winning the match. The "
     "game has a single game bonus 10000."},
    {" At the end of a war, the better equipped to let us win easily",
     "The game we are very smooth, won the race. The game has a single game bonus 10000."},
    {" The last wave of melee, the enemy's first-class hero let we lost the game.",
     "Are behind rivals in the game, no matter in any ways, this is not a successful match, we "
     "lost."},
    {" The last wave of melee, poor equipment than rivals, let we lost the game.",
     "Maybe we should not lose, but your opponent's advance faster, let we lost the game."},
    {" At the end of a war, our hero level lower than the opponent, we lost the game.",
     "If the team is not so bad, maybe we can win, but in the end we still lost."},
    {" Last wave group, our team strength significantly higher than the rival, has achieved the "
     "final victory.",
     "The opponent played really well, but obviously we win more and better, we won the game, get "
     "the single game bonus 10000."},
    {" The last wave group, the level gap we lost the game.",
     "The game we are all doing very well, but in the end because the team strength of the gap, "
     "we lost the game."},
}};

}  // namespace

std::string_view closingLine(int row) {
  if (row < 1 || row > 8) return {};
  return kResults[static_cast<std::size_t>(row - 1)].closing;
}

std::string_view resultText(int row) {
  if (row < 1 || row > 8) return {};
  return kResults[static_cast<std::size_t>(row - 1)].text;
}

}  // namespace fs::content
