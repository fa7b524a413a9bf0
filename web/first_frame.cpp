// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as it first shows, written into the page at build time, so
// that it is on screen as soon as the page itself has arrived: its pixel art
// (background, name labels, red lamps, captions) as one PNG, which lies under
// the board's own pictures until landskap.wasm has drawn the same pixels; and
// every element of the board (tiles, lamps, names, the buttons with their
// captions, the captions' rows, the panel's text), which the web board finds
// there by its name; those the picture shows wait in templates until it is
// on screen. Built with emscripten and run under node at build time:
//
//   node first_frame.js TEMPLATE STYLESHEET PAGE
//
// copies the page TEMPLATE to PAGE with "<!-- first frame -->" replaced by
// the picture, "<!-- board -->" by the elements and the link to STYLESHEET by
// its rules: the first paint then waits for no other file. The board's title,
// sizes and names, "{{WindowWidth}}" and the like in both, come from the
// board's layout. And
//
//   node first_frame.js --arms SITE SVG...
//
// copies the 25 coats of arms, given in the catalogue's order, into the
// SITE where the page looks for them.
#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_texts.h"
#include "game/provinces.h"
#include "pixel_art/board_art.h"
#include "pixel_art/caption_font.h"
#include "pixel_art/png.h"
#include "web/arms_names.h"
#include "web/board_page.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace BoardLayout;

namespace {

// node's zlib packs the picture's rows.
EM_JS(int, Deflate, (const unsigned char* data, int size, unsigned char* out, int capacity), {
    const packed = require('zlib').deflateSync(HEAPU8.subarray(data, data + size), {level : 9});
    if (packed.length > capacity) return -1;
    HEAPU8.set(packed, out);
    return packed.length;
});

const std::uint32_t Yellow = Rgb(255, 255, 0);
const std::uint32_t Black = Rgb(0, 0, 0);

Pixels BoardPicture() {
    Pixels screen = BoardArt::Background();
    const std::uint8_t yellow = screen.IndexOf(Yellow), black = screen.IndexOf(Black);
    for (const auto& [caption, heading, value] : Captions) {
        if (heading.shown) CaptionFont::Draw(screen, heading.at.x, heading.at.y, heading.text, black);
        CaptionFont::Draw(screen, value.at.x, value.at.y, value.first, yellow);
    }
    for (int k = 0; k < 25; ++k) {
        screen.Paste(BoardArt::NameLabel(ProvinceCatalogue[std::size_t(k)]), NameLabelBox(k).x, NameLabelBox(k).y);
        screen.Paste(BoardArt::Lamp(false), LampBox(k).x, LampBox(k).y);
    }
    return screen;
}

// Packs with node's zlib at its best: the page is sent to every player.
std::string Deflated(const std::string& rows) {
    std::string packed(rows.size() + 1024, '\0');
    const int size = Deflate(reinterpret_cast<const unsigned char*>(rows.data()), int(rows.size()),
                             reinterpret_cast<unsigned char*>(packed.data()), int(packed.size()));
    if (size < 0) throw std::runtime_error("the picture did not pack");
    packed.resize(std::size_t(size));
    return packed;
}

std::string Px(int n) { return std::to_string(n) + "px"; }
std::string Place(Spot at) { return "left: " + Px(at.x) + "; top: " + Px(at.y); }
std::string Place(const Box& at) {
    return Place(Spot{at.x, at.y}) + "; width: " + Px(at.width) + "; height: " + Px(at.height);
}

// Text and attribute values for the page, its markup characters escaped.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Attribute(const char* name, std::string_view value) {
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// A control as the page script hands it to the game when pressed: by its
// kind and index. Only the board's own keyboard reaches it.
std::string Control(BoardNavigator::Control which, const std::string& id, const std::string& attributes,
                    const std::string& inside = "") {
    return "<div" + Attribute("id", id) + Attribute("data-kind", std::to_string(int(which.kind))) +
           Attribute("data-index", std::to_string(which.index)) + " role=\"button\" tabindex=\"-1\"" + attributes +
           ">" + inside + "</div>\n";
}

// The buttons as the board makes them, the caption inside a one-pixel border.
std::string Button(int b) {
    const char* caption = Buttons[b].caption;
    const Spot at = ButtonCaptionAt(CaptionFont::InkWidth(caption), CaptionFont::LineHeight, 1);
    const Pixels picture = CaptionFont::Picture(caption, Black);
    const std::string image = "<img class=\"layer\" alt=\"\" draggable=\"false\"" +
                              Attribute("width", std::to_string(picture.width)) +
                              Attribute("height", std::to_string(picture.height)) + Attribute("style", Place(at)) +
                              Attribute("src", Png::PictureUrl(picture, Deflated)) + ">";
    return Control({BoardNavigator::Kind::Button, b}, Buttons[b].id,
                   " class=\"button\"" + Attribute("style", Place(ButtonBox(b))) + Attribute("aria-label", caption) +
                       Attribute("aria-description", Buttons[b].description),
                   image);
}

// Elements the first frame already shows, kept inert until it is on
// screen: the page's first script puts each such template's elements in its
// place then. Parsed, styled and laid out ahead of that paint, they held it
// back.
std::string AfterFirstPaint(const std::string& elements) {
    return "<template class=\"later\">\n" + elements + "</template>\n";
}

// Every element of the board, in the order the screen shows them and Tab
// reaches them: the tiles (hidden until the game has placed them), the
// lamps and the names (in the catalogue's order, as the first frame shows
// them), the buttons, the captions, and the panel's text. The buttons are
// not in the first frame: they are in the page from the start, and a press
// on Start counts from then on.
std::string Board() {
    // The tiles, the lamps, the names and the captions each in a plane of
    // their own: a click that changes a lamp repaints the lamps, and the
    // browser keeps the other planes as they were painted.
    const auto plane = [](const std::string& elements) { return "<div class=\"plane\">\n" + elements + "</div>\n"; };
    std::string tiles, lamps, names;
    for (int t = 0; t < 25; ++t)
        tiles +=
            Control({BoardNavigator::Kind::Tile, t}, ControlName(TileArray, t),
                    " class=\"tile\"" + Attribute("style", "width: " + Px(TileSize) + "; height: " + Px(TileSize)) +
                        Attribute("aria-label", BoardTexts::TileName(t)) + " hidden");
    for (int k = 0; k < 25; ++k) {
        lamps += "<div" + Attribute("id", ControlName(LampArray, k)) + " class=\"lamp\"" +
                 Attribute("style", Place(Spot{LampBox(k).x, LampBox(k).y})) + "></div>";
        names += Control({BoardNavigator::Kind::Name, k}, ControlName(NameArray, k),
                         Attribute("style", Place(NameLabelBox(k))) + Attribute("aria-label", ProvinceCatalogue[k]));
    }
    const std::string tilesAndNames = plane(tiles) + plane(lamps) + plane(names);
    // A caption's row of glyphs is a picture of its text, named by that text
    // in a hidden element: a count that changes changes no layout.
    std::string captions;
    for (const auto& [caption, heading, value] : Captions) {
        captions += "<span" + Attribute("id", value.id) + " hidden>" +
                    Escaped(BoardTexts::SpokenCaption(value.spoken, value.first)) + "</span>";
        captions += "<div" + Attribute("id", BoardPage::GlyphsName(value.id)) + " class=\"caption\" role=\"img\"" +
                    Attribute("aria-labelledby", value.id) + Attribute("style", Place(Spot{value.at.x, value.at.y})) +
                    "></div>\n";
    }
    // The panel's lines are pixels of the background: a screen reader reads
    // them from this text, which lies over them unseen and describes the board.
    std::string panel;
    for (const char* line : BoardArt::PanelLines) panel += (panel.empty() ? "" : "\n") + Escaped(line);
    const auto& [x, y, width, height] = BoardArt::Panel;
    captions += "<p" + Attribute("id", BoardPage::InstructionsName) + " class=\"spoken instructions\"" +
                Attribute("style", Place(Box{x, y, width, height})) + ">" + panel + "</p>\n";
    return AfterFirstPaint(tilesAndNames) + Button(0) + Button(1) + AfterFirstPaint(plane(captions));
}

std::string Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return text;
}

void Replace(std::string& page, const std::string& what, const std::string& with) {
    const std::size_t at = page.find(what);
    if (at == std::string::npos) throw std::runtime_error("the page has no " + what);
    page.replace(at, what.size(), with);
}

// Every "{{Name}}" of the board's layout; a name left over is a fault in the
// template.
void FillLayout(std::string& page) {
    const std::pair<std::string, std::string> values[] = {{"WindowTitle", BoardTexts::WindowTitle},
                                                          {"WindowWidth", std::to_string(WindowWidth)},
                                                          {"WindowHeight", std::to_string(WindowHeight)},
                                                          {"BackgroundWidth", std::to_string(BackgroundWidth)},
                                                          {"TipArmsSize", std::to_string(TipArmsSize)},
                                                          {"TileSize", std::to_string(TileSize)},
                                                          {"LampSize", std::to_string(LampSize)},
                                                          {"CaptionHeight", std::to_string(CaptionFont::LineHeight)},
                                                          {"StartName", Buttons[0].id},
                                                          {"InstructionsName", BoardPage::InstructionsName}};
    for (const auto& [name, value] : values) {
        const std::string marker = "{{" + name + "}}";
        Replace(page, marker, value);
        for (std::size_t at; (at = page.find(marker)) != std::string::npos;) page.replace(at, marker.size(), value);
    }
    if (const std::size_t at = page.find("{{"); at != std::string::npos)
        throw std::runtime_error("the page has an unknown " + page.substr(at, page.find("}}", at) + 2 - at));
}

void Write(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

void CopyArms(const std::string& site, char** svgs, int count) {
    if (count != 25) throw std::runtime_error("25 coats of arms wanted, not " + std::to_string(count));
    for (int k = 0; k < count; ++k) {
        const std::string to = site + "/" + ArmsUrl(k);
        const std::string folder = to.substr(0, to.find_last_of('/'));
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) throw std::runtime_error("cannot make " + folder);
        Write(to, Read(svgs[k]));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool arms = argc >= 3 && std::string(argv[1]) == "--arms";
    if (argc != 4 && !arms) {
        std::fprintf(stderr, "usage: first_frame TEMPLATE STYLESHEET PAGE\n       first_frame --arms SITE SVG...\n");
        return 2;
    }
    try {
        if (arms) {
            CopyArms(argv[2], argv + 3, argc - 3);
            return 0;
        }
        std::string page = Read(argv[1]);
        const std::string sheet = argv[2];
        const std::string sheetName = sheet.substr(sheet.find_last_of('/') + 1);
        Replace(page, "<link rel=\"stylesheet\" href=\"" + sheetName + "\">", "<style>\n" + Read(argv[2]) + "</style>");
        Replace(page, "<!-- first frame -->",
                "<div id=\"FirstFrame\" aria-hidden=\"true\"><img alt=\"\" width=\"" + std::to_string(BackgroundWidth) +
                    "\" height=\"" + std::to_string(WindowHeight) + "\" src=\"" +
                    Png::PictureUrl(BoardPicture(), Deflated) + "\"></div>");
        Replace(page, "<!-- board -->", Board());
        FillLayout(page);
        Write(argv[3], page);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "first_frame: %s\n", e.what());
        return 1;
    }
    return 0;
}
