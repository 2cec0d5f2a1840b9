/*
 * Registers a resource file that FindProgramFile locates; an unfound file fails.
 */
#include "app/resource_files.h"

#include <QResource>

#include "table/program_files.h"

bool RegisterResourceFile(const QString& fileName) {
  const QString path = FindProgramFile(fileName);
  return !path.isEmpty() && QResource::registerResource(path);
}
