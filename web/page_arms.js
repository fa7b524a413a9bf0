// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page script's coats of arms: the style sheet that gives each dealt
// tile its picture, and the strip of them drawn at the screen's ratio.
'use strict';

var LandskapArms = (function () {
  const byId = (id) => document.getElementById(id);
  // The arms are drawn at the tiles' size on the screen, in device pixels,
  // and again when it changes: with the screen's ratio (a zoom, a window
  // moved to another screen), which the media query tells of, or with the
  // board's scale, which a resize changes; the tiles dealt take their new
  // pictures as soon as they are drawn. The pixel art needs nothing: the
  // browser enlarges it.
  const armsSize = () => Math.round(Module.TileSize * LandskapScreen.scale() * devicePixelRatio);
  let drawnSize = 0;
  function followRatio() {
    LandskapScreen.fit();
    if (armsSize() === drawnSize) return;
    drawArms();
  }
  function watchRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      followRatio();
      watchRatio();
    }, { once: true });
  }

  // A tile dealt province k has the classes arms and arms-k (the board
  // sets them), and this style sheet gives them their picture. Nobody sees
  // the arms before the first Start: once the board is on screen the SVGs
  // are drawn at the screen's ratio into one strip of 25 pictures, which
  // then shows in every tile, those dealt already too. The strip is one
  // picture for the browser to keep decoded, at a blob: address its cache
  // keeps; from a data: address the first Start would read and decode it
  // again, and 25 SVG documents painted at once would hold up the frame
  // that answers Start as well. Until the strip is ready the tiles show the
  // SVGs.
  // The pictures' addresses and the tiles' classes are the game's
  // (Module.ArmsUrl, Module.ArmsClass); the sheet is there from ready(),
  // before any tile is dealt.
  const armsSheet = new CSSStyleSheet();
  const tileSize = () => Module.TileSize;
  const svgRule = (k) =>
    `#Landskap .tile.${Module.ArmsClass(k)} { background-image: url("${Module.ArmsUrl(k)}"); background-size: ${tileSize()}px ${tileSize()}px; }`;
  function adoptArms() {
    armsSheet.replaceSync(Array.from({ length: 25 }, (_, k) => svgRule(k)).join('\n'));
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, armsSheet];
  }
  let drawing = 0;
  let stripPicture = null;  // held, so the cache keeps it
  async function drawArms() {
    const size = armsSize();
    drawnSize = size;
    const round = ++drawing;
    const strip = document.createElement('canvas');
    strip.width = 25 * size;
    strip.height = size;
    const drawn = await Promise.all(Array.from({ length: 25 }, async (_, k) => {
      try {
        const svg = new Image();
        svg.src = Module.ArmsUrl(k);
        await svg.decode();
        // Drawn where it is drawn alone, then copied: an SVG drawn further
        // along blends a few edges differently.
        const one = document.createElement('canvas');
        one.width = one.height = size;
        one.getContext('2d').drawImage(svg, 0, 0, size, size);
        strip.getContext('2d').drawImage(one, k * size, 0);
        return true;
      } catch {
        return false;  // that province keeps showing its SVG
      }
    }));
    const picture = new Image();
    try {
      picture.src = URL.createObjectURL(await new Promise((done) => strip.toBlob(done)));
      await picture.decode();
      if (round !== drawing) throw new Error('the ratio has changed meanwhile');
    } catch {
      if (picture.src) URL.revokeObjectURL(picture.src);
      return;  // the tiles keep what they show
    }
    if (stripPicture) URL.revokeObjectURL(stripPicture.src);
    stripPicture = picture;
    armsSheet.replaceSync([`#Landskap .tile.arms, #ArmsUnseen { background-image: url("${picture.src}"); background-size: ${25 * tileSize()}px ${tileSize()}px; }`,
      ...drawn.map((ok, k) => (ok ? `#Landskap .${Module.ArmsClass(k)} { background-position: ${-tileSize() * k}px 0; }` : svgRule(k)))].join('\n'));
    performance.mark('landskap-arms');
  }

  return { adopt: adoptArms, draw: drawArms, follow: followRatio, watch: watchRatio };
})();
