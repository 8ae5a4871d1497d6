// tovik-art: draws every picture, icon and cursor of the program into app/resources, writes
// the resource list tovik.qrc and a contact sheet of everything into docs/art.
//
//   tovik-art [SOURCE_DIR]    (default: the source tree it was built from)

#include "ArtWriter.h"
#include "Pictures.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TOVIK_SOURCE_DIR);

  TArtWriter writer(root + "/app/resources");
  writer.SavePng("images/BoardBack.png", DrawBoardBack(), "pngfile/BoardBack");
  writer.SavePng("images/BlackStone.png", DrawBlackStone(), "pngfile/BlackStone");
  writer.SavePng("images/WhiteStone.png", DrawWhiteStone(), "pngfile/WhiteStone");
  if (!writer.Ok())
    return 1;
  std::printf("tovik-art: pictures written to %s/app/resources\n", qPrintable(root));
  return 0;
}
