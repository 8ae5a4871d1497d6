#pragma once

// Pictures from the program's resources.

#include "ResourceName.h"

#include <QImage>
#include <QStringView>

//Decode the PNG resource name of type resType into picture (alpha kept). Throws
//TResourceError when the resource is missing or cannot be decoded.
void LoadResPng(QImage& picture, QStringView name, QStringView resType = u"PNGFILE");
