#include "content/HeroPools.h"

#include <array>

namespace fs::content {

const std::vector<std::string>& heroPool(int k) {
  static const std::array<std::vector<std::string>, kHeroPoolCount> pools{{
      // Pool 1, the carries.
      {"Quaymaster",  "Ironquill",  "Flintmoor",    "Morvessa",   "Varnyx",      "Embervale",
       "Yseldrin",    "Jackalrune", "Palecinder",   "Nerythe",    "Ulthane",     "Corvaine",
       "Thistlegrim", "Nethrival",  "Umbravos",     "Fenrath",    "Mosslantern", "Juniperos",
       "Tharnok",     "Jadewhisk",  "Ashkarrow",    "Myrravel",   "Owlscribe",   "Xyrdan",
       "Hexwright",   "Zerathon",   "Nightgarland", "Hearthbane", "Galeharrow"},
      // Pool 2, the middle road. Jackalrune also stands in pool 1.
      {"Dawnquell", "Pellunar",    "Cindrel",   "Xandrelle",  "Elowyn",      "Quillara",
       "Ombrasel",  "Thornhusk",   "Eskarion",  "Quenmar",    "Brinecaller", "Wrenfell",
       "Karvossa",  "Jackalrune",  "Gloamtide", "Riftmonger", "Orvandel",    "Lumenthal",
       "Drusilk",   "Coppercrown", "Velkanar",  "Dunemourne", "Saltrider",   "Galdrik",
       "Jorvath",   "Vaelric",     "Isenvar"},
      // Pool 3, the disadvantaged road. Tharnok also stands in pool 1, and Xalvaro is listed
      // twice, so one draft may offer him on two buttons.
      {"Starveil",  "Tovarex",    "Celethra",  "Hollowmere", "Xalvaro",    "Kaelith",
       "Marrowind", "Ivorymask",  "Aldermoth", "Urskaldr",   "Falkenreth", "Xalvaro",
       "Kolmaren",  "Oakenshard", "Frostlark", "Ravolt",     "Tidewyrm",   "Grimhallow",
       "Boltmirth", "Nocthera",   "Dromvar",   "Stonehew",   "Tharnok"},
      // Pool 4, the roaming support.
      {"Lurovane", "Yarrowin", "Quorrin", "Emberquill", "Lanthiel", "Whisperjack", "Kindlewraith",
       "Amberlock", "Pyrelance", "Sarnith", "Kestrava", "Harrowfen", "Brakkus", "Yewstalker",
       "Rimeclaw", "Ashwane", "Pyrrhelm"},
      // Pool 5, the hard support.
      {"Runeskald", "Zolvane", "Duskmire", "Bramblewick", "Vesperine", "Zhalreth", "Ixaveth",
       "Mirethorn", "Wildmarrow", "Orrendal", "Sylvanthe", "Quartzmane"},
  }};
  static const std::vector<std::string> none;
  if (k < 1 || k > kHeroPoolCount) return none;
  return pools[static_cast<std::size_t>(k - 1)];
}

}  // namespace fs::content
