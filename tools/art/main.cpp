// tovik-art: draws every picture, icon and cursor of the program into ui/resources, writes
// the resource list tovik.qrc and a contact sheet of everything to docs/art.
//
//   tovik-art [SOURCE_DIR]    (default: the source tree it was built from)
//
// The sounds come from tools/sounds/make-sounds.sh; they are listed in tovik.qrc here.

#include "ArtWriter.h"
#include "ContactSheet.h"
#include "Icons.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

void WritePictures(TArtWriter& w)
{
  w.SavePng("images/BoardBack.png", DrawBoardBack(), "pngfile/BoardBack");
  w.SavePng("images/BlackStone.png", DrawBlackStone(), "pngfile/BlackStone");
  w.SavePng("images/WhiteStone.png", DrawWhiteStone(), "pngfile/WhiteStone");
  w.SavePng("images/Success_png.png", DrawSuccessPicture(), "pngfile/Success_png");
  w.SavePng("images/Failure_png.png", DrawFailurePicture(), "pngfile/Failure_png");
  w.SavePng("images/Tovik.png", DrawAppIcon(256), "icon/Tovik");
  for (const int size : {16, 24, 32, 48, 64, 128})
    w.SavePng(QString("images/Tovik-%1.png").arg(size), DrawAppIcon(size), QString("icon/Tovik-%1").arg(size));
}

// Each image at 16 and 32 pixels; QIcon finds the larger one by its "@2x" suffix.
void WriteIcons(TArtWriter& w, const QString& folder, const std::vector<TIconSpec>& icons)
{
  for (const TIconSpec& icon : icons) {
    const QString base = folder + '/' + icon.Name;
    w.SavePng(base + ".png", RenderIcon(icon, 1), base);
    w.SavePng(base + "@2x.png", RenderIcon(icon, 2), base + "@2x");
  }
}

void WriteCursors(TArtWriter& w)
{
  QByteArray hotSpots = "# cursor hot spots in 32 x 32 pixels (the @2x images double them)\n";
  for (const TCursorSpec& cursor : BoardCursors()) {
    const QString base = "cursors/" + cursor.Name;
    w.SavePng(base + ".png", RenderCursor(cursor, 1), "cursor/" + cursor.Name);
    w.SavePng(base + "@2x.png", RenderCursor(cursor, 2), "cursor/" + cursor.Name + "@2x");
    hotSpots += QString("%1 %2 %3\n").arg(cursor.Name).arg(cursor.HotSpot.x()).arg(cursor.HotSpot.y()).toUtf8();
  }
  w.SaveText("cursors/hotspots.txt", hotSpots, "cursor/hotspots");
}

void ListSounds(TArtWriter& w)
{
  for (const char* name : {"MOVE", "SUCCESS_01", "SUCCESS_02", "SUCCESS_03", "FAILURE_01", "FAILURE_02", "FAILURE_03"})
    w.AddExisting(QString("sounds/%1.wav").arg(name), QString("wave/%1").arg(name));
}

} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TOVIK_SOURCE_DIR);

  TArtWriter writer(root + "/ui/resources");
  WritePictures(writer);
  WriteIcons(writer, "toolbar", ToolBarIcons());
  WriteIcons(writer, "tree", TreeIcons());
  WriteCursors(writer);
  ListSounds(writer);
  writer.SaveQrc();

  QDir().mkpath(root + "/docs/art");
  const QString sheet = root + "/docs/art/contact-sheet.png";
  if (!DrawContactSheet().save(sheet, "PNG")) {
    std::fprintf(stderr, "tovik-art: cannot write %s\n", qPrintable(sheet));
    return 1;
  }
  if (!writer.Ok())
    return 1;
  std::printf("tovik-art: wrote %s/ui/resources and %s\n", qPrintable(root), qPrintable(sheet));
  return 0;
}
