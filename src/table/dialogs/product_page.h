// The product's web page: the About box's link and 查看新版本(&N)... open it.
#pragma once

#include <QUrl>

inline QUrl ProductPageUrl() { return QUrl(QStringLiteral("https://github.com/quillan-game/quillan")); }
