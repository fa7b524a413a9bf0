// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The game's own icon: a shield quarterly blue and gold, the drawing of
// icon.svg (which the desktop uses), painted here in the sizes a window
// icon is asked for, so the window opens without the SVG module.
QIcon GameIcon();

// One of those pictures, size x size pixels, transparent around the shield.
QImage GameIconImage(int size);
