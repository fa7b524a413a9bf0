// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QRect;
class QWidget;

// Puts a window that is not yet shown where it opens on a screen's
// available area: centred, as long as it fits. On an axis where it is larger
// than the area, its frame starts at the area's edge instead, so that its
// title bar and every control from the top left on can be reached (568 × 400
// at a scale of 3 on a 1280 × 1024 screen); centred it would begin off screen.
void PlaceWindow(QWidget& window, const QRect& available);
