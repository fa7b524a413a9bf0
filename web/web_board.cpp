// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_board.h"

#include "board/board_texts.h"
#include "game/landskap.h"
#include "pixel_art/board_art.h"
#include "pixel_art/caption_font.h"
#include "pixel_art/png.h"
#include "text/utf8.h"
#include "web/board_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>

using emscripten::val;
using namespace BoardLayout;

namespace {

const std::uint32_t Yellow = Rgb(255, 255, 0);
const std::uint32_t Black = Rgb(0, 0, 0);
// What the counts and the clock are written with.
constexpr std::string_view CountedCharacters = "0123456789:";

val Document() { return val::global("document"); }

// The build wrote every element of the board into the page.
val Find(const std::string& id) { return Document().call<val>("getElementById", id); }

std::string Px(int n) { return std::to_string(n) + "px"; }

std::string CssColour(std::uint32_t c) {
    char css[8];
    std::snprintf(css, sizeof css, "#%06x", unsigned(c & 0xFFFFFF));
    return css;
}

}  // namespace

WebBoard::WebBoard(val board)
    : board(board),
      screen(BoardArt::Background()),
      shownScreen(Find(BackgroundName)),
      focusFrame(Find(FocusFrameName)),
      tip(Find(TipName), CssColour(screen.Colour(1, 1))) {
    shownArms.fill(-1);
    const val style = Document().call<val>("createElement", std::string("style"));
    Document()["head"].call<void>("appendChild", style);
    sheet = style["sheet"];
    // Two pictures for 25 lamps: each is one class to switch, and the
    // browser decodes each picture once.
    AddRule("#Landskap .lamp { background-image: url(\"" + Png::PictureUrl(BoardArt::Lamp(false)) + "\"); }");
    AddRule("#Landskap .lamp.green { background-image: url(\"" + Png::PictureUrl(BoardArt::Lamp(true)) + "\"); }");
    // Every character a count or a time shows, ahead of its first use: a
    // rule added during a game restyles the whole board in the frame that
    // answers the click.
    for (const char character : CountedCharacters) GlyphClass(std::string(1, character));
    for (int k = 0; k < 25; ++k) {
        tiles[k] = Find(ControlName(TileArray, k));
        lamps[k] = Find(ControlName(LampArray, k));
        labels[k] = Find(ControlName(NameArray, k));
    }
    for (int b = 0; b < 2; ++b) buttons[b] = Find(Buttons[b].id);
    const std::uint8_t black = screen.IndexOf(Black);
    for (const auto& [caption, heading, value] : Captions) {
        if (heading.shown) CaptionFont::Draw(screen, heading.at.x, heading.at.y, heading.text, black);
        Text& text =
            captions
                .emplace(caption, Text{"", Find(BoardPage::GlyphsName(value.id)), {}, {}, Find(value.id), value.spoken})
                .first->second;
        DrawText(text, value.first);
    }
}

void WebBoard::Attach(Landskap& g) { game = &g; }

void WebBoard::AddRule(const std::string& rule) {
    sheet.call<int>("insertRule", rule, sheet["cssRules"]["length"].as<int>());
}

// A caption is a row of glyphs, each an element whose class gives it its
// character's picture: a tick of the clock changes a class or two, and the
// browser has each picture decoded already.
void WebBoard::DrawText(Text& text, const std::string& shown) {
    if (shown == text.shown) return;
    std::vector<std::string> wanted;
    for (std::size_t at = 0, end = 0; at < shown.size(); at = end) {
        NextCodePoint(shown, end);
        wanted.push_back("glyph " + GlyphClass(shown.substr(at, end - at)));
    }
    wanted.resize(std::max(wanted.size(), text.classes.size()));  // glyphs left over hide
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i == text.glyphs.size()) {
            text.glyphs.push_back(Document().call<val>("createElement", std::string("span")));
            text.classes.emplace_back();
            text.line.call<void>("appendChild", text.glyphs.back());
        }
        if (text.classes[i] == wanted[i]) continue;
        text.glyphs[i].set("className", wanted[i]);
        text.classes[i] = wanted[i];
    }
    text.shown = shown;
    text.spoken.set("textContent", BoardTexts::SpokenCaption(text.name.c_str(), shown));
}

// The class names the character by its UTF-8 bytes: "g30" is the digit 0.
std::string WebBoard::GlyphClass(const std::string& character) {
    std::string name = "g";
    for (const char c : character) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", unsigned(std::uint8_t(c)));
        name += hex;
    }
    if (glyphsMade.insert(character).second) {
        const Pixels ink = CaptionFont::Picture(character, Yellow);
        AddRule("#Landskap ." + name + " { width: " + Px(ink.width) + "; background-image: url(\"" +
                Png::PictureUrl(ink) + "\"); }");
    }
    return name;
}

void WebBoard::DrawLamp(int label) {
    lamps[label].set("className", std::string(lampGreen[label] ? "lamp green" : "lamp"));
}

// The tiles wait hidden in the page until the game gives them their places.
void WebBoard::PlaceTile(int tile, int x, int y) {
    tilePlaces[tile] = {x, y};
    val style = tiles[tile]["style"];
    style.set("backgroundColor", CssColour(screen.Colour(1, 1)));  // the field
    style.set("left", Px(x));
    style.set("top", Px(y));
    tiles[tile].set("hidden", false);
}

// The tile's classes name its province; the page's style sheet gives them
// their picture. Start deals all 25 in one frame, and this way each is
// one call into the page.
void WebBoard::ShowArms(int tile, int province) {
    if (shownArms[tile] == province) return;
    shownArms[tile] = province;
    tiles[tile].set("className", province >= 0 ? "tile arms " + ArmsClass(province) : std::string("tile"));
}

void WebBoard::SetLamp(int label, bool green) {
    if (lampGreen[label] != green) {
        lampGreen[label] = green;
        DrawLamp(label);
    }
    Describe(label);
}

void WebBoard::Describe(int label) {
    const std::string told = study.Description(label, lampGreen[label]);
    // A new game tells every name twice; the page hears only changes.
    if (told == described[label]) return;
    described[label] = told;
    if (!told.empty()) labels[label].call<void>("setAttribute", std::string("aria-description"), told);
    else labels[label].call<void>("removeAttribute", std::string("aria-description"));
}

void WebBoard::SetCaption(Caption caption, const std::string& text) { DrawText(captions.at(caption), text); }

void WebBoard::SetNames(const std::array<std::string, 25>& provinces) {
    study.SetNames(provinces);
    screenChanged = true;
    for (int k = 0; k < 25; ++k) {
        const Box at = NameLabelBox(k);
        screen.Paste(BoardArt::NameLabel(provinces[k]), at.x, at.y);
        labels[k].call<void>("setAttribute", std::string("aria-label"), provinces[k]);
    }
}

void WebBoard::AllowStudy(bool allowed) {
    study.Allow(allowed);
    if (!allowed) EndStudy();
}

void WebBoard::Press(BoardNavigator::Control control) {
    EndStudy();
    if (!game || control.index < 0 || control.index >= 25) return;
    switch (control.kind) {
    case BoardNavigator::Kind::Tile: game->Shower_Click(control.index); break;
    case BoardNavigator::Kind::Name: game->Etikett_Click(control.index); break;
    case BoardNavigator::Kind::Button:
        if (control.index == 0) game->Start_Click();
        else if (control.index == 1) game->ExitMe_Click();
        break;
    }
}

// A finger is broader than a pointer: a touch that lands in the gap between
// two tiles or two names, or just outside one, goes to the nearest within
// half the gap around it. The tiles' gaps are those between the places the
// game gave them; the names' those of the layout. Start and Avsluta answer
// only a touch that lands on them: a near miss of the last name would
// otherwise deal anew, and lose the game in progress, or end the page.
std::optional<BoardNavigator::Control> WebBoard::Nearest(double x, double y) const {
    struct Reach {
        double x, y;
    };
    Reach tileReach{1e9, 1e9};
    for (int a = 0; a < 25; ++a)
        for (int b = 0; b < 25; ++b) {
            const int dx = tilePlaces[b].x - tilePlaces[a].x, dy = tilePlaces[b].y - tilePlaces[a].y;
            if (dy == 0 && dx > 0) tileReach.x = std::min(tileReach.x, (dx - TileSize) / 2.0);
            if (dx == 0 && dy > 0) tileReach.y = std::min(tileReach.y, (dy - TileSize) / 2.0);
        }
    const Reach nameReach{(NameLabelBox(13).x - NameLabelBox(0).x - NameWidth) / 2.0,
                          (NameLabelBox(1).y - NameLabelBox(0).y - NameHeight) / 2.0};
    const Reach buttonReach{0, 0};
    std::optional<BoardNavigator::Control> best;
    double bestDistance = 1e9;
    const auto consider = [&](BoardNavigator::Control control, const Box& at, Reach reach) {
        const double dx = std::max({at.x - x, 0.0, x - at.x - at.width});
        const double dy = std::max({at.y - y, 0.0, y - at.y - at.height});
        if (dx > reach.x || dy > reach.y) return;
        const double distance = std::hypot(dx, dy);
        if (distance < bestDistance) std::tie(best, bestDistance) = std::pair(control, distance);
    };
    for (int k = 0; k < 25; ++k) consider({BoardNavigator::Kind::Tile, k}, TileBox(tilePlaces[k]), tileReach);
    for (int k = 0; k < 25; ++k) consider({BoardNavigator::Kind::Name, k}, NameLabelBox(k), nameReach);
    for (int b = 0; b < 2; ++b) consider({BoardNavigator::Kind::Button, b}, ButtonBox(b), buttonReach);
    return best;
}

void WebBoard::Tick() {
    if (game) game->Tidtagare_Timer();
}

// Tab and Shift+Tab move between the tiles, the names and the two buttons,
// the arrows within them, Enter or Space clicks. Escape hides a study
// tooltip; with none shown it lets the keyboard leave the board for the rest
// of the page.
bool WebBoard::Key(const std::string& key, bool shift) {
    using Key = BoardNavigator::Key;
    const std::pair<const char*, Key> portable[] = {{"Tab", shift ? Key::BackTab : Key::Tab},
                                                    {"ArrowLeft", Key::Left},
                                                    {"ArrowRight", Key::Right},
                                                    {"ArrowUp", Key::Up},
                                                    {"ArrowDown", Key::Down},
                                                    {"Enter", Key::Activate},
                                                    {" ", Key::Activate},
                                                    {"Escape", Key::Escape}};
    const auto found =
        std::find_if(std::begin(portable), std::end(portable), [&key](const auto& k) { return key == k.first; });
    if (found == std::end(portable)) return false;
    const BoardNavigator::Reply reply = keys.Press(found->second, study.Allowed(), tip.Shown());
    Follow(reply);
    return reply.used;
}

void WebBoard::Follow(const BoardNavigator::Reply& reply) {
    if (reply.focus) ShowFocus(*reply.focus);
    if (reply.tip == BoardNavigator::Tip::BesideName) {
        // Beside the name as the page shows it, scaled.
        const val box = labels[reply.focus->index].call<val>("getBoundingClientRect");
        const BoardStudy::Point at =
            BoardStudy::BesideName(box["right"].as<double>() + val::global("scrollX").as<double>(),
                                   box["top"].as<double>() + val::global("scrollY").as<double>());
        tip.ShowFor(study.For(reply.focus->index), at.x, at.y);
    }
    if (reply.tip == BoardNavigator::Tip::Hide) EndStudy();
    if (reply.leave) focusFrame.set("hidden", true);
    // The same path as a click.
    if (reply.click) Press(*reply.click);
}

// The frame surrounds the control where the board put it; the page's focus
// moves with it, so a screen reader reads the control.
void WebBoard::ShowFocus(BoardNavigator::Control focused) {
    const int k = focused.index;
    const auto [control, at] = focused.kind == BoardNavigator::Kind::Tile ? std::pair(tiles[k], TileBox(tilePlaces[k]))
                               : focused.kind == BoardNavigator::Kind::Name ? std::pair(labels[k], NameLabelBox(k))
                                                                            : std::pair(buttons[k], ButtonBox(k));
    const Box frame = FocusFrameAround(at);
    val style = focusFrame["style"];
    style.set("left", Px(frame.x));
    style.set("top", Px(frame.y));
    style.set("width", Px(frame.width));
    style.set("height", Px(frame.height));
    focusFrame.set("hidden", false);
    val options = val::object();
    options.set("preventScroll", true);
    control.call<void>("focus", options);
}

void WebBoard::Study(int label, double x, double y, bool finger) {
    if (!finger) {
        if (const auto at = study.AtPointer(label, {x, y})) tip.ShowFor(study.For(label), at->x, at->y);
        return;
    }
    if (!study.MayShow(label)) return;
    tip.ShowFor(study.For(label), [this, label, x, y](double width, double height, BoardStudy::Area room) {
        return *study.AtFinger(label, {x, y}, width, height, room);
    });
}

void WebBoard::SetAnswer(int label, Answer answer) {
    study.SetAnswer(label, answer);
    Describe(label);
}

// The deal in the page's title and below the board, beside the links.
void WebBoard::ShowDeal(std::uint32_t deal) {
    Document().set("title", BoardTexts::WindowTitle + BoardTexts::DealTitle(deal));
    val shown = Find("Deal");
    shown.set("textContent", BoardTexts::DealShown(deal));
    shown.set("hidden", false);
}

void WebBoard::EndStudy() { tip.Hide(); }

void WebBoard::Rehearse(const std::function<void()>& moves) {
    moves();
    // A picture a rule names is fetched the first time an element shows it,
    // then kept by the rule: the first "7" of a game would wait for it.
    SetCaption(Captions[0].caption, std::string(CountedCharacters));
    board["offsetWidth"].as<double>();  // the style and layout of what the moves changed, now
    for (int t = 0; t < 25; ++t) ShowArms(t, -1);
    for (int k = 0; k < 25; ++k) {
        SetLamp(k, false);
        SetAnswer(k, {});
    }
    for (const auto& c : Captions) SetCaption(c.caption, c.value.first);
    AllowStudy(true);
    board["offsetWidth"].as<double>();
}

void WebBoard::Present() {
    if (!screenChanged) return;
    shownScreen.Show(screen);
    screenChanged = false;
}
