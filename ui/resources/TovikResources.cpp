#include "TovikResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
void TovikInitResources()
{
  Q_INIT_RESOURCE(tovik);
}
