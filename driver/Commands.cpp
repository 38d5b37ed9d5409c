/*
 * Turns a command line into an action on the running game and a JSON answer. runCommand cuts off
 * the first word, picks the branch for it and uses the rest of the line as its argument. Commands
 * aimed at a node go through tapNode, which taps a point on the stage as a player would instead of
 * calling a handler, while the inspecting commands read nodes, career, store and match into JSON.
 * When a tap, passing time or a dialog's answer ends the game, the host is told the exit code.
 * answerLine wraps this for callers that want text.
 */
#include "driver/Commands.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "platform/Cat.h"
#include "rules/players/PlayerDatabase.h"
#include "screens/career/StartMenu.h"
#include "screens/match/MatchScreen.h"
#include "screens/season/HubScreen.h"
#include "screens/ui/Button.h"
#include "screens/ui/NoticeBox.h"

namespace fs {

namespace {

using nlohmann::json;

constexpr int kLastDatabaseId = 156;  // the highest id with a row

json fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Splits "word rest of line" at the first space.
std::pair<std::string, std::string> splitFirst(const std::string& s) {
  // Only the first space counts, so later ones stay in the rest: "type index/name Ann Lee" gives
  // "type", and splitting the rest again gives "index/name" and "Ann Lee". A line that starts with
  // a space gives an empty first word.
  const auto space = s.find(' ');
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), s.substr(space + 1)};
}

// A node takes taps only if it is enabled itself and no ancestor up to the root has shut its
// children off. Visibility and covering nodes are not looked at here.
bool effectiveTaps(const rt::Node& n) {
  if (!n.mouseEnabled) return false;
  for (const rt::Node* p = n.parent(); p != nullptr; p = p->parent()) {
    if (!p->mouseChildren) return false;
  }
  return true;
}

// The topmost shown button whose label reads `label`, in drawing order.
const rt::Node* findButton(const rt::Node& n, const std::string& label) {
  const auto& kids = n.children();
  // Later children are drawn over earlier ones, and children over their parent, so the walk goes
  // from the last child to the first and tests the node itself last. The first hit is then the
  // topmost one.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (const rt::Node* hit = findButton(**it, label)) return hit;
  }
  if (const auto* b = dynamic_cast<const Button*>(&n);
      b != nullptr && b->label() == label && b->shownOnStage()) {
    return b;
  }
  return nullptr;
}

// Accepts a number only if it fills the whole text: "12" gives 12, while "12x" stops after two
// characters and gives nothing. stoll throws on an empty text or a value out of range, and the
// catch turns that into nothing as well.
std::optional<std::int64_t> parseInt(const std::string& s) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::string pathOf(const rt::Node& node) {
  std::vector<const rt::Node*> chain;
  // The chain runs from the node up and stops before the root, which has no parent. The root's
  // name is therefore left out, and the path of the root itself is empty. Reading the chain
  // backwards gives the form that `find` takes, such as "index/export".
  for (const rt::Node* at = &node; at->parent() != nullptr; at = at->parent()) chain.push_back(at);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name;
  }
  return out;
}

// With `withChildren` the whole subtree is nested under "children", in child order; without it
// that key is absent. "visible" tells whether the node is shown on the stage, and "taps" whether
// the mouse flags let it be tapped, so a hidden node can still have "taps" true.
json nodeJson(const rt::Node& node, bool withChildren) {
  const rt::Rect b = node.stageBounds();
  json j{{"name", node.name},
         {"kind", node.kind()},
         {"visible", node.shownOnStage()},
         {"alpha", std::round(node.alpha * 1000) / 1000},
         {"frame", node.frame()},
         {"taps", effectiveTaps(node)},
         {"bounds", {b.x, b.y, b.w, b.h}}};
  // A text field gives its own text. A node of kind "ANN" gives the text of its child "wz" as
  // "label", so a reader of the answer need not descend to find it.
  if (const auto* t = dynamic_cast<const rt::TextField*>(&node)) j["text"] = t->text;
  if (const auto* label = dynamic_cast<const rt::TextField*>(node.child("wz"));
      label != nullptr && node.kind() == "ANN") {
    j["label"] = label->text;
  }
  if (withChildren) {
    json kids = json::array();
    for (const auto& c : node.children()) kids.push_back(nodeJson(*c, true));
    j["children"] = std::move(kids);
  }
  return j;
}

// Keys with a dot name the class and field that a value belongs to. Numbered keys start at 1 while
// the arrays start at 0, so "GAME.bsjg1" is `bsjg[0]` and "GAME.hero5" is `hero[4]`. "kg" appears
// only while the game has a shell. A key set below replaces one of the same name from
// keptFieldsJson.
json careerJson(const Game& game) {
  const Career& c = game.app.career;
  const ClassFields& k = game.app.cls;
  auto players = [](const std::vector<Player>& list) {
    json a = json::array();
    for (const auto& p : list) a.push_back(toJson(p));
    return a;
  };
  // The kept fields as the career's key table writes them, then the rest.
  json j = keptFieldsJson(c);
  j["gogogo"] = c.gogogo;
  j["lsJBa"] = c.lsJBa;
  j["lsJBb"] = c.lsJBb;
  j["Lsjb"] = c.Lsjb;
  j["dsmc"] = c.dsmc;
  j["dsArr"] = players(c.dsArr);
  if (game.shell != nullptr) j["kg"] = game.shell->kg;
  j["heroOBJ.heroSJ"] = toJson(k.heroSJ);
  j["GAME.bsjs"] = k.bsjs;
  for (int i = 1; i <= 8; ++i) j[cat("GAME.bsjg", i)] = k.bsjg[i - 1];
  for (int i = 1; i <= 5; ++i) j[cat("GAME.hero", i)] = k.hero[i - 1];
  j["DUIHUA.am1"] = players(k.am1);
  j["DUIHUA.am2"] = players(k.am2);
  j["DUIHUA.jd"] = k.jd;
  j["MYZR.bl"] = k.bl;
  j["MYZR.ndy"] = k.ndy;
  j["ZHUI.huan"] = k.huan;
  j["ZHUI.huanStr"] = k.huanStr;
  j["XLZR.sjInt"] = k.sjInt;
  j["XLZR.jjInt"] = k.jjInt;
  return j;
}

namespace {
// Searches depth first and takes the first match screen in child order, the node itself included;
// null means there is none in the tree.
const MatchScreen* findMatch(const rt::Node& n) {
  if (const auto* m = dynamic_cast<const MatchScreen*>(&n)) return m;
  for (const auto& c : n.children()) {
    if (const MatchScreen* m = findMatch(*c)) return m;
  }
  return nullptr;
}

// Card k goes with hero k, so both lists must be in the same order, and `cards` must not hold more
// than the five entries of `heroes`.
json cardsJson(const match::Cards& cards, const std::array<std::string, 5>& heroes) {
  json a = json::array();
  for (std::size_t k = 0; k < cards.size(); ++k) {
    a.push_back({{"name", cards[k].rec.namea},
                 {"pzz", cards[k].rec.pzz},
                 {"grzs", cards[k].grzs},
                 {"hero", heroes[k]},
                 {"hasPlayer", cards[k].hasPlayer}});
  }
  return a;
}
}  // namespace

// The setup is reported even before there is an engine; the state fields, panel and log need one.
// "running" stays true after the match has ended, for as long as the engine exists, so "ended" is
// the field that tells the end. "row" is added only then, since no result row has decided before.
json matchJson(const MatchScreen& m) {
  const match::MatchSetup& s = m.setup();
  json j{{"A", cardsJson(s.A, s.Ahe1)},
         {"B", cardsJson(s.B, s.Bhe1)},
         {"dswan", s.dswan},
         {"dyzt", s.dyzt}};
  if (const match::MatchEngine* e = m.engine()) {
    const match::MatchState& st = e->state();
    j["running"] = true;
    j["ended"] = e->ended();
    j["Zzdhh"] = st.Zzdhh;
    j["bssc"] = st.bssc;
    j["Zjyc"] = st.Zjyc;
    j["Zjjc"] = st.Zjjc;
    j["sqwf"] = st.sqwf;
    j["sqdf"] = st.sqdf;
    j["yxsd"] = st.yxsd;
    j["dshl"] = st.dshl;
    j["zkuangStr"] = st.zkuangStr;
    j["Zrs"] = st.Zrs;
    j["chu"] = st.chu;
    j["whoy"] = st.whoy;
    j["zanbao"] = e->panel();
    j["log"] = match::logJson(*e);
    if (e->ended()) j["row"] = e->outcome().row;
  } else {
    j["running"] = false;
  }
  return j;
}

// Starts from an object so that an empty store answers {} and not null. A key whose value readJson
// does not return is left out of the answer.
json storeJson(const Game& game) {
  json j = json::object();
  for (const auto& key : game.store->keys()) {
    if (auto v = game.store->readJson(key)) j[key] = *v;
  }
  return j;
}

namespace {

// Taps the middle of the node's bounds on the stage: bounds of 400, 300, 160, 52 are tapped at
// 480, 326. Whatever lies on top there gets the tap, which need not be `node`, so "target" carries
// the path of the node hit, or null for none. "ok" is true in either case; a caller that cares
// must compare the path.
json tapNode(DriverHost& host, rt::Node& node) {
  Game& game = host.game();
  const rt::Rect b = node.stageBounds();
  const float x = b.x + b.w / 2, y = b.y + b.h / 2;
  // The path is taken before the tap: a handler may close the screen that
  // holds the target, and the node is gone once the tap returns.
  const rt::Node* aim = game.rt.hitTest(x, y);
  const std::string path = aim != nullptr ? pathOf(*aim) : std::string();
  // Press and release fall on the same point at once, so the node under it is
  // the one that receives the tap (even when the tap then closes its screen).
  game.rt.tap(x, y);
  if (game.rt.exitCode()) host.ended(*game.rt.exitCode());
  // `aim` may point at a destroyed node by now, so it is only compared with null; the text comes
  // from `path`.
  return json{{"ok", true}, {"target", aim != nullptr ? json(path) : json(nullptr)}};
}

}  // namespace

// "export FILE" and "import FILE": the start menu's button of that name,
// tapped with the file the game will keep or be given, and what the menu then said.
json fileCommand(DriverHost& host, const std::string& cmd, const std::string& file) {
  // The order matters: the file is set on the host first, because the button's handler may ask for
  // it during the tap, then the button is checked, tapped, and the file taken back. The notice box
  // is read last, when it can hold the outcome.
  Game& game = host.game();
  if (file.empty()) return fail(cmd + " needs a FILE");
  const bool keep = cmd == "export";
  // This call both sets the file and finds out whether the host supports it: false means that
  // nothing was set, so there is nothing to take back.
  if (!(keep ? host.keepNextAt(file) : host.chooseNext(file))) {
    return fail(cmd + " FILE works in the headless driver; in the page, tap index/" + cmd);
  }
  auto forget = [&] { keep ? host.keepNextAt("") : host.chooseNext(""); };
  rt::Node* button = game.rt.root().find("index/" + cmd);
  if (button == nullptr || !button->shownOnStage()) {
    forget();
    return fail("the start menu's " + cmd + " button is not shown");
  }
  const rt::Rect b = button->stageBounds();
  const rt::Node* aim = game.rt.hitTest(b.x + b.w / 2, b.y + b.h / 2);
  // The hit may be the button or a direct child of it, such as its label. Anything else would
  // receive the tap in the button's place, so the command stops before tapping.
  if (aim != button && (aim == nullptr || aim->parent() != button)) {
    forget();
    return fail("the tap on index/" + cmd + " would land on " +
                (aim != nullptr ? pathOf(*aim) : std::string("nothing")));
  }
  json answer = tapNode(host, *button);
  forget();  // a file the game did not take goes no further
  const auto* box = dynamic_cast<const NoticeBox*>(game.rt.root().find("index/ggb"));
  if (box != nullptr && box->isOpen()) {
    answer["title"] = box->title.text;
    answer["notice"] = box->wz.text;
  }
  return answer;
}

json runCommand(DriverHost& host, const std::string& rawLine) {
  // Drops line ends of either style, so a line ending in "\r\n" still matches its command word.
  std::string line = rawLine;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  const auto [cmd, rest] = splitFirst(line);
  Game& game = host.game();
  rt::Runtime& rt = game.rt;
  rt::Node& root = rt.root();

  if (cmd == "export" || cmd == "import") return fileCommand(host, cmd, rest);
  if (cmd == "tap") {
    rt::Node* n = root.find(rest);
    if (rest.empty() || n == nullptr) return fail("no node at " + rest);
    return tapNode(host, *n);
  }
  if (cmd == "press") {
    const rt::Node* b = findButton(root, rest);
    if (b == nullptr) return fail("no shown button labelled " + rest);
    // findButton walks the tree as const, but the tree under `root` is not const, so the cast only
    // gives back the access that this function already had.
    return tapNode(host, *const_cast<rt::Node*>(b));
  }
  if (cmd == "type") {
    const auto [path, typed] = splitFirst(rest);
    rt::Node* n = root.find(path);
    auto* field = dynamic_cast<rt::TextField*>(n);
    if (path.empty() || field == nullptr) return fail("no text field at " + path);
    json tapped = tapNode(host, *field);
    // The field must have gained the focus through the tap, since the text calls below act on the
    // focused field. Its old text is removed by backspaces until it is empty, and the answer gives
    // the text as the field then holds it, which may differ from what was typed.
    if (rt.focusedField() != field) return fail("the tap did not reach the text field");
    while (!field->text.empty()) rt.textBackspace();
    rt.textInput(typed);
    tapped["text"] = field->text;
    return tapped;
  }
  if (cmd == "tick") {
    std::int64_t n = 1;
    if (!rest.empty()) {
      auto v = parseInt(rest);
      // Zero is allowed and no argument means one frame. The upper limit also keeps the cast to
      // int below from losing digits.
      if (!v || *v < 0 || *v > 1'000'000) return fail("tick takes a count from 0 to 1000000");
      n = *v;
    }
    rt.runFrames(static_cast<int>(n));
    if (rt.exitCode()) host.ended(*rt.exitCode());
    return json{{"ok", true}, {"time_ms", static_cast<double>(rt.now()) / 1000.0}};
  }
  if (cmd == "wait") {
    auto v = parseInt(rest);
    if (!v || *v < 0 || *v > 100'000'000)
      return fail("wait takes milliseconds from 0 to 100000000");
    // The runtime's clock counts in microseconds: "wait 250" advances it by 250000, and the answer
    // divides by 1000 to give milliseconds again.
    rt.advanceBy(*v * 1000);
    if (rt.exitCode()) host.ended(*rt.exitCode());
    return json{{"ok", true}, {"time_ms", static_cast<double>(rt.now()) / 1000.0}};
  }
  if (cmd == "key") {
    if (rest == "back") {
      rt.backKey();
    } else if (rest == "enter") {
      rt.textSubmit();
    } else {
      return fail("the keys are back and enter");
    }
    return json{{"ok", true}};
  }
  if (cmd == "dialog") {
    if (rest.empty()) {
      // A dialog of the platform, or the game's own quit dialog.
      std::optional<rt::DialogRequest> d = host.openDialog();
      if (!d && game.shell != nullptr) d = game.shell->quitDialog();
      if (!d) return json{{"ok", true}, {"dialog", nullptr}};
      return json{
          {"ok", true},
          {"dialog", {{"title", d->title}, {"message", d->message}, {"buttons", d->buttons}}}};
    }
    // The host's dialog is tried first, as it is when the dialog is listed; the game's own quit
    // dialog gets the label only if the host did not take it.
    const bool answered =
        host.answerDialog(rest) || (game.shell != nullptr && game.shell->answerQuit(rest));
    if (!answered) return fail("no open dialog with the button " + rest);
    if (rt.exitCode()) host.ended(*rt.exitCode());
    const std::optional<int> exit = host.exitCode();
    return json{{"ok", true}, {"exit", exit ? json(*exit) : json(nullptr)}};
  }
  if (cmd == "get") {
    rt::Node* n = root.find(rest);
    if (rest.empty() || n == nullptr) return fail("no node at " + rest);
    return json{{"ok", true}, {"node", nodeJson(*n, false)}};
  }
  if (cmd == "tree") return json{{"ok", true}, {"tree", nodeJson(root, true)}};
  if (cmd == "career") return json{{"ok", true}, {"career", careerJson(game)}};
  if (cmd == "store") return json{{"ok", true}, {"store", storeJson(game)}};
  if (cmd == "put") {
    const auto [key, text] = splitFirst(rest);
    if (key.empty()) return fail("put takes a key and a JSON value");
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return fail("the value is not JSON");
    // The key's own type wins if it is known. Otherwise the JSON value decides, with integers
    // tested first because they count as numbers too: 5 is Integer, 5.0 is Real and "5" in quotes
    // is Text. For an unknown key, true, null, lists and objects have no type and are refused.
    std::optional<ValueType> type;
    if (auto t = keyType(key)) {
      type = *t;
    } else if (value.is_number_integer()) {
      type = ValueType::Integer;
    } else if (value.is_number()) {
      type = ValueType::Real;
    } else if (value.is_string()) {
      type = ValueType::Text;
    }
    if (!type) return fail("unknown key " + key + " needs a number or a text");
    auto v = valueFromJson(value, *type);
    if (!v) return fail("the value does not fit the type of " + key);
    game.store->write(key, *v);
    if (!game.store->flush(kMinRoom)) return fail("the store could not be flushed");
    return json{{"ok", true}};
  }
  if (cmd == "del") {
    if (rest.empty()) return fail("del takes a key");
    game.store->remove(rest);
    if (!game.store->flush(kMinRoom)) return fail("the store could not be flushed");
    return json{{"ok", true}};
  }
  if (cmd == "edition") {
    // The language as the start menu's choice sets it: kept on the device, shown from now on.
    const std::pair<const char*, text::Edition> names[] = {{"original", text::Edition::Original},
                                                           {"english", text::Edition::English},
                                                           {"chinese", text::Edition::Chinese}};
    for (const auto& [name, e] : names) {
      if (rest != name) continue;
      if (game.shell == nullptr) return fail("no start menu to choose the language on");
      game.shell->chooseEdition(e);
      return json{{"ok", true}, {"edition", name}};
    }
    return fail("edition takes original, english or chinese, not " + rest);
  }
  if (cmd == "restart") {
    // The host replaces the game here, so `game`, `rt` and `root` from the top of this function no
    // longer refer to anything and must not be used after this call.
    host.restart();
    return json{{"ok", true}};
  }
  if (cmd == "rng") {
    std::istringstream in(rest);
    std::string word;
    std::vector<double> values;
    while (in >> word) {
      try {
        std::size_t used = 0;
        const double u = std::stod(word, &used);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // Values are queued only after the last word has passed, so a bad word leaves the queue as
        // it was. With no words, nothing is added and the answer just gives the queue's count.
        if (used != word.size() || !(u >= 0 && u < 1)) return fail("rng values lie in [0, 1)");
        values.push_back(u);
      } catch (...) {
        return fail("rng values lie in [0, 1)");
      }
    }
    for (double u : values) game.rng.queue(u);
    return json{{"ok", true}, {"queued", game.rng.queued()}};
  }
  if (cmd == "shot") {
    if (rest.empty()) return fail("shot takes a file name");
    return host.shot(rest);
  }
  if (cmd == "match") {
    const MatchScreen* m = findMatch(root);
    if (m == nullptr) return fail("no match screen is open");
    return json{{"ok", true}, {"match", matchJson(*m)}};
  }
  if (cmd == "db") {
    // Every database row in id order, loaded into a fresh record, with its id as dh.
    json rows = json::array();
    for (int id = 1; id <= kLastDatabaseId; ++id) {
      // Ids need not be contiguous: one without a row is skipped and leaves no gap entry in the
      // answer.
      if (databaseRow(id) == nullptr) continue;
      Player p;
      FUZHI(p, id);
      json row = toJson(p);
      row["dh"] = id;
      rows.push_back(std::move(row));
    }
    return json{{"ok", true}, {"db", std::move(rows)}};
  }
  if (cmd == "quit") {
    host.ended(0);
    return json{{"ok", true}};
  }
  return fail("unknown command " + cmd);
}

// A std::exception from a command becomes an ordinary failure answer, so one bad command does not
// end the session. The indent of -1 keeps the JSON on one line, and `replace` puts a substitute
// character for invalid UTF-8, on which dump would otherwise throw outside the try.
std::string answerLine(DriverHost& host, const std::string& line) {
  json answer;
  try {
    answer = runCommand(host, line);
  } catch (const std::exception& e) {
    answer = fail(std::string("internal error: ") + e.what());
  }
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace fs
