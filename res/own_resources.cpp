/*
 * Registers the compiled-in quillan_resources bundle with Qt's resource system.
 */
#include "own_resources.h"

#include <QtCore/qglobal.h>

void InitOwnResources() { Q_INIT_RESOURCE(quillan_resources); }
