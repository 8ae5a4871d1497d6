#include <gtest/gtest.h>

#include <QGuiApplication>

#include "TovikResources.h"

// QIcon and QPixmap need a QGuiApplication; without a display the offscreen platform serves.
int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  TovikInitResources();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
