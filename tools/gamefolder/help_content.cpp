/*
 * Provides the help in two forms: quick-help pictures for use inside the game and two HTML pages
 * for the browser. PageOf supplies a page as data, a small layout of numbered boxes with one note
 * for each. PaintQuickHelp draws the layout at the left, breaks the notes into lines with Wrap at
 * the right and puts a closing line below. The pictures are stored as GIF with HelpPalette, so the
 * drawing uses flat palette colours only. Some rules of the game are told in both forms and have
 * to be changed in both.
 */
#include "help_content.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sketch.h"

namespace vantor::gamefolder {
namespace {

// Width and height must equal those of the quick-help entries in the file table, or CheckPicture
// in game_folder.cpp refuses the picture.
constexpr int kWidth = 700;
constexpr int kHeight = 525;
constexpr int kShown = 490;  // the quick-help window shows the top of the page

// Also a switch: PaintQuickHelp compares a page's frame with it to choose the colour of the title
// bar.
constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr Colour kInk = Rgb(16, 16, 32);
constexpr Colour kPaper = Rgb(246, 242, 228);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kRed = Rgb(200, 20, 30);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kSilver = Rgb(192, 192, 192);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kBlueLight = Rgb(150, 190, 240);
constexpr Colour kSea = Rgb(60, 110, 170);
constexpr Colour kLand = Rgb(120, 170, 90);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kMagenta = Rgb(200, 40, 150);
constexpr Colour kGold = Rgb(214, 170, 60);
constexpr Colour kDarkRed = Rgb(120, 20, 30);

// All sixteen colours defined above. A further colour used in PaintQuickHelp or in a box has to be
// added here, or the GIF's palette will lack it.
constexpr std::array kPalette = {kNavy,      kInk, kPaper, kYellow, kRed,   kGreen,   kSilver, kGrey,
                                 kBlueLight, kSea, kLand,  kWhite,  kBlack, kMagenta, kGold,   kDarkRed};

// One part of a miniature screen.
struct Box {
  // Printed on the box. The notes are numbered by their position instead, so box 1 has to belong
  // to the first note, box 2 to the second and so on.
  int number;
  // Edges in units of a miniature 200 wide and 150 high, with the origin at its top left;
  // PaintQuickHelp scales them.
  double l, t, r, b;
  Colour fill;
  std::string_view label;
};

// The texts are views of string literals, which live as long as the program, so a Page can be
// returned and copied freely.
struct Page {
  std::string_view title;
  Colour frame;  // the quick-help window's colour around the page
  std::vector<Box> layout;
  std::vector<std::string_view> notes;  // one a numbered box, in order
};

// Pages 1 to 4 have their own case; 5 and any other number give the base page. PictureJobs passes
// these numbers, so the order here must match it. Neighbouring literals join into one note and a
// comma ends it: a lost comma would merge two notes and shift the numbers after them.
Page PageOf(int page) {
  switch (page) {
    case 1:
      // The boxes follow the layout of the screen: the map at the left, the city and its commands
      // in a column at the right, status and jet along the bottom.
      return {"WORLD MAP",
              kNavy,
              {{1, 0, 0, 150, 138, kSea, "Map"},
               {2, 153, 0, 200, 75, kSilver, "City"},
               {3, 153, 77, 200, 112, kSilver, "Commands"},
               {4, 150, 112, 200, 150, kGrey, "Status"},
               {5, 0, 138, 150, 150, kGrey, "Jet"}},
              {"The map shows the world or one continent. Click a city to see the flight time and fly there. "
               "Click a continent name on the world map to look closer; the arrows lead to the next continents. "
               "The buttons World, Brand and Economy change the view and the colouring.",
               "The box of the current city: its economy, your brand strength there, the Employees you placed in "
               "the city and your three Company Objects. Click an icon to move, repair or sell it.",
               "The commands of the day: the City Market, your Objects worldwide, the mission briefing and "
               "statistics, the game menu, a Fashion Show, a Brand Campaign, the Fashion Oscar and End Day.",
               "Your name and company, your cash, the time left, and the production, sales and profit of one day.",
               "The Employees travelling with you in your jet, the free seats and the speed of your slowest jet."}};
    // The ten turns and the defender's win by holding out are also described under Contests in
    // HelpPageHtml.
    case 2:
      return {"COMBAT",
              Rgb(255, 255, 0),
              {{1, 0, 0, 200, 110, kLand, "Battlefield"},
               {2, 0, 112, 110, 150, kGrey, "Deploy zone"},
               {3, 112, 112, 150, 150, kSilver, "FIGHT"},
               {4, 150, 112, 200, 150, kSilver, "Unit info"}},
              {"Two teams face each other on 18 fields: yours on the left in green, the competition on the right in "
               "red. Each side's headquarters stands at its edge with its strength in the box below it.",
               "Before the first turn drag your Employees from the deploy zone onto the green fields, then click "
               "Finish Deploy. Only Employees who are in the contest's city, or travel with you there, can fight.",
               "FIGHT plays one turn: the front-line units move one field towards the enemy and attack. Between "
               "turns you may drag your units to other green fields or swap two of them. A contest lasts ten turns.",
               "Point at a unit to see its card, strength and experience. Win by reaching and breaking the enemy "
               "headquarters; a defender wins by holding out for ten turns."}};
    // The limits of 3 Objects and 6 Employees to a city appear again under The market in
    // HelpPageHtml.
    case 3:
      return {"CITY MARKET",
              kNavy,
              {{1, 0, 0, 112, 70, kSilver, "Offers"},
               {2, 114, 0, 150, 70, kPaper, "Card"},
               {3, 40, 72, 150, 96, kSilver, "Buy buttons"},
               {4, 153, 0, 200, 112, kSilver, "City"},
               {5, 0, 138, 150, 150, kGrey, "Jet"}},
              {"The list shows what this city offers: Company Objects, People and Jets, with strength, price and "
               "quantity. The buttons above the list filter it; a filter without offers cannot be chosen.",
               "The card of the chosen offer, its values and what it does for your company.",
               "Hire/Buy and deploy in city places the offer in this city. Hire and take to jet takes a person or a "
               "jet into your escort. A city holds at most 3 Objects and 6 Employees; a jet only as many as its "
               "seats.",
               "The current city with its Employees and Objects, and the same commands as on the map. The map "
               "button takes you back to the world map.",
               "The Employees in your jet. Click one to move it into the city or to dismiss it."}};
    // The score rule, net gain divided by the square of the hours, is repeated in the last section
    // of HelpPageHtml. By it, the same gain in twice the hours scores a quarter.
    case 4:
      return {"STATISTICS",
              Rgb(255, 255, 0),
              {{1, 0, 0, 120, 30, kPaper, "Mission"},
               {2, 122, 0, 200, 80, kSilver, "Values"},
               {3, 0, 32, 120, 120, kPaper, "Objects and units"},
               {4, 0, 122, 200, 150, kGrey, "Score"}},
              {"The mission's name, its objective and the time you have left or took.",
               "What your company is worth: (1) cash, (2) your Company Objects, (3) your Employees and jets, (4) "
               "the units of the competition you neutralised, less the capital you started with.",
               "Every Object, Employee and jet you own, the enemy units you beat and the Fashion Oscars, Fashion "
               "Shows and Marketing Campaigns you won.",
               "A won mission scores its net gain divided by the square of the hours it took, so a quick rich "
               "victory scores best. The best ten scores of every mission are kept in its score table."}};
    // Serves page 5, and it also means that an unknown number gives a valid page rather than an
    // empty one.
    default:
      return {"BASE",
              Rgb(255, 255, 0),
              {{1, 0, 0, 70, 150, kSilver, "Escort"},
               {2, 72, 0, 140, 150, kSilver, "City station"},
               {3, 142, 0, 200, 112, kPaper, "Objects"},
               {4, 150, 112, 200, 150, kGrey, "Status"}},
              {"The Employees and jets travelling with you. Up and Down scroll through them.",
               "The Employees stationed in the current city. Choose a card, then Move to city or Move to escort.",
               "The city's Company Objects with their strength, and the Employees who add to it: people of the "
               "right kind in the city make an Object stronger.",
               "Your cash, time and the day's totals, as on the map."}};
  }
}

// Splits a sentence into lines that fit `width`.
std::vector<std::string> Wrap(Sketch& k, std::string_view text, const TextStyle& style, double width) {
  // Fills each line with as many words as fit before starting the next. Empty text gives no lines
  // at all.
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    // The last word has no space after it and runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    const std::string word(text.substr(at, end - at));
    // The space is counted in the measured width, but not before the first word of a line.
    const std::string candidate = line.empty() ? word : line + " " + word;
    // If "a b" fits and "a b c" does not, "a b" is stored and "c" starts the next line. The test
    // for an empty line lets a single word wider than `width` stand alone; without it an empty
    // line would be stored before that word.
    if (!line.empty() && k.TextWidth(candidate, style) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    // Steps over the space. After the last word this lies past the end and stops the loop.
    at = end + 1;
  }
  // The loop stores a line only when the next word overflows it, so the last one is still waiting
  // here.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// A view of the constant array above, valid for the whole run; the caller owns nothing.
std::span<const Colour> HelpPalette() { return kPalette; }

// Lays the page out from fixed positions: title bar, miniature at the left, notes at the right,
// closing line. Only the notes have a height that depends on their text, so `y` is carried through
// them and decides where the closing line goes.
Image PaintQuickHelp(int pageNumber) {
  // Kept for the whole function, because the loops below refer to its boxes and notes.
  const Page page = PageOf(pageNumber);
  // Drawn without smoothing, so every pixel is one of the palette's colours.
  Sketch k(kWidth, kHeight, 1, kPaper);
  // Pages with a navy frame get a navy bar, the ones with a yellow frame a dark red one; the
  // yellow title is readable on both.
  k.Rect(0, 0, kWidth, 40, page.frame == kNavy ? kNavy : kDarkRed);
  k.Text(16, 6, "QUICK HELP: " + std::string(page.title), {"Arial", 24, true, false, kYellow});
  k.Rect(0, 40, kWidth, 42, kGold);
  // The screen in small, with its numbered parts.
  const double ox = 20;
  const double oy = 60;
  const double scale = 1.6;
  // Three pixels larger on each side, it forms the border, and it also shows as dark lines in the
  // gaps between the boxes.
  k.Rect(ox - 3, oy - 3, ox + 200 * scale + 3, oy + 150 * scale + 3, kBlack);
  for (const Box& box : page.layout) {
    // The market page's Card box, (114, 0)-(150, 70), becomes (202.4, 60)-(260, 172).
    const double l = ox + box.l * scale;
    const double t = oy + box.t * scale;
    const double r = ox + box.r * scale;
    const double b = oy + box.b * scale;
    k.Rect(l, t, r, b, box.fill);
    k.Frame(l, t, r, b, kInk, 1);
    // The two darker fills, sea and grey, need white lettering; on the others the dark ink is
    // used.
    const Colour ink = box.fill == kSea || box.fill == kGrey ? kWhite : kInk;
    k.Text(l + 4, t + 3, box.label, {"Arial", 11, false, false, ink});
    // Centred four pixels below the middle of the box to leave room for the label at the top.
    // Drawn after the label, the disc covers it where a box is too low for both.
    k.Circle((l + r) / 2, (t + b) / 2 + 4, 10, kRed);
    // The text position is the top of the digit, not its middle, so it starts 8 pixels above the
    // centre of the disc.
    k.CentredText((l + r) / 2, (t + b) / 2 - 4, std::to_string(box.number), {"Arial", 14, true, false, kWhite});
  }
  // The notes, numbered like the parts.
  const TextStyle body{"Arial", 13, false, false, kInk};
  // 20 + 320 + 26 = 366; the gap leaves space for the numbered discs, whose centres are 12 pixels
  // left of the text.
  const double textLeft = ox + 200 * scale + 26;
  // 700 - 366 - 16 = 318 pixels for a line, with 16 kept free at the right edge.
  const double textWidth = kWidth - textLeft - 16;
  double y = 52;
  for (std::size_t i = 0; i < page.notes.size(); ++i) {
    // `y` is the top of the note's first line, so the disc stands beside that line however long
    // the note is.
    k.Circle(textLeft - 12, y + 8, 9, kRed);
    k.CentredText(textLeft - 12, y, std::to_string(i + 1), {"Arial", 13, true, false, kWhite});
    // Wrap measures with the same style that draws the lines; with another one they could run over
    // the right edge.
    for (const std::string& line : Wrap(k, page.notes[i], body, textWidth)) {
      k.Text(textLeft, y, line, body);
      // Each line advances 16 pixels for 13-pixel type. With the 8 added after each note, a note
      // of five lines takes 88.
      y += 16;
    }
    y += 8;
  }
  // Stays below both columns: at least 20 pixels under the miniature, at y 320, or lower when the
  // notes end later.
  const double footer = std::max(y, oy + 150 * scale + 20);
  // Held at y 450 at the lowest, because the window cuts the page off at 490 and a line further
  // down could not be read.
  k.Text(20, std::min(footer, kShown - 40.0),
         "Click anywhere to close this page. MORE HELP opens the full help in your browser.",
         {"Arial", 13, true, false, kNavy});
  // The page has no transparent part, so no key is involved.
  return k.Finish();
}

// A complete page with its style inside, so it needs no other file to display; WriteGameFolder
// writes it out as the help page.
std::string HelpPageHtml() {
  // The raw literal goes into the file exactly as typed. The markup starts right after the opening
  // bracket, so no blank line comes before the doctype, and quotes need no escaping. A closing
  // bracket followed directly by a double quote would end the text early. The link to submit.htm
  // is relative, so both pages must lie in one folder under the names they use for each other.
  return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Vantor - Help</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; color: #1a1a2a; background: #f6f2e4; line-height: 1.45; }
h1 { color: #000080; border-bottom: 3px solid #d6aa3c; }
h2 { color: #7a1420; margin-top: 1.6em; }
</style>
</head>
<body>
<h1>Vantor</h1>
<p>You run a fashion company in a world of 40 cities on 7 continents. Travel in your company jet, buy factories,
stores and agencies, hire models, designers and business people, and raise your brand city by city until the
mission's goal is reached.</p>

<h2>Starting a game</h2>
<p>Choose <b>New Game</b> for a single mission or <b>New Campaign</b> for a chain of missions. The first mission of
the list is the tutorial: a small window explains each screen as you come to it. Pick a character, type your name
and your company's name, and read the briefing. A click anywhere on the briefing takes you to the world map.</p>

<h2>The world map</h2>
<p>The map shows the world or one continent. Each city is coloured by your brand there or, with the Economy button,
by how rich it is. Click a city to see the flight time; TRAVEL takes you there. On the world map a click on a
continent's name shows that continent, and on a continent the arrows at the edge lead to its neighbours.</p>
<p>The box at the top right shows the current city, your brand strength there, the employees you placed in it and
your three company objects. Click any of your icons to move it between the jet and the city, to restore its
strength or to sell it.</p>

<h2>The market</h2>
<p>Every city has a market with company objects, people and jets. <b>Hire/Buy and deploy in city</b> places the
offer in the current city; <b>Hire and take to jet</b> takes a person or a jet along with you. A city holds at most
three company objects and six employees, and a jet carries only as many people as it has seats. You cannot open a
store that would sell more than your factories produce: build a factory first.</p>

<h2>Company objects</h2>
<p>Factories produce fashion goods, stores sell them and make a profit every day, and brand objects (agencies,
magazines and TV stations) raise your brand in their city. Employees of the right kind in the same city make an
object stronger. A store's profit is doubled when your brand in its city is the best, and again when you hold every
city of its continent.</p>

<h2>Contests</h2>
<p>A <b>Fashion Show</b> or a <b>Brand Campaign</b> raises your brand in the city, and a <b>Fashion Oscar</b> brings
prize money; each can be won once in every city. Each takes an hour before it starts. The competition also attacks
when you arrive in a city where your brand is weak, and it may attack your company objects during the night.</p>
<p>On the combat screen drag your employees from the deploy zone onto the green fields and click <b>Finish
Deploy</b>. Each click on <b>FIGHT</b> plays one turn: the front-line units move towards the enemy and attack.
Between turns you may drag your units to other green fields. A contest lasts at most ten turns; you win by breaking
the enemy's headquarters, or as a defender by holding out.</p>

<h2>Days and time</h2>
<p>Time passes only when you act: flights take their flight time, contests take their hours, and <b>End Day</b>
moves to the next morning. At the end of every day the daily report shows what your factories made, what your
stores sold and the profit, which goes to your cash. Timed missions must be won before their last deadline.</p>

<h2>Saving, scores and the end of a mission</h2>
<p>The game menu on the map saves the game or quits it; <b>Load Game</b> on the main menu continues a saved game.
When the mission is won the statistics show what your company is worth and your score: the net gain divided by the
square of the hours you needed. The ten best scores of every mission are kept in its score table, which you can
view from the main menu. How to send them is explained on the <a href="submit.htm">score submission</a> page.</p>
</body>
</html>
)";
}

// WriteGameFolder uses this text for an HTML entry that is not the help page.
std::string SubmitPageHtml() {
  // The body and h1 styles are copies of those in HelpPageHtml; a change to the look has to be
  // made in both. The link at the end leads back by the name help.htm, which must match the
  // written file also in upper and lower case where the file system tells them apart.
  return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Vantor - Sending your scores</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; color: #1a1a2a; background: #f6f2e4; line-height: 1.45; }
h1 { color: #000080; border-bottom: 3px solid #d6aa3c; }
</style>
</head>
<body>
<h1>Sending your scores</h1>
<p>Open <b>Score Tables</b> on the main menu and click <b>Submit Your Score to the Web</b>. Type the nick-name
that should stand beside your scores and, if you like, an e-mail address where other players can reach you. Up to
three lines of comment about your scores or the game go with them.</p>
<p><b>SEND (VIA E-MAIL)</b> opens your mail program with a message that already holds all your score tables as
attachments. Check it and send it; nothing is sent until you do. If no mail window appears, make sure that your
desktop has a default mail program.</p>
<p><b>CLEAR</b> empties the fields and <b>BACK</b> returns to the score tables. Your tables stay in the game folder
whether or not you send them.</p>
<p><a href="help.htm">Back to the help</a></p>
</body>
</html>
)";
}

}  // namespace vantor::gamefolder
