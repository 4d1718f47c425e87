/*
 * Supplies the name and picture code of the individual persons, one array for each of the six
 * person blocks in catalogue_data.cpp. The block table stores the six functions below as pointers,
 * and a reader calls them to get the persons that go with a block's row range and levels. An entry
 * carries no row number: its index plus the block's first row is its row, and the trailing
 * comments only help the eye. Inserting, removing or reordering a line therefore moves persons to
 * other rows, with other levels and perhaps another withdrawn state. Names and codes are views of
 * string literals, so they stay valid for the whole run.
 */
#include "core/content/catalogue_data.h"

namespace vantor::content {
namespace {

// clang-format off
// name, picture code; one line a row, in row order

// Directors, rows 41..54
constexpr PersonRow kDirectors[] = {
    {"Harlan Dravik",    "bdi01"},  // 41
    {"Otto Brennwald",   "bdi02"},  // 42
    {"Silas Marrowby",   "bdi03"},  // 43
    {"Conrad Ulvig",     "bdi04"},  // 44
    {"Ingrid Halvorsen", "bdi05"},  // 45
    {"Magnus Terrel",    "bdi06"},  // 46
    {"Leona Crespin",    "bdi07"},  // 47
    {"Victor Asquel",    "bdi08"},  // 48
    {"Ruth Ellingsby",   "bdi09"},  // 49
    {"Bernard Kovalen",  "bdi10"},  // 50
    {"Helena Strand",    "bdi11"},  // 51
    {"Ambrose Tulle",    "bdi12"},  // 52
    {"Greta Vanmeer",    "bdi13"},  // 53
    {"Julius Ormond",    "bdi14"},  // 54
};

// Deputies, rows 55..72
constexpr PersonRow kDeputies[] = {
    {"Pavel Ruske",      "bdp01"},  // 55
    {"Nina Aldwell",     "bdp02"},  // 56
    {"Felix Corvan",     "bdp03"},  // 57
    {"Tessa Brindle",    "bdp04"},  // 58
    {"Omar Kessid",      "bdp05"},  // 59
    {"Lydia Fenwold",    "bdp06"},  // 60
    {"Karl Ostrander",   "bdp07"},  // 61
    {"Mei Lanford",      "bdp08"},  // 62
    {"Diego Sarrat",     "bdp09"},  // 63
    {"Anya Dorenko",     "bdp10"},  // 64
    {"Hugo Lindqvist",   "bdp11"},  // 65
    {"Clara Beaumont",   "bdp12"},  // 66
    {"Tomas Reyval",     "bdp13"},  // 67
    {"Sofia Marenko",    "bdp14"},  // 68
    {"Edwin Hartle",     "bdp15"},  // 69
    {"Yara Koenig",      "bdp16"},  // 70
    {"Bruno Estevan",    "bdp17"},  // 71
    {"Ilona Sarkis",     "bdp18"},  // 72
};

// SuperModels, rows 79..112
constexpr PersonRow kSuperModels[] = {
    {"Alessia Vorne",    "fsm01"},  // 79
    {"Katja Mirel",      "fsm02"},  // 80
    {"Liora Danvers",    "fsm03"},  // 81
    {"Sable Adeyemi",    "fsm04"},  // 82
    {"Ines Valtierra",   "fsm05"},  // 83
    {"Mirela Osten",     "fsm06"},  // 84
    {"Noor Castellane",  "fsm07"},  // 85
    {"Dasha Kirova",     "fsm08"},  // 86
    {"Elin Sundqvist",   "fsm09"},  // 87
    {"Amara Belkin",     "fsm10"},  // 88
    {"Yelena Rusova",    "fsm11"},  // 89
    {"Chiara Fontelli",  "fsm12"},  // 90
    {"Maren Aasgard",    "fsm13"},  // 91
    {"Solene Ducret",    "fsm14"},  // 92
    {"Talia Morrow",     "fsm15"},  // 93
    {"Zuri Ndlovu",      "fsm16"},  // 94
    {"Ayla Korkmaz",     "fsm17"},  // 95
    {"Freya Lindahl",    "fsm18"},  // 96
    {"Oriana Velasco",   "fsm19"},  // 97
    {"Nadia Ferrant",    "fsm20"},  // 98
    {"Saskia Holm",      "fsm21"},  // 99
    {"Keiko Arimura",    "fsm22"},  // 100
    {"Vera Stolnik",     "fsm23"},  // 101
    {"Luna Carvalho",    "fsm24"},  // 102
    {"Esme Wrenfield",   "fsm25"},  // 103
    {"Petra Holubova",   "fsm26"},  // 104
    {"Celine Marchal",   "fsm27"},  // 105
    {"Ivana Brozek",     "fsm28"},  // 106
    {"Lucia Serrano",    "fsm29"},  // 107
    {"Anika Voigt",      "fsm30"},  // 108
    {"Jade Whitcombe",   "fsm31"},  // 109
    {"Rania Haddad",     "fsm32"},  // 110
    {"Ottilie Grane",    "fsm33"},  // 111
    {"Marisol Peral",    "fsm34"},  // 112
};

// Models, rows 113..163
constexpr PersonRow kModels[] = {
    {"Becca Linwood",    "fmo01"},  // 113
    {"Tova Eriksen",     "fmo02"},  // 114
    {"Lilou Farge",      "fmo03"},  // 115
    {"Maya Okafor",      "fmo04"},  // 116
    {"Greta Halden",     "fmo05"},  // 117
    {"Paola Rinaldi",    "fmo06"},  // 118
    {"Irina Volkova",    "fmo07"},  // 119
    {"Sienna Marsh",     "fmo08"},  // 120
    {"Hana Morikawa",    "fmo09"},  // 121
    {"Elodie Brun",      "fmo10"},  // 122
    {"Camila Rocha",     "fmo11"},  // 123
    {"Astrid Noren",     "fmo12"},  // 124
    {"Leila Mansour",    "fmo13"},  // 125
    {"Zoe Penhallow",    "fmo14"},  // 126
    {"Mila Jankovic",    "fmo15"},  // 127
    {"Ruby Ashcombe",    "fmo16"},  // 128
    {"Nina Sorensen",    "fmo17"},  // 129
    {"Carmen Ibarra",    "fmo18"},  // 130
    {"Lotte Verhagen",   "fmo19"},  // 131
    {"Simone Aubert",    "fmo20"},  // 132
    {"Kaia Thorsen",     "fmo21"},  // 133
    {"Amelie Roux",      "fmo22"},  // 134
    {"Daria Sokol",      "fmo23"},  // 135
    {"Bianca Ferri",     "fmo24"},  // 136
    {"Yuki Tanabe",      "fmo25"},  // 137
    {"Naomi Ashdown",    "fmo26"},  // 138
    {"Eva Kralova",      "fmo27"},  // 139
    {"Leah Brightwell",  "fmo28"},  // 140
    {"Inga Solberg",     "fmo29"},  // 141
    {"Pilar Montero",    "fmo30"},  // 142
    {"Ida Lindgren",     "fmo31"},  // 143
    {"Marta Kowalczyk",  "fmo32"},  // 144
    {"Celia Duval",      "fmo33"},  // 145
    {"Tamsin Hale",      "fmo34"},  // 146
    {"Aiko Nakahara",    "fmo35"},  // 147
    {"Rosa Villalba",    "fmo36"},  // 148
    {"Hanna Wojcik",     "fmo37"},  // 149
    {"Lena Hartwig",     "fmo38"},  // 150
    {"Fleur Delorme",    "fmo39"},  // 151
    {"Alina Popescu",    "fmo40"},  // 152
    {"Mara Quintero",    "fmo41"},  // 153
    {"Selma Aydin",      "fmo42"},  // 154
    {"Jana Prochazka",   "fmo43"},  // 155
    {"Olivia Thorne",    "fmo44"},  // 156
    {"Sara Lindholm",    "fmo45"},  // 157
    {"Noemi Bassi",      "fmo46"},  // 158
    {"Kira Zhukova",     "fmo47"},  // 159
    {"Tilda Brisco",     "fmo48"},  // 160
    {"Gemma Lowry",      "fmo49"},  // 161
    {"Ana Beltrao",      "fmo50"},  // 162
    {"Elise Moreau",     "fmo51"},  // 163
};

// Designers, rows 181..206
constexpr PersonRow kDesigners[] = {
    {"Anton Wexley",     "kde01"},  // 181
    {"Mireille Sauvan",  "kde02"},  // 182
    {"Luca Ferrandi",    "kde03"},  // 183
    {"Henrike Stoll",    "kde04"},  // 184
    {"Rafael Oduya",     "kde05"},  // 185
    {"Clementine Roy",   "kde06"},  // 186
    {"Ivo Kastner",      "kde07"},  // 187
    {"Beatrix Lorne",    "kde08"},  // 188
    {"Matteo Salvetti",  "kde09"},  // 189
    {"Sigrun Ekholm",    "kde10"},  // 190
    {"Jules Marchand",   "kde11"},  // 191
    {"Paloma Ruiz",      "kde12"},  // 192
    {"Dmitri Orlev",     "kde13"},  // 193
    {"Ottavia Lenz",     "kde14"},  // 194
    {"Kenji Tsuruoka",   "kde15"},  // 195
    {"Eleni Vasilou",    "kde16"},  // 196
    {"Cyril Bastide",    "kde17"},  // 197
    {"Agnes Wollner",    "kde18"},  // 198
    {"Nikolai Strelko",  "kde19"},  // 199
    {"Ysolde Carrow",    "kde20"},  // 200
    {"Tobias Lehner",    "kde21"},  // 201
    {"Margaux Pellier",  "kde22"},  // 202
    {"Idris Fallon",     "kde23"},  // 203
    {"Ornella Sarti",    "kde24"},  // 204
    {"Sven Hallberg",    "kde25"},  // 205
    {"Delphine Arnoux",  "kde26"},  // 206
};

// Celebrities, rows 207..242
constexpr PersonRow kCelebrities[] = {
    {"Roxy Delaine",     "kce01"},  // 207
    {"Jasper Quinlan",   "kce02"},  // 208
    {"Marla Steele",     "kce03"},  // 209
    {"Dex Harrower",     "kce04"},  // 210
    {"Nell Varga",       "kce05"},  // 211
    {"Trent Holloway",   "kce06"},  // 212
    {"Bella Marquez",    "kce07"},  // 213
    {"Rico Santoro",     "kce08"},  // 214
    {"Skye Pemberton",   "kce09"},  // 215
    {"Max Vellacott",    "kce10"},  // 216
    {"Aurelie Fontane",  "kce11"},  // 217
    {"Lars Engstrom",    "kce12"},  // 218
    {"Dina Castell",     "kce13"},  // 219
    {"Remy Laurier",     "kce14"},  // 220
    {"Tara Blackwood",   "kce15"},  // 221
    {"Cole Ransom",      "kce16"},  // 222
    {"Vivi Amador",      "kce17"},  // 223
    {"Nico Belmonte",    "kce18"},  // 224
    {"Sunny Ravenna",    "kce19"},  // 225
    {"Drew Maddox",      "kce20"},  // 226
    {"Kiki Lafleur",     "kce21"},  // 227
    {"Zane Whitlock",    "kce22"},  // 228
    {"Lola Cordero",     "kce23"},  // 229
    {"Ty Brannigan",     "kce24"},  // 230
    {"Mimi Sorel",       "kce25"},  // 231
    {"Jett Carver",      "kce26"},  // 232
    {"Paz Olmedo",       "kce27"},  // 233
    {"Rory Winslow",     "kce28"},  // 234
    {"Suki Tamura",      "kce29"},  // 235
    {"Bram Hollis",      "kce30"},  // 236
    {"Cleo Martelli",    "kce31"},  // 237
    {"Finn Oakes",       "kce32"},  // 238
    {"Nova Reyes",       "kce33"},  // 239
    {"Axel Stromberg",   "kce34"},  // 240
    {"Dalia Noor",       "kce35"},  // 241
    {"Kai Lennart",      "kce36"},  // 242
};
// clang-format on

}  // namespace

// Fourteen entries for rows 41..54, so index 0 is row 41, which is also kFirstHireable. The block
// withdraws rows 41..45, the codes bdi01 to bdi05, and bdi06 at row 46 is the first one outside
// that range. Its level is the sixth digit of the block, 1. A new director cannot simply be
// appended, because row 55 already belongs to the first deputy.
std::span<const PersonRow> DirectorPersons() { return kDirectors; }
// Eighteen entries for rows 55..72, directly after the directors and directly before the generic
// staff that starts at row 73. Rows 55..58 are withdrawn, which are the codes bdp01 to bdp04. As
// an example of the match by position, bdp15 has index 14, so it is row 55 + 14 = 69 and takes the
// fifteenth level digit, 2.
std::span<const PersonRow> DeputyPersons() { return kDeputies; }
// Thirty-four entries for rows 79..112; rows 73..78 before them are generic staff. The first six,
// fsm01 to fsm06, fall in the withdrawn range 79..84. The number in a code is the index plus 1, so
// a code leads back to its row: fsm07 is row 79 + 6 = 85, whose level is the seventh digit, 2.
std::span<const PersonRow> SuperModelPersons() { return kSuperModels; }
// Fifty-one entries for rows 113..163, the longest block, with rows 113..120 withdrawn. Position
// matters twice here, because kTravellingModelRow names row 133 by number: 133 - 113 = 20, the
// entry with code fmo21 and level 3. If a line above it is added or removed, the special seats and
// secretary strength go to a different person unless that constant moves as well.
std::span<const PersonRow> ModelPersons() { return kModels; }
// Twenty-six entries for rows 181..206, after the generic rows 164..180. More than half of the
// block is withdrawn: rows 181..196, the codes kde01 to kde16. The first designer outside that
// range is kde17 at index 16, row 197, with level 1. The array length has to be kept equal to the
// row range by hand, since the compile-time check counts the level digits and not these entries.
std::span<const PersonRow> DesignerPersons() { return kDesigners; }
// Thirty-six entries for rows 207..242, with rows 207..211 withdrawn. Three persons are singled
// out by row number elsewhere: kGenericCelebrityRow 214 is index 7, code kce08, and
// kEuropeanCelebrityRows 217 and 218 are indexes 10 and 11, codes kce11 and kce12. Keep these
// entries in place or change the constants together with them. Row 243, right after the last
// celebrity, is generic staff.
std::span<const PersonRow> CelebrityPersons() { return kCelebrities; }

}  // namespace vantor::content
