// The shovel, the game's emblem (挖坑: dig the pit), used on backs, markers and the icon.
#pragma once

#include <QPainter>
#include <QRectF>

namespace gen {

// Draws an upright shovel in `box`, turned by `angle` degrees about its centre.
// `metal` and `wood` colour the blade and the shaft.
void DrawShovel(QPainter& p, const QRectF& box, double angle, const QColor& metal,
                const QColor& wood, const QColor& outline);

}  // namespace gen
