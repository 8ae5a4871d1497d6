/*
 * Loads a PNG resource by type and name into a caller's image, throwing TResourceError when it is
 * missing or cannot be decoded.
 */
#include "ResourcePicture.h"

#include "ResourceName.h"

#include <QImageReader>

void LoadResPng(QImage& picture, QStringView name, QStringView resType) {
  QImageReader reader(ResourcePathOrFail(resType, name), "png");
  QImage decoded = reader.read();
  if (decoded.isNull())
    throw TResourceError("Picture cannot be decoded: " + name.toString().toStdString() + " (" +
                         reader.errorString().toStdString() + ")");
  // Assigned last, so a throw leaves picture unchanged.
  picture = std::move(decoded);
}
