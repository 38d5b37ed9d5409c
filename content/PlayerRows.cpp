/*
 * Holds the fixed database of players as one constant table and hands it out through a single
 * accessor as a read-only view. The table is built at compile time, so there is no loading step,
 * no call order to keep and no state that changes. Rows stand in blocks of five that share a team,
 * ids running from 1 to 120 without a gap, so block b starts at id 5b + 1: block 9 starts at id
 * 46. The six retired players follow with ids 151 to 156, a false second field and a fee of 0.
 * Favourite heroes are one comma-separated text whose number of names varies from row to row; row
 * 61 has eleven.
 */
#include "content/PlayerRows.h"

namespace fs::content {

namespace {

// The 126 rows. Values are kept within the database ranges of every attribute, and each
// attribute reaches both ends of its range among the players on sale.
//
// Special skills. Ten plain skill words are shared by many players ("嘲讽" is carried by one
// player only, yet stays a plain word). Every other text is a player's own signature, carried by
// exactly one row: twenty-two among the players on sale, which the match keys its signature
// skills on, and two among the legends, "老将归来" (151) and "十年一剑" (154), so that the
// database holds twenty-four signature texts, each once. The legends 152, 155 and 156 play
// "三杀" and 153 "暴走"; 156 repeats every value of 155 under another handle, which is why 155
// carries a plain word and not a text of his own.
//
// Favourite heroes come from the hero pools, except Vellemont and Wyrmcrest, two old heroes that
// the draft no longer offers.
//
// Columns: id, sets IDa, handle, team, nationality, attributes 1-30, wage, favourite heroes, fee,
// fans, special skill.
// clang-format off
constexpr std::array<PlayerRow, 126> kRows{{
    // Block 0: lsJBa[0] QX
    {1, true, "Mantou", "QX", "China", {68, 67, 61, 91, 87, 92, 61, 49, 27, 15, 73, 75, 80, 74, 74, 78, 78, 77, 75, 82, 70, 62, 68, 76, 74, 72, 80, 75, 63, 64}, 0.5, "Zerathon,Ashkarrow,Hexwright,Mosslantern,Rimeclaw", 2, 5000, "暴走"},
    {2, true, "Baiye", "QX", "China", {50, 78, 61, 69, 75, 49, 74, 58, 29, 17, 75, 67, 68, 67, 43, 61, 70, 69, 64, 63, 62, 77, 62, 65, 66, 65, 68, 66, 38, 41}, 0.3, "Ombrasel,Elowyn,Aldermoth,Coppercrown,Lumenthal", 1, 100, "三杀"},
    {3, true, "Canglan", "QX", "China", {70, 54, 75, 68, 58, 34, 55, 77, 51, 30, 68, 69, 67, 66, 63, 63, 38, 57, 62, 63, 56, 73, 72, 74, 69, 70, 59, 55, 64, 55}, 0.5, "Ravolt,Hollowmere,Kaelith,Celethra,Thornhusk", 1, 2000, "游走"},
    {4, true, "Qingzhou", "QX", "China", {85, 56, 68, 77, 64, 25, 41, 66, 85, 64, 67, 70, 74, 74, 77, 74, 74, 70, 73, 75, 72, 73, 80, 67, 66, 79, 71, 69, 78, 48}, 0.5, "Sarnith,Ashwane,Brakkus,Pyrelance,Kindlewraith", 2, 5000, "游走"},
    {5, true, "Jiuge", "QX", "China", {76, 53, 62, 71, 52, 8, 29, 48, 63, 89, 67, 69, 69, 73, 78, 61, 70, 82, 72, 73, 74, 63, 77, 72, 67, 65, 64, 74, 72, 47}, 0.5, "Quorrin,Runeskald,Vesperine,Hexwright,Duskmire", 1, 2000, "游走"},
    // Block 1: lsJBa[1] Vorn
    {6, true, "Haoyue", "Vorn", "China", {56, 64, 36, 79, 81, 84, 57, 3, 25, 5, 73, 73, 68, 78, 64, 76, 65, 78, 68, 81, 74, 62, 77, 66, 68, 70, 74, 68, 63, 53}, 0.5, "Owlscribe,Aldermoth,Galeharrow,Celethra,Jackalrune,Wyrmcrest,Xandrelle,Morvessa", 1, 1000, "刷钱"},
    {7, true, "MoChen", "Vorn", "China", {74, 88, 65, 80, 87, 63, 89, 61, 46, 30, 79, 76, 69, 67, 71, 68, 77, 68, 75, 76, 72, 75, 77, 78, 71, 66, 68, 67, 70, 51}, 0.8, "Oakenshard,Saltrider,Ivorymask,Gloamtide,Boltmirth", 3, 1000, "三杀"},
    {8, true, "Tiaowu", "Vorn", "China", {63, 59, 79, 73, 70, 39, 52, 77, 54, 34, 58, 59, 43, 71, 68, 77, 67, 40, 74, 74, 63, 69, 58, 70, 62, 71, 64, 67, 68, 42}, 0.5, "Xalvaro,Frostlark,Hollowmere,Boltmirth,Pyrelance", 1, 500, "反杀"},
    {9, true, "Bingtang", "Vorn", "China", {79, 54, 56, 68, 60, 16, 32, 51, 85, 63, 64, 61, 76, 69, 67, 60, 64, 68, 69, 72, 73, 57, 64, 70, 73, 71, 62, 70, 72, 45}, 0.5, "Emberquill,Ashwane,Hearthbane,Wyrmcrest,Marrowind", 1, 100, "游走"},
    {10, true, "Tartlet", "Vorn", "Macao", {70, 21, 59, 70, 56, 1, 2, 39, 57, 76, 81, 76, 71, 69, 67, 65, 71, 77, 74, 73, 78, 78, 73, 73, 28, 65, 67, 71, 83, 13}, 0.5, "Duskmire,Zolvane,Ixaveth,Orvandel,Zhalreth", 1, 500, "拉野"},
    // Block 2: lsJBa[2] TKS
    {11, true, "Rambutan", "TKS", "Malaysia", {66, 67, 55, 86, 84, 85, 61, 42, 26, 16, 69, 78, 71, 75, 73, 67, 78, 70, 68, 70, 74, 75, 78, 72, 68, 79, 65, 71, 66, 53}, 0.5, "Galeharrow,Xyrdan,Mosslantern,Flintmoor,Nerythe", 2, 2000, "暴走"},
    {12, true, "Sambal", "TKS", "Malaysia", {58, 74, 63, 72, 69, 51, 72, 51, 28, 17, 71, 66, 64, 64, 69, 43, 63, 68, 68, 77, 61, 66, 63, 36, 59, 68, 67, 59, 68, 51}, 0.3, "Galdrik,Thornhusk,Wrenfell,Celethra,Pyrrhelm", 1, 500, "三杀"},
    {13, true, "Kancil", "TKS", "Malaysia", {63, 55, 79, 69, 57, 36, 52, 72, 49, 33, 60, 68, 64, 64, 66, 74, 61, 65, 65, 65, 69, 69, 63, 70, 63, 28, 62, 49, 68, 52}, 0.5, "Stonehew,Vaelric,Nocthera,Tharnok,Boltmirth", 3, 100, "战意"},
    {14, true, "Bagyo", "TKS", "Philippines", {72, 55, 59, 70, 54, 22, 37, 57, 77, 54, 67, 69, 74, 69, 67, 68, 65, 72, 70, 52, 75, 79, 61, 63, 68, 69, 63, 71, 64, 39}, 0.5, "Pyrelance,Rimeclaw,Sarnith,Lurovane,Quorrin", 1, 2000, "游走"},
    {15, true, "Kalamansi", "TKS", "Philippines", {71, 54, 61, 73, 58, 6, 24, 46, 68, 83, 60, 71, 63, 70, 77, 70, 69, 70, 75, 76, 75, 64, 67, 73, 76, 73, 65, 70, 84, 53}, 0.5, "Duskmire,Ivorymask,Zolvane,Hexwright,Ixaveth", 1, 500, "拉野"},
    // Block 3: lsJBa[3] Hexa (other letter case)
    {16, true, "Luomu", "HEXA", "China", {66, 67, 65, 87, 84, 93, 65, 50, 34, 9, 67, 75, 79, 77, 74, 78, 72, 76, 66, 83, 71, 80, 77, 79, 74, 69, 68, 70, 67, 74}, 0.5, "Ravolt,Embervale,Tovarex,Elowyn,Juniperos", 2, 1000, "暴走"},
    {17, true, "Zixu", "HEXA", "China", {66, 81, 59, 70, 73, 56, 84, 51, 34, 15, 71, 75, 69, 65, 76, 66, 64, 69, 64, 71, 66, 74, 63, 64, 66, 64, 32, 70, 74, 41}, 0.5, "Dawnquell,Lanthiel,Lurovane,Emberquill,Coppercrown", 1, 1000, "三杀"},
    {18, true, "Monsoon", "HEXA", "China", {68, 56, 74, 70, 60, 39, 57, 84, 53, 38, 59, 59, 60, 65, 72, 73, 60, 58, 72, 70, 62, 68, 62, 63, 72, 71, 68, 64, 65, 68}, 0.3, "Ravolt,Frostlark,Urskaldr,Oakenshard,Falkenreth", 5, 1000, "游走"},
    {19, true, "Fengxi", "HEXA", "China", {81, 56, 59, 70, 60, 19, 37, 60, 78, 60, 68, 59, 69, 64, 66, 68, 73, 71, 69, 69, 65, 63, 72, 73, 74, 72, 69, 63, 70, 40}, 0.5, "Riftmonger,Amberlock,Ashwane,Pyrelance,Rimeclaw,Kestrava", 1, 3000, "游走"},
    {20, true, "Shuangye", "HEXA", "China", {75, 59, 65, 86, 58, 21, 34, 49, 68, 94, 78, 76, 81, 80, 81, 74, 83, 76, 74, 79, 80, 90, 79, 77, 76, 76, 84, 73, 82, 48}, 1, "Ulthane,Myrravel,Zhalreth,Runeskald,Eskarion", 5, 10000, "谋略"},
    // Block 4: lsJBa[4] Zephyx
    {21, true, "Carpat", "Zephyx", "Romania", {63, 71, 65, 84, 87, 86, 62, 49, 26, 20, 71, 80, 79, 75, 70, 79, 79, 76, 76, 76, 74, 67, 78, 82, 83, 77, 83, 81, 71, 69}, 1, "Zhalreth,Morvessa,Jackalrune,Pyrelance,Ashkarrow,Xalvaro", 3, 5000, "刷钱"},
    {22, true, "Rabarber", "Zephyx", "Estonia", {62, 79, 65, 72, 74, 56, 79, 50, 39, 16, 70, 73, 64, 68, 69, 70, 64, 67, 55, 68, 60, 8, 73, 72, 69, 66, 67, 71, 63, 54}, 0.3, "Thornhusk,Yseldrin,Embervale,Marrowind,Quillara", 1, 1000, "三杀"},
    {23, true, "Kolobok", "Zephyx", "Russian Federation", {73, 54, 78, 73, 62, 31, 57, 80, 48, 37, 62, 67, 65, 42, 64, 75, 65, 65, 71, 66, 68, 76, 25, 73, 63, 59, 59, 67, 69, 37}, 0.5, "Frostlark,Xalvaro,Nocthera,Oakenshard,Celethra", 5, 1000, "战意"},
    {24, true, "Maplejack", "Zephyx", "Canada", {86, 55, 68, 73, 68, 24, 42, 68, 92, 67, 67, 76, 74, 80, 72, 77, 79, 69, 68, 78, 79, 74, 70, 80, 70, 74, 80, 80, 77, 75}, 0.8, "Sarnith,Kindlewraith,Harrowfen,Kestrava,Lurovane", 3, 10000, "游走"},
    {25, true, "Lakeshore", "Zephyx", "Canada", {78, 60, 67, 86, 65, 14, 28, 55, 69, 96, 75, 78, 76, 74, 84, 75, 71, 90, 80, 74, 88, 83, 76, 73, 85, 73, 74, 76, 87, 55}, 1, "Runeskald,Duskmire,Oakenshard,Dromvar,Sylvanthe", 5, 10000, "谋略"},
    // Block 5: lsJBa[5] NMG
    {26, true, "Peachy", "NMG", "China", {64, 68, 56, 78, 85, 85, 61, 46, 29, 10, 66, 67, 74, 71, 69, 76, 71, 64, 69, 70, 76, 60, 70, 64, 72, 75, 65, 73, 60, 64}, 0.5, "Celethra,Embervale,Tharnok,Brakkus,Urskaldr", 1, 1000, "暴走"},
    {27, true, "Dongling", "NMG", "China", {62, 86, 66, 72, 76, 57, 80, 53, 33, 19, 65, 71, 66, 68, 60, 71, 64, 69, 73, 74, 73, 65, 66, 65, 64, 73, 71, 62, 74, 53}, 0.5, "Amberlock,Celethra,Lumenthal,Wrenfell,Kolmaren", 2, 1000, "三杀"},
    {28, true, "Mingche", "NMG", "China", {77, 70, 85, 74, 77, 48, 71, 92, 67, 51, 84, 77, 79, 70, 74, 82, 82, 72, 75, 84, 73, 86, 71, 85, 76, 82, 78, 74, 82, 69}, 2, "Ivorymask,Nocthera,Jorvath,Marrowind,Xalvaro,Palecinder", 8, 3000, "战意"},
    {29, true, "Ruoxi", "NMG", "China", {79, 62, 68, 80, 66, 27, 46, 64, 82, 61, 79, 78, 81, 72, 75, 72, 69, 77, 75, 69, 79, 69, 70, 76, 73, 74, 71, 76, 80, 75}, 0.5, "Nerythe,Pyrrhelm,Amberlock,Kindlewraith,Lanthiel", 3.5, 5000, "游走"},
    {30, true, "Ruofeng", "NMG", "China", {73, 57, 66, 76, 55, 11, 34, 42, 69, 84, 76, 80, 75, 80, 77, 69, 67, 72, 80, 74, 80, 78, 68, 71, 72, 79, 79, 69, 84, 66}, 0.5, "Runeskald,Bramblewick,Sylvanthe,Zolvane,Wildmarrow", 2, 5000, "拉野"},
    // Block 6: lsJBa[6] Rift
    {31, true, "Pingfan", "Rift", "China", {74, 74, 65, 87, 93, 89, 70, 53, 30, 16, 79, 82, 72, 82, 81, 70, 76, 78, 69, 87, 84, 92, 68, 82, 77, 72, 83, 77, 73, 81}, 1.5, "Nerythe,Yseldrin,Morvessa,Varnyx,Quaymaster", 5, 5000, "暴走"},
    {32, true, "Pulsar", "Rift", "China", {72, 83, 71, 77, 82, 59, 85, 55, 41, 23, 82, 82, 73, 71, 74, 77, 67, 65, 64, 68, 70, 63, 67, 68, 76, 70, 66, 66, 68, 58}, 0.5, "Dawnquell,Xandrelle,Ombrasel,Elowyn,Velkanar", 1, 500, "三杀"},
    {33, true, "Chenxi", "Rift", "China", {78, 65, 85, 75, 63, 45, 63, 79, 58, 35, 67, 73, 60, 71, 77, 69, 66, 68, 70, 74, 71, 76, 68, 74, 67, 72, 72, 61, 75, 74}, 0.5, "Marrowind,Quenmar,Xalvaro,Celethra,Ixaveth", 3, 1000, "游走"},
    {34, true, "Tianqu", "Rift", "China", {82, 58, 70, 79, 66, 35, 45, 66, 85, 64, 74, 81, 79, 80, 79, 77, 69, 77, 78, 76, 82, 70, 77, 80, 70, 72, 83, 82, 69, 65}, 1, "Pyrrhelm,Amberlock,Varnyx,Yarrowin,Harrowfen", 4, 2000, "游走"},
    {35, true, "Kaya", "Rift", "Singapore", {77, 59, 68, 82, 62, 9, 36, 51, 68, 89, 74, 80, 73, 70, 82, 70, 75, 82, 80, 82, 87, 68, 79, 75, 79, 72, 72, 77, 77, 57}, 0.5, "Duskmire,Zolvane,Orrendal,Bramblewick,Sylvanthe", 4, 2000, "谋略"},
    // Block 7: lsJBa[7] Kova
    {36, true, "Kopi", "Kova", "Malaysia", {75, 80, 69, 99, 94, 96, 70, 58, 38, 20, 85, 93, 79, 81, 87, 82, 78, 78, 81, 76, 86, 77, 79, 88, 82, 78, 83, 88, 70, 73}, 2, "Palecinder,Falkenreth,Hearthbane,Ironquill,Jadewhisk", 10, 5000, "刷钱"},
    {37, true, "Durian", "Kova", "Malaysia", {72, 92, 70, 78, 94, 66, 89, 63, 43, 29, 80, 80, 77, 83, 74, 80, 72, 73, 81, 72, 83, 81, 81, 72, 80, 83, 86, 76, 73, 79}, 2, "Wrenfell,Quillara,Dawnquell,Lumenthal,Velkanar", 10, 15000, "三杀"},
    {38, true, "Pandan", "Kova", "Malaysia", {86, 66, 92, 79, 82, 53, 64, 92, 69, 49, 85, 76, 79, 75, 79, 79, 84, 80, 88, 80, 78, 91, 83, 82, 75, 72, 79, 76, 84, 63}, 2.5, "Kaelith,Nocthera,Ulthane,Tharnok,Mosslantern", 10, 5000, "反杀"},
    {39, true, "Jeepney", "Kova", "Philippines", {83, 60, 66, 78, 63, 28, 38, 61, 91, 64, 67, 73, 85, 72, 75, 78, 73, 70, 75, 78, 73, 75, 71, 73, 73, 73, 79, 77, 70, 49}, 0.5, "Lanthiel,Xandrelle,Emberquill,Pyrrhelm,Amberlock,Gloamtide", 3, 2000, "游走"},
    {40, true, "Halohalo", "Kova", "Philippines", {82, 53, 74, 85, 69, 22, 34, 58, 74, 96, 83, 82, 80, 84, 76, 71, 85, 80, 84, 72, 83, 83, 82, 86, 81, 76, 80, 76, 88, 51}, 2, "Orrendal,Vesperine,Bramblewick,Embervale,Zolvane", 10, 5000, "拉野"},
    // Block 8: lsJBa[8] Vyre
    {41, true, "Tanghu", "Vyre", "China", {68, 82, 62, 91, 95, 94, 72, 55, 40, 23, 83, 82, 74, 75, 84, 85, 83, 78, 70, 81, 85, 74, 72, 80, 75, 80, 86, 87, 75, 51}, 2, "Nerythe,Jadewhisk,Palecinder,Hearthbane,Flintmoor", 7, 3000, "暴走"},
    {42, true, "Yeying", "Vyre", "China", {66, 86, 62, 78, 86, 61, 86, 66, 47, 32, 74, 76, 82, 73, 73, 70, 70, 69, 77, 80, 69, 75, 77, 69, 77, 67, 74, 76, 68, 47}, 1, "Lumenthal,Hexwright,Galdrik,Vaelric,Ombrasel", 3, 1000, "三杀"},
    {43, true, "Beiming", "Vyre", "China", {70, 57, 76, 71, 71, 42, 61, 80, 65, 45, 73, 65, 74, 69, 73, 79, 76, 73, 68, 73, 78, 70, 74, 76, 68, 70, 74, 71, 67, 51}, 0.5, "Grimhallow,Ravolt,Nocthera,Wrenfell,Hollowmere", 3, 5000, "反杀"},
    {44, true, "Zhizhu", "Vyre", "China", {91, 55, 70, 70, 63, 26, 43, 58, 85, 60, 73, 79, 74, 78, 76, 68, 75, 67, 81, 67, 78, 72, 72, 70, 80, 68, 75, 68, 81, 61}, 0.5, "Gloamtide,Sarnith,Emberquill,Yewstalker,Orvandel,Lurovane", 3, 1000, "游走"},
    {45, true, "Liuguang", "Vyre", "China", {86, 63, 74, 85, 63, 18, 31, 49, 74, 95, 88, 74, 77, 77, 79, 69, 85, 83, 74, 81, 90, 71, 79, 83, 75, 76, 79, 83, 93, 59}, 1.5, "Owlscribe,Gloamtide,Celethra,Vesperine,Runeskald,Duskmire", 8, 12000, "谋略"},
    // Block 9: lsJBb[0] Thunderpeak
    {46, true, "Jianmo", "Thunderpeak", "China", {97, 95, 89, 99, 98, 99, 87, 65, 52, 39, 96, 97, 99, 99, 96, 97, 97, 98, 97, 95, 99, 97, 98, 93, 96, 98, 97, 93, 86, 99}, 50, "Ixaveth,Zerathon,Frostlark,Jackalrune,Fenrath,Amberlock,Nerythe", 500, 200000, "孤身守高地"},
    {47, true, "Lanyu", "Thunderpeak", "China", {89, 99, 90, 97, 98, 81, 99, 85, 66, 44, 99, 97, 96, 87, 88, 89, 92, 87, 89, 90, 92, 85, 92, 93, 97, 94, 93, 97, 91, 72}, 20, "Vaelric,Brinecaller,Celethra,Saltrider,Velkanar", 150, 80000, "千里奔袭"},
    {48, true, "Linxiao", "Thunderpeak", "China", {89, 85, 98, 92, 94, 65, 77, 97, 86, 63, 97, 96, 88, 94, 97, 98, 94, 84, 90, 86, 97, 78, 98, 90, 98, 84, 95, 96, 90, 65}, 20, "Saltrider,Sylvanthe,Urskaldr,Dromvar,Yarrowin", 120, 60000, "月下独舞"},
    {49, true, "Songzi", "Thunderpeak", "China", {95, 74, 80, 89, 70, 42, 51, 74, 97, 77, 90, 80, 85, 89, 78, 84, 83, 78, 90, 75, 79, 79, 87, 90, 78, 78, 84, 89, 83, 68}, 3, "Dromvar,Lanthiel,Amberlock,Kestrava,Sarnith", 20, 12000, "游走"},
    {50, true, "Xuanfeng", "Thunderpeak", "China", {94, 74, 80, 94, 77, 25, 43, 67, 89, 96, 92, 98, 97, 96, 93, 87, 96, 97, 91, 86, 93, 77, 85, 88, 99, 96, 93, 95, 99, 71}, 12, "Velkanar,Vesperine,Duskmire,Zhalreth,Bramblewick", 70, 50000, "五杀之夜"},
    // Block 10: lsJBb[1] KZ
    {51, true, "Sorak", "KZ", "Korea", {73, 78, 58, 92, 94, 98, 69, 51, 38, 19, 84, 85, 80, 79, 83, 78, 76, 72, 76, 86, 79, 66, 84, 75, 77, 78, 81, 81, 63, 60}, 1, "Embervale,Xyrdan,Zolvane,Varnyx,Kaelith", 5, 3000, "刷钱"},
    {52, true, "Dalbit", "KZ", "Korea", {75, 87, 69, 80, 89, 64, 94, 71, 48, 35, 88, 81, 82, 71, 72, 75, 72, 82, 76, 77, 79, 73, 73, 81, 70, 69, 74, 72, 80, 58}, 2, "Orvandel,Gloamtide,Eskarion,Quenmar,Xandrelle", 8, 3000, "三杀"},
    {53, true, "Haneul", "KZ", "Korea", {82, 76, 87, 84, 80, 44, 69, 96, 70, 51, 84, 79, 73, 78, 73, 87, 75, 86, 87, 72, 72, 77, 82, 81, 85, 74, 84, 82, 84, 77}, 2, "Xalvaro,Falkenreth,Aldermoth,Vellemont,Marrowind", 10, 20000, "战意"},
    {54, true, "Bibim", "KZ", "Korea", {95, 69, 78, 86, 78, 43, 54, 78, 96, 77, 82, 86, 90, 89, 79, 90, 89, 88, 89, 78, 82, 77, 77, 77, 84, 79, 76, 86, 78, 68}, 3, "Pyrrhelm,Nocthera,Lanthiel,Vaelric,Brakkus,Rimeclaw", 20, 20000, "游走"},
    {55, true, "Wombat", "KZ", "Australia", {79, 62, 76, 86, 68, 22, 33, 52, 72, 96, 78, 86, 82, 85, 90, 70, 79, 89, 75, 87, 91, 71, 77, 84, 82, 75, 84, 82, 95, 72}, 2, "Ixaveth,Orrendal,Zhalreth,Zolvane,Jadewhisk,Ombrasel,Runeskald,Sylvanthe", 10, 8000, "拉野"},
    // Block 11: lsJBb[2] Ironveil
    {56, true, "Havsorn", "Ironveil", "Sweden", {79, 79, 74, 99, 97, 96, 77, 54, 35, 21, 82, 86, 91, 90, 82, 88, 88, 86, 76, 88, 80, 97, 88, 84, 88, 83, 87, 88, 77, 63}, 4, "Varnyx,Quenmar,Kolmaren,Palecinder,Owlscribe,Nerythe", 18, 8000, "暴走"},
    {57, true, "Tallrik", "Ironveil", "Sweden", {82, 95, 82, 86, 93, 70, 94, 77, 50, 41, 83, 91, 92, 83, 78, 90, 93, 80, 91, 91, 83, 98, 80, 92, 90, 88, 81, 83, 87, 82}, 10, "Xandrelle,Saltrider,Gloamtide,Lumenthal,Grimhallow", 50, 20000, "极限反转"},
    {58, true, "Skogen", "Ironveil", "Sweden", {82, 70, 89, 75, 73, 42, 66, 90, 66, 43, 79, 82, 83, 79, 83, 74, 71, 80, 73, 82, 71, 86, 77, 78, 70, 81, 75, 80, 80, 56}, 2, "Ravolt,Stonehew,Quorrin,Celethra,Tharnok", 8, 5000, "嘲讽"},
    {59, true, "Fjallo", "Ironveil", "Sweden", {89, 65, 73, 83, 71, 42, 49, 69, 97, 74, 85, 82, 88, 82, 81, 86, 89, 85, 87, 85, 84, 96, 86, 86, 91, 78, 88, 84, 82, 79}, 3, "Coppercrown,Quorrin,Boltmirth,Kestrava,Lanthiel,Pyrelance", 22, 10000, "游走"},
    {60, true, "Kvist", "Ironveil", "Sweden", {92, 59, 78, 89, 72, 28, 35, 60, 78, 96, 93, 78, 90, 79, 83, 81, 78, 94, 88, 80, 90, 80, 78, 91, 94, 80, 78, 87, 98, 82}, 3, "Wildmarrow,Zhalreth,Vesperine,Zolvane,Wrenfell", 15, 15000, "拉野"},
    // Block 12: lsJBb[3] Nightcall
    {61, true, "Groza", "Nightcall", "Ukraine", {69, 77, 68, 87, 97, 94, 65, 47, 31, 14, 80, 87, 73, 80, 81, 85, 72, 75, 70, 90, 82, 73, 84, 86, 76, 82, 85, 76, 68, 76}, 2, "Mosslantern,Velkanar,Ironquill,Hexwright,Xandrelle,Embervale,Flintmoor,Harrowfen,Ashwane,Vellemont,Wyrmcrest", 6, 5000, "三杀"},
    {62, true, "Tuman", "Nightcall", "Ukraine", {80, 99, 72, 85, 94, 70, 99, 71, 50, 34, 89, 82, 86, 88, 78, 85, 81, 82, 84, 73, 80, 89, 74, 84, 81, 77, 77, 77, 83, 66}, 4, "Orvandel,Hearthbane,Coppercrown,Xalvaro,Wrenfell", 20, 25000, "三杀"},
    {63, true, "Morozko", "Nightcall", "Ukraine", {78, 68, 88, 76, 76, 43, 61, 92, 63, 40, 70, 76, 67, 65, 74, 78, 79, 75, 70, 76, 65, 85, 77, 71, 77, 73, 78, 65, 73, 78}, 1, "Frostlark,Falkenreth,Marrowind,Hearthbane,Tovarex", 5, 2000, "游走"},
    {64, true, "Sokolik", "Nightcall", "Ukraine", {84, 64, 74, 75, 67, 37, 42, 72, 89, 69, 77, 81, 89, 85, 79, 76, 76, 80, 83, 72, 87, 76, 78, 79, 73, 81, 83, 71, 70, 78}, 1, "Kestrava,Wyrmcrest,Quaymaster,Amberlock,Emberquill", 5, 15000, "游走"},
    {65, true, "Severko", "Nightcall", "Russian Federation", {85, 57, 76, 82, 72, 13, 35, 47, 69, 96, 76, 84, 76, 82, 81, 75, 86, 80, 82, 81, 80, 78, 84, 85, 75, 80, 79, 84, 88, 75}, 1.5, "Runeskald,Sylvanthe,Celethra,Quaymaster,Kindlewraith", 6, 5000, "谋略"},
    // Block 13: lsJBb[4] BlackTide (other letter case)
    {66, true, "Qianshan", "Blacktide", "China", {72, 78, 66, 94, 97, 98, 69, 51, 43, 28, 82, 82, 82, 80, 79, 78, 82, 88, 79, 93, 83, 87, 86, 84, 84, 86, 91, 89, 83, 56}, 3, "Marrowind,Owlscribe,Velkanar,Dromvar,Embervale", 15, 20000, "暴走"},
    {67, true, "Duoduo", "Blacktide", "China", {89, 99, 77, 92, 98, 82, 99, 73, 53, 39, 91, 87, 93, 88, 87, 90, 88, 89, 94, 93, 88, 82, 88, 82, 90, 83, 90, 89, 93, 63}, 10, "Starveil,Eskarion,Galdrik,Drusilk,Ombrasel", 60, 30000, "影刃无声"},
    {68, true, "Tofu", "Blacktide", "China", {94, 72, 95, 83, 81, 58, 79, 97, 77, 50, 80, 87, 89, 78, 90, 96, 77, 84, 89, 86, 79, 95, 84, 95, 84, 77, 88, 82, 84, 85}, 8, "Aldermoth,Falkenreth,Galeharrow,Kaelith,Ravolt", 35, 100000, "暴雪封路"},
    {69, true, "Heitu", "Blacktide", "China", {98, 66, 82, 91, 72, 39, 48, 78, 94, 77, 83, 84, 87, 89, 84, 77, 80, 76, 79, 91, 83, 97, 77, 84, 90, 79, 79, 80, 82, 74}, 5, "Sarnith,Kestrava,Rimeclaw,Yarrowin,Amberlock", 20, 10000, "游走"},
    {70, true, "Karako", "Blacktide", "Pakistan", {90, 66, 77, 87, 68, 29, 43, 54, 75, 96, 81, 85, 90, 88, 84, 87, 81, 92, 92, 79, 92, 76, 89, 88, 79, 91, 89, 89, 92, 85}, 5, "Duskmire,Marrowind,Zhalreth,Ixaveth,Yarrowin", 18, 20000, "拉野"},
    // Block 14: lsJBb[5] Lumora
    {71, true, "Bluejay", "Lumora", "United States", {81, 87, 72, 97, 98, 99, 74, 59, 36, 23, 92, 92, 84, 83, 84, 82, 81, 90, 86, 95, 91, 73, 94, 87, 94, 86, 95, 83, 74, 86}, 5, "Galeharrow,Starveil,Embervale,Ulthane,Juniperos,Ironquill", 25, 50000, "一换五"},
    {72, true, "Coyote", "Lumora", "United States", {79, 97, 71, 83, 93, 64, 95, 64, 44, 34, 87, 76, 80, 76, 74, 82, 82, 82, 73, 79, 78, 90, 74, 81, 81, 71, 83, 71, 79, 54}, 2.5, "Kolmaren,Wrenfell,Eskarion,Thornhusk,Celethra", 10, 8000, "三杀"},
    {73, true, "Riprock", "Lumora", "United States", {88, 73, 96, 81, 78, 50, 64, 96, 67, 48, 75, 79, 81, 84, 74, 87, 80, 81, 76, 86, 83, 72, 73, 88, 73, 82, 76, 83, 84, 64}, 2.5, "Xalvaro,Dromvar,Boltmirth,Stonehew,Thornhusk", 15, 10000, "游走"},
    {74, true, "Tumbleweed", "Lumora", "United States", {88, 63, 79, 82, 71, 31, 49, 73, 92, 77, 78, 83, 81, 76, 84, 78, 85, 79, 76, 80, 80, 91, 85, 82, 75, 85, 85, 81, 75, 80}, 5, "Harrowfen,Rimeclaw,Amberlock,Ashwane,Whisperjack", 10, 5000, "游走"},
    {75, true, "Moosehead", "Lumora", "Canada", {90, 65, 74, 91, 73, 29, 44, 57, 78, 96, 90, 90, 87, 82, 85, 86, 94, 98, 80, 87, 91, 74, 80, 80, 93, 93, 90, 93, 95, 89}, 6, "Ixaveth,Runeskald,Bramblewick,Duskmire,Nerythe", 30, 15000, "绝地翻盘"},
    // Block 15: lsJBb[6] Valkyr
    {76, true, "Nianyu", "Valkyr", "China", {75, 78, 59, 92, 94, 92, 68, 53, 33, 20, 80, 87, 83, 80, 81, 79, 82, 84, 77, 81, 82, 85, 84, 72, 77, 86, 82, 78, 65, 61}, 2, "Nerythe,Nocthera,Flintmoor,Frostlark,Morvessa,Thornhusk", 7, 15000, "暴走"},
    {77, true, "Xingyue", "Valkyr", "China", {73, 88, 73, 78, 81, 67, 92, 67, 41, 30, 76, 75, 80, 69, 78, 71, 68, 77, 80, 66, 74, 84, 75, 68, 71, 81, 73, 79, 72, 77}, 0.8, "Ixaveth,Lumenthal,Elowyn,Quenmar,Jackalrune", 5, 2000, "三杀"},
    {78, true, "Yuyan", "Valkyr", "China", {80, 62, 82, 76, 75, 46, 64, 86, 68, 41, 74, 67, 69, 69, 77, 81, 66, 72, 79, 71, 66, 87, 67, 72, 72, 73, 69, 80, 78, 56}, 0.8, "Nocthera,Kaelith,Stonehew,Elowyn,Xalvaro", 3, 2000, "反杀"},
    {79, true, "Ahqing", "Valkyr", "China", {90, 63, 66, 77, 67, 34, 40, 63, 92, 65, 70, 80, 79, 76, 78, 72, 71, 75, 77, 71, 81, 80, 79, 77, 80, 74, 70, 75, 80, 51}, 1, "Lurovane,Kestrava,Pyrelance,Amberlock,Kindlewraith", 4, 8000, "游走"},
    {80, true, "Lantern", "Valkyr", "China", {83, 58, 65, 82, 61, 12, 38, 45, 70, 89, 72, 81, 80, 81, 87, 75, 77, 78, 76, 78, 86, 76, 81, 85, 77, 75, 71, 83, 86, 67}, 1, "Duskmire,Runeskald,Aldermoth,Oakenshard,Sylvanthe", 5, 10000, "谋略"},
    // Block 16: lsJBb[7] Tenfold
    {81, true, "Lesovik", "Tenfold", "Ukraine", {83, 80, 77, 93, 96, 99, 80, 59, 39, 28, 87, 91, 84, 90, 93, 81, 90, 88, 92, 95, 89, 98, 86, 83, 91, 87, 90, 86, 76, 79}, 10, "Quillara,Ivorymask,Nethrival,Wrenfell,Ironquill,Hearthbane,Galeharrow", 45, 100000, "逆风神抢"},
    {82, true, "Zhar", "Tenfold", "Ukraine", {81, 94, 77, 78, 86, 70, 98, 72, 47, 37, 88, 79, 88, 78, 82, 86, 75, 81, 81, 83, 73, 81, 74, 82, 79, 78, 83, 79, 81, 83}, 5, "Riftmonger,Kindlewraith,Elowyn,Frostlark,Thornhusk,Karvossa,Vaelric,Quenmar", 12, 5000, "三杀"},
    {83, true, "Yastreb", "Tenfold", "Ukraine", {97, 80, 95, 94, 92, 62, 75, 97, 76, 60, 81, 95, 84, 91, 82, 90, 94, 91, 97, 95, 94, 86, 93, 86, 81, 82, 86, 93, 86, 90}, 15, "Jadewhisk,Frostlark,Aldermoth,Stonehew,Nightgarland", 80, 40000, "天外陨星"},
    {84, true, "Zvezdar", "Tenfold", "Russian Federation", {95, 80, 79, 87, 77, 46, 60, 75, 97, 86, 84, 85, 92, 99, 84, 94, 82, 88, 91, 84, 97, 90, 94, 87, 83, 87, 89, 83, 96, 71}, 10, "Nethrival,Yewstalker,Pyrelance,Pyrrhelm,Lanthiel", 50, 30000, "双刀封神"},
    {85, true, "Ryzhik", "Tenfold", "Russian Federation", {86, 69, 79, 89, 69, 22, 37, 54, 82, 96, 90, 93, 89, 91, 93, 79, 81, 87, 93, 84, 99, 82, 93, 83, 87, 86, 81, 90, 99, 66}, 3, "Jackalrune,Sarnith,Runeskald,Morvessa,Ixaveth", 25, 40000, "鬼步穿林"},
    // Block 17: lsJBb[8] Phantasma
    {86, true, "Kraehe", "Phantasma", "Germany", {73, 83, 74, 99, 98, 95, 73, 61, 41, 27, 84, 91, 82, 86, 81, 87, 78, 91, 76, 81, 86, 70, 83, 91, 84, 81, 79, 90, 77, 63}, 3, "Jackalrune,Runeskald,Yewstalker,Ixaveth,Nethrival", 15, 8000, "暴走"},
    {87, true, "Brezel", "Phantasma", "Germany", {66, 91, 72, 79, 84, 68, 87, 64, 41, 26, 86, 79, 78, 74, 73, 70, 77, 78, 74, 79, 81, 72, 76, 68, 70, 70, 82, 82, 77, 78}, 1.5, "Riftmonger,Karvossa,Quenmar,Galdrik,Jackalrune", 6, 3000, "三杀"},
    {88, true, "Havlit", "Phantasma", "Denmark", {75, 64, 84, 75, 70, 39, 60, 85, 69, 42, 73, 72, 76, 80, 74, 79, 76, 72, 87, 75, 70, 79, 73, 75, 81, 78, 68, 68, 80, 56}, 1, "Tharnok,Nocthera,Oakenshard,Stonehew,Dromvar,Boltmirth", 5, 5000, "三杀"},
    {89, true, "Fjordling", "Phantasma", "Denmark", {95, 71, 79, 85, 71, 40, 49, 70, 95, 74, 82, 87, 89, 87, 77, 85, 85, 82, 90, 86, 93, 85, 81, 86, 87, 79, 78, 77, 80, 65}, 4.9, "Amberlock,Kindlewraith,Yarrowin,Pyrrhelm,Harrowfen,Quaymaster", 24, 5000, "游走"},
    {90, true, "Ciboulette", "Phantasma", "France", {89, 59, 72, 84, 74, 22, 41, 61, 82, 96, 88, 85, 83, 90, 87, 79, 91, 87, 88, 84, 88, 80, 90, 82, 90, 87, 79, 77, 86, 59}, 2.5, "Ixaveth,Orrendal,Embervale,Runeskald,Ulthane,Duskmire,Vesperine", 12, 5000, "控制"},
    // Block 18: lsJBb[9] Gryphonics
    {91, true, "Yunque", "Gryphonics", "China", {76, 85, 69, 93, 98, 96, 77, 56, 33, 27, 86, 80, 82, 87, 78, 85, 85, 87, 76, 87, 82, 83, 82, 85, 82, 82, 83, 77, 74, 65}, 5, "Dawnquell,Nethrival,Tharnok,Myrravel,Flintmoor,Xyrdan,Hearthbane", 12, 20000, "暴走"},
    {92, true, "Liyun", "Gryphonics", "China", {78, 95, 74, 82, 88, 68, 93, 66, 51, 31, 87, 84, 80, 84, 78, 84, 85, 83, 87, 90, 78, 85, 74, 75, 83, 82, 78, 77, 78, 71}, 3, "Saltrider,Karvossa,Harrowfen,Kindlewraith,Ombrasel", 10, 10000, "三杀"},
    {93, true, "Qinghe", "Gryphonics", "China", {81, 78, 91, 82, 84, 45, 68, 91, 69, 53, 81, 82, 78, 78, 84, 81, 83, 77, 81, 86, 78, 73, 76, 85, 87, 78, 87, 82, 82, 66}, 5, "Tovarex,Grimhallow,Yewstalker,Aldermoth,Lumenthal", 12, 20000, "战意"},
    {94, true, "Suanla", "Gryphonics", "China", {94, 71, 72, 81, 71, 38, 58, 70, 94, 76, 86, 78, 90, 92, 84, 80, 86, 90, 78, 84, 93, 81, 86, 84, 85, 84, 79, 80, 86, 72}, 3, "Emberquill,Lanthiel,Amberlock,Rimeclaw,Hexwright", 20, 5000, "游走"},
    {95, true, "Orbit7", "Gryphonics", "China", {88, 68, 75, 94, 71, 25, 46, 64, 84, 96, 81, 85, 89, 92, 96, 77, 90, 91, 80, 86, 86, 76, 87, 90, 92, 85, 91, 86, 87, 80}, 5, "Bramblewick,Runeskald,Wildmarrow,Duskmire,Orvandel,Ixaveth", 30, 50000, "控制"},
    // Block 19: lsJBb[10] Kestrel
    {96, true, "Norrsken", "Kestrel", "Sweden", {65, 80, 68, 90, 92, 87, 71, 51, 30, 17, 79, 80, 77, 80, 72, 78, 83, 78, 76, 76, 75, 79, 77, 80, 77, 81, 79, 73, 71, 71}, 1, "Duskmire,Galeharrow,Flintmoor,Yewstalker,Tharnok,Yseldrin", 5, 8000, "刷钱"},
    {97, true, "Lodjur", "Kestrel", "Sweden", {76, 98, 71, 85, 85, 75, 97, 67, 50, 35, 81, 91, 85, 81, 85, 79, 77, 78, 82, 86, 81, 71, 86, 85, 77, 78, 77, 85, 76, 81}, 3, "Lumenthal,Gloamtide,Jackalrune,Velkanar,Kolmaren,Coppercrown,Xandrelle", 12, 15000, "三杀"},
    {98, true, "Vargen", "Kestrel", "Sweden", {73, 58, 77, 68, 72, 43, 65, 84, 61, 45, 77, 72, 70, 69, 76, 67, 67, 72, 80, 76, 63, 80, 71, 73, 68, 66, 69, 71, 63, 76}, 0.5, "Oakenshard,Velkanar,Stonehew,Falkenreth,Celethra", 2, 5000, "反杀"},
    {99, true, "Isbit", "Kestrel", "Sweden", {88, 63, 74, 75, 72, 30, 46, 62, 89, 69, 80, 77, 86, 89, 76, 78, 79, 84, 80, 71, 78, 78, 82, 83, 70, 80, 72, 83, 74, 52}, 2, "Ashwane,Brakkus,Amberlock,Yewstalker,Lanthiel", 8, 10000, "游走"},
    {100, true, "Blixt", "Kestrel", "Sweden", {76, 61, 72, 78, 61, 12, 31, 48, 68, 91, 76, 82, 80, 74, 79, 74, 73, 89, 72, 85, 85, 80, 77, 70, 74, 85, 82, 81, 92, 59}, 1, "Vesperine,Ixaveth,Orrendal,Zolvane,Zhalreth", 4, 3000, "控制"},
    // Block 20: lsJBb[11] VXN (other letter case)
    {101, true, "Pechka", "vxn", "Russian Federation", {76, 80, 68, 92, 95, 99, 77, 52, 38, 20, 86, 81, 79, 83, 75, 88, 85, 77, 76, 82, 75, 91, 74, 82, 83, 84, 81, 84, 81, 82}, 2, "Orvandel,Quenmar,Nethrival,Galeharrow,Hexwright", 10, 25000, "刷钱"},
    {102, true, "Buran", "vxn", "Russian Federation", {82, 99, 76, 94, 98, 79, 97, 72, 51, 44, 89, 84, 87, 93, 84, 93, 84, 81, 87, 91, 84, 80, 89, 87, 94, 86, 83, 84, 91, 82}, 10, "Thornhusk,Saltrider,Jackalrune,Quenmar,Kolmaren", 50, 40000, "霜封峡谷"},
    {103, true, "Vyuga", "vxn", "Russian Federation", {88, 85, 98, 90, 88, 58, 75, 97, 82, 62, 84, 83, 89, 92, 94, 92, 93, 93, 86, 85, 90, 79, 94, 95, 82, 92, 89, 87, 90, 66}, 15, "Aldermoth,Falkenreth,Hollowmere,Starveil,Dawnquell", 80, 30000, "三路开花"},
    {104, true, "Stepnik", "vxn", "Kazakhstan", {99, 70, 74, 90, 69, 45, 58, 78, 96, 74, 87, 83, 90, 92, 81, 84, 83, 89, 82, 81, 95, 99, 88, 90, 83, 92, 84, 93, 91, 60}, 8, "Quorrin,Brakkus,Sarnith,Harrowfen,Elowyn", 40, 30000, "雷鸣破阵"},
    {105, true, "Metel", "vxn", "Ukraine", {87, 68, 82, 92, 77, 27, 39, 60, 80, 96, 86, 87, 90, 88, 88, 81, 90, 90, 85, 88, 97, 79, 81, 86, 83, 88, 93, 84, 94, 66}, 6, "Bramblewick,Ixaveth,Orrendal,Zhalreth,Duskmire", 35, 50000, "谋略"},
    // Block 21: lsJBb[12] EmberDawn
    {106, true, "Feiyu", "EmberDawn", "China", {75, 81, 62, 86, 91, 96, 75, 56, 39, 22, 81, 78, 71, 80, 84, 73, 80, 73, 84, 88, 79, 72, 82, 73, 81, 82, 81, 81, 79, 54}, 2, "Embervale,Aldermoth,Stonehew,Myrravel,Zerathon", 7, 10000, "暴走"},
    {107, true, "Muyang", "EmberDawn", "China", {67, 86, 74, 84, 85, 61, 93, 68, 50, 26, 74, 73, 82, 75, 78, 69, 72, 81, 75, 74, 71, 81, 78, 77, 77, 68, 79, 74, 76, 72}, 1, "Cindrel,Galdrik,Wrenfell,Jorvath,Quenmar", 4, 8000, "三杀"},
    {108, true, "Jasperr", "EmberDawn", "China", {80, 72, 83, 74, 78, 40, 61, 86, 69, 43, 77, 78, 78, 71, 74, 81, 70, 80, 74, 78, 78, 78, 79, 74, 69, 81, 69, 70, 76, 55}, 1, "Starveil,Frostlark,Oakenshard,Orvandel,Ravolt,Marrowind", 6, 3000, "反杀"},
    {109, true, "Baicha", "EmberDawn", "China", {91, 76, 74, 87, 73, 40, 48, 68, 92, 72, 88, 77, 86, 93, 76, 87, 76, 84, 80, 90, 84, 85, 84, 80, 84, 90, 80, 81, 86, 87}, 3, "Sarnith,Pyrrhelm,Yarrowin,Lurovane,Kestrava", 18, 12000, "游走"},
    {110, true, "Hanxing", "EmberDawn", "China", {87, 70, 79, 88, 70, 29, 41, 56, 80, 96, 90, 95, 93, 91, 91, 77, 95, 84, 91, 86, 88, 86, 88, 88, 95, 83, 82, 81, 92, 83}, 5, "Quorrin,Sylvanthe,Vesperine,Elowyn,Zhalreth", 30, 80000, "拉野"},
    // Block 22: lsJBb[13] Northmark
    {111, true, "Kaishui", "Northmark", "China", {89, 95, 82, 98, 97, 99, 91, 65, 46, 33, 97, 99, 99, 92, 99, 93, 97, 96, 96, 98, 97, 99, 98, 94, 94, 94, 99, 99, 88, 87}, 40, "Embervale,Hearthbane,Kestrava,Quaymaster,Yseldrin", 400, 150000, "残血偷塔"},
    {112, true, "Yeluo", "Northmark", "China", {84, 99, 82, 91, 97, 75, 98, 75, 56, 43, 95, 93, 96, 91, 90, 86, 91, 94, 94, 84, 87, 84, 96, 95, 92, 93, 97, 89, 97, 95}, 18, "Vellemont,Orvandel,Brinecaller,Lumenthal,Karvossa", 100, 25000, "夜鸦之眼"},
    {113, true, "Zhuying", "Northmark", "China", {89, 79, 95, 93, 85, 53, 80, 97, 75, 55, 80, 94, 91, 92, 86, 97, 91, 91, 86, 94, 86, 78, 91, 95, 87, 87, 84, 91, 87, 76}, 10, "Quorrin,Tharnok,Sarnith,Stonehew,Ixaveth", 60, 30000, "钢铁守望"},
    {114, true, "Wushui", "Northmark", "China", {94, 71, 82, 88, 77, 37, 54, 79, 97, 76, 86, 82, 97, 87, 91, 84, 91, 94, 89, 92, 84, 77, 84, 90, 88, 86, 87, 86, 87, 70}, 10, "Runeskald,Quaymaster,Kindlewraith,Ashwane,Quenmar", 40, 120000, "烈焰长枪"},
    {115, true, "Xiaomanyao", "Northmark", "China", {99, 73, 93, 99, 78, 36, 50, 74, 84, 96, 97, 99, 99, 99, 97, 99, 97, 98, 97, 93, 99, 97, 94, 95, 97, 97, 95, 94, 99, 84}, 25, "Zhalreth,Orrendal,Runeskald,Cindrel,Pellunar", 200, 250000, "沙漠奇袭"},
    // Block 23: lsJBb[14] Quasarline
    {116, true, "Yunmo", "Quasarline", "China", {93, 99, 85, 99, 98, 99, 91, 72, 47, 34, 92, 99, 99, 96, 91, 94, 97, 96, 97, 98, 94, 90, 94, 95, 93, 95, 96, 91, 89, 95}, 30, "Umbravos,Juniperos,Morvessa,Brakkus,Zerathon", 300, 150000, "一血必拿"},
    {117, true, "Shanhu", "Quasarline", "China", {69, 87, 69, 76, 87, 71, 95, 67, 48, 30, 77, 82, 81, 81, 76, 80, 72, 76, 72, 82, 77, 84, 71, 79, 74, 70, 77, 79, 75, 60}, 1.5, "Sylvanthe,Karvossa,Urskaldr,Varnyx,Wrenfell", 5, 8000, "三杀"},
    {118, true, "Kumquat", "Quasarline", "China", {84, 70, 94, 81, 80, 51, 68, 92, 68, 47, 73, 77, 82, 84, 83, 91, 89, 85, 78, 77, 80, 95, 78, 81, 86, 78, 76, 75, 79, 55}, 3, "Varnyx,Starveil,Frostlark,Tovarex,Bramblewick", 15, 12000, "三杀"},
    {119, true, "Gufeng", "Quasarline", "China", {94, 72, 72, 77, 65, 38, 46, 74, 91, 67, 74, 78, 86, 80, 79, 83, 77, 75, 79, 81, 84, 82, 81, 84, 72, 85, 81, 74, 80, 84}, 2, "Rimeclaw,Kindlewraith,Amberlock,Pyrrhelm,Yewstalker", 10, 3000, "游走"},
    {120, true, "Daybreak", "Quasarline", "China", {94, 62, 74, 87, 73, 23, 38, 61, 83, 96, 93, 90, 80, 82, 84, 89, 83, 91, 88, 83, 94, 90, 88, 84, 88, 80, 92, 91, 95, 69}, 4, "Bramblewick,Orrendal,Sylvanthe,Urskaldr,Vesperine,Duskmire", 25, 60000, "拉野"},
    // Retired legends: no id of their own, never on sale.
    {151, false, "Laobing", "退役", "China", {85, 62, 64, 75, 56, 33, 46, 64, 87, 68, 74, 77, 74, 70, 73, 79, 79, 69, 73, 73, 68, 81, 67, 76, 69, 74, 75, 69, 78, 57}, 0.8, "Brakkus,Lanthiel,Pyrrhelm,Amberlock,Kestrava,Emberquill", 0, 15000, "老将归来"},
    {152, false, "Tiegu", "退役", "中国", {84, 92, 83, 99, 98, 99, 85, 65, 41, 29, 85, 92, 89, 98, 89, 88, 86, 95, 92, 90, 93, 85, 84, 95, 95, 94, 98, 92, 89, 71}, 50, "Umbravos,Jackalrune,Tharnok,Owlscribe,Quaymaster", 0, 15000, "三杀"},
    {153, false, "Changfeng", "退役", "中国", {85, 99, 79, 95, 94, 76, 99, 79, 52, 38, 92, 97, 84, 85, 93, 91, 93, 84, 94, 84, 91, 92, 82, 89, 93, 93, 93, 80, 83, 70}, 18, "Vaelric,Thornhusk,Orvandel,Velkanar,Eskarion,Saltrider,Wrenfell", 0, 15000, "暴走"},
    {154, false, "Yinshi", "退役", "马来西亚", {82, 74, 98, 83, 82, 57, 72, 96, 68, 57, 85, 83, 89, 89, 89, 87, 81, 82, 84, 86, 84, 76, 88, 92, 84, 76, 83, 81, 76, 88}, 4, "Kaelith,Oakenshard,Urskaldr,Boltmirth,Frostlark", 0, 15000, "十年一剑"},
    {155, false, "Yuanshan", "退役", "中国", {99, 70, 80, 99, 81, 32, 43, 63, 87, 96, 91, 99, 99, 97, 99, 95, 88, 91, 93, 96, 99, 82, 96, 95, 99, 94, 89, 90, 96, 89}, 18, "Sylvanthe,Zhalreth,Wildmarrow,Duskmire,Vesperine,Orrendal,Runeskald,Ixaveth", 0, 15000, "三杀"},
    {156, false, "Jinshan", "退役", "中国", {99, 70, 80, 99, 81, 32, 43, 63, 87, 96, 91, 99, 99, 97, 99, 95, 88, 91, 93, 96, 99, 82, 96, 95, 99, 94, 89, 90, 96, 89}, 18, "Sylvanthe,Zhalreth,Wildmarrow,Duskmire,Vesperine,Orrendal,Runeskald,Ixaveth", 0, 15000, "三杀"},
}};
// clang-format on

}  // namespace

// The span points straight at the table, which has static storage, so nothing is copied, the view
// stays valid for the whole run, and it can be read even while other globals are being
// initialised. Position and id are different things: ids 1 to 120 sit at index id - 1, but id 151
// sits at index 120 and id 156 at index 125, so indexing by id - 1 for a retired player would run
// past the 126 rows. When rows are added or removed the array size must change too: an extra row
// fails to compile, while a missing one leaves an empty row at the end of the span.
std::span<const PlayerRow> playerRows() { return kRows; }

}  // namespace fs::content
