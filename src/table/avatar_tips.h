// The tool-tip of an avatar button: the player's statistics, and for a
// virtual player its personality.
#pragma once

#include <QString>

#include "players/card_player.h"

QString AvatarTipText(const CARDPLAYER& p, bool isHuman);
