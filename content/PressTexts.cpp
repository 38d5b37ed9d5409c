#include "content/PressTexts.h"

namespace fs::content {

namespace {

// Sets 1 to 6 and 8 to 16 in order (number 7 asks set 6 again). The answers of a set with moods
// follow the order of its mood list: answer k is what gives the player mood k. The quiz sets 13
// to 16 ask about past winners of the Skyforge冠军赛; their fourth answer is always the manager
// admitting he does not know.
// clang-format off
constexpr std::array<PressSetText, 15> kSets{{
    // 1: what the manager says about this opponent.
    {"Your next opponent is {opponentTeam}. What do you make of them?",
     {"A strong side. We will have to play our very best.",
      "We respect every opponent, but we are here to win.",
      "{opponentTeam}? We have beaten better teams than them in training.",
      "No comment. My players will do the talking."}},
    // 2: the user's club is newly founded.
    {"{ourTeam} was founded only this season. Can a club this young really compete?",
     {"Every great club was new once.",
      "We are young and hungry, and that is our strength.",
      "We are still learning, and we learn fast.",
      "Ask me again at the end of the season."}},
    // 3: experts' opinion of the club's tactics.
    {"Several experts say your tactics are outdated and easy to read. Your reply?",
     {"The experts are welcome to try reading them in a match.",
      "We listen to criticism and we keep improving.",
      "Our tactics win games. That is all that counts.",
      "I do not read what the experts write."}},
    // 4: a player never trains and plays other games.
    {"A report says that {lineupPlayer} never trains and spends his nights playing other games. "
     "Is it true?",
     {"Nonsense. He is one of the hardest workers in the team.",
      "I am happy with him. What he does in his free time is his own business.",
      "He is in the training room right now. Go and watch him.",
      "If that is true, he will hear from me."}},
    // 5: one teammate is unhappy and may not be good enough (he is not named).
    {"There is a rumour that one of your players is unhappy and may not be good enough for this "
     "level. Will you replace him?",
     {"If someone is not good enough, we will find a replacement.",
      "Every one of my players has my full trust.",
      "Whoever feels unsure should answer with harder work in training.",
      "I do not comment on rumours."}},
    // 6 (also number 7): the manager's opinion of the game itself.
    {"After all these years, what do you think of the game itself?",
     {"It is the best game ever made, and it keeps getting better.",
      "Every new patch makes it harder, and that keeps it fresh.",
      "Some heroes need a closer look, but the game is in good shape.",
      "I only think about how my team plays it."}},
    // 8: the manager's own ladder rating.
    {"Do you still play on the ladder yourself? What is your rating?",
     {"Below 3000. I leave the playing to my players.",
      "Between 3000 and 4500.",
      "Between 4500 and 6000.",
      "Above 6000, on a good day."}},
    // 9: a player made a serious error that cost a win.
    {"{squadPlayer} made a serious error in a recent match, and it cost your team the win. What "
     "do you say to him?",
     {"One more error like that and he loses his place.",
      "Everyone makes mistakes. I am still happy with him.",
      "He knows it, and he is working twice as hard in training.",
      "He threw that game away, and I told him so."}},
    // 10: a player led the club to its last win.
    {"{squadPlayer} led your team to its last win. How much does he matter to you?",
     {"He was brilliant. The whole team owes him that win.",
      "He did his job well, like the others.",
      "It was a team win. No single player made it.",
      "He did nothing special. Anyone could have done it."}},
    // 11: an opposing player boasts of an easy win and calls one of ours the weak point.
    {"{opposingPlayer} of {opponentTeam} says his team will win easily, and that {lineupPlayer} "
     "is the weak point of {ourTeam}. Your answer?",
     {"{lineupPlayer} will answer him by working twice as hard.",
      "{lineupPlayer} cannot wait to meet {opposingPlayer} in the game.",
      "Talk is cheap. We will see in the match.",
      "Maybe {opposingPlayer} has a point about {lineupPlayer}."}},
    // 12: an opposing player says one of ours is strong and will be the club's core.
    {"{opposingPlayer} of {opponentTeam} says that {lineupPlayer} is strong and will become the "
     "core of {ourTeam}. Do you agree?",
     {"Of course. {lineupPlayer} is the best player in the league, and {opponentTeam} knows it.",
      "{lineupPlayer} has done nothing yet. {opposingPlayer} is wrong.",
      "{lineupPlayer} plays well, and {opposingPlayer} is kind to say so.",
      "The core of {ourTeam}? {lineupPlayer} still has a long way to go."}},
    // 13 to 16: the quiz on past winners of the championship.
    {"A quick quiz: who won the very first Skyforge冠军赛?",
     {"Greywater", "Sunhollow", "Thunderpeak", "I am afraid I do not know."}},
    {"Which team won the Skyforge冠军赛 two years in a row?",
     {"Ironveil", "Owlmere", "Copperline", "Sorry, I do not know that one."}},
    {"Who lifted the Skyforge冠军赛 trophy in front of the biggest crowd ever?",
     {"Stillbrook", "KZ", "Redquarry", "I have no idea, I do not know."}},
    {"Which team won the Skyforge冠军赛 without losing a single match?",
     {"Marrowind", "Lumora", "Ashfall", "I do not know, I was not following it then."}},
}};
// clang-format on

}  // namespace

const PressSetText* pressSetText(int s) {
  if (s < 1 || s > kPressSetCount) return nullptr;
  // Sets 1 to 6 stand at index s-1; number 7 repeats set 6; sets 8 to 16 stand one place lower.
  const int index = s <= 6 ? s - 1 : s == 7 ? 5 : s - 2;
  return &kSets[index];
}

}  // namespace fs::content
