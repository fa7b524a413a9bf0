// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <functional>
#include <string>

// Pictures as PNG files, in plain C++: the web page shows the pixel art as
// PNGs the browser enlarges itself.
namespace Png {

// Packs bytes into a zlib stream.
using Packer = std::function<std::string(const std::string& bytes)>;

// A zlib stream that keeps the bytes as they are, in stored blocks: no
// compression, and nothing to link for it. Fine for a picture made in
// memory and never sent anywhere.
std::string Stored(const std::string& bytes);

// The picture as an indexed PNG, 8 bits a pixel; palette entries whose alpha
// is 0 are transparent.
std::string Encode(const Pixels& picture, const Packer& pack = Stored);

// bytes as a data: URL of the given media type, in base64.
std::string DataUrl(const std::string& type, const std::string& bytes);

// The picture's PNG as a data: URL.
std::string PictureUrl(const Pixels& picture, const Packer& pack = Stored);

}  // namespace Png
