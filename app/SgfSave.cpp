#include "SgfSave.h"

#include "SGFWriter.h"
#include "TextDecoder.h"

#include <QSaveFile>

bool SaveRecordAsSgf(TGoKernel& kernel, const QString& path, QString& error) {
  TGoNode* copy = kernel.CopyRecord();
  // Records without CA[UTF-8] hold GB18030 bytes (GB2312 and GBK read the same); the file says
  // UTF-8, so every text is converted once, here. Points are ASCII and come out the same.
  if (!NamesUtf8(GetPropText(copy, "CA"))) {
    ForEachElement(copy, [](TGoNode* e) {
      if (e->Kind != kNode)
        return;
      for (TGoProp* p = e->Payload.Props; p != nullptr; p = p->Next)
        for (TGoValue* v = p->Values; v != nullptr; v = v->Next)
          v->Text = DecodeText(v->Text).toUtf8().toStdString();
    });
  }
  SetPropText(copy, "FF", "4", true);
  SetPropText(copy, "CA", "UTF-8", true);

  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  if (written)
    WriteSgf(copy, [&file, &written](std::string_view piece) {
      written = written && file.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
    }, TSgfLayout::Lines);
  FreeNodes(copy);
  if (!written || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}
