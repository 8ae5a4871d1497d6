/*
 * Builds the fixed test library in the program-wide SysLibrary. Names are stored as GB18030 bytes,
 * and each record gets a type and SGF text. FillTestLibrary empties the library and then adds one
 * top folder holding a folder of three problems and a folder of two games.
 */
#include "TestLibrary.h"

#include "SysLibrary.h"

#include <QStringEncoder>

std::string Gbk(const QString& text) {
  // GB18030 encodes ASCII and common Chinese characters with the same bytes as GBK.
  const QByteArray bytes = QStringEncoder("GB18030")(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void AddRecord(TGosItem* folder, const QString& name, std::uint8_t type, const char* sgf) {
  TGosItem* item = SysLibrary.AddItem(folder, kGosRecord, Gbk(name));
  item->GosType = type;
  item->SgfText.Assign(sgf);
}

void FillTestLibrary() {
  // The library is emptied first, so leftovers from an earlier test never add to the tree.
  SysLibrary.DeleteChain(SysLibrary.First);
  TGosItem* top = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(QStringLiteral("习题训练")));
  TGosItem* capture = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("吃子练习")));
  AddRecord(capture, QStringLiteral("第1题"), kGosProblem,
            "(;SZ[19]AB[cc][dd][ec]AW[dc][db](;B[da]KEY[])(;B[cb];W[da]))");
  AddRecord(capture, QStringLiteral("第2题"), kGosProblem, "(;SZ[19]C[Black to play]AB[pd]AW[qd];W[qc];B[rc]KEY[])");
  AddRecord(capture, QStringLiteral("第3题"), kGosProblem, "(;SZ[19]MTP[]AB[cc]AW[dd];TR[dc][cd][ed][de])");
  TGosItem* games = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("棋谱")));
  AddRecord(games, QStringLiteral("对局一"), kGosGame,
            "(;SZ[19]GN[First game]GC[line one\nline two];B[pd]N[opening];W[dp](;B[pp])(;B[dd]))");
  AddRecord(games, QStringLiteral("对局二"), kGosGame, "(;SZ[9];B[ee];W[cc])");
}
